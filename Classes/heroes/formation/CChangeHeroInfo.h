#pragma once

#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

class ComparisonPanel;

/// Compares a formation hero with the one that would replace it, and has the change confirmed.
class CChangeHeroInfo : public Creatable<CChangeHeroInfo, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::HeroComparison;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;

    /// Opens the pop-up. `current` is 0 for an empty slot.
    void compare(uint32_t current, uint32_t candidate);

private:
    void OnCancleBtnClicked();
    void OnChangeBtnClicked();

    uint32_t m_current = 0;
    uint32_t m_candidate = 0;
    ComparisonPanel* m_currentPanel = nullptr;
    ComparisonPanel* m_candidatePanel = nullptr;
};
