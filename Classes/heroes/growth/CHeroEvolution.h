#pragma once

#include <cstdint>

#include "heroes/growth/GrowthScreen.h"

class EvolutionPanel;
struct ItemCount;

/// Evolves a hero that has reached its level cap into its next form, for materials and gold.
class CHeroEvolution : public Creatable<CHeroEvolution, GrowthScreen> {
public:
    static constexpr MenuState kState = MenuState::Evolution;

    bool init() override;
    /// The opener calls it once more after the switch, with the hero's unique id.
    void setUpdate(bool show, unsigned uniqueId) override;
    void OnBackBtnClicked() override;
    void refreshAfterReconnect() override { showTarget(); }

    void RefreshGold();

private:
    void showTarget();
    void addMaterial(ItemCount material, Vec2 at);
    void OnEvolutionBtnClicked() const;
    static void OnItemLackBtnClick(uint16_t itemId);

    EvolutionPanel* m_before = nullptr;
    EvolutionPanel* m_after = nullptr;
    Node* m_materials = nullptr;
    CJXLabelFont* m_gold = nullptr;
    CJXButton* m_evolveButton = nullptr;
};
