#pragma once

#include <cstdint>

#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// Shows a story stage's summary while its battle loads.
class CStoryResume : public Creatable<CStoryResume, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::StorySummary;

    bool init() override;

    void setResume(uint16_t dungeonId);
};
