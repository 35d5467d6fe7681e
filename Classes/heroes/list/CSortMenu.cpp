#include "heroes/list/CSortMenu.h"

#include "data/tables/CommonTexts.h"
#include "heroes/list/CHeroList.h"
#include "heroes/list/HeroOrder.h"
#include "home/CMainMenu.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kCancel{40755};
constexpr Rgb kMarkedColor{0, 232, 131};
constexpr int kColumns = 4;

}  // namespace

bool CSortMenu::init() {
    addShield(this);
    Node* layer = addCenterLayer(this);
    addPanel(layer, "announcement_BG.png", {320, 500}, {580, 470});
    addPicture(layer, "SortBtn_BG.png", {320, 530});
    addPicture(layer, "sorting_title.png", {320, 690});
    for (int index = 0; index < std::ssize(m_buttons); ++index) {
        const auto key = static_cast<HeroSortKey>(index);
        const Vec2 at{rowX(index % kColumns, kColumns, 127, 320), index < kColumns ? 588.0f : 472.0f};
        m_buttons[index] = addButton(
            layer, "FriendsItems_Frame.png", at,
            {.caption = nameOf(key), .font = FontStyle::Text25, .onClick = [this, key] { setSelBtn(key); }});
    }
    addButton(layer, "new_ui/btn_6.png", {195, 330},
              {.caption = kCancel, .onClick = [this] { setShow(false); }});
    addButton(layer, "new_ui/btn_19.png", {445, 330},
              {.caption = texts::kOk, .onClick = [this] { apply(); }});
    setSelBtn(m_marked);
    return true;
}

/// However the menu closes, a key that was marked but not confirmed is forgotten.
void CSortMenu::setUpdate(bool /*show*/, unsigned /*arg*/) {
    if (const auto* list = existingScreen<CHeroList>()) setSelBtn(list->getSortID().key);
}

void CSortMenu::setSelBtn(HeroSortKey key) {
    if (codeOf(key) >= m_buttons.size()) return;
    m_marked = key;
    for (CJXButton* button : m_buttons) {
        const bool marked = button == m_buttons[codeOf(key)];
        setPicture(button, marked ? "FriendsItems_FrameOn.png" : "FriendsItems_Frame.png");
        captionOf(button)->setColor(marked ? kMarkedColor : colors::kWhite);
    }
}

void CSortMenu::apply() {
    if (auto* list = existingScreen<CHeroList>()) {
        list->setSortID({m_marked, sortsReversed(list->getHeroListState())});
    }
    setShow(false);
}
