#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/rows/Codes.h"
#include "data/tables/rows/TextId.h"

struct T_MonsterSkillInfo {
    uint16_t skillId = 0;
    uint16_t attack = 0;
    uint16_t propX = 0;  ///< where the skill's prop comes in
    uint16_t propY = 0;
};

// The server rolls the drops; the client only lists what may fall.

struct T_CurrencyDrop {
    uint8_t kind = 0;
    uint16_t chance = 0;
    int32_t amount = 0;
};

struct T_ItemDrop {
    uint16_t itemId = 0;
    uint16_t chance = 0;
    int32_t amount = 0;
};

struct HeroDrop {
    uint16_t heroId = 0;
    uint16_t chance = 0;
};

/// A prop and where it stands.
struct T_DropPropInfo {
    uint16_t propId = 0;
    uint16_t x = 0;
    uint16_t y = 0;
};

/// A kind of monster ("monster.csv").
struct T_MonsterInfo {
    uint16_t id = 0;
    uint16_t figureId = 0;  ///< numbers its picture
    MonsterQuality quality{};
    uint8_t race = 0;
    Element element{};
    int32_t hp = 0;
    std::vector<T_MonsterSkillInfo> skills;
    std::vector<T_CurrencyDrop> currencyDrops;
    std::vector<T_ItemDrop> itemDrops;
    std::vector<HeroDrop> heroDrops;
    uint16_t radius = 0;
    float scale = 1;
    uint16_t footOffset = 0;  ///< from the picture's bottom edge
    std::vector<T_DropPropInfo> dropProps;
    std::vector<uint16_t> talentIds;
    std::vector<T_DropPropInfo> secondDropProps;
    TextId appearanceTalk{};
    std::vector<TextId> idleTalks;
};

/// An object in the arena ("prop.csv").
struct T_PropInfo {
    /// As first round: never by schedule. As spawn value: when its master dies.
    static constexpr uint16_t kUnscheduled = 10000;

    uint16_t id = 0;
    uint8_t variant = 0;
    uint16_t scalePercent = 0;
    PropKind kind{};
    uint8_t paramA = 0;   ///< by kind: an element, a buff type, a loss of speed in percent, or a flag
    uint8_t paramR = 0;   ///< a buff pad's rounds, a bomb's blast radius
    uint16_t value1 = 0;  ///< with value2, the target of a teleporter or a direction pad
    uint16_t value2 = 0;
    uint16_t radius = 0;
    uint16_t firstRound = 0;
    uint16_t spawnValue = 0;  ///< 0: appears once; n: every n rounds
    uint16_t existRounds = 0;
    int32_t hp = 0;
    uint8_t onePointPerHit = 0;
    uint8_t rebound = 0;
    uint8_t consumed = 0;
    std::vector<T_DropPropInfo> dropProps;
    uint16_t halfWidth = 0;
    uint16_t halfHeight = 0;
    uint8_t propType = 0;  ///< what talents ignore or strike harder
    PropResource resource{};
    std::vector<std::string> pictures;  ///< by damage stage
    uint8_t frameCount = 0;             ///< frames, or particle systems
    uint16_t frameDelay = 0;            ///< hundredths of a second
    uint8_t hasExtraSprite = 0;
    std::vector<std::string> extraPictures;
    uint16_t rotation = 0;
    uint16_t hitSound = 0;
    TextId talk{};
};

/// A place on a monster's edge.
struct T_WeakShowPos {
    uint8_t side = 0;   ///< 1 to 4
    uint8_t place = 0;  ///< 0 to 20 along that side
};

/// The places that a weak point moves through ("weak_show.csv").
struct T_WeakInfo {
    uint8_t id = 0;
    std::vector<T_WeakShowPos> positions;
};
