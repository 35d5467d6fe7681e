#pragma once

#include <vector>

#include "home/MenuScreen.h"
#include "ui/KitFwd.h"

/// The catalogue of all heroes. A slot is a question mark until the player has owned that hero once.
class CHeroAtlas : public Creatable<CHeroAtlas, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::HeroAtlas;

    bool init() override;

    /// Marks a slot as collected.
    void refreshPetInfo(uint16_t atlasId);
    // The collected hero after or before this one, going round; 0 when there is no other.
    uint16_t getNextBaseID(uint16_t baseId) const { return collectedNeighbour(baseId, 1); }
    uint16_t getUpBaseID(uint16_t baseId) const { return collectedNeighbour(baseId, -1); }

private:
    struct Slot {
        Sprite* frame = nullptr;
        CJXButton* icon = nullptr;
        Sprite* questionMark = nullptr;  ///< null once collected

        bool isCollected() const { return questionMark == nullptr; }
    };

    void _createView(Node* layer);
    void _createViewCell(Node* row, int firstAtlasId);
    void _initData();
    void refreshProgress();
    uint16_t collectedNeighbour(uint16_t baseId, int step) const;
    static void OnPetBtnPointClicked(uint16_t atlasId);

    std::vector<Slot> m_slots;  ///< atlas id 1 first
    CJXLabelFont* m_progress = nullptr;
};
