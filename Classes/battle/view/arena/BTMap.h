#pragma once

#include <cstdint>

#include "ui/widgets/CJXUpdateLayer.h"

/// One picture of the arena's floor. That of a scrolling map is a screen and a half high.
class BTMap : public Creatable<BTMap, CJXUpdateLayer> {
public:
    static constexpr float kScreenHeight = 960;
    static constexpr float kScrollingHeight = 1440;
    static constexpr float kSlideSeconds = 1.6f;

    static bool isScrolling(uint8_t mapKind);

    /// Replaces the picture. Its lower edge lies `bottom` above the layer's origin.
    void generate(uint8_t mapKind, float bottom = 0);
    /// Slides down by a screen.
    void move();
    void CallMapShakeAct();
    void setUpdate(bool show, unsigned) override;
};
