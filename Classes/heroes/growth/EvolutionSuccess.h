#pragma once

#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// Presents an evolved hero; shown with its new base id.
class EvolutionSuccess : public Creatable<EvolutionSuccess, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::EvolutionResult;

    bool init() override;
};
