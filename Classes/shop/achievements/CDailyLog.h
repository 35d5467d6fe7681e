#pragma once

#include <array>

#include "shop/claims/ClaimState.h"
#include "ui/KitFwd.h"
#include "ui/widgets/CJXUpdateLayer.h"

class ClaimButton;

/// The rewards for logging in seven days running, as the player's model has them.
class CDailyLog : public Creatable<CDailyLog, CJXUpdateLayer> {
public:
    bool init() override;
    void setUpdate(bool show, unsigned arg) override;
    void setShowAction(bool show) override;

    /// Scrolls to the first day that can be claimed.
    void setDailyViewPercent();
    void setDailyViewTouchEnable(bool enabled);
    /// The claim of this day, from 1 (0: unknown), has been granted and counted: shows its rewards and the
    /// days' states.
    void refreshGetState(int day);
    void refreshDays();

private:
    static constexpr int kDays = 7;

    struct Day {
        ClaimButton* claim = nullptr;
        CJXLabelFont* stateLabel = nullptr;

        void setState(ClaimState state) const;
    };

    void _createDailyLog(Node* cell, int index);
    void OnReceiveBtnClick(int day);

    CJXTableView* m_list = nullptr;
    std::array<Day, kDays> m_days{};
};
