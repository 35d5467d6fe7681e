#pragma once

#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// Previews the rewards of the tower's floors.
class CTowerRewardPre : public Creatable<CTowerRewardPre, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::TowerRewards;

    bool init() override;
};
