/*
 * Answers questions about the picked heroes from their ids alone. Queries that need a hero's data
 * go through owned(), which looks each id up again, so prices and warnings follow the current
 * records and no cached total can go stale.
 */
#include "heroes/list/HeroSelection.h"

#include <algorithm>

#include "data/tables/CStaticDB.h"
#include "heroes/OwnedHero.h"

namespace {

constexpr uint8_t kGoodQuality = 4;
constexpr uint8_t kMaterialRace = 10;

}  // namespace

// Slots follow ascending ids, so they can shift: with 7 and 9 picked, slot 0 holds 7, and adding 3
// moves 7 to slot 1.
uint32_t HeroSelection::at(std::size_t slot) const {
    return slot < m_ids.size() ? *std::next(m_ids.begin(), static_cast<std::ptrdiff_t>(slot)) : 0;
}

// An empty list drops every pick.
void HeroSelection::keepOnly(std::span<const uint32_t> listed) {
    std::erase_if(m_ids, [&](uint32_t id) { return std::ranges::find(listed, id) == listed.end(); });
}

std::vector<OwnedHero> HeroSelection::owned() const {
    std::vector<OwnedHero> heroes;
    for (const uint32_t id : m_ids) {
        if (const auto hero = findOwnedHero(id)) heroes.push_back(*hero);
    }
    return heroes;
}

std::vector<uint32_t> HeroSelection::ownedIds() const {
    std::vector<uint32_t> ids;
    for (const OwnedHero& hero : owned()) ids.push_back(uint32_t{hero.record.onlyId});
    return ids;
}

// Two picked heroes of one kind give the same id twice, in step with ownedIds.
std::vector<uint16_t> HeroSelection::baseIds() const {
    std::vector<uint16_t> ids;
    for (const OwnedHero& hero : owned()) ids.push_back(hero.kind.ID);
    return ids;
}

bool HeroSelection::hasGoodHero() const {
    return std::ranges::any_of(owned(), [](const OwnedHero& hero) { return hero.kind.Star >= kGoodQuality; });
}

bool HeroSelection::hasGoldHero() const {
    // Both conditions must hold for the same hero.
    return std::ranges::any_of(
        owned(), [](const OwnedHero& hero) { return hero.isGoldHero() && hero.kind.Race == kMaterialRace; });
}

bool HeroSelection::hasExpHero() const {
    return std::ranges::any_of(owned(), &OwnedHero::isExpHero);
}

uint32_t HeroSelection::sellPrice() const {
    uint32_t sum = 0;
    for (const OwnedHero& hero : owned()) sum += static_cast<uint32_t>(hero.kind.sellPrice);
    return sum;
}

uint16_t HeroSelection::godJade() const {
    uint16_t sum = 0;
    for (const OwnedHero& hero : owned()) sum += hero.kind.refineGodJade;
    return sum;
}

uint32_t HeroSelection::offeredExp() const {
    uint32_t sum = 0;
    for (const OwnedHero& hero : owned()) {
        // The running sum goes into each step and is replaced by the result.
        sum = withOffering(sum, *CStaticDB::Instance(), hero.kind, hero.progress());
    }
    return sum;
}
