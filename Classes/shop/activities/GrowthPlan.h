#pragma once

#include <vector>

#include "data/managers/MarketActManager.h"
#include "home/MenuScreen.h"
#include "shop/activities/ActivityPage.h"
#include "ui/KitFwd.h"

class ClaimButton;

/// The growth plan is bought once, and then pays diamonds at certain player levels.
class GrowthPlan : public Creatable<GrowthPlan, MenuScreen> {
public:
    static constexpr ActivityPage kPage = ActivityPage::GrowthPlan;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;

    void RefreshReciveBtn();
    /// The server has paid the step of this claim bit, counted already.
    void RespReciveAward(uint8_t claimBit);

private:
    struct Step {
        T_GrowthPlanInfo info;
        ClaimButton* claim = nullptr;
    };

    void buildOffer();
    void buildSteps();
    void _creatInfo(Node* row, Step& step);
    static void OnByBtnClicked();
    void OnReciveBtnClicked(const Step& step);

    std::vector<Step> m_steps;
    CJXButton* m_buy = nullptr;
};
