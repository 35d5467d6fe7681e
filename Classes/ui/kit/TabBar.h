#pragma once

#include <vector>

#include "ui/kit/Builders.h"

struct TabBarOptions {
    std::vector<Caption> captions;
    Vec2 captionAt;  ///< from each button's centre
    Rgb chosenColor = colors::kWhite;
    float chosenSize = 26;               ///< font sizes
    int firstTag = 0;                    ///< the first button's; the others count on from it
    FontStyle font = FontStyle::Text24;  ///< the captions' family; the sizes above replace its size
    /// The player has tapped a tab, be it the chosen one. The screen decides, and calls select.
    std::function<void(int tab)> onTap;
    Rgb otherColor = colors::kGray;
    float otherSize = 24;
    float rise = 8;  ///< how far the chosen tab stands above the others
    /// Until the first switch, the tabs that were not chosen first keep the size of their font; a switch
    /// gives them all the other size, or only the tab it leaves with restylesLeftTabOnly.
    bool othersStartAtFontSize = false;
    /// A switch restyles only the tab it leaves; the others keep the look they had.
    bool restylesLeftTabOnly = false;
    /// Choosing the chosen tab again restyles the others too, as a switch does.
    bool restylesOnRepeat = false;
    bool silent = false;  ///< no click before onTap
    float spacing = 145;
};

/// A row of tabs, counted from 0, of which the chosen one is lit, raised and in front. Its position is the
/// centre of the first tab at rest. The first tab starts out chosen.
class TabBar : public Creatable<TabBar, Node> {
public:
    bool init(const TabBarOptions& options);

    void select(int tab);
    int selected() const { return m_selected; }
    /// To put a badge on; null for a tab that does not exist.
    CJXButton* button(int tab) const { return getChildByTag<CJXButton>(m_options.firstTag + tab); }

private:
    void restyle(int tab, bool chosen);

    TabBarOptions m_options;
    int m_selected = 0;
};

inline TabBar* addTabBar(Node* parent, Vec2 at, const TabBarOptions& options) {
    return addNode(parent, TabBar::create(options), at);
}
