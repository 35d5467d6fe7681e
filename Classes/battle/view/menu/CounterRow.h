#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "framework/Prelude.h"
#include "ui/KitFwd.h"

namespace engine {
class ParticleEmitter;
}

enum class DropCounter : uint8_t { Gold = 1, Heroes = 2, Items = 3 };

/// The strip at the foot of the menu bar: the drops collected so far, the wave and the round.
class CounterRow {
public:
    explicit CounterRow(Node* menu);

    /// A drop has flown in. The victory screen keeps the totals.
    void receive(DropCounter kind);
    /// Takes over the drops of an interrupted battle, and forgets that battle.
    void resumeKeptDrops();

    void changeFallNum(int count, DropCounter kind);
    void callBattleFallIconAct(DropCounter kind);
    void callDropEft(DropCounter kind);

    /// The wave counts from 1.
    void setBattleTimeNum(int wave, int waves);
    static std::string waveText(int wave, int waves);
    void setRound(uint32_t round);

private:
    struct Counter {
        ParticleEmitter* sparks = nullptr;
        Sprite* icon = nullptr;
        CJXLabelFont* label = nullptr;
        int shown = 0;
    };

    Counter& counter(DropCounter kind) { return m_counters[static_cast<size_t>(kind) - 1]; }
    void addCounter(Node* box, DropCounter kind);
    /// Returns the total.
    int showTotal(DropCounter kind);

    std::array<Counter, 3> m_counters;
    CJXLabelFont* m_wave = nullptr;
    CJXLabelFont* m_round = nullptr;
    CJXLabelFont* m_roundCaption = nullptr;  ///< "turn" after 1, "turns" after any other count
};
