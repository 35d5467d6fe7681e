/*
 * Offers a button for each of eight sort keys and passes the marked one to the hero list on OK. A
 * button's index is the code of its key, so m_marked alone tells which button is painted as
 * marked. Taps move that mark through setSelBtn without touching the list. Showing or hiding the
 * menu sets the mark back to the list's own key, as long as the list exists.
 */
#include "heroes/list/CSortMenu.h"

#include "data/tables/CommonTexts.h"
#include "heroes/list/CHeroList.h"
#include "heroes/list/HeroOrder.h"
#include "home/CMainMenu.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kCancel{40755};
constexpr Rgb kKeyColor{225, 225, 225};
constexpr Rgb kFirstMarkedColor{255, 134, 1};
constexpr Rgb kMarkedColor{0, 232, 131};
constexpr int kColumns = 4;
// The background's picture is drawn at twice its size; what stands on it is placed in its own space.
constexpr float kBackgroundScale = 2;
// Cancels the background's scale for what stands on it: 2 * 0.5 draws a child at its own size.
constexpr float kHalf = 0.5f;

}  // namespace

bool CSortMenu::init() {
    addShield(this);
    Node* layer = addCenterLayer(this);
    Sprite* background = addPicture(layer, "announcement_BG.png", {320, 500}, {.scale = kBackgroundScale});
    addPicture(background, "SortBtn_BG.png", {146, 145}, {.scale = kHalf});
    addPicture(background, "sorting_title.png", {143, 228}, {.scale = kHalf});
    for (int index = 0; index < std::ssize(m_buttons); ++index) {
        const auto key = static_cast<HeroSortKey>(index);
        // Index 5 falls in column 1 of row 1, which gives x 111.5 and y 113.5.
        const Vec2 at{48 + 63.5f * static_cast<float>(index % kColumns),
                      171.5f - 58 * static_cast<float>(index / kColumns)};
        m_buttons[index] = addButton(background, "FriendsItems_Frame.png", at,
                                     {.caption = nameOf(key),
                                      .captionColor = kKeyColor,
                                      .font = FontStyle::Text25,
                                      .onClick = [this, key] { setSelBtn(key); },
                                      .scale = kHalf,
                                      .tag = index});
    }
    addButton(background, "new_ui/btn_6.png", {84, 40},
              {.caption = kCancel, .onClick = [this] { setShow(false); }, .scale = kHalf});
    addButton(background, "new_ui/btn_19.png", {214, 40},
              {.caption = texts::kOk, .onClick = [this] { apply(); }, .scale = kHalf});
    // Painted directly, because setSelBtn returns early for the key that m_marked already holds.
    setPicture(m_buttons[codeOf(m_marked)], "FriendsItems_FrameOn.png");
    captionOf(m_buttons[codeOf(m_marked)])->setColor(kFirstMarkedColor);
    return true;
}

/// However the menu closes, a key that was marked but not confirmed is forgotten.
void CSortMenu::setUpdate(bool /*show*/, unsigned /*arg*/) {
    if (const auto* list = existingScreen<CHeroList>()) setSelBtn(list->getSortID().key);
}

void CSortMenu::setSelBtn(HeroSortKey key) {
    // The range check keeps m_marked a valid index into m_buttons, which is read without a check
    // below.
    if (codeOf(key) >= m_buttons.size() || key == m_marked) return;
    // The old button is restored while m_marked still names it; after the assignment it could no
    // longer be found.
    setPicture(m_buttons[codeOf(m_marked)], "FriendsItems_Frame.png");
    captionOf(m_buttons[codeOf(m_marked)])->setColor(colors::kWhite);
    m_marked = key;
    setPicture(m_buttons[codeOf(key)], "FriendsItems_FrameOn.png");
    captionOf(m_buttons[codeOf(key)])->setColor(kMarkedColor);
}

void CSortMenu::apply() {
    if (auto* list = existingScreen<CHeroList>()) {
        // The direction follows from the list's state; the player chooses only the key.
        list->setSortID({m_marked, sortsReversed(list->getHeroListState())});
    }
    setShow(false);
}
