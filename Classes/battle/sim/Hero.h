// A hero in battle: its numbers, its skills, its flight, and what it has hit during this attack.
#pragma once

#include "battle/sim/Creature.h"
#include "battle/sim/HitSet.h"
#include "battle/sim/SkillRun.h"

struct T_SkillInfo;

class Hero : public Creature {
public:
    /// The tables fill only the first, so a friend skill fires at most once in an attack.
    static constexpr uint8_t kFriendSkillSlots = 2;
    /// How often a unique skill may be set off by touches in one attack.
    static constexpr uint8_t kUniqueSkillRuns = 3;

    explicit Hero(PveBattle& battle) : Creature(battle, E_Object_Type::Hero) {}

    /// False, with nothing changed, for a base id that the table lacks.
    bool Init(const BattleHeroRecord& record, const T_Point& position, uint8_t slot);
    /// Leaves the slot without a hero.
    void vacate(uint8_t slot);
    bool isVacant() const { return GetBaseID() == 0; }
    /// Full HP and fresh modifiers; the buffs stay.
    void Reset();
    void Dead() override;

    // Rounds
    void UpdateWhenAttackStart();
    void UpdateWhenRoundOver();
    bool IsAttackOver() const;

    // Numbers
    AttackType GetAttackType() const { return m_AttackType; }
    uint8_t GetPassiveType() const { return m_PassiveType; }
    int32_t GetAtkWithoutBuff() const { return m_AtkWithoutBuff; }
    int32_t GetFreAtkWithoutBuff() const { return m_FreAtkWithoutBuff; }
    int32_t GetHpWithoutBuff() const { return m_HpWithoutBuff; }
    int32_t GetStandSpeed() const { return m_StandSpeed; }
    void SetAttackType(AttackType type) { m_AttackType = type; }
    void SetPassiveType(uint8_t type) { m_PassiveType = type; }
    void SetAtkWithoutBuff(int32_t attack) { m_AtkWithoutBuff = attack; }
    void SetFreAtkWithoutBuff(int32_t attack) { m_FreAtkWithoutBuff = attack; }
    void SetHpWithoutBuff(int32_t hp) { m_HpWithoutBuff = hp; }
    void SetStandSpeed(int32_t speed) { m_StandSpeed = speed; }

    void SetSpeedUpParam(uint16_t percent) { m_SpeedUpParam.set(percent); }
    void AddSpeedUpParam(uint16_t percent) { m_SpeedUpParam.add(percent); }
    void SetFreAtkUpParam(uint16_t percent) { m_FreAtkUpParam.set(percent); }
    void AddFreAtkUpParam(uint16_t percent) { m_FreAtkUpParam.add(percent); }
    void SetUniqueAtkUpParam(uint16_t percent) { m_UniqueAtkUpParam.set(percent); }
    void AddUniqueAtkUpParam(uint16_t percent) { m_UniqueAtkUpParam.add(percent); }
    void SetWeakUpParam(uint16_t percent) { m_WeakUpParam.set(percent); }
    void AddWeakUpParam(uint16_t percent) { m_WeakUpParam.add(percent); }

    int32_t GetAttack() const;
    int32_t GetFreAttack() const;
    /// 0 until the skill's own percent has been added.
    int32_t GetUniqueAttack() const;
    float GetHitWeakParam() const { return 2 * m_WeakUpParam.factor(); }
    /// How long a launch lasts, in ms.
    int32_t GetAttackTime() const;
    bool IsPropIgnore(uint8_t propType) const;
    /// Whether it leaves by one wall and comes back through the opposite one.
    bool crossesWalls() const;

    // Friend skills
    uint16_t GetFreSklID(uint8_t slot) const { return m_FreSklIDs[slot]; }
    void SetFreSklID(uint8_t slot, uint16_t id) { m_FreSklIDs[slot] = id; }
    SkillRun& friendSkillRun(uint8_t slot) { return m_FreSklRuns[slot]; }
    uint8_t GetFreSklCount() const { return m_FreSklCount; }
    void SetFreSklCount(uint8_t count) { m_FreSklCount = count; }
    void AutoRiseFreSklCount() { ++m_FreSklCount; }
    /// Whether touching that fellow still sets off its friend skill in this attack.
    bool mayTriggerFriendSkill(uint8_t slot) const { return m_bHitFreHeroDoSkill[slot]; }
    void SetHitFreHeroDoSkill(uint8_t slot, bool allowed) { m_bHitFreHeroDoSkill[slot] = allowed; }
    void SetHitFreHeroDoSkill(bool allowed) { m_bHitFreHeroDoSkill.fill(allowed); }

