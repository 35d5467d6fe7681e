#pragma once

#include <cstdint>

#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// Tells a story scene page by page.
class CPlot : public Creatable<CPlot, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::Plot;

    bool init() override;

    bool openPlot(uint16_t dungeonId, uint8_t trigger, uint8_t firstMatch, uint8_t secondMatch);
    bool openPlotById(uint16_t plotId);
};
