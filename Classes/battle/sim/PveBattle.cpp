// Setting a battle up from the server's data, and loading its waves.
#include "battle/sim/PveBattle.h"

#include "data/tables/rows/DungeonRows.h"

namespace {

constexpr uint16_t kLastGuideStage = 13;
// One base id per slot; loadHeroes puts them over the server's.
constexpr std::array<uint16_t, kBattleHeroSlots> kTutorialHeroes{123, 150, 194, 85};

T_Point placeOf(const auto& spawn) {
    return {toFloat(spawn.X), toFloat(spawn.Y)};
}

// Searches wave by wave and returns the first match. The pointer leads into the table itself, so
// its contents change when the battle data is loaded again.
template <class Spawn>
const Spawn* findSpawn(const PerWaveAndSlot<Spawn>& waves, uint32_t id) {
    for (const auto& wave : waves) {
        for (const Spawn& spawn : wave) {
            if (spawn.ID == id) return &spawn;
        }
    }
    return nullptr;
}

MSG_DUNGEON_MONSTER_DB monsterSpawn(uint32_t id, std::span<const MonsterPlacement> wave, size_t slot) {
    // The id comes from the server, the rest from the dungeon row. If either lacks this slot, only
    // the id is filled in, and Monster::Reset then refuses the spawn.
    if (id == 0 || slot >= wave.size() || wave[slot].monsterId == 0) return {.ID = id};
    const MonsterPlacement& place = wave[slot];
    return {.BaseID = place.monsterId, .X = place.x, .Y = place.y, .Lvl = place.level, .ID = id};
}

}  // namespace

PveBattle::PveBattle(BattleEnvironment& environment) : m_environment(environment) {
    _clear();
}

bool PveBattle::Init() {
    for (const Monster& monster : m_Monsters) {
        // Hero::UpdateCollSrcPos skips objects it does not know, so each monster has to be
        // registered with each hero, the aid hero included.
        for (Hero& hero : m_formation) hero.InitCollSrcPos(&monster);
        m_AidHero.InitCollSrcPos(&monster);
    }
    return true;
}

void PveBattle::_clear() {
    // The last battle may have been left while the aid hero stood in a slot.
    for (size_t slot = 0; slot < kBattleHeroSlots; ++slot) m_Heros[slot] = &m_formation[slot];
    m_AidReplacedHero = nullptr;

    SetMonsterMax(0);
    SetPropMax(0);
    SetRandParam(0);
    m_UIWaits = {};
    m_HitPauseTime = 0;
    SetFillFrameDt(0);
    SetBatch(0);
    SetIsBossBatch(false);
    SetIsInitBatchUpdate(true);
    // Rounds count from 1; resumeProgress relies on this when it works out how many turns have
    // passed.
    SetRound(1);
    SetBatchRound(1);
    SetWeakPlanIdx(0);
    SetWeakPosIdx(0);
    SetAttackerIdx(kNoSlot);
    SetAutoBattle(false);
    SetPropAffectType(0);
    SetMonsterAtksIdx(0);
    SetHeroByHit(false);
    SetUseAidHeroCur(false);
    SetUseAidHeroNum(0);
    SetHeroReviveNum(0);
    SetHeroReviveCreditNum(0);
    for (size_t index = 0; index < m_FinishCondision.size(); ++index) SetFinishCondision(index, false);
    SetScore(0);
    SetBossByHitValue(0);
}

void PveBattle::InitDungeonData(const MSG_RESP_ENTER_DUNGEON& entry) {
    SetBaseID(entry.dungeonId);
    _clear();

    std::optional<ResumePoint> kept = m_environment.keptBattle();
    // A kept battle of another dungeon is dropped for good, and this one starts afresh.
    if (kept && kept->progress.dungeonId != m_BaseID) {
        m_environment.forgetKeptBattle();
        kept.reset();
    }
    kept ? resumeProgress(*kept) : startFresh(entry);
    // Must follow resumeProgress, which would otherwise overwrite the aid position that loadHeroes
    // clears when the aid hero fails to load. It must also precede resumeHeroes, which finds the
    // heroes by their ids and limits HP by their maximum.
    loadHeroes(entry);
    if (kept) resumeHeroes(*kept);
}

