#include "ui/kit/TabBar.h"

namespace {

constexpr std::string_view kChosenPicture = "btn_21.png";
constexpr std::string_view kOtherPicture = "btn_22.png";
constexpr float kChosenRise = 8;

}  // namespace

bool TabBar::init(const TabBarOptions& options) {
    m_options = options;
    for (int tab = 0; tab < std::ssize(options.captions); ++tab) {
        const auto tapped = [this, tab] {
            if (m_options.onTap) m_options.onTap(tab);
        };
        addButton(this, kOtherPicture, {options.spacing * static_cast<float>(tab), 0},
                  {.caption = options.captions[tab],
                   .font = options.font,
                   .onClick = tapped,
                   .silent = options.silent,
                   .tag = tab});
    }
    select(0);
    return true;
}

void TabBar::select(int tab) {
    m_selected = tab;
    for (int each = 0; CJXButton* tabButton = button(each); ++each) {
        const bool chosen = each == tab;
        setPicture(tabButton, chosen ? kChosenPicture : kOtherPicture);
        tabButton->setPositionY(chosen ? kChosenRise : 0);
        tabButton->setZOrder(chosen ? 1 : 0);
        if (CJXLabelFont* caption = captionOf(tabButton)) {
            caption->setColor(chosen ? m_options.chosenColor : m_options.otherColor);
            caption->setFontSize(chosen ? m_options.chosenSize : m_options.otherSize);
        }
    }
}
