#pragma once

#include "battle/sim/BattleTypes.h"
#include "data/tables/rows/Codes.h"

// The guides that screens and answers start or finish by number. The battle's own lessons are BattleGuide;
// the others are started by the screens they explain.

/// The tutorial battle's lessons run from the first launch to this one; the server is told of none of them.
constexpr int kLastTutorialGuide = codeOf(BattleGuide::UniqueSkill);
/// Asks a player without a name for one; the name's answer finishes it.
constexpr int kNameEntryGuide = 6;
/// Points at the aid heroes of the battle-entry screen.
constexpr int kAidChoiceGuide = 8;
/// Points at the friend request after a battle with a stranger's aid.
constexpr int kBefriendGuide = 10;
/// Points at the star chests of the story stages.
constexpr int kChestGuide = 28;
