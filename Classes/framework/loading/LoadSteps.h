#pragma once

#include <cstdint>
#include <functional>
#include <map>

/// The loading steps, which run in the order of their keys.
enum class E_Load_State : uint8_t {
    StaticTables = 2,
    Armatures = 3,
    SpriteSheets = 4,
    UILayers = 6,
    Popups = 7,
    Music = 8,
    PetIcons = 9,
};

/// Spreads loading over frames, one call of one step each, and keeps count of the progress.
class LoadSteps {
public:
    /// Does a bounded piece of work, sets how many units that was, and tells whether the step is finished.
    using Step = std::function<bool(int& units)>;

    /// The weight is the number of units that the step is expected to take.
    void add(E_Load_State key, int weight, Step step);

    /// True once every step is finished.
    bool advance();

    /// Units done over units expected; above 1 when a step took more than its weight.
    float progress() const;

private:
    bool finished() const;

    std::map<E_Load_State, Step> m_steps;
    uint8_t m_currentKey = 0;
    int m_totalWeight = 0;
    int m_unitsDone = 0;
};
