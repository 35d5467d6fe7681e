#pragma once

#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// Sells diamonds for real money.
class GameRecharge : public Creatable<GameRecharge, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::Recharge;

    bool init() override;

    void refresh();
    void refreshDoubleMark();
};