void PveBattle::startFresh(const MSG_RESP_ENTER_DUNGEON& entry) {
    startWeakPlan(m_environment.isBattleTest() ? 0 : entry.randParam);

    // A combo has to be earned; every other condition holds until it is broken.
    const T_DungeonInfo* dungeon = m_environment.dungeonRow(m_BaseID);
    for (size_t index = 0; index < m_FinishCondision.size(); ++index) {
        // In a world boss battle, or without a dungeon row, every condition starts as met. The
        // test for the row has to come before its use.
        SetFinishCondision(index, entry.worldBossId != 0 || !dungeon ||
                                      dungeon->starConditions[index].kind != StarConditionKind::ComboAtLeast);
    }
}

void PveBattle::resumeProgress(const ResumePoint& kept) {
    const BattleProgress& progress = kept.progress;
    SetBatch(std::min<uint8_t>(progress.wave, kBattleWaves - 1));
    SetRound(progress.round);
    startWeakPlan(progress.randomParameter);
    if (const uint32_t positions = m_environment.weakPositionTotal(); positions != 0) {
        // Replays the weak point's turns up to the kept round, without the full cycles: round 8
        // with 3 positions needs 7 % 3 = 1 step. The check for 0 positions guards the division.
        for (uint32_t turns = (m_Round - 1) % positions; turns > 0; --turns) _caltWeakShowPlan();
    }
    // A slot out of range becomes kNoSlot, so it is never used as an index.
    SetAttackerIdx(progress.attackerSlot < kBattleHeroSlots ? progress.attackerSlot : kNoSlot);
    for (size_t index = 0; index < m_FinishCondision.size(); ++index)
        SetFinishCondision(index, progress.starFlags[index] != 0);
    SetAidPos(kept.aidPos);
    SetUseAidHeroNum(progress.aidLaunches);
    SetHeroReviveNum(progress.goldRevives);
    SetHeroReviveCreditNum(progress.creditRevives);
}

void PveBattle::startWeakPlan(uint32_t randParam) {
    const uint32_t plans = m_environment.weakPlanCount();
    SetRandParam(randParam);
    // A parameter of 17 with 5 plans picks plan 2. The same parameter picks the same plan again,
    // which is how a resumed battle gets its old one back.
    SetWeakPlanIdx(plans == 0 ? 0 : randParam % plans);
    SetWeakPosIdx(0);
}

void PveBattle::loadHeroes(const MSG_RESP_ENTER_DUNGEON& entry) {
    for (uint8_t slot = 0; slot < kBattleHeroSlots; ++slot) {
        // A copy, because the tutorial changes the base id and the entry is read-only.
        BattleHeroRecord record = entry.heroes[slot];
        if (isTutorial() && !m_environment.isBattleTest()) record.baseId = kTutorialHeroes[slot];

        // In the tutorial the first hero starts alone, in the middle.
        Hero& hero = *m_Heros[slot];
        if (!hero.Init(record, GetHeroStageStartPos(isTutorial() && slot == 0 ? kNoSlot : slot), slot)) {
            hero.vacate(slot);
        }
        // The companions wait at 0 HP until _updateBatchGuideData calls Reset on them.
        if (isTutorial() && slot != 0) hero.SetHp(0);
    }
    if (hasAidHero() && !m_AidHero.Init(entry.aidHero, GetHeroStageStartPos(kNoSlot), kNoSlot)) {
        SetAidPos(kNoSlot);
    }
}

void PveBattle::resumeHeroes(const ResumePoint& kept) {
    for (Hero* hero : m_Heros) {
        const auto isItsState = [hero](const BattleHeroState& state) {
            return state.onlyId == hero->GetID();
        };
        // Matched by id rather than by slot. A hero without a kept state stays as loadHeroes left
        // it.
        const auto state = std::ranges::find_if(kept.heroes, isItsState);
        if (state == kept.heroes.end()) continue;
        // Kept HP of 900 with a maximum of 800 becomes 800.
        hero->SetHp(std::clamp(int32_t{state->hp}, 0, hero->GetMaxHp()));
        hero->SetSklRound(state->skillRound);
        hero->SetPosition({state->x, state->y});
    }
}

bool PveBattle::InitMonsterData(const MSG_RESP_DUNGEON_INFO& info) {
    m_MonsterInfos = {};
    SetMaxBatch(0);
    const T_DungeonInfo* dungeon = m_environment.dungeonRow(m_BaseID);
    if (!dungeon) return false;

    for (uint8_t wave = 0; wave < kBattleWaves; ++wave) {
        for (size_t slot = 0; slot < kSlotsPerWave; ++slot) {
            m_MonsterInfos[wave][slot] =
                monsterSpawn(info.monsterIds[wave][slot], dungeon->monsters[wave], slot);
        }
        // Ends as the index of the last wave whose first slot is filled, so 2 for three full
        // waves. The first slot is enough, because loading a wave stops at its first empty one.
        if (m_MonsterInfos[wave][0].BaseID != 0) SetMaxBatch(wave);
    }
    return true;
}

