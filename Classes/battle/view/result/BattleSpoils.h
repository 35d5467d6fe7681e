#pragma once

#include <cstdint>
#include <vector>

#include "data/tables/rows/Reward.h"

/// What a battle or a sweep has dropped.
class BattleSpoils {
public:
    /// A cell of the victory screen's table.
    struct Entry {
        T_Reward drop;
        bool isRepeat = false;  ///< a copy that the dungeon-gift activity adds
    };

    int32_t gold = 0;
    uint8_t heroFactor = 1;
    uint8_t itemFactor = 1;

    void addHero(uint16_t baseId) { m_heroes.push_back({RewardType::Hero, 1, baseId}); }
    void addItem(uint16_t itemId);

    int heroCount() const { return static_cast<int>(m_heroes.size()); }
    /// Every piece counts.
    int itemCount() const { return m_itemPieces; }

    /// Each hero, then each kind of item in the order of its first drop; both as often as their factors say.
    std::vector<Entry> entries() const;

private:
    std::vector<T_Reward> m_heroes;
    std::vector<T_Reward> m_items;
    int m_itemPieces = 0;
};
