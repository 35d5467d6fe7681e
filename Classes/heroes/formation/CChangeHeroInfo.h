#pragma once

#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// Compares a formation hero with the one that would replace it.
class CChangeHeroInfo : public Creatable<CChangeHeroInfo, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::HeroComparison;

    bool init() override;
};
