#pragma once

#include <span>
#include <vector>

#include "heroes/growth/RefiningTable.h"
#include "home/MenuScreen.h"

/// The altar on which heroes are refined into god jade. It mirrors the hero list's selection; the list sends
/// the request.
class HeroRefing : public Creatable<HeroRefing, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::Refining;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;
    void OnBackBtnClicked() override;
    void refreshAfterReconnect() override;

    /// Makes the next Back lead to the mystery shop.
    void returnToMysteryShop() { m_fromMysteryShop = true; }
    /// Fills a slot, counted from 1, and empties those after it; (0, 0) empties all.
    void setSecIcon(uint16_t slot, uint16_t baseId);
    /// Plays the sacrifice of the heroes in the first slots.
    void PlayRefingMature(uint8_t count);
    /// Rolls the god jade up from what it was before the refining.
    void refreshGodJade();

private:
    using Tables = std::span<RefiningTable>;

    void _createRefingMatInfo(Node* altar);
    void buildButtons(Node* altar);
    void _refreshAutoBtnState();

    void _actionarmature(Tables tables);
    void _actionarmatureSec(Tables tables);
    static void _actionarmaturetre(Tables tables);

    static void OnAddHeroBtnClicked();
    void OnAutoAddHeroBtnClicked();
    void OnNormalRefingBtnClicked();
    static void OnGotoMysteryShopBtnClicked();
    static void OnExplainBtnClicked();

    bool m_fromMysteryShop = false;
    int32_t m_godJadeBefore = 0;

    std::vector<RefiningTable> m_tables;
    Armature* m_burst = nullptr;
    CJXLabelFont* m_godJade = nullptr;
    CJXButton* m_autoButton = nullptr;
    CJXButton* m_refineButton = nullptr;
};
