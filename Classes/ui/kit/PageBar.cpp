#include "ui/kit/PageBar.h"

#include "data/tables/CommonTexts.h"

bool PageBar::init(const PageBarOptions& options) {
    m_paging = Paging(options.pageSize);
    m_onTurn = options.onTurn;
    m_previous = addButton(
        this, options.buttonPicture, options.previousAt,
        {.caption = texts::kPreviousPage, .font = options.buttonFont, .onClick = [this] { turn(-1); }});
    m_next =
        addButton(this, options.buttonPicture, options.nextAt,
                  {.caption = texts::kNextPage, .font = options.buttonFont, .onClick = [this] { turn(1); }});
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

void PageBar::turn(int step) {
    setPage(m_paging.page() + step);
    if (m_onTurn) m_onTurn();
}

void PageBar::refresh() {
    m_previous->setVisible(m_paging.hasPrevious());
    m_next->setVisible(m_paging.hasNext());
    m_label->setString(formatString("%d/%d", m_paging.page() + 1, m_paging.pageCount()));
}
