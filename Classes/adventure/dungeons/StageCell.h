#pragma once

#include <cstdint>
#include <functional>

#include "framework/Prelude.h"
#include "ui/KitFwd.h"

struct T_DungeonInfo;

/// A row of the story's stage list, placed by its centre: number, name, cost and stars, with buttons for the
/// stage's information and its sweep.
class StageCell : public Creatable<StageCell, Node> {
public:
    struct Actions {
        std::function<void()> enter;
        std::function<void()> inform;
        std::function<void()> sweep;
    };

    /// `number` is the stage's place in its world, from 1.
    bool init(const T_DungeonInfo& stage, int number, const Actions& actions);

    void showScore(uint8_t score);
    /// The sweep button depends on the player's level too.
    void refreshSweepButton();

private:
    StarRow* m_stars = nullptr;
    Sprite* m_newMark = nullptr;
    Sprite* m_perfectMark = nullptr;
    CJXButton* m_sweepButton = nullptr;
    uint8_t m_score = 0;
};
