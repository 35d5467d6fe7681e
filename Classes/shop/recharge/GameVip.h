#pragma once

#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// The privileges of each VIP level.
class GameVip : public Creatable<GameVip, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::Vip;

    bool init() override;
};
