#pragma once

#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

struct MSG_PLAYER_BASE_DB;

/// The players who climbed highest.
class CTowerRank : public Creatable<CTowerRank, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::TowerRanks;

    bool init() override;

    void refreshPlayerInfo(const MSG_PLAYER_BASE_DB& record);
};
