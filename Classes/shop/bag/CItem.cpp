/*
 * Lays out the materials with ids 2 to 13 in fixed places and keeps the label of each count. init
 * picks them from the item table, and RefreshItemNum later rewrites a single label through
 * m_counts.
 */
#include "shop/bag/CItem.h"

#include "data/Lookup.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "ui/Kit.h"

namespace {

// The materials by item id, from the bottom of the screen up: one, two rows of five, and one.
constexpr uint16_t kBottomItem = 2;
constexpr uint16_t kFirstOfUpperRow = 8;
constexpr uint16_t kTopItem = 13;

// Items in a row stand 115 apart, and each row's offset brings its first item to x 90: item 3
// gives 345 - 255 and item 8 gives 920 - 830. The fifth, item 7 or 12, lands at 550. On taller
// screens the lower rows move further down, while the top item stays.
Vec2 placeOf(uint16_t itemId) {
    const float extra = GetAdaptiveAddHeight();
    const float x = 115.0f * itemId;
    if (itemId == kBottomItem) return {317, 210 - extra / 2};
    if (itemId == kTopItem) return {317, 670};
    return itemId < kFirstOfUpperRow ? Vec2{x - 255, 360 - extra / 3} : Vec2{x - 830, 520 - extra / 6};
}

Rgb nameColorOf(uint16_t itemId) {
    if (itemId == kBottomItem) return colors::kWhite;
    return itemId == kTopItem ? colors::kRed : colors::kGold;
}

}  // namespace

bool CItem::init() {
    if (!MenuScreen::init()) return false;
    Node* layer = addCenterLayer(this);
    for (const auto& [id, item] : CStaticDB::Instance()->items()) {
        if (item.kind == ItemKind::Material && id >= kBottomItem && id <= kTopItem) addMaterial(layer, item);
    }
    return true;
}

void CItem::addMaterial(Node* layer, const T_ItemInfo& item) {
    CJXButton* button = addButton(layer, item.id == kTopItem ? "ItemIcon_BG.png" : "new_ui/Reinsel_Frame.png",
                                  placeOf(item.id), {.tag = item.id});
    button->on(TouchEvent::UpInside, [] { playClick(); });
    addPicture(button, CreateItemFrame(item.id), {});
    addPicture(button, "HeroFrame_lucency.png", {});
    addPicture(button, CreateItemIcon(item.id), {});
    addLabel(button, FontStyle::Text18, item.name, {0, 66}, {.color = nameColorOf(item.id), .maxWidth = 110});
    m_counts[item.id] = addLabel(button, FontStyle::Number20, player().getItemNums(item.id), {0, -66});
}

void CItem::RefreshItemNum(uint16_t itemId, uint16_t count) {
    // An id that has no label here is ignored.
    if (CJXLabelFont* label = valueIn(m_counts, itemId)) label->setString(count);
}
