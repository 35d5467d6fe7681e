/*
 * Tracks the player's progress in dungeons and the state that surrounds it: scores, star chests,
 * daily attempts, tower sweep, boss ranks, aid players and a kept battle. Server answers are
 * copied into members, and the getters combine those members with the static tables. For active
 * dungeons, the stored answer supplies open days and attempt counts, small counters adjust it
 * between answers, and setActiveTimes turns it into one cached total. That total does not follow
 * by itself, so it has to be recomputed after the answer, the counts or the player's level change.
 */
#include <algorithm>

#include "adventure/dungeons/CCopyMain.h"
#include "data/Lookup.h"
#include "data/player/ActiveDungeonGates.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "framework/startup/LogManager.h"
#include "framework/util/TimeUtil.h"
#include "home/CMainMenu.h"

namespace {

/// Where a dungeon is first listed in the answer.
std::optional<std::size_t> positionOf(const MSG_RESP_DUNGEON_ACTIVE& info, uint16_t dungeonId) {
    // The returned index is also used for the parallel arrays of the answer, such as playsToday
    // and boughtToday.
    for (std::size_t i = 0; i < info.dungeonCount(); ++i) {
        if (info.dungeonIds[i] == dungeonId) return i;
    }
    return std::nullopt;
}

void logKeptBattle(const KeptBattle& battle) {
    const BattleProgress& progress = battle.progress;
    // The server keeps no weak-point plan or position.
    LogManager::Instance()->Write(
        "PveBattle",
        "InitKeepDungeon BaseID: %d, Replacepos: %d, Batch: %d, Round: %d, WeakPlanIdx: %d, "
        "WeakPosIdx: %d, AttackerIdx: %d, FinishCondision: %d",
        progress.dungeonId, battle.aidPosition, progress.wave, progress.round, 0, 0, progress.attackerSlot,
        progress.starFlags[0]);
    for (const BattleHeroState& hero : battle.heroes) {
        LogManager::Instance()->Write(
            "PveBattle", "InitKeepDungeon HeroID: %d, Hp: %d, SklRound: %d, PosX: %d, PosY: %d", hero.onlyId,
            hero.hp, hero.skillRound, std::lround(hero.x), std::lround(hero.y));
    }
}

}  // namespace

// ---- Scores and stars

void CPlayer::initAddDungeon(const MSG_RESP_PLAYER_DATA_DUNGEON& answer) {
    // Overwrites any stored record, even one with a higher score, unlike addDungeon.
    for (const MSG_DUNGEON_DB& dungeon : answer.dungeons()) m_dungeons[uint16_t{dungeon.id}] = dungeon;
}

void CPlayer::addDungeon(const MSG_DUNGEON_DB& dungeon) {
    const MSG_DUNGEON_DB* stored = findIn(m_dungeons, uint16_t{dungeon.id});
    // Only a strictly higher score replaces the record, so a weaker or equal replay changes
    // nothing.
    if (!stored || dungeon.score > stored->score) m_dungeons[uint16_t{dungeon.id}] = dungeon;
}

uint8_t CPlayer::getDungeonScore(uint16_t dungeonId) const {
    return valueIn(m_dungeons, dungeonId).score;
}

// Adds up a world's dungeons in table order, either one per cleared dungeon or their scores. An
// unknown world gives 0.
uint8_t CPlayer::getWouldScore(uint16_t worldId, WorldScore what) const {
    const T_WorldInfo* world = CStaticDB::Instance()->getWorldInfo(worldId);
    if (!world) return 0;

    uint8_t total = 0;
    for (const uint16_t dungeonId : world->dungeonIds) {
        const uint8_t score = getDungeonScore(dungeonId);
        // The first dungeon without a score ends the count, even if later ones have one. Scores of
        // 3, 2, 0, 3 give 2 cleared dungeons, or a total of 5.
        if (score == 0) break;
        total += what == WorldScore::ClearedDungeons ? 1 : score;
    }
    return total;
}

