#pragma once

#include <array>
#include <cstdint>

#include "ui/widgets/CJXUpdateLayer.h"

class BTMap;

/// The arena's floor: two map layers that take turns, and slide down by a screen between waves.
class BTMapMg : public Creatable<BTMapMg, CJXUpdateLayer> {
public:
    bool init() override;

    /// Prepares the floor of the battle's current wave.
    void generate();
    void CallMapShakeAction();
    /// Announces the wave's number.
    void _stageStartDisplay() const;

private:
    void start(uint8_t mapKind, uint8_t wave);
    void advance(uint8_t mapKind, uint8_t wave);
    /// The layer whose turn it is to be filled.
    BTMap* takeNextLayer();

    std::array<BTMap*, 2> m_layers{};
    size_t m_filled = 0;  ///< pictures so far
};
