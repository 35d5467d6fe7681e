/*
 * Gathers drops piece by piece, stacking items by id while each hero stays an entry of its own,
 * then expands them into table cells.
 */
#include "battle/view/result/BattleSpoils.h"

#include <algorithm>

void BattleSpoils::addItem(uint16_t itemId) {
    ++m_itemPieces;
    const auto stack =
        std::ranges::find_if(m_items, [itemId](const T_Reward& item) { return item.id == itemId; });
    if (stack == m_items.end()) {
        m_items.push_back({RewardType::Item, 1, itemId});
    } else {
        ++stack->amount;
    }
}

std::vector<BattleSpoils::Entry> BattleSpoils::entries() const {
    std::vector<Entry> entries;
    const auto add = [&entries](const std::vector<T_Reward>& drops, int factor) {
        // A factor of 0 still lists the drops once. A factor of 3 lists them three times, the last
        // two rounds marked as repeats.
        for (int copy = 0; copy < std::max(factor, 1); ++copy) {
            for (const T_Reward& drop : drops) entries.push_back({drop, copy > 0});
        }
    };
    add(m_heroes, heroFactor);
    add(m_items, itemFactor);
    return entries;
}
