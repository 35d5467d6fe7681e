#pragma once

#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// Chooses the star grades that the automatic selection picks.
class CSelAuto : public Creatable<CSelAuto, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::AutoSelect;

    bool init() override;
};
