// One dungeon battle, simulated in fixed steps of 25 ms. It owns every battle value and draws nothing:
// it tells its environment what to show and never waits for an animation. One object serves battle
// after battle. The source is split by topic; docs/battle.md is the map.
#pragma once

#include <array>
#include <span>
#include <utility>
#include <vector>

#include "battle/sim/BattleEnvironment.h"
#include "battle/sim/Hero.h"
#include "battle/sim/Monster.h"
#include "battle/sim/Prop.h"

struct SkillCast;

class PveBattle {
public:
    static constexpr int32_t kStepMs = 25;

    explicit PveBattle(BattleEnvironment& environment);
    PveBattle(const PveBattle&) = delete;
    PveBattle& operator=(const PveBattle&) = delete;

    /// Once, before the first battle.
    bool Init();

    BattleEnvironment& environment() const { return m_environment; }

    // Setting a battle up, in this order
    /// The formation place that the aid hero was chosen for, or kNoSlot.
    void SetAidPos(uint8_t place) { m_AidPos = place; }
    void InitDungeonData(const MSG_RESP_ENTER_DUNGEON& entry);
    bool InitMonsterData(const MSG_RESP_DUNGEON_INFO& info);
    bool InitPropData(const MSG_RESP_DUNGEON_INFO& info);
    /// In place of the two above.
    bool InitWorldBossData(const MSG_RESP_WORLD_DUNGEON_INFO& info);
    /// Does nothing for a dungeon without a row or a team without a living hero.
    void Start();
    void InitBatchUpdate() { _progressState(kPveStateBatchUpdate); }

    // The clock and the states
    void Update(int32_t ms);
    E_PveState GetState() const { return m_State; }
    void SetState(E_PveState state);
    /// Delays the way into a state; the longer of two delays wins.
    void SetWaitTime(E_PveState state, int32_t ms);
    void endHitPause() { m_HitPauseTime = 0; }

    // The player's moves
    /// Degrees, counter-clockwise from the right. The aid hero flies only with `useSkill`.
    void UINoticeHeroAttack(int16_t angle, bool useSkill);
    bool IsAutoBattle() const { return m_bAutoBattle; }
    void SetAutoBattle(bool on) { m_bAutoBattle = on; }
    bool IsUseAidHeroCur() const { return m_bUseAidHeroCur; }
    void SetUseAidHeroCur(bool use) { m_bUseAidHeroCur = use; }
    /// The type of prop that the attacker's talent dims for this turn.
    void SetPropAffectType(uint8_t propType) { m_PropAffectType = propType; }
    /// Gold between waves, diamonds at any other time.
    bool isRevivePaidInGold() const { return m_State == kPveStateBatchOver; }
    int32_t revivePrice() const;
    bool IsHeroCanRevive() const;
    void CallHeroRevive();
    void CallNextBatchEvent();
    /// Abandons the battle.
    void Dispose();

    // The story's moves
    void openGuideAfterPlot();
    void CurBeachEndEvent();
    /// Tells the server how the battle ended.
    void reportResult();
    void ProgressBossDeadGuide(const Monster& boss);

    // Progress
    uint16_t GetBaseID() const { return m_BaseID; }
    bool isTutorial() const { return m_BaseID == kTutorialDungeon; }
    // In the tutorial a companion joins the first hero for the waves 1 and 2, counted from 0, and the boss
    // of such a wave takes its companion along when it dies.
    static constexpr uint8_t kFirstCompanionWave = 1;
    static constexpr uint8_t kSecondCompanionWave = 2;
    bool isCompanionWave() const { return m_Batch == kFirstCompanionWave || m_Batch == kSecondCompanionWave; }
    /// The first turn with a companion, which teaches to launch the hero at it.
    bool isCompanionLesson() const {
        return isTutorial() && m_Batch == kFirstCompanionWave && m_BatchRound == 0;
    }
    bool IsGuideStage() const;
    uint8_t GetBatch() const { return m_Batch; }
    uint8_t GetMaxBatch() const { return m_MaxBatch; }
    bool IsBossBatch() const { return m_bBossBatch; }
    /// True until the first round of a started or resumed battle is set up.
    bool IsInitBatchUpdate() const { return m_bInitBatchUpdate; }
    uint32_t GetRound() const { return m_Round; }
    uint32_t GetBatchRound() const { return m_BatchRound; }
    uint8_t GetAttackerIdx() const { return m_AttackerIdx; }
    const T_Point& GetAttackDir() const { return m_AttackDir; }
    bool IsDoUniqueSkl() const { return m_bDoUniqueSkl; }
    bool IsHeroByHit() const { return m_bHeroByHit; }
    uint16_t GetCombo() const { return m_Combo; }
    uint8_t GetScore() const { return m_Score; }
    uint32_t GetRandParam() const { return m_RandParam; }
    uint8_t GetAidPos() const { return m_AidPos; }
    bool hasAidHero() const { return m_AidPos != kNoSlot; }
    uint8_t GetUseAidHeroNum() const { return m_iUseAidHeroNum; }
    uint8_t GetHeroReviveNum() const { return m_iHeroReviveNum; }
    uint8_t GetHeroReviveCreditNum() const { return m_iHeroReviveCreditNum; }
    int32_t GetBossByHitValue() const { return m_BossByHitValue; }

