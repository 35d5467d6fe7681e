#pragma once

#include <cstdint>

/// The ids of "Music/music.xml". Props and plot pages name further ones in their table rows.
enum class MusicID : uint8_t {
    None = 0,

    BattleMusic = 1,
    MenuMusic = 13,

    // Menus
    HeroMenuTouch = 14,
    Click = 15,
    MainButton = 16,  ///< the hub's and the login screen's buttons; also a shock wave
    FlyingGold = 42,
    FlyingDiamonds = 57,
    Rewards = 58,  ///< the drops of the victory screen; also the third kind of flying money
    SingleSummon = 45,
    TenSummons = 46,
    Evolution = 47,
    HeroImproved = 52,  ///< intensify and refining
    Sparkle = 53,       ///< a star pops, or gold or diamonds arrive
    HeroChanged = 59,

    // The course of a battle
    WaveSetUp = 2,
    NextWave = 10,
    Victory = 11,
    HeroDeath = 12,
    MonsterDeath = 25,
    MonsterLands = 26,
    EggDrop = 28,
    HeroWalk = 31,
    BossComing = 41,
    BattleResult = 43,
    LevelUp = 44,
    PlayerRound = 54,
    Revive = 56,

    // Aiming and bouncing
    AimTurn = 27,
    AimRelease = 32,
    HeroHitsHero = 20,
    WallHitLight = 23,  ///< attack types up to 2
    WallHitHeavy = 48,

    // Skills
    SkillType1 = 3,
    SkillType2 = 4,
    SkillType3 = 21,
    SkillType4 = 6,
    SkillOther = 7,
    UniqueSkillStart = 33,
    UniqueSkillChosen = 34,
    UniqueLaunch = 35,
    FriendSkill = 51,

    // Hits: the first three go by the hero's attack type, the others by the kind of hit
    HitBounce = 18,  ///< attack types 1 and 3
    HitPierce = 19,  ///< attack types 2 and 4
    HitSmash = 24,   ///< attack type 5
    HitStrike = 29,  ///< kinds 1, 10 and 14
    HitSlash = 36,   ///< kind 2
    HitBeam = 22,    ///< kinds 3 and 4
    HitBlast = 30,   ///< kinds 5 to 9
};

/// Plays an effect once.
void playSound(MusicID id);

/// The click that nearly every button plays before it acts.
inline void playClick() {
    playSound(MusicID::Click);
}
