#pragma once

#include <functional>
#include <vector>

#include "framework/overlay/OverlayEffects.h"
#include "framework/overlay/RollingNumber.h"

/// The overlay's effects that take more than a frame: those waiting to start, and rolling numbers.
class EffectQueue {
public:
    /// Runs `play` after the delay, or now if there is none. The parent is kept alive meanwhile; if it
    /// has left the scene by then, the effect is dropped.
    void playAfter(float delay, Node* parent, std::function<void()> play);

    void addNumber(const T_NumJumpEft& number);
    void removeNumbers(NumJumpKind kind);
    void removeFirstNumber(const CJXLabelFont* label);

    void advance(float dt);

private:
    /// A queued particle play or frame animation: its file, place, z order, scale and the rest are bound
    /// into `play`.
    struct Delayed {
        float delay;
        Handle<Node> parent;
        std::function<void()> play;
    };
    struct Number {
        RollingNumber roll;
        NumJumpKind kind;
        WeakHandle<CJXLabelFont> label;
        int32_t heroSlot;
    };

    void advanceDelayed(float dt);
    void advanceNumbers(float dt);
    static void show(const Number& number);

    std::vector<Delayed> m_delayed;
    std::vector<Number> m_numbers;
};
