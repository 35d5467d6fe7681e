#pragma once

#include <array>
#include <cstdint>

#include "engine/effects/Armature.h"
#include "heroes/growth/GrowthScreen.h"
#include "heroes/list/HeroSelection.h"

class IntensifyFigures;
class IntensifyLevelBar;

/// Levels a hero up by feeding it other heroes. The offerings are the hero list's selection: the list fills
/// the slots, works out the experience and sends the request.
class CHeroIntensify : public Creatable<CHeroIntensify, GrowthScreen> {
public:
    static constexpr MenuState kState = MenuState::Intensify;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;
    void OnBackBtnClicked() override;
    /// The offerings are forgotten: some may have gone while the link was down.
    void refreshAfterReconnect() override;

    void setTarget(uint32_t uniqueId) { m_target = uniqueId; }
    /// Shows the target, without offerings.
    void refreshIntensifytargetInfo();
    /// Previews what the offered experience would bring.
    void refreshIntensifyOfferingsInfo();
    /// Plays the result, once the player's hero has changed.
    void refreshIntensifyAfterInfo();

    /// The experience is also the cost in gold.
    void setOffering(uint16_t count, uint32_t exp);
    /// Fills a slot, counted from 1, and empties those after it; (0, 0) empties all.
    void setAddOfferingBG(int slot, uint16_t baseId);
    /// With offerings the automatic button clears them, and the intensify button works.
    void initAutoBtn();
    /// Whether the automatic pick has been used since the screen last showed.
    bool isAutoPicked() const { return m_autoPicked; }

private:
    struct Slot {
        CJXButton* frame = nullptr;
        Sprite* icon = nullptr;
    };

    void buildSlots(Node* layer);
    void buildCosts(Node* layer);
    void showCost();
    void forgetOfferings();
    void showAtCap(bool atCap);
    void callIntensifyOkEff();
    void _callIntensifyEnd();

    void OnAddBtnClicked(uint16_t slot) const;
    void OnAutoAddBtnClicked();
    void OnSelSureBtnClicked() const;

    uint16_t m_offeringCount = 0;
    uint32_t m_offeredExp = 0;
    uint32_t m_previewedExp = 0;
    uint8_t m_baseLevel = 1;    ///< when the target was set
    uint8_t m_levelBefore = 1;  ///< at the last preview
    bool m_autoButtonClears = false;
    bool m_autoPicked = false;
    bool m_playingResult = false;

    Sprite* m_circle = nullptr;
    CJXButton* m_hero = nullptr;
    std::array<Slot, HeroSelection::kMaxOffered> m_slots{};
    IntensifyLevelBar* m_levelBar = nullptr;
    IntensifyFigures* m_figures = nullptr;
    CJXLabelFont* m_exp = nullptr;
    CJXLabelFont* m_gold = nullptr;
    CJXButton* m_autoButton = nullptr;
    CJXButton* m_intensifyButton = nullptr;
    CJXLabelFont* m_capNotice = nullptr;
    Armature* m_levelUp = nullptr;
};
