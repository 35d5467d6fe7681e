#pragma once

#include <set>
#include <vector>

#include "heroes/list/HeroListState.h"
#include "heroes/list/HeroSortId.h"

struct OwnedHero;

/// Puts the owned heroes in the order of the list: the state decides which come first and last, and within
/// each of those sections the greatest sort value leads.
class HeroOrder {
public:
    /// The unique ids of all owned heroes but the hidden ones.
    static std::vector<uint32_t> of(HeroListState state, HeroSortId sortId, std::set<uint32_t> hidden);

    /// What a hero counts for in an order; 0 when it is not owned.
    static uint32_t _getSortValue(uint32_t onlyId, HeroSortId sortId);

private:
    using Section = std::vector<uint32_t>;
    struct Placed {
        uint32_t onlyId;
        uint16_t baseId;
        uint32_t value;
    };

    HeroOrder(HeroSortId sortId, std::set<uint32_t> hidden)
        : m_sortId(sortId), m_skipped(std::move(hidden)) {}

    static std::vector<Section> _addPreID(HeroListState state);
    static Section _addPostID(HeroListState state);
    void _sort(const Section& section);
    void _compareValue(uint32_t onlyId, std::size_t from);

    HeroSortId m_sortId;
    std::set<uint32_t> m_skipped;  ///< hidden, or placed already
    std::vector<Placed> m_placed;
};

/// Whether the state picks heroes to be given up, and so lists the least valuable first.
constexpr bool sortsReversed(HeroListState state) {
    using enum HeroListState;
    return state == Sell || state == Refine || state == Intensifying || state == IntensifyOfferings;
}
