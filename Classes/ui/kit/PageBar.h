#pragma once

#include "ui/kit/Builders.h"
#include "ui/kit/Paging.h"

struct PageBarOptions {
    FontStyle buttonFont = FontStyle::Text26;
    std::string_view buttonPicture = "new_ui/btn_6.png";
    Vec2 captionAt;  ///< the buttons' captions, from their centres
    Vec2 labelAt;    ///< the centre of "2/5"
    FontStyle labelFont = FontStyle::Text26;
    Vec2 nextAt;
    /// For pages that must be fetched: a button only asks for its page, and the owner calls showPage.
    std::function<void(int page)> onRequest;
    std::function<void()> onTurn;  ///< after a button has changed the page
    int pageSize = 10;
    Vec2 previousAt;
};

/// The Previous and Next buttons and the page number of a paged list. A button hides when there is no page
/// for it to turn to. The options' positions are in the parent's coordinates.
class PageBar : public Creatable<PageBar, Node> {
public:
    bool init(const PageBarOptions& options);

    /// Tells which entries the screen should show.
    const Paging& paging() const { return m_paging; }
    // Neither calls onTurn.
    void setEntryCount(size_t count);
    void setPage(int page);

    /// For a list of which only the pages are known, not the entries.
    void showPage(int page, int pageCount);
    /// Until the next change of page.
    void setButtonsVisible(bool visible);

private:
    void turn(int step);
    void refresh();

    Paging m_paging{1};
    std::function<void(int page)> m_onRequest;
    std::function<void()> m_onTurn;
    CJXButton* m_previous = nullptr;
    CJXButton* m_next = nullptr;
    CJXLabelFont* m_label = nullptr;
};

inline PageBar* addPageBar(Node* parent, const PageBarOptions& options) {
    return parent->addChild(PageBar::create(options));
}
