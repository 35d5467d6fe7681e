#pragma once

#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// The fight-power ranks.
class FightRankFrame : public Creatable<FightRankFrame, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::FightRanks;

    bool init() override;
};
