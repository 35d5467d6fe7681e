#pragma once

#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// Describes a tower floor before it is entered; shown with the floor.
class CTowerEnterInfo : public Creatable<CTowerEnterInfo, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::TowerEntry;

    bool init() override;
};
