/*
 * Holds the fight and junior formations as arrays of hero onlyIds, where 0 is an empty slot, and
 * answers which heroes and fetters they contain. Formations store ids, not heroes, so an id may
 * outlive its hero and lookups have to allow for a missing one. The set of fetter partners is
 * derived from the first fight formation and the owned heroes. Only setFormation rebuilds it here;
 * after storeFormations or setHeroFormation it stays as it was until setCurFetterID runs.
 */
#include <algorithm>

#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"

namespace {

// Searching for 0 finds an empty slot, so callers should pass a real onlyId.
bool holds(std::span<const uint32_t> slots, uint32_t onlyId) {
    return std::find(slots.begin(), slots.end(), onlyId) != slots.end();
}

}  // namespace

void CPlayer::storeFormations(const MSG_RESP_PLAYER_DATA_BASE& base) {
    m_currentFormation = base.currentFormation;
    for (std::size_t index = 0; index < kFormationCount; ++index) {
        m_formations[index] = base.formations[index].toArray();
        m_juniorFormations[index] = base.juniorFormations[index].toArray();
    }
}

// ---- Fight formations

Formation CPlayer::getFormation(std::size_t index) const {
    // Returns a copy, and an all-empty formation for a bad index, so callers can index the result
    // without a check of their own.
    return index < kFormationCount ? m_formations[index] : Formation{};
}

bool CPlayer::setHeroFormation(std::size_t index, std::size_t slot, uint32_t onlyId) {
    if (index >= kFormationCount || slot >= kFormationSlots) return false;
    m_formations[index][slot] = onlyId;
    return true;
}

// Treats all formations as one long row of slots: the quotient picks the formation and the
// remainder the slot. If a formation had 5 slots, entry 7 would be slot 2 of formation 1. An entry
// past the end reads an empty formation.
const MSG_HERO_DB* CPlayer::getHeroDBBy(std::size_t entry) const {
    return getHeroInfo(getFormation(entry / kFormationSlots)[entry % kFormationSlots]);
}

bool CPlayer::isInFormation(uint32_t onlyId) const {
    return std::any_of(m_formations.begin(), m_formations.end(),
                       [onlyId](const Formation& formation) { return holds(formation, onlyId); });
}

bool CPlayer::isInTargetFormation(uint32_t onlyId, std::size_t index) const {
    return index < kFormationCount && holds(m_formations[index], onlyId);
}

void CPlayer::setFormation(std::size_t index, const Formation& formation) {
    if (index < kFormationCount) m_formations[index] = formation;
    // Runs for every index, though only a change to formation 0 alters the slots it reads.
    setCurFetterID();
}

// ---- Junior formations

JuniorFormation CPlayer::getJuniorFormation(std::size_t index) const {
    return index < kFormationCount ? m_juniorFormations[index] : JuniorFormation{};
}

uint32_t CPlayer::getJuniorID(std::size_t index, std::size_t slot) const {
    return slot < kJuniorSlots ? getJuniorFormation(index)[slot] : 0;
}

void CPlayer::setJuniorFormaiton(std::size_t index, std::size_t slot, uint32_t onlyId) {
    if (index < kFormationCount && slot < kJuniorSlots) m_juniorFormations[index][slot] = onlyId;
}

bool CPlayer::isInJuniorFormation(std::size_t index, uint32_t onlyId) const {
    return index < kFormationCount && holds(m_juniorFormations[index], onlyId);
}

// ---- Fetters

bool CPlayer::hasFetterHero(std::span<const uint32_t> slots, uint16_t fetterId) const {
    // Walks from onlyId to the owned hero, then to its table row, and compares the row's fetter
    // id. Empty slots are skipped, and a hero without a row simply does not match.
    for (const uint32_t onlyId : slots) {
        if (onlyId == 0) continue;
        const MSG_HERO_DB* hero = getHeroInfo(onlyId);
        if (!hero) return false;  // a stale formation gives no fetters from here on
        const T_HeroInfo* row = CStaticDB::Instance()->getHeroInfo(hero->baseId);
        if (row && row->fetterId == fetterId) return true;
    }
    return false;
}

bool CPlayer::IsInFightFormation(std::size_t index, uint16_t fetterId) const {
    return hasFetterHero(getFormation(index), fetterId);
}

bool CPlayer::IsInFetterFormation(std::size_t index, uint16_t fetterId) const {
    return hasFetterHero(getJuniorFormation(index), fetterId);
}

// Tests the fight and junior formations that share this index, so a fetter hero counts in either
// place.
bool CPlayer::IsInFightOrFetterFormation(std::size_t index, uint16_t fetterId) const {
    return IsInFightFormation(index, fetterId) || IsInFetterFormation(index, fetterId);
}

void CPlayer::setCurFetterID() {
    const CStaticDB& tables = *CStaticDB::Instance();
    m_fetterPartners.clear();
    // Always the first formation, like the stat formulas, whichever is current.
    for (const uint32_t onlyId : m_formations.front()) {
        // Skips empty slots and heroes no longer owned; unlike in hasFetterHero, the slots after
        // them still count.
        if (!getHeroInfo(onlyId)) continue;
        const uint8_t own = tables.getHeroFetterIDByOnlyID(onlyId);
        const T_Fetters_Info* group = tables.getFettersInfo(own);
        if (!group) continue;
        for (const T_Fetters& fetter : group->fetters) {
            for (const uint16_t partner : fetter.partners) {
                // Partner lists may name the hero's own fetter id, which is not a partner. For own
                // id 4, lists of 4, 7 and 4, 9 add just 7 and 9; the set absorbs repeats.
                if (partner != own) m_fetterPartners.insert(partner);
            }
        }
    }
}

FetterBonus CPlayer::getFetterUpgradeValue(uint32_t onlyId, uint8_t index) const {
    const MSG_HERO_DB* hero = getHeroInfo(onlyId);
    // The bonus applies only while the hero stands in the fight formation of this index; otherwise
    // an empty bonus is returned.
    if (!hero || !isInTargetFormation(onlyId, index)) return {};
    return CStaticDB::Instance()->getFetterUpgradeValue(hero->baseId, index);
}
