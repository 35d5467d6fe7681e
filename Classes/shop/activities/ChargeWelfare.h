#pragma once

#include "home/MenuScreen.h"
#include "net/protocol/ActivityAnswers.h"
#include "net/protocol/ActivityClaims.h"
#include "shop/activities/ActivityPage.h"
#include "ui/KitFwd.h"

/// A gift for each day of a period, earned by recharging enough on that day. The day's number and gift stay
/// as they were when the page was made.
class ChargeWelfare : public Creatable<ChargeWelfare, MenuScreen> {
public:
    static constexpr ActivityPage kPage = ActivityPage::RechargeWelfare;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;

    /// The server has granted today's gift, counted already.
    void RespReciveAward();

private:
    void buildDayStrip();
    static void _creatInfo(Node* cell, int day);
    void buildToday();
    static void _createViewContent(Node* cell, const T_Reward& reward);
    void buildPeriod();
    void RefreshReciveBtn();
    void _leftActiveTime();
    static void OnLookGiftBtnClicked(int day);
    static void OnReciveBtnClicked();

    Layer* m_todayLayer = nullptr;
    CJXButton* m_claim = nullptr;
    CJXButton* m_topUp = nullptr;
    CJXLabelFont* m_progress = nullptr;
    CJXLabelFont* m_timeLeft = nullptr;
};