uint16_t CPlayer::getDungeonStarReward(uint8_t worldId) const {
    return valueIn(m_starRewards, worldId);
}

// Moves the claimed mark to the next chest and returns false if the world has no row or no chest
// is left. The mark is the star count of the last chest claimed, not a chest number. The stars the
// player has earned are not compared here.
bool CPlayer::claimNextStarChest(uint8_t worldId) {
    const T_DungeonReward_Info* row = CStaticDB::Instance()->getDungeonRewardInfo(worldId);
    if (!row) return false;
    const uint16_t claimed = getDungeonStarReward(worldId);
    // Takes the first chest above the mark, so the table must list chests by rising stars. With
    // chests at 10, 20 and 30 and a mark of 10, the mark becomes 20.
    const auto next =
        std::ranges::find_if(row->chests, [=](const StarChest& chest) { return chest.stars > claimed; });
    if (next == row->chests.end()) return false;
    setDungeonStarReward(worldId, next->stars);
    return true;
}

void CPlayer::storeStarRewards(const MSG_RESP_PLAYER_DATA_BASE& base) {
    // World 0 ends the list; entries after it are not read.
    for (std::size_t i = 0; i < base.starRewardWorlds.size() && base.starRewardWorlds[i] != 0; ++i) {
        setDungeonStarReward(base.starRewardWorlds[i], base.starRewardStates[i]);
    }
}

// ---- Elite dungeons

void CPlayer::setEliteDungeonPlayTimes(uint8_t plays) {
    m_elitePlays = plays;
    if (auto* map = existingScreen<CCopyMain>()) {
        map->RefreshEliteNums();
        mainMenu()->setFightTipShow();
    }
}

uint8_t CPlayer::getBuyEliteTimes() const {
    return static_cast<uint8_t>(getAchieveValue(AchievementValue::ElitePlaysBought));
}

// ---- Active dungeons

void CPlayer::setActiveInfo(const MSG_RESP_DUNGEON_ACTIVE& answer) {
    // Replaces the whole answer, so plays and purchases counted locally since the last one give
    // way to the server's numbers.
    m_activeInfo = answer;
    m_activeInfoReceived.markDone();
    m_activeInfoTime = GetCurTime();
}

ActiveAttempts CPlayer::activeAttemptsOf(uint16_t dungeonId) const {
    const auto position = positionOf(m_activeInfo, dungeonId);
    if (!position) return {};
    return {.played = m_activeInfo.playsToday[*position], .bought = m_activeInfo.boughtToday[*position]};
}

void CPlayer::countActiveVictory(uint16_t dungeonId) {
    // Keeps the count current until the next answer; a dungeon that is not listed is ignored.
    if (const auto position = positionOf(m_activeInfo, dungeonId)) ++m_activeInfo.playsToday[*position];
}

void CPlayer::countActivePurchases(uint16_t dungeonId, uint8_t purchases) {
    if (const auto position = positionOf(m_activeInfo, dungeonId))
        m_activeInfo.boughtToday[*position] += purchases;
}

std::vector<uint8_t> CPlayer::getAvtiveDay(uint16_t dungeonId) const {
    const auto position = positionOf(m_activeInfo, dungeonId);
    if (!position) return {};
    const auto days = m_activeInfo.openDays(*position);
    return {days.begin(), days.end()};
}

// An unlisted dungeon has no open days and therefore counts as closed. The weekday is the
// server's, not the device's.
bool CPlayer::isActiveDungeonOpenToday(uint16_t dungeonId) const {
    const std::vector<uint8_t> days = getAvtiveDay(dungeonId);
    return std::find(days.begin(), days.end(), getServerWeekday()) != days.end();
}

