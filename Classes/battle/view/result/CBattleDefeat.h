#pragma once

#include <cstdint>

#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// The defeat screen, with ways to grow stronger.
class CBattleDefeat : public Creatable<CBattleDefeat, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::Defeat;

    bool init() override;

    void refreshDefeatInfo(uint16_t dungeonId);
    void OnSureBtnClicked();
};
