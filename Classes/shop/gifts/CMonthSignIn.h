#pragma once

#include "ui/KitFwd.h"
#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

struct MSG_RESP_MONSIGNING;

/// The monthly sign-in calendar. Once a day the player takes the reward of the next day that is not signed.
/// It is the first of the offers that greet the player, and keeps coming back until today is signed.
class CMonthSignIn : public Creatable<CMonthSignIn, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::MonthSignIn;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;

    /// Opens while today's sign-in is open, as the player's model has it; otherwise the home page makes the
    /// next offer.
    void checkMonthSign();
    bool canSign() const { return m_bCanSign; }
    void OnCloseBtnClicked();
    /// The model counts a granted sign-in already.
    void respMonSign(const MSG_RESP_MONSIGNING& answer);

private:
    struct DayView {
        RewardSlot* slot = nullptr;
        Node* trim = nullptr;  ///< the VIP badge and today's glow, which signing takes away
    };

    void _initData();
    void _setSignInDay(uint8_t signedDays);
    void setSignedToday(bool signedToday);
    void createMonthSign();
    void _createCellContent(Node* cell, int row);
    DayView addDay(Node* cell, Vec2 at, int day);
    static void markSigned(const DayView& day);
    void OnRewardBgBtnClicked();
    void requMonSign();

    CJXTableView* m_list = nullptr;
    CJXLabelFont* m_signedDaysLabel = nullptr;
    CJXLabelFont* m_status = nullptr;
    std::vector<DayView> m_days;
    uint8_t m_daysSignedInList = 0;  ///< the days marked signed when the list was built
    uint8_t m_btSignedDays = 0;
    bool m_bSignedToday = false;
    bool m_bCanSign = true;
};