    // The unique skill
    uint16_t GetUniqueSklID() const { return m_UniqueSklID; }
    void SetUniqueSklID(uint16_t id) { m_UniqueSklID = id; }
    const T_SkillInfo* uniqueSkill() const;
    /// The same, but only during a unique launch.
    const T_SkillInfo* activeUniqueSkill() const { return m_bDoUniqueSkl ? uniqueSkill() : nullptr; }
    void SetDoUniqueSkl(bool performing) { m_bDoUniqueSkl = performing; }
    SkillRun& uniqueSkillRun(uint8_t index) { return m_UniqueSklRuns[index]; }
    uint8_t GetUniqueSklCount() const { return m_UniqueSklCount; }
    void SetUniqueSklCount(uint8_t count) { m_UniqueSklCount = count; }
    void AutoRiseUniqueSklCount() { ++m_UniqueSklCount; }
    /// Rounds until it is ready.
    uint8_t GetSklRound() const { return m_SklRound; }
    void SetSklRound(uint8_t rounds) { m_SklRound = rounds; }
    void NoticeRoundSub(uint8_t rounds);
    void NoticeRoundReset();

    // The multiple attack of some unique skills
    uint8_t GetMultipleAtkTarget() const { return m_MultipleAtkTarget; }
    uint8_t GetMultipleAtkTimes() const { return m_MultipleAtkTimes; }
    int32_t GetMultipleAtkWaitTime() const { return m_MultipleAtkWaitTime; }
    void SetMultipleAtkTarget(uint8_t monsterSlot) { m_MultipleAtkTarget = monsterSlot; }
    void SetMultipleAtkTimes(uint8_t hits) { m_MultipleAtkTimes = hits; }
    void SetMultipleAtkWaitTime(int32_t ms) { m_MultipleAtkWaitTime = ms; }

    // Speed, in pixels a second
    void InitSpeed();
    void SetSpeed(uint32_t speed) { m_Speed = speed; }
    void SetSpeedScale(float factor) { m_Speed = truncateTo<uint32_t>(toFloat(m_Speed) * factor); }
    uint32_t GetInstantSpeed() const { return m_InstantSpeed; }
    void SetInstantSpeed(float factor) { m_InstantSpeed = truncateTo<uint32_t>(factor * toFloat(m_Speed)); }
    /// The share of its speed that the flight's profile leaves at this moment.
    float profileFactor() const;

    // Direction
    const T_Point& GetDirection() const { return m_Dir; }
    void SetDirection(const T_Point& vector) { m_Dir = GetUnitVector(vector); }
    void OppositeDirX();
    void OppositeDirY();
    /// The same for a monster or prop, which not every hero bounces off.
    void HitCriticalOppositeDirX();
    void HitCriticalOppositeDirY();
    void NoticeCircleBound(const T_Point& centre);

    // Movement
    void SetMoveParam(float ms, SpeedProfile profile, bool collides);
    /// Half a second more, at that percent of the present speed.
    void boostFlight(uint16_t speedPercent);
    void Stop();
    int32_t GetMoveTime() const { return m_MoveTime; }
    void SetMoveTime(int32_t ms) { m_MoveTime = ms; }
    void SetMoveTotalTime(int32_t ms) { m_MoveTotalTime = ms; }
    void SetSlowType(SpeedProfile profile) { m_btSlowType = profile; }
    bool IsProgressCollision() const { return m_bProgressCollision; }
    void SetProgressCollision(bool collides) { m_bProgressCollision = collides; }
    /// Ends the movement of the current step only.
    bool IsImmediatelyStop() const { return m_bImmediatelyStop; }
    void SetImmediatelyStop(bool stop) { m_bImmediatelyStop = stop; }
    const T_Point& GetCriticalSrcPos() const { return m_CriticalSrcPos; }
    void SetCriticalSrcPos(uint16_t x, uint16_t y) { m_CriticalSrcPos = {toFloat(x), toFloat(y)}; }

    /// Takes the hero out of a monster's box: by a short flight, or at once.
    void NoticePosOverlap(const T_Point& centre, float halfWidth, float halfHeight, bool fly);
    bool IsProgressPosOverlap() const { return m_bProgressOverlap; }
    void SetProgressPosOverlap(bool leaving) { m_bProgressOverlap = leaving; }