bool PveBattle::InitPropData(const MSG_RESP_DUNGEON_INFO& info) {
    m_PropInfos = {};
    // Copies only as many waves as have monsters, so InitMonsterData has to run first to set
    // m_MaxBatch.
    std::copy_n(info.props.begin(), m_MaxBatch + 1, m_PropInfos.begin());
    return true;
}

bool PveBattle::InitWorldBossData(const MSG_RESP_WORLD_DUNGEON_INFO& info) {
    m_MonsterInfos = {};
    m_PropInfos = {};
    SetMaxBatch(0);
    m_MonsterInfos[0][0] = info.boss;
    // Written straight into the monster, as Monster::Reset leaves HP alone in a world boss battle.
    // Values too large for a signed number are capped.
    m_Monsters[0].SetHp(saturateToSigned(info.bossHp));
    m_Monsters[0].SetMaxHp(saturateToSigned(info.boss.BaseHp));
    return true;
}

void PveBattle::Start() {
    // Without a dungeon row or a living hero, loading does not begin.
    if (!m_environment.dungeonRow(m_BaseID) || GetLiveHeroNum() == 0) return;
    // A kept wave beyond the last would be empty, and so an instant victory.
    SetBatch(std::min(m_Batch, m_MaxBatch));
    m_environment.beginLoading();
}

void PveBattle::_updateBatchMonsterData() {
    constexpr uint8_t kLevel = 1;  // a monster's numbers come from its row alone
    uint8_t count = 0;
    for (; count < kSlotsPerWave; ++count) {
        const MSG_DUNGEON_MONSTER_DB& spawn = m_MonsterInfos[m_Batch][count];
        // The first slot that fails to load ends the wave, so later slots are ignored even if they
        // are filled.
        if (!m_Monsters[count].Reset(spawn.ID, spawn.BaseID, kLevel, placeOf(spawn), count)) break;
    }
    SetMonsterMax(count);
}

void PveBattle::_updateBatchPropData() {
    const auto& spawns = m_PropInfos[m_Batch];
    uint8_t count = 0;
    for (; count < kSlotsPerWave; ++count) {
        const MSG_DUNGEON_PROP_DB& spawn = spawns[count];
        if (!m_Props[count].Reset(spawn.ID, spawn.BaseID, placeOf(spawn), count)) break;
    }
    SetPropMax(count);
    // A second pass, since a prop may belong to another prop in a later slot, which has to be
    // loaded before it can be found by its id.
    for (Prop& prop : props())
        prop.SetMaster(spawns[prop.GetIdx()].MasterType, spawns[prop.GetIdx()].MasterID);
}

// In the tutorial a companion joins for the second wave and another for the third; the fourth teaches
// the unique skill.
void PveBattle::_updateBatchGuideData() {
    constexpr uint8_t kUniqueSkillWave = 3;
    constexpr uint8_t kLeaderPlace = 1;
    constexpr uint8_t kCompanionPlace = 2;
    if (!isTutorial() || m_Batch == 0 || m_Batch > kUniqueSkillWave) return;

    Hero& leader = *m_Heros[0];
    if (m_Batch == kUniqueSkillWave) {
        leader.SetPosition(GetHeroStageStartPos(kNoSlot));
        leader.SetSklRound(0);
    } else {
        leader.SetPosition(GetHeroStageStartPos(kLeaderPlace));
        // The wave index doubles as the hero slot: wave 1 brings in hero 1 and wave 2 hero 2.
        m_Heros[m_Batch]->Reset();
        m_Heros[m_Batch]->SetPosition(GetHeroStageStartPos(kCompanionPlace));
    }
    // The leader attacks first in each of these waves, whoever's turn it was.
    SetAttackerIdx(0);
    m_environment.refreshTutorialHeroes();
}

bool PveBattle::IsGuideStage() const {
    return m_BaseID >= kTutorialDungeon && m_BaseID <= kLastGuideStage;
}

const MSG_DUNGEON_MONSTER_DB* PveBattle::GetMonsterDBByID(uint32_t id) const {
    return findSpawn(m_MonsterInfos, id);
}

const MSG_DUNGEON_PROP_DB* PveBattle::GetPropDBByID(uint32_t id) const {
    return findSpawn(m_PropInfos, id);
}
