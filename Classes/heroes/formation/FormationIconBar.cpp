/*
 * Shows a row of hero slots with a marker on one of them, and a button that switches between
 * formation and fetters. It holds no hero data: the owner pushes changes in through showHero,
 * markSlot and setFetterViewOpen, and taps go out through the two handlers given to init.
 */
#include "heroes/formation/FormationIconBar.h"

#include "ui/Kit.h"

namespace {

constexpr std::string_view kEmptySlot = "AddHero_BG.png";
constexpr std::string_view kToFetters = "new_ui/FetterBtnFont_BG.png";
constexpr std::string_view kToFormation = "new_ui/FetterBtnFont_Return.png";

}  // namespace

// The bar carries the icons in its own space, from its lower left corner.
bool FormationIconBar::init(const std::function<void(int slot)>& onIcon, std::function<void()> onFetters) {
    Sprite* bar = addPicture(this, "ActivitiesInfosTopBg.png", {320, 890});
    addPicture(bar, "new_ui/FriendAvatar_BG.png", {270, 80});
    for (int slot = 0; slot < std::ssize(m_icons); ++slot) {
        // Slots are 110 apart, so slot 2 stands at x = 327.
        const Vec2 at{107 + 110 * static_cast<float>(slot), 79};
        m_frames[slot] = addPicture(bar, qualityFramePicture(1), at);
        m_icons[slot] =
            addButton(bar, kEmptySlot, at, {.onClick = [onIcon, slot] { onIcon(slot); }, .tag = slot});
        addPicture(bar, "HeroFrame_lucency.png", at);
    }
    // The badge is a child of the first button, so it stays with slot 0 whichever hero is there.
    addPicture(m_icons[0], "CaptainIcon.png", {-30, 30}, {.scale = 0.8});
    m_marker = addPicture(bar, "PetBulleFrame_1.png", m_icons[0]->getPosition());
    m_fetterButton = addButton(bar, "btn_23.png", {566, 80},
                               {.icon = kToFetters, .iconAt = {2, -5}, .onClick = std::move(onFetters)});
    return true;
}

void FormationIconBar::showHero(int slot, uint16_t baseId) {
    // An id of 0 means an empty slot, which gets back the pictures set in init.
    if (baseId == 0) {
        setPicture(m_icons[slot], kEmptySlot);
        setPicture(m_frames[slot], qualityFramePicture(1));
    } else {
        SetHeroIconBtn(m_icons[slot], baseId);
        SetHeroFrame(m_frames[slot], baseId);
    }
}

void FormationIconBar::markSlot(int slot, uint8_t quality) {
    setPicture(m_marker, formatString("PetBulleFrame_%d.png", quality));
    // Marker and icons are all children of the bar, so a position can be copied without
    // conversion.
    m_marker->setPosition(m_icons[slot]->getPosition());
}

void FormationIconBar::setFetterViewOpen(bool open) {
    // The button names the view that a tap leads to, not the one on show.
    setPicture(iconOf(m_fetterButton), open ? kToFormation : kToFetters);
}
