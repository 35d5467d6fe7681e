#pragma once

#include <cstdint>

#include "ui/widgets/CJXUpdateLayer.h"

/// The achievement series with their progress and claims.
class CAchievement : public Creatable<CAchievement, CJXUpdateLayer> {
public:
    bool init() override;

    void refreshCurValue(uint16_t series, int32_t value);
    void refreshCurInfo(uint16_t series, uint16_t step, bool reorder);
};
