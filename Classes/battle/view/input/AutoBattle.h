#pragma once

#include <cstdint>
#include <optional>

#include "framework/Prelude.h"

class CAngleSel;

/// Plays one launch for the player, by feeding the aim arrow the drag that a finger would make.
class AutoBattle {
public:
    enum class State : uint8_t {
        Off = 0,
        BeforeAidHero = 1,
        UseAidHero = 2,
        BeforeUniqueSkill = 3,
        UseUniqueSkill = 4,
        Drag = 5,
    };

    explicit AutoBattle(CAngleSel& arrow) : m_arrow(arrow) {}

    void StartAutoBattle();
    /// Whether an automatic launch is under way.
    bool isLaunching() const { return m_state != State::Off; }
    void update(float dt);

    /// Where a pull-back drag toward the target ends.
    static Vec2 _getAutoDirEnd(Vec2 from, Vec2 target);

private:
    void SetAutoBattleState(State state);
    void chooseDragEnd();
    std::optional<Vec2> laterRoundTarget() const;
    void aimAt(std::optional<Vec2> target);

    CAngleSel& m_arrow;
    State m_state = State::Off;
    float m_secondsLeft = 0;
    Vec2 m_dragStart;
    Vec2 m_dragEnd;
};
