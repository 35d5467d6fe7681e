// The states and codes that the battle and its views share.
#pragma once

#include <cstdint>

#include "data/tables/rows/Codes.h"
#include "data/tables/rows/TextId.h"

/// In place of a hero's or monster's slot: none. Also the aid hero's slot until it flies.
constexpr uint8_t kNoSlot = 255;

constexpr uint16_t kTutorialDungeon = 1;

/// The course of a battle. docs/battle.md draws it.
enum E_PveState : uint8_t {
    kPveStateNone = 0,
    kPveStateInitData = 1,
    kPveStateBatchUpdate = 2,
    kPveStateInitRoundUpdate = 3,
    kPveStateHeroAtkChange = 4,
    kPveStateHeroAtkReady = 5,
    kPveStateHeroUniqueSklEftWait = 6,
    kPveStateHeroAttack = 7,
    kPveStateHeroRoundOver = 8,
    kPveStateRoundCalt = 9,
    kPveStateMonsterAtkReady = 10,
    kPveStateMonsterAttack = 11,
    MonsterAtkOver = 12,
    kPveStateBatchOver = 13,
    kPveStateFailure = 14,
    kPveStateVictory = 15,
    kPveStateSendOverMsgToSrv = 16,
};

/// What the battle layer shows.
enum E_BTUI_State : uint8_t {
    kBTUIStateNone = 0,
    kBTUIStateInitData = 1,
    kBTUIStateBatchUpdate = 2,
    kBTUIStateInitRoundUpdate = 3,
    kBTUIStateHeroAtkSelected = 4,
    kBTUIStateHeroUniqueSklEftWait = 5,
    kBTUIStateHeroAttack = 6,
    kBTUIStateHeroRoundOver = 7,
    kBTUIStateRoundCal = 8,
    kBTUIStateMonsterRound = 9,
    kBTUIStateMonsterAttack = 10,
    kBTUIStateMonsterAtkOver = 11,
    kBTUIStateBatchOver = 12,
    kBTUIStateNextBatch = 13,
    kBTUIStateFailure = 14,
    kBTUIStateVictory = 15,
};

enum class BuffType : uint8_t {
    None = 0,
    SpeedUp = 1,
    AttackUp = 2,
    WeakPointUp = 3,
    Guard = 4,
    AttackDown = 5,
    Exposed = 6,
    Invincible = 7,
    SpeedAndAttackUp = 21,
};

/// When a buff takes hold and counts down: as its owner attacks, or as the heroes' turn ends.
enum class BuffSide : uint8_t { Defence, Attack };

struct T_RoundBuff {
    BuffType Type = BuffType::None;
    int32_t Param1 = 0;
    int32_t Param2 = 0;
    uint8_t Round = 0;  ///< rounds left
};

/// How a blow arrives: the four attack types of the heroes, and one more.
enum class HitKind : uint8_t {
    None = 0,
    Pierce = 1,
    Rebound = 2,
    MagicPierce = 3,
    MagicRebound = 4,
    Skill = 5,
    WeakPointPass = 5,  ///< what the same code means to a view
};

constexpr HitKind hitKindOf(AttackType type) {
    return static_cast<HitKind>(type);
}

/// How a hero's speed falls during a flight.
enum class SpeedProfile : uint8_t { Steady = 0, Fading = 1, FadingLate = 2 };

enum class Extreme : uint8_t { Least = 0, Most = 1 };

/// The moments at which a dungeon's story may speak.
enum class PlotCue : uint8_t {
    Opening = 0,
    Round = 1,
    Victory = 2,
    FirstTutorialBoss = 3,
    SecondTutorialBoss = 4
};

/// The round of a plot that follows its wave.
constexpr uint8_t kAfterLastRound = 255;

enum class BattleGuide : uint8_t {
    FirstLaunch = 1,
    SecondWave = 2,
    ThirdWave = 3,
    UniqueSkill = 4,
    AidHero = 9,
    WeakPoint = 11,
};

enum class BattleSound : uint8_t {
    WaveSetUp,
    NextWave,
    Victory,
    HeroHitsHero,
    WallHit,
    WallCrossed,
    UniqueLaunch
};

/// The buff that a unique skill's effect gives; none for the other effects.
BuffType GetBuffTypeByUniqueSklType(SkillEffect effect);
