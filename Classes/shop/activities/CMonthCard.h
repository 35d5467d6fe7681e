#pragma once

#include "home/MenuScreen.h"
#include "shop/activities/ActivityPage.h"
#include "ui/KitFwd.h"

/// Shows how long the month card still runs, and claims its diamonds once a day.
class CMonthCard : public Creatable<CMonthCard, MenuScreen> {
public:
    static constexpr ActivityPage kPage = ActivityPage::MonthCard;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;

private:
    void _initInfo();
    void showDailyAmount(uint8_t cardType);

    CJXButton* m_claim = nullptr;
    CJXLabelFont* m_daysLeft = nullptr;
    CJXLabelFont* m_amount = nullptr;
};
