#pragma once

#include <array>

#include "home/MenuScreen.h"
#include "shop/activities/ActivityPage.h"
#include "ui/KitFwd.h"

/// A strip of the activities' icons over the page of one of them. A page is made when it is first chosen, and
/// kept. Showing the screen chooses none: whoever switches to it also calls setContentShow.
class CActivitiesMain : public Creatable<CActivitiesMain, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::Activities;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;
    /// The page on show refreshes too.
    void refreshAfterReconnect() override;

    void setContentShow(ActivityPage page);
    ActivityPage getCurrentPage() const { return m_currentPage; }
    /// Null until the page has been chosen.
    CJXUpdateLayer* findPage(ActivityPage page) const;
    /// The same by the page's class.
    template <class Page>
    Page* findPage() const {
        return static_cast<Page*>(findPage(Page::kPage));
    }

    /// Refreshes the badges of the icons.
    void setTipShow();
    void setToplyShow(bool show) { m_topLayer->setVisible(show); }

private:
    /// Null for an activity that has no icon.
    struct Icon {
        Sprite* highlight = nullptr;
        Badge* badge = nullptr;
    };

    void buildIconStrip();
    void _createViewContent(Node* cell, ActivityPage page);
    void openPage(ActivityPage page);
    void hidePagesBut(const CJXUpdateLayer* kept);
    void setActivitiesBtn(ActivityPage page);
    void showBadge(ActivityPage page, bool show);
    void OnIconBtnClicked(ActivityPage page);

    std::array<CJXUpdateLayer*, kActivityCount> m_pages{};
    std::array<Icon, kActivityCount> m_icons{};
    ActivityPage m_currentPage = ActivityPage::FirstRecharge;
    Layer* m_topLayer = nullptr;
};