    // Entities. The slots are null only when out of range; the spans cover the current wave.
    Hero* GetHero(uint8_t slot) const { return slot < m_Heros.size() ? m_Heros[slot] : nullptr; }
    Monster* GetMonster(uint8_t slot) { return slot < m_Monsters.size() ? &m_Monsters[slot] : nullptr; }
    Prop* GetProp(uint8_t slot) { return slot < m_Props.size() ? &m_Props[slot] : nullptr; }
    Hero& GetAidHero() { return m_AidHero; }
    const std::array<Hero*, kBattleHeroSlots>& heroes() const { return m_Heros; }
    std::span<Monster> monsters() { return std::span(m_Monsters).first(m_MonsterMax); }
    std::span<Prop> props() { return std::span(m_Props).first(m_PropMax); }
    std::vector<Hero*> livingHeroes() const;
    /// The dying ones too.
    std::vector<Monster*> livingMonsters();
    Object* GetDungeonObject(E_Object_Type type, uint32_t id);
    /// These two search every wave.
    const MSG_DUNGEON_MONSTER_DB* GetMonsterDBByID(uint32_t id) const;
    const MSG_DUNGEON_PROP_DB* GetPropDBByID(uint32_t id) const;

    // Searches; null when nothing fits. Of several, the nearest or the lower slot wins.
    Hero* IsHeroCollision(const T_Point& point, uint16_t halfWidth, uint16_t halfHeight);
    Monster* IsMonsterCollision(const T_Point& point, uint16_t halfWidth, uint16_t halfHeight);
    Hero* IsHeroLineCollision(const T_Point& point, const T_Line& line, uint16_t width);
    Monster* IsMonsterLineCollision(const T_Point& point, const T_Line& line, uint16_t width);
    Hero* GetHeroByDis(const T_Point& point, Extreme distance, uint8_t skippedSlot = kNoSlot);
    Monster* GetMonsterByDis(const T_Point& point, Extreme distance);
    Monster* _getMonsterByHp(Extreme hp);
    /// The n-th, counted round and round, of the monsters that have HP left.
    Monster* GetRandMonster(uint32_t n);
    uint8_t GetLiveHeroNum() const;
    uint8_t GetLiveMonsterNum();

    // The team's HP, over the living heroes
    int32_t GetHp() const;
    int32_t GetMaxHp() const;
    float GetHpPercent() const { return hpPercentOf(GetHp(), GetMaxHp()); }
    /// Measured against the fallen heroes' maximum too.
    float GetRealHpPercent() const;

    // For the entities
    void ProgressHeroTalent(TalentTrigger trigger, uint32_t round, Hero& hero);
    void AddBossByHitValue(int32_t damage);
    void PropBomb(const Prop& bomb);
    void CreateByProps(const Prop& destroyed);

private:
    struct T_UIWait {
        bool pending = false;
        int32_t delayMs = 0;
    };

    enum class WaveOutcome : uint8_t { GoesOn = 0, AllDead = 1, BossDead = 2 };

    /// A hero's touch of a monster.
    struct Contact {
        bool newHit = false;
        bool weak = false;
        bool fresh = false;  ///< the hero was not inside the monster already
    };

