// What every part of the battle's presentation shares: the way to the battle and to its layer, and the
// drawing order.
#pragma once

#include "battle/sim/Geometry.h"
#include "framework/Prelude.h"

class CBattleUI;
class Hero;
class PveBattle;

/// The z orders of the battle layer's children.
enum E_BattleUI_ZOrder : int {
    kZMap = 1,
    kZHeroDeath = 2,
    kZAimArrow = 51,
    kZWallStrip = 52,
    kZProp = 53,
    kZMonsterShade = 99,
    kZMonster = 100,
    kZAboveMonsters = 101,
    kZDust = 102,
    kZSmoke = 103,
    kZReviveButton = 104,
    kZLastHeroShade = 196,
    kZFirstHeroShade = 199,  ///< each later slot lies one lower
    kZAidHero = 199,
    kZLastHero = 200,
    kZFirstHero = 203,  ///< each later slot lies one lower
    kZAboveHeroes = 204,
    kZSkill = 206,
    kZEffect = 207,
    kZHit = 208,
    kZWallHit = 210,
    kZCutIn = 212,
    kZMenu = 300,
    kZDrop = 301,
    kZFloatingNumber = 302,
    kZCombo = 303,
    kZStageBanner = 304,
    kZWaveBanner = 305,
    kZFailureBanner = 306,
    kZBossCoins = 307,
    kZVictoryBanner = 308,
    kZNextWaveButton = 310,
    kZTalk = 311,
    kZCutInShield = 400,
    kZLoading = 1000,
};

// These three are for the layer and what it owns, which exist only during a battle. Other code asks the
// game manager, and checks for null.
PveBattle& pveBattle();
CBattleUI& battleLayer();
/// The hero whose turn it is.
Hero& attackingHero();

/// A line for the battle's log channel.
void writeBattleRecord(std::string_view line);

constexpr Vec2 toVec(const T_Point& point) {
    return {point.x, point.y};
}

constexpr T_Point toPoint(Vec2 point) {
    return {point.x, point.y};
}
