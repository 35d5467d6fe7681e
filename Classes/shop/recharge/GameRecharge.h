#pragma once

#include <map>

#include "ui/KitFwd.h"
#include "ui/frames/CBigCenterFrame.h"
#include "ui/popups/PopupKind.h"

class VipProgress;
struct T_GoodsInfo;

/// Sells diamonds for real money, under the player's progress towards the next VIP level.
class GameRecharge : public Creatable<GameRecharge, CBigCenterFrame> {
public:
    static constexpr PopupKind kKind = PopupKind::Recharge;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;

    /// Rewrites the VIP part.
    void refresh();
    /// Takes the double mark off the goods that have been bought.
    void refreshDoubleMark();

    // For a month-card entry. The list has none: the card is sold on its activity page.
    static void showMonthCardState(CJXButton* button, bool owned);
    void OnLookMonthCardClick();

private:
    void _InitUI();
    /// The buy button is tagged with the goods' place in the list.
    void _createRechargeCell(Node* entry, const T_GoodsInfo& goods, int position);
    void addDoubleMark(Node* entry, uint16_t goodsId);
    static void OnBuyRechargeClick(uint16_t goodsId);
    void _OnVIPPrivilegeClick();

    VipProgress* m_vipProgress = nullptr;
    CJXTableView* m_list = nullptr;           ///< null until the first showing that finds goods
    std::map<uint16_t, Node*> m_doubleMarks;  ///< by goods id
};
