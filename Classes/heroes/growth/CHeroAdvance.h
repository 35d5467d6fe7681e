#pragma once

#include <optional>

#include "data/tables/rows/HeroTraining.h"
#include "heroes/growth/GrowthScreen.h"

class AdvanceGains;
class AdvanceRing;

/// Advances a hero stage by stage, for materials, gold or soul stones, and now and then a duplicate of it.
class CHeroAdvance : public Creatable<CHeroAdvance, GrowthScreen> {
public:
    static constexpr MenuState kState = MenuState::Advance;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;
    void OnBackBtnClicked() override;
    void refreshAfterReconnect() override { setTatgetID(m_target); }

    void setTatgetID(uint32_t onlyId);
    /// The duplicate that the step consumes.
    void setOfferingsInfo(uint32_t onlyId);
    uint32_t getOffering() const { return m_offering; }

    void refreshShowInfo();
    void refreshAttUpInfo();
    /// Shows what the next step takes. `keepChoice` looks at the price only, and keeps the duplicate.
    void refreshDemandInfo(bool keepChoice);
    /// A step of this hero has been granted, and the player model holds its new stage: shows it if it is the
    /// target.
    void respAdvanceInfo(uint32_t onlyId);

private:
    void _createShowInfo(Node* layer);
    void _createDemandInfo(Node* layer);
    void _createAttUpInfo(Node* layer);

    /// Nothing at the last stage, or without a target.
    std::optional<AdvanceStep> nextStep() const;
    void showSlots(const AdvanceStep& step);
    /// A material's slot is tagged with its item, the duplicate's with its place.
    CJXButton* addSlot(int tag);
    void addMaterialSlot(ItemCount material);
    void addDuplicateSlot();
    void showPrice(const AdvanceStep& step);

    void OnSureBtnClicked() const;
    void OnTrainBtnClicked() const { OnSureBtnClicked(); }
    void OnDemandItemBgBtnClicked() const;
    void sentAdvanceMsg() const;

    uint32_t m_offering = 0;

    Node* m_upper = nullptr;
    AdvanceRing* m_ring = nullptr;
    AdvanceGains* m_gains = nullptr;
    Node* m_demands = nullptr;
    CJXLabelFont* m_duplicateHint = nullptr;
    Node* m_slots = nullptr;
    /// These two are null while the step takes no duplicate.
    Sprite* m_duplicateIcon = nullptr;
    CJXLabelFont* m_duplicateStatus = nullptr;
    Node* m_soulStoneBox = nullptr;
    CJXLabelFont* m_soulStones = nullptr;
    Sprite* m_currency = nullptr;
    CJXLabelFont* m_price = nullptr;
    CJXButton* m_confirmButton = nullptr;
    CJXLabelFont* m_lastStageNotice = nullptr;
};