    // Only the battle's own course changes these.
    void SetBaseID(uint16_t dungeonId) { m_BaseID = dungeonId; }
    void SetMonsterMax(uint8_t count) { m_MonsterMax = count; }
    void SetPropMax(uint8_t count) { m_PropMax = count; }
    void SetMaxBatch(uint8_t wave) { m_MaxBatch = wave; }
    void SetRandParam(uint32_t seed) { m_RandParam = seed; }
    void SetFillFrameDt(int32_t ms) { m_FillFrameDt = ms; }
    void SetBatch(uint8_t wave) { m_Batch = wave; }
    void SetIsBossBatch(bool holdsBoss) { m_bBossBatch = holdsBoss; }
    void SetIsInitBatchUpdate(bool first) { m_bInitBatchUpdate = first; }
    void SetRound(uint32_t round) { m_Round = round; }
    void SetBatchRound(uint32_t round) { m_BatchRound = round; }
    void SetWeakPlanIdx(uint8_t plan) { m_WeakPlanIdx = plan; }
    void SetWeakPosIdx(uint8_t position) { m_WeakPosIdx = position; }
    void SetAttackerIdx(uint8_t slot) { m_AttackerIdx = slot; }
    void SetIsDoUniqueSkl(bool unique) { m_bDoUniqueSkl = unique; }
    void SetCombo(uint16_t hits) { m_Combo = hits; }
    void SetMonsterAtksIdx(uint8_t slot) { m_MonsterAtksIdx = slot; }
    void SetHeroByHit(bool hit) { m_bHeroByHit = hit; }
    void SetUseAidHeroNum(uint8_t launches) { m_iUseAidHeroNum = launches; }
    void SetHeroReviveNum(uint8_t revives) { m_iHeroReviveNum = revives; }
    void SetHeroReviveCreditNum(uint8_t revives) { m_iHeroReviveCreditNum = revives; }
    void SetFinishCondision(size_t index, bool met) { m_FinishCondision[index] = met; }
    void SetScore(uint8_t stars) { m_Score = stars; }
    void SetBossByHitValue(int32_t damage) { m_BossByHitValue = damage; }

    // PveBattle.cpp: set-up
    void _clear();
    void startFresh(const MSG_RESP_ENTER_DUNGEON& entry);
    void resumeProgress(const ResumePoint& kept);
    void resumeHeroes(const ResumePoint& kept);
    void loadHeroes(const MSG_RESP_ENTER_DUNGEON& entry);
    void startWeakPlan(uint32_t randParam);
    void _updateBatchMonsterData();
    void _updateBatchPropData();
    void _updateBatchGuideData();

    // PveBattleStates.cpp
    void step();
    void _progressState(E_PveState state);
    void progressStateAfter(E_PveState state, int32_t ms);
    void enterInitData();
    void enterWaveSetUp();
    void enterFirstRound();
    void enterLaterWaveRound();
    void enterAttackerChange();
    void enterAiming();
    void enterHeroRoundOver();
    void enterRoundCount();
    void enterMonsterTurn();
    void enterWaveOver();
    void enterVictory();
    void enterResult();
    void ProgressIsHeroRoundOver();
    void _noticeHeroSklRoundSub();
    void openAimingGuide();
    bool openFirstClearPlot(PlotCue cue, uint8_t wave, uint8_t round);
    bool isTutorialBossWave() const;
    void reportSnapshot();
    void swapInAidHero();
    void swapOutAidHero();
    Hero& attacker() const { return *m_Heros[m_AttackerIdx % kBattleHeroSlots]; }

    // PveBattleFlight.cpp
    void _heroAttack(Hero& hero, const T_Point& dir, bool unique);
    void _heroByOrderAttack(Hero& hero, const T_Point& dir);
    void _heroUpdate(Hero& hero, int32_t ms);
    void fly(Hero& hero, int32_t ms);
    void land(Hero& hero);
    void _heroMove(Hero& hero, float distance);
    void keepInsideWalls(Hero& hero);
    bool _progressCritical(Hero& hero, T_Point from);
    void _progressCollision(Hero& hero);
    void touchMonster(Hero& hero, Monster& monster);
    void touchProp(Hero& hero, Prop& prop);
    void touchFellow(Hero& hero, Hero& fellow);
    uint8_t _heroPosIsOverlap(Hero& hero, bool fly);

