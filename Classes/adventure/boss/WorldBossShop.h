#pragma once

#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// Exchanges world-boss coins for goods.
class WorldBossShop : public Creatable<WorldBossShop, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::BossShop;

    bool init() override;

    void refreshBosscoin();
    void refreshBosscoinTimes();
};
