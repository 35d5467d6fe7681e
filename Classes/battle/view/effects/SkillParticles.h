#pragma once

#include <string>

#include "data/tables/rows/Format.h"

/// The path of one of the battle's particle files: `skillParticles("AttByHit_%d", element)`.
template <class... Numbers>
std::string skillParticles(std::string_view name, Numbers... numbers) {
    return "BattleSkill/" + formatString(name, numbers...) + ".plist";
}