    // PveBattleHits.cpp
    void HeroCommonAttack(Hero& hero, Monster& monster, Contact contact);
    void _heroMultipleAttackStart(Hero& hero, Monster& monster, const T_SkillInfo& skill);
    void _heroMultipleCommonAttack(Hero& hero);
    void _onHeroFirstHitEvent(Hero& hero);
    void _onHeroHitWallEvent(Hero& hero);
    void _onHeroHitMonsterEvent(Hero& hero, Monster& monster);
    void _onHeroHitHeroEvent(Hero& hero, Hero& fellow);
    void _caltWeakShowPlan();
    void _noticeMonsterWeak();
    void _addCombo(uint8_t hits);
    void _clearCombo();

    // PveBattleHeroSkills.cpp
    bool castUniqueSkill(Hero& hero);
    void applyUniqueEffect(Hero& hero, const T_SkillInfo& skill);
    void applyTouchEffect(Hero& hero, Hero& fellow, const T_SkillInfo& skill);
    void _heroStaticUniqueFreSkillAttack(Hero& hero, const T_SkillInfo& skill);
    void _heroHitUniqueFreSkillAttack(Hero& hero, const T_SkillInfo& skill);
    void _heroFreSkillIsAttack(Hero& mover, Hero& owner, bool reversed);
    void giveFriendBuff(Hero& receiver, const Hero& giver, const T_SkillInfo& skill);
    void startHeroSkill(Hero& hero, const T_SkillInfo& skill, bool unique, uint8_t slot, const T_Point& dir);
    void repeatHeroSkills(Hero& hero, int32_t ms);
    void _progressHeroFreSkl(Hero& hero, bool unique, uint8_t slot, uint8_t repetition);

    // PveBattleMonsterTurn.cpp
    bool _isMonsterAttackRound();
    void _progressIsMonsterAtk();
    void _progressIsMonsterRoundOver();
    void startMonsterSkills(Monster& monster);
    void _monsterUpdate(Monster& monster, int32_t ms);
    void repeatMonsterSkill(Monster& monster, uint8_t slot);
    void _monsterAttack(Monster& monster, uint8_t slot, const T_SkillInfo& skill, uint32_t repetition);
    void _monsterDead(Monster& monster);
    void _caltMonsterBuff(BuffSide side);
    void _noticeUIMonsterIsDamage();
    void _noticeMonsterSklRoundSub();

    // PveBattleSkillShapes.cpp: one repetition of a skill, the same for heroes and monsters
    void castShape(const SkillCast& cast);
    void castExplosion(const SkillCast& cast);
    void castHomingShot(const SkillCast& cast);
    void castSpread(const SkillCast& cast);
    void castShockWave(const SkillCast& cast);
    void castRay(const SkillCast& cast);
    void castLasers(const SkillCast& cast, Scatter scatter, std::initializer_list<float> angles);
    void castOnWholeField(const SkillCast& cast);
    void castBouncingBeam(const SkillCast& cast);
    static void _doShockWaveAngle(std::vector<float>& angles, float base, int raysPerSide);
    std::vector<Creature*> targetsOf(const SkillCast& cast);
    Creature* aimedTargetOf(const SkillCast& cast);
    uint32_t aimValue(const Creature& caster, uint32_t salt) const;
    void holdTurn(const SkillCast& cast, int32_t ms);
    void strikeNearestOnRay(const SkillCast& cast, float angle, float extraDelay);
    bool strikeOnLine(const SkillCast& cast, Creature& target, const T_Line& line, float weakScale = 0,
                      float extraDelay = 0);
    bool _lineAttackHero(const SkillCast& cast, Hero& hero, const T_Line& line, float extraDelay);
    bool _lineAttackMonster(const SkillCast& cast, Monster& monster, const T_Line& line, float weakScale,
                            float extraDelay);
    void strike(const SkillCast& cast, Creature& target, float delay, bool weak = false, float weakDelay = 0);

    // PveBattleProps.cpp
    void _createProp(Prop& prop, bool slideIn, const T_Point& source);
    void removeProp(Prop& prop);
    void _progressPropRound(uint16_t round);
    void ageProp(Prop& prop);
    void DelMonsterProps(const Monster& master);
    Prop* _getPropByPos(const T_Point& point, PropKind kind);
    void _onHeroHitPropEvent(Hero& hero, Prop& prop);
    bool applyPropEffect(Hero& hero, Prop& prop);
    void springTrap(Hero& hero, const Prop& trap);
    void teleport(Hero& hero, Prop& teleporter);
    void damageProp(Hero& hero, Prop& prop, int32_t damage);
    void _progressWallDamage(Hero& hero, const T_Point& wallPoint);

