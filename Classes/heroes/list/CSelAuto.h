#pragma once

#include <array>

#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// Chooses the star grades that the automatic selection picks. The hero list keeps the choice; the ticks are
/// a draft of it until OK.
class CSelAuto : public Creatable<CSelAuto, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::AutoSelect;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;

private:
    void addChoice(Node* layer, int index);
    void OnStarBgClick(int index);
    void OnSureClick();
    void OnCancleClick();

    std::array<Sprite*, 5> m_ticks{};  ///< for one star first
};
