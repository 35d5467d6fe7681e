#pragma once

#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// The opening cartoon around a new player's first battle.
class CCartoon : public Creatable<CCartoon, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::Cartoon;

    bool init() override;

    void showCartoon(CartoonKind kind);
};
