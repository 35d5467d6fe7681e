#pragma once

#include <cstdint>
#include <span>

/// One step of where an amount stands: an amount below `below`, and not below the step before, at `x`.
struct AmountStep {
    int64_t below = 0;
    float x = 0;
};

/// Where an amount stands by its size, as where a longer amount ends nearer a slot's centre. The steps go
/// up, and `beyond` is the place of an amount past the last. The table must outlive the steps: keep it at
/// namespace scope.
struct AmountSteps {
    std::span<const AmountStep> steps;
    float beyond = 0;

    constexpr float operator()(int64_t amount) const {
        for (const AmountStep& step : steps) {
            if (amount < step.below) return step.x;
        }
        return beyond;
    }
};
