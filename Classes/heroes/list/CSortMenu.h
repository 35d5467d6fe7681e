#pragma once

#include <array>

#include "heroes/list/HeroSortId.h"
#include "ui/KitFwd.h"
#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// Chooses the order of the hero list.
class CSortMenu : public Creatable<CSortMenu, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::SortMenu;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;

    /// Marks a key's button. A key without one changes nothing.
    void setSelBtn(HeroSortKey key);

private:
    void apply();

    std::array<CJXButton*, 8> m_buttons{};
    HeroSortKey m_marked = HeroSortKey::Level;
};
