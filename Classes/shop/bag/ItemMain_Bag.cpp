/*
 * Shows the player's items with their counts and lets the usable ones be used. setUpdate either
 * rewrites the counts or rebuilds the list, and m_counts, which maps item ids to count labels,
 * doubles as the record of which items have a row. A tap on the use button checks the item's
 * conditions and sends the request. getItemReward then presents the answer, and RefreshBagItemNum
 * brings the rows up to date.
 */
#include "shop/bag/ItemMain_Bag.h"

#include "data/Lookup.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "net/Requests.h"
#include "net/protocol/ShopRecords.h"
#include "shop/StaminaLimit.h"
#include "ui/Kit.h"
#include "ui/dialogs/CCommonReward.h"

namespace {

constexpr TextId kOwned{40091};
constexpr TextId kUse{40717};
constexpr TextId kPartnerMissing{40718};  // %s: the chest or key
constexpr TextId kPartnerMissingTitle{40956};

constexpr uint16_t kStaminaItem = 30001;
constexpr uint16_t kBlueFramedItem = 30005;
constexpr uint16_t kPurpleFramedItem = 30006;
/// Only while the player owns this item does an unchanged list stay as it is, scrolled place and all.
constexpr uint16_t kListKeepingItem = 31021;

constexpr unsigned kForceRebuild = 1;

struct NamedItem {
    uint16_t id = 0;
    TextId name{};
};

/// Each needs the other to be used.
struct ChestAndKey {
    NamedItem chest;
    NamedItem key;
};

constexpr std::array kChests{
    ChestAndKey{{30002, TextId{34002}}, {50001, TextId{34003}}},
    ChestAndKey{{30008, TextId{34042}}, {50002, TextId{34044}}},
    ChestAndKey{{30009, TextId{34043}}, {50003, TextId{34045}}},
};

/// A chest's key or a key's chest, which are known by their names; null for any other item.
const NamedItem* partnerOf(uint16_t itemId) {
    const TextId name = rewardName(RewardType::Item, itemId);
    for (const auto& [chest, key] : kChests) {
        if (name == chest.name) return &key;
        if (name == key.name) return &chest;
    }
    return nullptr;
}

bool owns(uint16_t itemId) {
    return player().getItemNums(itemId) > 0;
}

bool belongsInBag(const T_ItemInfo& item) {
    return item.kind != ItemKind::HeroFragment && item.kind != ItemKind::Seed &&
           item.kind != ItemKind::ItemFragment;
}

std::string_view framePicture(uint16_t itemId) {
    if (itemId == kBlueFramedItem) return "HeroIconFrame_3.png";
    return itemId == kPurpleFramedItem ? "HeroIconFrame_4.png" : "ActiveAwardItemBG.png";
}

}  // namespace

bool ItemMain_Bag::init() {
    if (!CJXUpdateLayer::init()) return false;
    m_list = addList(this, {0, 153}, {.cell = {600, 172}, .view = {640, 602 + GetAdaptiveAddHeight()}});
    return true;
}

std::vector<const T_ItemInfo*> ItemMain_Bag::listedItems() {
    std::vector<const T_ItemInfo*> listed;
    for (const auto& [id, stack] : player().getItems()) {
        const T_ItemInfo* item = CStaticDB::Instance()->getItemInfo(id);
        // Items without a table entry, empty stacks, fragments and seeds get no row.
        if (item && stack.count != 0 && belongsInBag(*item)) listed.push_back(item);
    }
    std::ranges::reverse(listed);
    return listed;
}

void ItemMain_Bag::setUpdate(bool show, unsigned force) {
    if (!show) return;
    beginWait();
    const std::vector<const T_ItemInfo*> items = listedItems();
    const auto hasRow = [this](const T_ItemInfo* item) { return m_counts.contains(item->id); };
    // Equal sizes alone would miss a swap: if one item is used up and another arrives, the count
    // stays the same but the new item has no row. Both tests together mean the same set of items.
    const bool isUnchanged = items.size() == m_counts.size() && std::ranges::all_of(items, hasRow);
    // A forced call rebuilds even if the set of items is unchanged.
    if (force == 0 && isUnchanged && owns(kListKeepingItem)) {
        rewriteCounts();
    } else {
        // The old labels are dropped before the rebuild, as they belong to the cells being
        // replaced; building the new cells fills the map again.
        m_counts.clear();
        fillList(m_list, items.size(),
                 [&](Node* cell, int index) { _createBagViewContent(cell, *items[index]); });
    }
    endWait();
}

