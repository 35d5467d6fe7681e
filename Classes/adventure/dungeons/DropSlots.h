#pragma once

#include <vector>

#include "heroes/detail/HeroInfoOpener.h"
#include "ui/kit/RewardSlot.h"

class CJXUpdateLayer;
struct T_DungeonInfo;

// What the pop-ups that list drops share.

/// Each item and hero that the dungeon's monsters can drop, once: by wave and slot, and of one monster the
/// items first.
std::vector<T_Reward> possibleDrops(const T_DungeonInfo& dungeon);

/// An item with its bubble, or a hero in the frame of its quality. Only an amount above 1 is shown.
RewardSlot* addDropSlot(Node* parent, Vec2 at, const T_Reward& drop, RewardSlotOptions options);

/// Hides the pop-up for a look at a kind of hero. The detail screen's Back button shows it again.
void leaveForHeroDetail(CJXUpdateLayer& popup, HeroInfoOpener opener, uint16_t baseId);
