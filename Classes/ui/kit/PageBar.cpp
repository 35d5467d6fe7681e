/*
 * Keeps a page number in a Paging and shows it through two buttons and a label. Each change of
 * page or entry count goes through refresh(), which brings buttons and label in line with the
 * Paging. A tap arrives in turn(), which either changes the page here and then reports it, or only
 * asks the owner for it.
 */
#include "ui/kit/PageBar.h"

#include "data/tables/CommonTexts.h"

bool PageBar::init(const PageBarOptions& options) {
    m_paging = Paging(options.pageSize);
    m_onRequest = options.onRequest;
    m_onTurn = options.onTurn;
    m_previous = addButton(this, options.buttonPicture, options.previousAt,
                           {.caption = texts::kPreviousPage,
                            .captionAt = options.captionAt,
                            .font = options.buttonFont,
                            .onClick = [this] { turn(-1); }});
    m_next = addButton(this, options.buttonPicture, options.nextAt,
                       {.caption = texts::kNextPage,
                        .captionAt = options.captionAt,
                        .font = options.buttonFont,
                        .onClick = [this] { turn(1); }});
    m_label = addLabel(this, options.labelFont, "", options.labelAt);
    refresh();
    return true;
}

void PageBar::setEntryCount(size_t count) {
    m_paging.setEntryCount(static_cast<int>(count));
    refresh();
}

void PageBar::setPage(int page) {
    m_paging.setPage(page);
    refresh();
}

// With one entry to a page, the entry count is the page count: 4 entries make 4 pages. The page
// size from the options is gone after this.
void PageBar::showPage(int page, int pageCount) {
    m_paging = Paging(1);
    m_paging.setEntryCount(pageCount);
    setPage(page);
}

void PageBar::setButtonsVisible(bool visible) {
    m_previous->setVisible(visible && m_paging.hasPrevious());
    m_next->setVisible(visible && m_paging.hasNext());
}

void PageBar::turn(int step) {
    // The page stays as it is until the owner answers with showPage.
    if (m_onRequest) return m_onRequest(m_paging.page() + step);

    setPage(m_paging.page() + step);
    // Comes after setPage, so that the handler reads the new page from paging().
    if (m_onTurn) m_onTurn();
}

void PageBar::refresh() {
    // Undoes an earlier setButtonsVisible(false).
    setButtonsVisible(true);
    m_label->setString(formatString("%d/%d", m_paging.page() + 1, m_paging.pageCount()));
}
