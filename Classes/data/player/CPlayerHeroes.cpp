/*
 * Owns the player's heroes, keyed by onlyId, and answers questions about them and the room for
 * more. Lookups return pointers into the map itself, so a pointer must not be kept past
 * delHeroInfo or a new login list. The login list may arrive in several parts, which
 * m_receivingHeroes ties together.
 */
#include <algorithm>

#include "data/Lookup.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "data/tables/CommonTexts.h"
#include "ui/Kit.h"

namespace {

constexpr uint8_t kMaxGridsFromLevel = 50;

}  // namespace

const MSG_HERO_DB* CPlayer::getHeroInfo(uint32_t onlyId) const {
    return findIn(m_heroes, onlyId);
}

void CPlayer::addHeroInfo(const MSG_HERO_DB& hero) {
    // A hero with the same onlyId is replaced as a whole, not merged.
    m_heroes.insert_or_assign(uint32_t{hero.onlyId}, hero);
}

void CPlayer::delHeroInfo(uint32_t onlyId) {
    m_heroes.erase(onlyId);
}

void CPlayer::initAddHeroInfos(const MSG_RESP_PLAYER_DATA_HERO& answer) {
    // Each login's list replaces the last one's: a hero may have gone while the link was down.
    if (!m_receivingHeroes) m_heroes.clear();
    for (const MSG_HERO_DB& hero : answer.heroes()) addHeroInfo(hero);
    // A zero lastPart means more is coming. With three parts, the first clears the old heroes, the
    // next two only add, and the third resets the flag so that the following login clears again.
    m_receivingHeroes = answer.lastPart == 0;
}

void CPlayer::initAddHeroGraphs(const MSG_RESP_PLAYER_DATA_HEROGRAPH& answer) {
    for (const uint16_t atlasId : answer.atlasIds()) addHeroAtlasInfo(atlasId);
}

void CPlayer::setHeroToTopInfo(uint32_t onlyId, uint8_t stars, uint8_t stage) {
    if (MSG_HERO_DB* hero = findIn(m_heroes, onlyId)) {
        hero->advance = MSG_HERO_DB::advanceOf(stars, stage);
    } else {
        logError("ToTop:Hero does not exist.");
    }
}

void CPlayer::setHeroFosterInfo(uint32_t onlyId, uint16_t first, uint16_t second, uint16_t third) {
    if (MSG_HERO_DB* hero = findIn(m_heroes, onlyId)) {
        hero->foster = {first, second, third};
    } else {
        logError("Foster:Hero does not exist.");
    }
}

// Counts the player's other heroes that share this one's fetter id; the hero itself is left out.
// An unknown hero gives 0.
std::size_t CPlayer::getCommonHeroNum(uint32_t onlyId) const {
    const CStaticDB& tables = *CStaticDB::Instance();
    const MSG_HERO_DB* hero = getHeroInfo(onlyId);
    const T_HeroInfo* row = hero ? tables.getHeroInfo(hero->baseId) : nullptr;
    if (!row) return 0;

    std::size_t count = 0;
    for (const auto& [otherId, other] : m_heroes) {
        const T_HeroInfo* otherRow = tables.getHeroInfo(other.baseId);
        if (!otherRow) return 0;
        if (otherId != onlyId && otherRow->fetterId == row->fetterId) ++count;
    }
    return count;
}

uint8_t CPlayer::getHeroMaxLV() const {
    // Starting at 1 gives a player without heroes a level of 1.
    uint8_t highest = 1;
    for (const auto& [onlyId, hero] : m_heroes) highest = std::max(highest, hero.level);
    return highest;
}

uint16_t CPlayer::getHeroGrids() const {
    const T_PlayerInfo* row = CStaticDB::Instance()->getPlayerInfo(m_level);
    // The cap covers only the slots that come with the player's level; bought slots go on top. A
    // row with 60 slots and 5 bought ones give 55.
    const uint8_t fromLevel = row ? std::min(row->heroSlots, kMaxGridsFromLevel) : 0;
    return static_cast<uint16_t>(int64_t{m_boughtGrids} + fromLevel);
}

// Also shows the refusal when it returns false, so callers need no message of their own. An exact
// fit passes: 50 slots hold 48 heroes plus 2.
bool CPlayer::isHeroGridsEnough(uint8_t needed) const {
    if (getHeroGrids() >= m_heroes.size() + needed) return true;
    showRefusal(texts::kHeroSlotsFull);
    return false;
}

int32_t CPlayer::getSoulStoneNums(int32_t base, int32_t type, int32_t count) {
    constexpr std::array kStonesPerExtra{2, 5, 10, 15, 30, 45};  // from type 1
    if (type < 1 || type > std::ssize(kStonesPerExtra)) return 0;
    // The base covers the first one, and each further one adds the rate for its type. Base 20,
    // type 3 and count 4 give 20 + 3 * 10 = 50.
    return base + (count - 1) * kStonesPerExtra[type - 1];
}
