#pragma once

#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// The animation that plays while a hero evolves.
class EvolutionEff : public Creatable<EvolutionEff, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::EvolutionEffect;

    bool init() override;
};