void ItemMain_Bag::_createBagViewContent(Node* cell, const T_ItemInfo& item) {
    constexpr Vec2 kIconAt{90, 100};
    addPanel(cell, "PlayerInfoLvBG.png", {317, 82}, {605, 162});
    addPicture(cell, framePicture(item.id), kIconAt);
    addPicture(cell, CreateItemIcon(item.id), kIconAt);
    addPicture(cell, formatString("ItemBagitemName_%d.png", codeOf(item.kind)), {76, 27});

    addPicture(cell, "CommonBg_3.png", {272, 132}, {.scale = 0.85f});
    addLabel(cell, FontStyle::Text26, item.name, {272, 132}, {.maxWidth = 205});
    addLabel(cell, FontStyle::Text22, kOwned, {535, 132}, {.anchor = anchors::kRight});
    m_counts[item.id] = addLabel(cell, FontStyle::Number25, player().getItemNums(item.id), {543, 132},
                                 {.anchor = anchors::kLeft, .maxWidth = 62});

    addPicture(cell, "new_ui/ItemBagBG.png", {383, 60});
    // The widths are before the scale: drawn, the text stays 262 (or 415) points wide at most.
    constexpr float kDescriptionScale = 0.8f;
    addLabel(cell, FontStyle::Text26, item.description, {176, 60},
             {.anchor = anchors::kLeft,
              .maxWidth = (item.usable ? 262.0f : 415.0f) / kDescriptionScale,
              .scale = kDescriptionScale});
    addButton(cell, "new_ui/btn_19.png", {522, 60},
              {.caption = kUse,
               .font = FontStyle::Text25,
               .hidden = !item.usable,
               .inList = true,
               .onClick = [id = item.id] { _onUseItemBtnClicked(id); },
               .tag = item.id});
}

// Expects the rows to match the items already, as it neither adds nor removes any.
void ItemMain_Bag::rewriteCounts() {
    for (const auto& [itemId, label] : m_counts) label->setString(player().getItemNums(itemId));
}

void ItemMain_Bag::_onUseItemBtnClicked(uint16_t itemId) {
    // The missing partner is checked first, so a chest without its key sends no request; nor does
    // a stamina item at or above the limit.
    if (const NamedItem* partner = partnerOf(itemId); partner && !owns(partner->id)) {
        return showMessage(formatText(kPartnerMissing, textOf(partner->name)), kPartnerMissingTitle);
    }
    if (itemId == kStaminaItem && player().getManual() >= kStaminaLimit)
        return showMessage(texts::kStaminaFull);
    sendAndWait(MSG_REQUEST_ITEM_USE{{}, itemId});
}

void ItemMain_Bag::getItemReward(const MSG_RESP_ITEM_USE& answer) {
    // The comparison is strict: stamina that lands exactly on the limit still shows the rewards,
    // and only a value above it shows the message instead.
    if (answer.itemId == kStaminaItem && player().getManual() > kStaminaLimit)
        return showMessage(kStaminaAtLimit);
    showRewards(RewardSource::ItemUse, texts::kObtainedTitle, answer.rewards());
}

// Picks the smallest update that covers the change. If the item or its partner has run out, a row
// has to go and the list is rebuilt. For example, opening chest 30002 with the last key 50001 may
// leave chests in the bag, but the key's row must disappear.
void ItemMain_Bag::RefreshBagItemNum(uint16_t itemId) {
    const NamedItem* partner = partnerOf(itemId);
    if (!owns(itemId) || (partner && !owns(partner->id))) {
        setUpdate(true, kForceRebuild);
    } else if (partner) {
        // Using one of a pair affects its partner too, so a single label would not be enough.
        rewriteCounts();
    } else if (CJXLabelFont* count = valueIn(m_counts, itemId)) {
        count->setString(player().getItemNums(itemId));
    }
}
