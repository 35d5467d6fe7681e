/*
 * Fills and places a small bubble about an item or a hero. The widgets are created once with
 * placeholder content, and each later call looks up the table rows, swaps the icon and passes the
 * rest to one shared routine for both kinds.
 */
#include "ui/dialogs/ItemResume.h"

#include "data/tables/CStaticDB.h"
#include "ui/Kit.h"

namespace {

/// The bubble's corner that is nearest to the screen's own.
Vec2 anchorTowardsCentre(Vec2 position, Size window) {
    // The corner put on the touched point is the one from which the bubble grows inwards. In a
    // window of 640 x 960, the point (500, 700) gives {1, 1}, so the bubble extends to the left
    // and down. The exact centre gives {0, 0}.
    const Vec2 centre = window.center();
    const bool right = position.x > centre.x;
    const bool top = right ? position.y >= centre.y : position.y > centre.y;
    return {right ? 1 : 0, top ? 1 : 0};
}

/// Of several, the one with the highest id.
const T_ItemInfo* findFragmentOf(uint16_t heroId) {
    const T_ItemInfo* fragment = nullptr;
    // The walk does not stop at a match, so a later one replaces an earlier one.
    for (const auto& [id, item] : CStaticDB::Instance()->items()) {
        if (item.fragmentHeroId() == heroId) fragment = &item;
    }
    return fragment;
}

}  // namespace

bool ItemResume::init() {
    if (!CJXUpdateLayer::init()) return false;

    m_frame = addPicture(this, "new_ui/ItemResumeFrame.png", {});
    addPicture(m_frame, "ActiveAwardItemBG.png", {50, 240}, {.scale = 0.8});
    m_icon = addPicture(m_frame, "Icon_Golds.png", {50, 240}, {.scale = 0.8});
    m_namePlate = addPicture(m_frame, "ItemBagitemName_1.png", {120, 210}, {.scale = 0.8});
    addPicture(m_frame, "new_ui/ItemDescribe.png", {130, 173});
    m_name = addLabel(m_frame, FontStyle::Text26, "", {170, 250}, {.maxWidth = 150});
    m_description =
        addLabel(m_frame, FontStyle::Text20, "", {217, 93}, {.box = {400, 50}, .valign = VAlign::Center});
    return true;
}

void ItemResume::setResumeFrame(SummaryKind kind, uint16_t id, Vec2 position) {
    m_frame->setAnchorPoint(anchorTowardsCentre(position, getContentSize()));

    if (kind == SummaryKind::Item) {
        const T_ItemInfo* item = CStaticDB::Instance()->getItemInfo(id);
        if (!item) return;
        SetItemIcon(m_icon, id);
        describe(*item, item->name, position);
    } else if (kind == SummaryKind::Hero) {
        const T_HeroInfo* hero = CStaticDB::Instance()->getHeroInfo(id);
        // A hero is described by its fragment item: plate and description come from the fragment,
        // only name and icon from the hero. Both rows are needed before anything is drawn.
        const T_ItemInfo* fragment = findFragmentOf(id);
        if (!hero || !fragment) return;
        SetHeroIcon(m_icon, id);
        describe(*fragment, hero->name, position);
    }
}

void ItemResume::describe(const T_ItemInfo& item, TextId name, Vec2 position) {
    // The plate's picture is chosen by the item's kind, so every kind in use needs a picture with
    // its number.
    setPicture(m_namePlate, formatString("ItemBagitemName_%d.png", item.kind));
    m_name->setString(name);
    m_description->setString(item.description);
    m_frame->setPosition(position);
}
