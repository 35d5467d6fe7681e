#pragma once

#include <array>

#include "ui/KitFwd.h"
#include "ui/frames/CBigCenterFrame.h"
#include "ui/popups/PopupKind.h"

class VipProgress;

/// Shows the player's VIP progress, and the privileges and the gift of one level at a time.
class GameVip : public Creatable<GameVip, CBigCenterFrame> {
public:
    static constexpr PopupKind kKind = PopupKind::Vip;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;

    /// Rewrites the progress and turns to the player's own level.
    void refresh();
    /// For a button that is tagged with a level.
    void OnVIPInfoClick(const Node* sender);

    // Swiping through pages that are tagged with their levels. The arrows have taken its place: there are no
    // such pages, and the layer takes no touches.
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void _createPrivilegeFace();
    void _callChangeBtnState(int level);
    void _changeVipInfo(uint8_t level);
    void showGift(uint8_t level);
    void showPrivileges(uint8_t level);
    /// One level up or down, round the ends.
    void OnBtnArrowClick(int step);
    void OnVIPPrivilegeClick();
    Node* shownPage() const { return m_centerLayer->getChildByTag(m_shownLevel); }

    VipProgress* m_vipProgress = nullptr;
    uint8_t m_shownLevel = 0;
    CJXLabelFont* m_shownLevelLabel = nullptr;
    CJXTableView* m_privileges = nullptr;
    std::array<ItemIconFrame*, 5> m_gift{};
    CJXLabelFont* m_noGift = nullptr;
    float m_swipeStartX = 0;
};
