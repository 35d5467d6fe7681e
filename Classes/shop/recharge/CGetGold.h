#pragma once

#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// The money tree, which turns diamonds into gold.
class CGetGold : public Creatable<CGetGold, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::MoneyTree;

    bool init() override;

    void showInfo();
};
