#pragma once

#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// Chooses the order of the hero list.
class CSortMenu : public Creatable<CSortMenu, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::SortMenu;

    bool init() override;
};
