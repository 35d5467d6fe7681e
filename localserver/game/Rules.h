#pragma once

#include <span>

#include "localserver/game/Game.h"

// The rules that all families share. Each changes the player and pushes the change to the client.

namespace localserver {

/// Some answers make the client apply the change itself; a push on top of that would count it twice.
enum class Push : bool { No, Yes };

// Attributes and currencies

int32_t attributeOf(const Game& game, PlayerAttribute kind);
void setAttribute(Game& game, PlayerAttribute kind, int32_t value, Push push = Push::Yes);
void earn(Game& game, PlayerAttribute kind, int32_t amount, Push push = Push::Yes);
bool canPay(const Game& game, PlayerAttribute currency, int32_t price);
/// False, with nothing changed, when the player has too little.
[[nodiscard]] bool pay(Game& game, PlayerAttribute currency, int32_t price);

/// Each level reached brings its reward and fills the stamina.
void gainExperience(Game& game, int32_t amount);

/// The VIP row that the player's recharges have reached; all zeros when there is none.
T_VipInfo vipOf(const Game& game);
int32_t staminaCap(const Game& game);

// Heroes

/// Null when the hero is not owned.
MSG_HERO_DB* findHero(Game& game, uint32_t onlyId);
/// A new hero of level 1. A first of its kind is always pushed to the atlas.
MSG_HERO_DB& addHero(Game& game, uint16_t baseId, Push push = Push::Yes);
void addToAtlas(Game& game, uint16_t baseId);
/// Pushes a hero that has changed.
void pushHero(Game& game, const MSG_HERO_DB& hero);
/// Also takes it out of the formations. There is no push for this: the answer names the heroes that are gone.
void removeHero(Game& game, uint32_t onlyId);
/// In a fight or junior slot of any formation.
bool isInFormation(const Game& game, uint32_t onlyId);
int32_t freeHeroSlots(const Game& game);

// Items

uint16_t itemCount(const Game& game, uint16_t itemId);
void addItem(Game& game, uint16_t itemId, int32_t count, Push push = Push::Yes);
bool hasItems(const Game& game, std::span<const ItemCount> items);
/// All of them, or none and false.
[[nodiscard]] bool takeItems(Game& game, std::span<const ItemCount> items);
[[nodiscard]] bool takeItem(Game& game, uint16_t itemId, uint16_t count);

// Rewards

void grant(Game& game, const T_Reward& reward, Push push = Push::Yes);
void grantAll(Game& game, std::span<const T_Reward> rewards);

}  // namespace localserver
