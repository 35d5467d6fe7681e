#pragma once

#include <cstdint>
#include <string>

struct MSG_PLAYER_BASE_DB;

/// The figures by which the screens describe a hero.
struct HeroNumbers {
    int hp = 0;
    int attack = 0;
    float speed = 0;
    int skillAttack = 0;
    int fight = 0;

    /// One of the player's heroes, with its fetters.
    static HeroNumbers ofOwned(uint32_t onlyId);
    /// The same hero if it had another level.
    static HeroNumbers ofOwnedAt(uint32_t onlyId, uint8_t level);
    /// Any hero of a kind, without fetters.
    static HeroNumbers ofKind(uint16_t baseId, uint8_t level, uint16_t advance);
    /// A hero in another player's formation.
    static HeroNumbers ofOther(const MSG_PLAYER_BASE_DB& card, uint8_t slot);

    std::string speedText() const;
};
