#pragma once

#include <vector>

#include "data/managers/MarketActManager.h"
#include "home/MenuScreen.h"
#include "shop/activities/ActivityPage.h"
#include "ui/KitFwd.h"

class ClaimButton;

/// Gifts for the money recharged in all, each claimed once.
class ChargeGift : public Creatable<ChargeGift, MenuScreen> {
public:
    static constexpr ActivityPage kPage = ActivityPage::RechargeGift;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;

    /// The server has granted the gift of this tier, counted already.
    void RespReciveAward(uint8_t tierId);

private:
    /// The widgets are null in a row that was left unfinished.
    struct Tier {
        ChargeGiftTier offer;
        ClaimButton* claim = nullptr;
        CJXLabelFont* missing = nullptr;
        CJXButton* topUp = nullptr;
    };

    void _creatInfo(Node* row, int index);
    void RefreshReciveBtn();
    void OnReciveBtnClicked(const Tier& tier);

    std::vector<Tier> m_tiers;
};
