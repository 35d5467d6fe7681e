#pragma once

#include "home/MenuScreen.h"
#include "shop/activities/ActivityPage.h"
#include "ui/KitFwd.h"

/// Offers a hero for the first recharge. Its one button leads to the recharge, and afterwards claims the
/// hero.
class FirstRecharge : public Creatable<FirstRecharge, MenuScreen> {
public:
    static constexpr ActivityPage kPage = ActivityPage::FirstRecharge;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;
    /// Starts or stops the blinking on the hero's icon.
    void setShowAction(bool show) override;

private:
    void buildShowcase();
    void buildDialog();
    void refresh();
    void _onChargeOrGetBtnClick();

    CJXButton* m_action = nullptr;
    CJXLabelFont* m_amount = nullptr;
    Sprite* m_lookHint = nullptr;
};