    // Where the hero was at its last counted contact with each monster
    void InitCollSrcPos(const Object* object) { m_CollSrcPos[object] = {}; }
    T_Point GetCollSrcPos(const Object* object) const;
    void UpdateCollSrcPos(const Object* object);
    void UpdateAllCollSrcPos();

    // What it has hit in this attack
    bool IsHit() const { return m_bHitFirst; }
    void SetHit(bool hit) { m_bHitFirst = hit; }
    bool IsHitWall() const { return m_bHitWall; }
    void SetHitWall(bool hit) { m_bHitWall = hit; }
    bool IsRoundHitHeros() const { return !m_RoundHitHeros.empty(); }
    bool IsRoundHitHero(const Object* hero) const { return m_RoundHitHeros.contains(hero); }
    bool AddRoundHitHero(const Object* hero) { return m_RoundHitHeros.add(hero); }
    bool RemoveRoundHitHero(const Object* hero) { return m_RoundHitHeros.remove(hero); }
    bool IsRoundHitMonsters() const { return !m_RoundHitMonsters.empty(); }
    bool IsRoundHitMonster(const Object* monster) const { return m_RoundHitMonsters.contains(monster); }
    bool AddRoundHitMonster(const Object* monster) { return m_RoundHitMonsters.add(monster); }
    bool RemoveRoundHitMonster(const Object* monster) { return m_RoundHitMonsters.remove(monster); }
    bool IsRoundHitProps() const { return !m_RoundHitProps.empty(); }
    bool IsRoundHitProp(const Object* prop) const { return m_RoundHitProps.contains(prop); }
    bool AddRoundHitProp(const Object* prop) { return m_RoundHitProps.add(prop); }
    bool RemoveRoundHitProp(const Object* prop) { return m_RoundHitProps.remove(prop); }

    /// The large caption for a buff that a hero receives; none for the other types.
    static TextId bannerOf(BuffType type);

private:
    void _addBuffEffect(BuffType type, int32_t param1, int32_t param2, BuffSide side) override;
    void _showUIBuffTip(BuffType type) override;
    void applyPassiveTalent(const T_TalentInfo& talent) override;
    void _clearWhenRoundOver();
    void clearAttackState();
    void _onDirEvent();
    bool bouncesOffObjects() const;
    bool stepOffEdge(const Bounds& box);

    AttackType m_AttackType = AttackType::None;
    uint8_t m_PassiveType = 2;
    int32_t m_AtkWithoutBuff = 0;
    int32_t m_FreAtkWithoutBuff = 0;
    int32_t m_HpWithoutBuff = 0;
    int32_t m_StandSpeed = 0;
    AdditivePercent m_FreAtkUpParam;
    AdditivePercent m_UniqueAtkUpParam;
    AdditivePercent m_SpeedUpParam;
    AdditivePercent m_WeakUpParam;
    std::set<uint8_t> m_PropIgnoreTypes;

    std::array<uint16_t, kFriendSkillSlots> m_FreSklIDs{};
    std::array<SkillRun, kFriendSkillSlots> m_FreSklRuns{};
    uint8_t m_FreSklCount = 0;
    std::array<bool, kBattleHeroSlots> m_bHitFreHeroDoSkill{};

    uint16_t m_UniqueSklID = 0;
    std::array<SkillRun, kUniqueSkillRuns> m_UniqueSklRuns{};
    uint8_t m_UniqueSklCount = 0;
    uint8_t m_SklRound = 0;
    bool m_bDoUniqueSkl = false;
    uint8_t m_MultipleAtkTarget = 0;
    uint8_t m_MultipleAtkTimes = 0;
    int32_t m_MultipleAtkWaitTime = 0;

    uint32_t m_Speed = 0;
    uint32_t m_InstantSpeed = 0;
    T_Point m_Dir;
    int32_t m_MoveTime = 0;  ///< ms left
    int32_t m_MoveTotalTime = 0;
    SpeedProfile m_btSlowType = SpeedProfile::Fading;
    bool m_bProgressCollision = false;
    bool m_bProgressOverlap = false;
    bool m_bImmediatelyStop = false;
    T_Point m_CriticalSrcPos;  ///< where the current sub-move began
    std::map<const Object*, T_Point> m_CollSrcPos;

    bool m_bHitFirst = false;
    bool m_bHitWall = false;
    HitSet m_RoundHitHeros;
    HitSet m_RoundHitMonsters;
    HitSet m_RoundHitProps;
};