// The level needed is the higher of two gates: the one for late worlds and the dungeon's own. With
// neither, the result is 0 and any level passes.
uint8_t CPlayer::getActiveDungeonGate(uint16_t dungeonId) {
    const CStaticDB& tables = *CStaticDB::Instance();
    const T_DungeonInfo* dungeon = tables.getDungeonInfo(dungeonId);
    const T_WorldInfo* world = dungeon ? tables.getWorldInfo(dungeon->worldId) : nullptr;
    const uint8_t level = world && world->subType == kLateWorldSubType ? kLateWorldLevel : 0;
    const ActiveDungeonGate* gate = activeDungeonGateOf(dungeonId);
    return gate ? std::max(level, gate->level) : level;
}

// Does not look at the open day; setActiveTimes does that per world before it adds these numbers
// up.
uint8_t CPlayer::activeAttemptsLeft(uint16_t dungeonId) const {
    const T_DungeonInfo* dungeon = CStaticDB::Instance()->getDungeonInfo(dungeonId);
    if (!dungeon || m_level < getActiveDungeonGate(dungeonId)) return 0;

    return activeAttemptsOf(dungeonId).leftOf(dungeon->dailyAttempts);
}

void CPlayer::setActiveTimes() {
    const CStaticDB& tables = *CStaticDB::Instance();

    // One open dungeon opens its whole world.
    std::set<const T_WorldInfo*> openWorlds;
    for (std::size_t i = 0; i < m_activeInfo.dungeonCount(); ++i) {
        const T_DungeonInfo* dungeon = tables.getDungeonInfo(m_activeInfo.dungeonIds[i]);
        if (!dungeon || !isActiveDungeonOpenToday(dungeon->id)) continue;
        // Several open dungeons may share a world. The set keeps that world once, so its attempts
        // are not added twice.
        if (const T_WorldInfo* world = tables.getWorldInfo(dungeon->worldId)) openWorlds.insert(world);
    }

    m_activeAttempts = 0;
    for (const T_WorldInfo* world : openWorlds) {
        // Runs over the world's full dungeon list, including dungeons that are not open today
        // themselves.
        for (const uint16_t dungeonId : world->dungeonIds) m_activeAttempts += activeAttemptsLeft(dungeonId);
    }
}

// ---- Tower and world boss

void CPlayer::setTowerRushTime(int64_t seconds) {
    if (seconds > 0) {
        m_tower.sweep.start(seconds);
    } else {
        // Zero or a negative value is stored as it came, without a new start time. The countdown
        // then has nothing remaining, while the raw value can still be read.
        m_tower.sweep.seconds = seconds;
    }
}

void CPlayer::setRanking(int32_t lastDamageRank, int32_t totalDamageRank) {
    m_worldBoss.rank.lastDamageRank = lastDamageRank;
    m_worldBoss.rank.totalDamageRank = totalDamageRank;
}

// ---- Aid players

void CPlayer::initAidInfos(const MSG_RESP_PLAYER_DATA_AID& answer) {
    replaceAidInfos(answer.players(), answer.validSeconds);
}

// Clears the old list first and restarts its lifetime, so players and freshness always change
// together. Two entries with the same user id leave only the later one.
void CPlayer::replaceAidInfos(std::span<const MSG_AID_DB> players, int32_t validSeconds) {
    m_aidPlayers.clear();
    for (const MSG_AID_DB& aid : players) addAidInfos(aid);
    m_aidListLife.start(validSeconds);
}

void CPlayer::addAidInfos(const MSG_AID_DB& aid) {
    m_aidPlayers[int64_t{aid.userId}] = aid;
}

bool CPlayer::isAidListFresh() const {
    return m_aidListLife.remaining() > 0;
}

// ---- The kept battle

void CPlayer::SaveKeepDungeon(const MSG_RESP_PLAYER_DATA_KEEP_DUNGEON& answer) {
    // Dungeon id 0 means that there is no battle to keep; whatever m_keptBattle held before stays.
    if (answer.progress.dungeonId == 0) return;
    const auto drops = answer.drops();
    m_keptBattle = {.progress = answer.progress,
                    .aidPosition = answer.aidPosition,
                    .heroes = answer.heroes.toArray(),
                    .drops = {drops.begin(), drops.end()}};
    logKeptBattle(m_keptBattle);
}
