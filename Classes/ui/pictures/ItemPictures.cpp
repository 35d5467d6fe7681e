/*
 * Finds the pictures of an item from its row in the item table. The frame follows the quality,
 * while the icon follows the kind, and hero fragments are handed on to the hero pictures. There
 * are two icon routes: SetItemIcon for an item shown as itself, and materialIcon for the buttons
 * that show it as a material.
 */
#include "ui/pictures/ItemPictures.h"

#include "data/tables/CStaticDB.h"
#include "data/tables/rows/Format.h"
#include "ui/pictures/HeroPictures.h"
#include "ui/pictures/PictureOf.h"
#include "ui/pictures/SpriteFrames.h"

namespace {

/// Consumables below this id have no icon of their own as a material.
constexpr uint16_t kFirstPicturedConsumable = 30000;
// Shared by food and by consumables below the limit.
constexpr std::string_view kFosterPicture = "new_03/Foster.png";

const T_ItemInfo* findItem(uint16_t item) {
    return CStaticDB::Instance()->getItemInfo(item);
}

SpriteFrame* qualityFrame(uint16_t item) {
    const T_ItemInfo* row = findItem(item);
    return row ? findPicture(qualityFramePicture(row->quality)) : nullptr;
}

// Only builds the name and does not ask the table, so callers look up the item first.
SpriteFrame* ownIcon(uint16_t item) {
    return findPicture(formatString("PetItem_%d.png", item));
}

SpriteFrame* materialIcon(uint16_t item) {
    const T_ItemInfo* row = findItem(item);
    // An unknown item is treated as kind None and, like each kind not listed here, ends in the
    // default with no picture.
    switch (row ? row->kind : ItemKind::None) {
        case ItemKind::Material:
        case ItemKind::Special: return ownIcon(item);
        case ItemKind::HeroFragment: return findPicture(formatString("Pet/HeroIcon_%d.png", item));
        case ItemKind::Consumable:
            // Item 29999 gets the shared picture, item 30000 its own PetItem_30000.png.
            return item < kFirstPicturedConsumable ? findPicture(kFosterPicture) : ownIcon(item);
        case ItemKind::Food: return findPicture(kFosterPicture);
        default: return nullptr;
    }
}

}  // namespace

// An unknown item counts as no fragment, so callers need not check the id first.
bool isHeroFragment(uint16_t item) {
    const T_ItemInfo* row = findItem(item);
    return row && row->kind == ItemKind::HeroFragment;
}

Sprite* CreateItemFrame(uint16_t item) {
    return spriteOf(qualityFrame(item));
}

void SetItemFrame(Sprite* sprite, uint16_t item) {
    setPicture(sprite, qualityFrame(item));
}

CJXButton* CreateItemFrameBtn(uint16_t item) {
    return buttonOf(qualityFrame(item));
}

void SetItemFrameBtn(CJXButton* button, uint16_t item) {
    setButtonFrame(button, qualityFrame(item));
}

// Fills an empty sprite through SetItemIcon, so that the rule for fragments stands in one place. A
// sprite still without a frame afterwards means that the item, its hero or the picture was not
// found, and null is returned for all three.
Sprite* CreateItemIcon(uint16_t item) {
    Sprite* icon = Sprite::create();
    SetItemIcon(icon, item);
    return icon->getFrame() ? icon : nullptr;
}

void SetItemIcon(Sprite* sprite, uint16_t item) {
    const T_ItemInfo* row = findItem(item);
    if (!row) return;
    if (row->kind == ItemKind::HeroFragment) {
        // The row supplies the hero's id, and SetHeroIcon then finds the picture through that
        // hero's own row.
        SetHeroIcon(sprite, row->fragmentHeroId());
    } else {
        setPicture(sprite, ownIcon(item));
    }
}

CJXButton* CreateIconBtn(uint16_t item) {
    SpriteFrame* icon = materialIcon(item);
    // The same frame serves the normal, selected and disabled states, so the button looks alike in
    // all of them.
    return icon ? CJXButton::createWithSpriteFrame(icon, icon, icon) : nullptr;
}

void SetItemBtnIcon(CJXButton* button, uint16_t item) {
    if (!button) return;
    SpriteFrame* icon = materialIcon(item);
    button->setNormalStateFrame(icon);
    button->setSelectedStateFrame(icon);
    button->setDisabledStateFrame(icon);
}
