#pragma once

#include <cstdint>

#include "data/tables/rows/Codes.h"
#include "data/tables/rows/TextId.h"

/// A skill of a hero or a monster ("skill.csv").
struct T_SkillInfo {
    uint16_t id = 0;
    TextId name{};
    uint8_t readyRounds = 0;
    TextId description{};
    SkillKind kind{};
    uint16_t range = 0;  ///< pixels
    uint8_t repetitions = 0;
    uint8_t effectStyle = 0;
    Element element{};        ///< none: the caster's
    uint16_t speed = 0;       ///< pixels a second
    uint16_t intervalMs = 0;  ///< between repetitions
    uint16_t count = 0;       ///< for a unique skill, 1 means that it is cast without a flight
    SkillEffect effect{};
    SkillScope scope{};
    uint8_t rounds = 0;
    uint8_t onTouch = 0;
    uint8_t onTouchRounds = 0;
    uint16_t value = 0;
    uint16_t value2 = 0;
    uint16_t propId = 0;  ///< the prop that a monster's skill brings in; 0 for none
};

/// A talent of a hero or a monster ("talent.csv").
struct T_TalentInfo {
    static constexpr uint8_t kEveryTarget = 255;

    uint16_t id = 0;
    TextId name{};
    TextId description{};
    TalentTrigger trigger{};
    uint8_t triggerRound = 0;  ///< only for TalentTrigger::HeroTurn
    TalentEffect effect{};
    uint8_t target = 0;  ///< by effect: an element, race, skill kind, buff type or prop type
    uint8_t rounds = 0;
    uint16_t value = 0;
    uint16_t value2 = 0;
};
