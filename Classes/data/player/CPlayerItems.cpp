/*
 * Keeps item counts, shop purchases and the first-charge flag. Counts live in m_items, and a
 * change through setItemNums also reaches the bag screen if it exists, while the login list fills
 * the map silently. Fragment lists are built from that map on request.
 */
#include "data/Lookup.h"
#include "data/managers/StoreManager.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "home/CMainMenu.h"
#include "shop/bag/ItemMain.h"

namespace {

std::vector<PatchStack> stacksOfKind(const std::map<uint16_t, MSG_ITEM_DB>& items, ItemKind kind) {
    std::vector<PatchStack> stacks;
    for (const auto& [id, item] : items) {
        const T_ItemInfo* row = CStaticDB::Instance()->getItemInfo(id);
        // An item used up keeps its map entry with count 0, so it has to be filtered out here.
        if (row && row->kind == kind && item.count != 0) stacks.push_back({row, item.count});
    }
    return stacks;
}

}  // namespace

uint16_t CPlayer::getItemNums(uint16_t itemId) const {
    return valueIn(m_items, itemId).count;
}

// With add, count is a change; without it, the new total. Holding 5, a count of 3 gives 8 or 3.
void CPlayer::setItemNums(uint16_t itemId, uint16_t count, bool add) {
    const auto total = static_cast<uint16_t>(add ? getItemNums(itemId) + count : count);
    m_items[itemId] = {itemId, total};
    if (auto* bag = existingScreen<ItemMain>()) bag->RefreshItemNum(itemId, total);
}

void CPlayer::initAddItemInfos(const MSG_RESP_PLAYER_DATA_ITEM& answer) {
    for (const MSG_ITEM_DB& item : answer.items()) m_items[uint16_t{item.id}] = item;
}

std::vector<T_HeroPatchInfo> CPlayer::getHeroPatchInfo() const {
    return stacksOfKind(m_items, ItemKind::HeroFragment);
}

std::vector<T_ItemPatchInfo> CPlayer::getItemPatchInfo() const {
    return stacksOfKind(m_items, ItemKind::ItemFragment);
}

uint8_t CPlayer::getBuyTimes(uint16_t shopId) const {
    return valueIn(m_shopPurchases, shopId);
}

bool CPlayer::hasBoughtGoods(uint16_t goodsId) const {
    const auto bits = static_cast<uint32_t>(getAchieveValue(AchievementValue::GoodsBoughtOnce));
    // Goods n uses bit n - 1, so goods 3 is bit 2. The range test must come before the shift,
    // since shifting a 32-bit value by 32 or more is undefined.
    return goodsId >= 1 && goodsId <= std::numeric_limits<uint32_t>::digits &&
           (bits >> (goodsId - 1) & 1) != 0;
}

void CPlayer::setFirstCharge(uint8_t goodsId) {
    const T_GoodsInfo* goods = StoreManager::Instance()->getGoodsInfo(goodsId);
    logInfo("====firstRecharge===========%d", getAchieveValue(AchievementValue::GoodsBoughtOnce));
    if (goods) logInfo("====pGoodsInfo->ID===========%d", goods->id);
    // True only for known goods that are marked for doubling and have not been bought yet.
    m_bFirstCharge = goods && goods->doubleFlag == 1 && !hasBoughtGoods(goods->id);
    logInfo("====m_bFirstCharge===========%d", m_bFirstCharge);
}
