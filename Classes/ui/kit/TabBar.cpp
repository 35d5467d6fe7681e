/*
 * Builds a row of buttons and finds them again by tag, firstTag plus the tab's number. A tap only
 * reports to onTap; the look changes when the owner calls select(). restyle() is the one place
 * that gives a tab its lit or resting look, and the options decide which of the other tabs a
 * switch passes through it.
 */
#include "ui/kit/TabBar.h"

#include <utility>

namespace {

constexpr std::string_view kChosenPicture = "btn_21.png";
constexpr std::string_view kOtherPicture = "btn_22.png";
}  // namespace

bool TabBar::init(const TabBarOptions& options) {
    m_options = options;
    for (int tab = 0; tab < std::ssize(options.captions); ++tab) {
        const auto tapped = [this, tab] {
            if (m_options.onTap) m_options.onTap(tab);
        };
        CJXButton* tabButton = addButton(this, kOtherPicture, {options.spacing * static_cast<float>(tab), 0},
                                         {.caption = options.captions[tab],
                                          .captionAt = options.captionAt,
                                          .font = options.font,
                                          .onClick = tapped,
                                          .silent = options.silent,
                                          .tag = options.firstTag + tab});
        // Finds the button by its tag, so it must follow addButton.
        restyle(tab, tab == 0);
        if (tab == 0 || !options.othersStartAtFontSize) continue;
        // Replaces the otherSize that restyle() has just set.
        if (CJXLabelFont* caption = captionOf(tabButton)) caption->setFontSize(fontSpecOf(options.font).size);
    }
    return true;
}

void TabBar::select(int tab) {
    // A switch restyles every tab, those that kept their first look included, or only the one it leaves.
    const bool switched = m_options.restylesOnRepeat || tab != m_selected;
    // A tab that does not exist is stored too, and a switch to it leaves no tab lit.
    const int left = std::exchange(m_selected, tab);
    if (switched && m_options.restylesLeftTabOnly) {
        restyle(left, false);
    } else {
        // Ends at the first tag without a button, so the tags must have no gaps.
        for (int other = 0; switched && button(other); ++other) restyle(other, false);
    }
    // Comes last, since the steps above may have put out this very tab.
    restyle(tab, true);
}

void TabBar::restyle(int tab, bool chosen) {
    CJXButton* tabButton = button(tab);
    if (!tabButton) return;
    setPicture(tabButton, chosen ? kChosenPicture : kOtherPicture);
    // Measured from the bar and not from where the button stands, so repeated calls do not raise
    // it further.
    tabButton->setPositionY(chosen ? m_options.rise : 0);
    tabButton->setZOrder(chosen ? 1 : 0);
    if (CJXLabelFont* caption = captionOf(tabButton)) {
        caption->setColor(chosen ? m_options.chosenColor : m_options.otherColor);
        caption->setFontSize(chosen ? m_options.chosenSize : m_options.otherSize);
    }
}
