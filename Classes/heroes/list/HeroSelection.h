#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <span>
#include <vector>

struct OwnedHero;

/// The heroes picked to be sold, offered or refined, by unique id. It knows no widgets: marks, slots and
/// requests are all drawn from it, so a request names exactly the heroes that the player sees picked. Its
/// order is that of the ids, whatever the order of the taps.
class HeroSelection {
public:
    static constexpr std::size_t kMaxSold = 12;
    static constexpr std::size_t kMaxOffered = 6;
    static constexpr std::size_t kMaxRefined = 5;

    const std::set<uint32_t>& ids() const { return m_ids; }
    std::size_t size() const { return m_ids.size(); }
    bool empty() const { return m_ids.empty(); }
    bool contains(uint32_t onlyId) const { return m_ids.contains(onlyId); }
    /// The hero in a slot of the intensify or refining screen, counted from 0; 0 for an empty slot.
    uint32_t at(std::size_t slot) const;

    void add(uint32_t onlyId) { m_ids.insert(onlyId); }
    void remove(uint32_t onlyId) { m_ids.erase(onlyId); }
    void clear() { m_ids.clear(); }
    /// Drops the heroes that are not among these.
    void keepOnly(std::span<const uint32_t> listed);

    // What follows leaves out the heroes that are no longer owned.

    /// What a request names: a hero that is gone is neither pictured nor given up.
    std::vector<uint32_t> ownedIds() const;
    std::vector<uint16_t> baseIds() const;
    /// One of 4 stars or more, which is not given up without a question.
    bool hasGoodHero() const;
    bool hasGoldHero() const;
    bool hasExpHero() const;

    uint32_t sellPrice() const;
    uint16_t godJade() const;
    /// The experience that the offerings bring, which is also what offering them costs in gold.
    uint32_t offeredExp() const;

private:
    std::vector<OwnedHero> owned() const;

    std::set<uint32_t> m_ids;
};
