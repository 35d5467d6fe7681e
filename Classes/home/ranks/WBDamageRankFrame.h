#pragma once

#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// The world-boss damage ranks.
class WBDamageRankFrame : public Creatable<WBDamageRankFrame, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::BossDamageRanks;

    bool init() override;
};
