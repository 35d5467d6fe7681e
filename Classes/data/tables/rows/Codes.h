#pragma once

#include <cstdint>
#include <type_traits>

// The fixed codes of the static tables. A table is data: a field may hold a value that has no name here.

/// The number behind a code.
template <class Code>
requires std::is_enum_v<Code>
constexpr std::underlying_type_t<Code> codeOf(Code code) {
    return static_cast<std::underlying_type_t<Code>>(code);
}

/// A creature's attribute. Fire beats wood, wood water, water fire; light and dark beat each other.
enum class Element : uint8_t { None = 0, Fire = 1, Water = 2, Wood = 3, Light = 4, Dark = 5 };
inline constexpr int kElementCount = 5;

/// The battle treats an attribute beyond the five as none.
constexpr Element knownElement(Element element) {
    return element <= Element::Dark ? element : Element::None;
}

/// Whether a launched hero flies through monsters or bounces off them. Each way has two looks.
enum class AttackType : uint8_t { None = 0, Pierce = 1, Rebound = 2, MagicPierce = 3, MagicRebound = 4 };

constexpr bool pierces(AttackType type) {
    return type == AttackType::Pierce || type == AttackType::MagicPierce;
}
constexpr bool rebounds(AttackType type) {
    return type == AttackType::Rebound || type == AttackType::MagicRebound;
}

/// What an advance step or a fetter raises.
enum class StatKind : uint8_t { None = 0, Hp = 1, Attack = 2, Speed = 3, SkillAttack = 4 };
inline constexpr int kStatKindCount = 4;

enum class StarStyle : uint8_t { Plain = 1, Animated = 2, AnimatedHigh = 3 };

/// Any kind but soul stones is paid in gold.
enum class AdvanceCurrency : uint8_t { SoulStones = 1, Gold = 2 };

enum class FusionProduct : uint8_t { None = 0, Item = 1, Hero = 2 };

/// The shape of a skill.
enum class SkillKind : uint8_t {
    None = 0,
    Explosion = 1,
    HomingShot = 2,
    Spread = 3,
    ShockWave = 4,
    Ray = 5,
    HorizontalLaser = 6,
    VerticalLaser = 7,
    CrossLaser = 8,
    DiagonalLaser = 9,
    ChainExplosion = 10,  ///< an explosion whose effect column reads 3
    Buff = 11,
    Heal = 12,
    Hurry = 13,
    WholeField = 14,
    BouncingBeam = 15,
};

/// What a unique skill does. A friend skill of kind Buff keeps its buff type in the same column.
enum class SkillEffect : uint8_t {
    None = 0,
    CastOnTouch = 1,
    CastInPlace = 2,
    MultipleHit = 3,
    SpeedUp = 4,
    AttackUp = 5,
    SpeedAndAttackUp = 6,
    WeakPointUp = 7,
    Guard = 8,
    Heal = 9,
    DelayMonsters = 10,
    LaunchFellows = 11,
    WeakenMonsters = 12,
    BuffHeroes = 13,    ///< the skill's kind is the buff type
    BuffMonsters = 14,  ///< likewise
};

enum class SkillScope : uint8_t { None = 0, One = 1, All = 2 };

enum class TalentTrigger : uint8_t {
    None = 0,
    Passive = 1,
    BattleStart = 2,
    LaterWaveStart = 3,
    HeroTurn = 4,
    OwnDeath = 5,
};

enum class TalentEffect : uint8_t {
    None = 0,
    AttackUpAgainstElement = 1,
    ResistElement = 2,
    AttackUpAgainstRace = 3,
    ResistRace = 4,
    ResistSkillKind = 5,
    WeakToElement = 6,
    WeakToRace = 7,
    BuffTeam = 100,
    BuffSelf = 101,
    BuffMonsters = 103,
    HurryTeam = 110,
    HurrySelf = 111,
    DelayMonsters = 113,
    HealTeam = 120,
    HealSelf = 121,
    IgnoreProps = 130,
    AttackUpAgainstProps = 131,
    ResistPiercing = 200,
    ResistRebounding = 201,
    ResistSkills = 202,
};

enum class MonsterQuality : uint8_t { None = 0, Common = 1, Elite = 2, Boss = 3 };

/// How a prop behaves and is shown.
enum class PropKind : uint8_t {
    None = 0,
    WallStrip = 1,
    Trap = 2,
    Block = 3,
    Stopper = 4,
    FriendSkillPad = 5,
    HealPad = 6,
    Teleporter = 7,
    BuffPad = 8,
    DirectionPad = 9,
    Bomb = 10,
};

enum class PropResource : uint8_t { None = 0, Sprite = 1, FrameAnimation = 2, Particles = 3, Armature = 4 };

enum class WorldKind : uint8_t { None = 0, Story = 1, Active = 2, Elite = 3 };

enum class DungeonKind : uint8_t { Tutorial = 0, Story = 1, Active = 2, Elite = 3, Tower = 4, WorldBoss = 5 };

enum class StarConditionKind : uint8_t {
    Victory = 0,
    Unused = 1,
    OnlyElement = 2,
    WithoutElement = 3,
    OnlyAttackType = 4,
    OnlyRace = 5,
    QualityAtMost = 6,
    RoundsAtMost = 7,
    FinalHpAtLeast = 8,
    HpNeverBelow = 9,
    ComboAtLeast = 10,
    NoUniqueSkill = 11,
    SurvivorsAtLeast = 12,
};

enum class ItemKind : uint8_t {
    None = 0,
    Material = 1,
    HeroFragment = 2,
    Consumable = 3,
    Food = 4,
    Special = 5,
    Seed = 6,
    ItemFragment = 7,
};

enum class ShopCurrency : uint8_t { None = 0, Diamonds = 1 };

enum class ShopGoods : uint8_t {
    None = 0,
    Diamonds = 1,
    Stamina = 2,
    Gold = 3,
    FriendshipPoints = 4,
    Item = 5,
    SoulStones = 6,
    Hero = 7,
};

enum class TaskKind : uint8_t { None = 0, Thread = 1, Daily = 2 };

/// The server counts every other kind of condition; this one the client judges itself.
enum class TaskCondition : uint8_t { None = 0, ClearDungeon = 2 };

enum class TaskRewardType : uint8_t { None = 0, Experience = 1, Gold = 2, Diamonds = 3, Hero = 4, Item = 5 };

enum class GuideStepKind : uint8_t { None = 0, Tap = 1, Drag = 2, Close = 255 };
