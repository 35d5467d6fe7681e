/*
 * Draws the main menu's bottom bar and reports taps to the handler given to init. A tap does not
 * move the highlight by itself: choose does that, and noteTap controls the dungeon button's
 * animation. Both compare against the button chosen last, so noteTap must come before choose for
 * the same tap; afterwards it would find the button already chosen and do nothing.
 */
#include "home/MenuBottomBar.h"

#include "data/tables/rows/Codes.h"
#include "ui/Kit.h"

struct MenuBottomBar::Look {
    MainButton button;
    Vec2 position;
    float touchRange;
    float nameY;
};

namespace {

constexpr float kChosenScale = 1.2f;
// The bar's tags: a button is tagged with its number, what lies behind it and its highlight with these.
constexpr int kBackingTag = 101;
constexpr int kGlassTag = 102;
constexpr int kHighlightTag = 103;

}  // namespace

bool MenuBottomBar::init(ButtonHandler onButton) {
    // Held inside init because Look is private to the class and cannot be named from the anonymous
    // namespace.
    static constexpr std::array kLooks{
        Look{MainButton::Home, {54, 48}, 1.2f, -28},      Look{MainButton::Formation, {175, 48}, 2.0f, -30},
        Look{MainButton::Dungeons, {320, 70}, 1.4f, -40}, Look{MainButton::Shop, {465, 48}, 2.0f, -30},
        Look{MainButton::ItemBag, {586, 48}, 1.2f, -30},
    };

    m_onButton = std::move(onButton);
    Node* content = addCenterLayer(this, kPinBottom);
    addPicture(content, "MainBtnBg.png", {320, 49});
    for (const Look& look : kLooks) buildButton(content, look);

    // choose returns at once for the button already chosen, and Home is that from the start, so it
    // is marked by hand.
    entryOf(m_nMainBtn).button->setScale(1.1f);
    entryOf(m_nMainBtn).highlight->setVisible(true);
    animateDungeonButton();
    return true;
}

void MenuBottomBar::buildButton(Node* parent, const Look& look) {
    const bool large = look.button == MainButton::Dungeons;
    addPicture(parent, large ? "MainBtn_maxBG.png" : "MainBtn_minBG.png", look.position,
               {.tag = kBackingTag});
    addPicture(parent, large ? "transparentBtn_maxBg.png" : "transparentBtn_minBg.png", look.position,
               {.tag = kGlassTag, .z = 1});

    Entry& entry = entryOf(look.button);
    entry.button = addButton(parent, formatString("MainBtn_%d.png", look.button), look.position,
                             {.onClick = [this, button = look.button] { m_onButton(button); },
                              .silent = true,
                              .tag = codeOf(look.button),
                              .touchRange = look.touchRange,
                              .z = 2});
    entry.button->setHighlightMode(HighlightMode::GrowAndTint);
    // A child of the button, so it grows with it; z -1 puts it behind the button's own picture.
    entry.highlight =
        addPicture(entry.button, "transparent_high.png", {},
                   {.hidden = true, .scale = large ? 0.85 : 0.57, .tag = kHighlightTag, .z = -1});
    addPicture(entry.button, formatString("Main_BtnName_%d.png", look.button), {0, look.nameY});
    // The home page, the dungeons and the shop have news to announce; the formation and the bag have none.
    if (look.button == MainButton::Home || look.button == MainButton::Dungeons ||
        look.button == MainButton::Shop)
        entry.badge = addBadge(entry.button, large ? Vec2{28, 37} : Vec2{22, 30}, {.scale = 0.7});
}

void MenuBottomBar::choose(MainButton button) {
    if (button == m_nMainBtn) return;
    // exchange stores the new choice and hands back the old one, whose entry is needed to undo its
    // look.
    const Entry& former = entryOf(std::exchange(m_nMainBtn, button));
    former.button->setScale(1);
    former.highlight->setVisible(false);
    entryOf(button).button->setScale(kChosenScale);
    entryOf(button).highlight->setVisible(true);
}

void MenuBottomBar::noteTap(MainButton button) {
    if (button == m_nMainBtn) return;
    // Stopped in either case: a tap on Dungeons leaves it still, and a tap elsewhere starts one
    // fresh loop instead of adding a second.
    entryOf(MainButton::Dungeons).button->getSprite()->stopAllActions();
    if (button != MainButton::Dungeons) animateDungeonButton();
}

void MenuBottomBar::showBadge(MainButton button, bool show) {
    // Formation and the bag have no badge, so a request for them is ignored.
    if (Node* badge = entryOf(button).badge) badge->setVisible(show);
}

void MenuBottomBar::animateDungeonButton() {
    entryOf(MainButton::Dungeons).button->runChildAction(loopFrames("MainBtn_3_", 6, 0.15f));
}

MenuBottomBar::Entry& MenuBottomBar::entryOf(MainButton button) {
    // Codes start at 1: code 1 is entry 0 and code 5 is entry 4. Another code would index outside
    // the array.
    return m_entries[codeOf(button) - 1];
}
