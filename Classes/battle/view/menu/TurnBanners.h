#pragma once

#include <array>

#include "framework/Prelude.h"

/// The words that sweep across the arena when the turn changes sides.
class TurnBanners {
public:
    explicit TurnBanners(Node* menu);

    /// How long a banner takes to sweep across.
    static constexpr float kSweepSeconds = 0.6f;

    void playPlayerTurn();
    void playEnemyTurn();

private:
    void turnRings(int side);

    std::array<Sprite*, 3> m_rings;
    Sprite* m_player;
    Sprite* m_enemy;
};