    // PveBattleTeam.cpp: HP, talents, stars and waves
    void _alterHp(int32_t delta, Hero& hero, Creature& source);
    void _alterHeroHp(int32_t delta, Hero& hero, Creature& source);
    void _restoreHeroHp(uint8_t slot, float share, int32_t flat);
    void _restoreAllHp(float share, int32_t flat) { _restoreAllHp_Single(share, flat); }
    void _restoreAllHp_Single(float share, int32_t flat);
    void _progressTalentTime(TalentTrigger trigger, uint32_t round);
    void applyTimedTalent(const T_TalentInfo& talent, Hero& hero);
    void _progressIsFinishStarCondision(StarConditionKind kind, bool isFinal = false);
    bool isStarConditionMet(const StarCondition& condition, bool metSoFar, bool isFinal) const;
    WaveOutcome _isBatchOver();
    void _progressCurrBatchMonstersDead();
    void _progressIsBossComing();
    void KillHeroWhenGuideBossDead(const Monster& boss);

    // PveBattleSearches.cpp
    Hero* _getRandHero(uint32_t n) const;
    std::vector<Monster*> monstersWithHp();
    std::vector<Hero*> _sortHerosByMinDis(const T_Point& point) const;
    std::vector<Monster*> _sortMonstersByMinDis(const T_Point& point);
    /// The living monsters and the active props that can be touched.
    std::vector<Object*> _sortObjectsByMinDis(const T_Point& point);

    template <class Entity, size_t Count>
    std::array<Entity, Count> makeEntities() {
        return [this]<size_t... Slot>(std::index_sequence<Slot...>) {
            return std::array<Entity, Count>{Entity((static_cast<void>(Slot), *this))...};
        }
        (std::make_index_sequence<Count>());
    }

    BattleEnvironment& m_environment;

    std::array<Hero, kBattleHeroSlots> m_formation = makeEntities<Hero, kBattleHeroSlots>();
    Hero m_AidHero{*this};
    /// Who stands in each slot: the formation's hero, or the aid hero during its launch.
    std::array<Hero*, kBattleHeroSlots> m_Heros{};
    Hero* m_AidReplacedHero = nullptr;
    std::array<Monster, kSlotsPerWave> m_Monsters = makeEntities<Monster, kSlotsPerWave>();
    std::array<Prop, kSlotsPerWave> m_Props = makeEntities<Prop, kSlotsPerWave>();
    uint8_t m_MonsterMax = 0;
    uint8_t m_PropMax = 0;

    uint16_t m_BaseID = 0;
    PerWaveAndSlot<MSG_DUNGEON_MONSTER_DB> m_MonsterInfos;
    PerWaveAndSlot<MSG_DUNGEON_PROP_DB> m_PropInfos;
    uint8_t m_MaxBatch = 0;
    uint32_t m_RandParam = 0;

    E_PveState m_State = kPveStateNone;
    std::array<T_UIWait, kPveStateSendOverMsgToSrv + 1> m_UIWaits{};
    int32_t m_HitPauseTime = 0;
    int32_t m_FillFrameDt = 0;  ///< frame time too short for a step, carried over

    uint8_t m_Batch = 0;
    bool m_bBossBatch = false;
    bool m_bInitBatchUpdate = true;
    uint32_t m_Round = 1;
    uint32_t m_BatchRound = 1;
    uint8_t m_WeakPlanIdx = 0;
    uint8_t m_WeakPosIdx = 0;

    uint8_t m_AttackerIdx = kNoSlot;
    T_Point m_AttackDir;
    bool m_bDoUniqueSkl = false;
    bool m_bAutoBattle = false;
    uint16_t m_Combo = 0;
    uint8_t m_PropAffectType = 0;
    uint8_t m_MonsterAtksIdx = 0;
    bool m_bHeroByHit = false;

    uint8_t m_AidPos = kNoSlot;
    bool m_bUseAidHeroCur = false;
    uint8_t m_iUseAidHeroNum = 0;
    uint8_t m_iHeroReviveNum = 0;
    uint8_t m_iHeroReviveCreditNum = 0;

    std::array<bool, 2> m_FinishCondision{};
    uint8_t m_Score = 0;
    int32_t m_BossByHitValue = 0;
};
