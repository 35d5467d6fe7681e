// The tower screen's reset, which returns the player to the first floor.

#include "adventure/tower/CClimbTower.h"
#include "data/managers/CVipManager.h"
#include "data/player/CPlayer.h"
#include "framework/config/CGameXML.h"
#include "net/Requests.h"
#include "net/protocol/TowerRecords.h"
#include "ui/Kit.h"
#include "ui/kit/Availability.h"

namespace {

constexpr TextId kReset{40572};
constexpr TextId kResetsLeft{40575};
constexpr TextId kNoResetsLeft{40579};
constexpr TextId kConfirmPaidReset{40625};  // %d: the price
constexpr TextId kConfirmFreeReset{40678};

// Compares the resets already used today with the configured allowance. With an allowance of 1,
// the reset is free at 0 used and costs diamonds at 1 used.
bool isResetFree() {
    return player().tower().resetsToday < gameConfig().other().climbTowerResetFree;
}

// Turns negative when more resets were used today than the VIP row grants, so callers compare with
// < or > and do not test for 0 alone.
int resetsLeft(const T_VipInfo& vip) {
    return vip.towerResets - player().tower().resetsToday;
}

/// The server sets the real price, and the check before sending goes by the configuration.
int quotedPrice() {
    constexpr int kDiamondsPerUsedReset = 50;
    // With 3 resets used today, the next one is quoted at 150 diamonds.
    return player().tower().resetsToday * kDiamondsPerUsedReset;
}

}  // namespace

void CClimbTower::buildReset(Node* layer) {
    const LabelOptions green{.anchor = anchors::kLeft, .color = colors::kGreen};
    m_resetButton = addButton(layer, "new_ui/btn_6.png", {110, 173},
                              {.caption = kReset,
                               .disabledPicture = "new_ui/btn_31.png",
                               .onClick = [this] { OnResetBtnClicked(); },
                               .pressedPicture = "new_ui/btn_31.png"});
    addPicture(layer, "CommonName_BG.png", {122, 124}, {.scale = {0.7, 0.9}});
    addLabel(layer, FontStyle::Text22, kResetsLeft, {110, 123}, {.color = colors::kGreen});
    // The count and the price start empty, and refreshResetNum fills them.
    m_resetsLeft = addLabel(layer, FontStyle::Text22, "", {185, 122}, green);
    m_resetDiamond = addPicture(layer, "Icon_Diamonds.png", {91, 222}, {.hidden = true, .scale = 0.45});
    m_resetPrice = addLabel(layer, FontStyle::Text22, "", {110, 221}, green);
}

void CClimbTower::setResetBtn() {
    // On floor 1 there is nothing to go back to, and a running sweep blocks the reset too. Without
    // a VIP row the button keeps the state it had.
    if (isSweeping() || m_shownFloor == 1) {
        setAvailable(m_resetButton, false);
    } else if (const T_VipInfo* vip = playerVip()) {
        setAvailable(m_resetButton, resetsLeft(*vip) > 0);
    }
}

void CClimbTower::refreshResetNum() {
    // After a sweep has run out and before the server has pushed its floor, this brings back the floor that
    // a tap on the tower enters.
    refreshStageInfo(player().tower().currentFloor);
    const T_VipInfo* vip = playerVip();
    if (!vip || resetsLeft(*vip) < 0) return;

    // The diamond and its price appear together, and only for a reset that costs something and can
    // still be made.
    const bool hasPrice = !isResetFree() && resetsLeft(*vip) > 0;
    m_resetsLeft->setString(resetsLeft(*vip));
    m_resetDiamond->setVisible(hasPrice);
    m_resetPrice->setVisible(hasPrice);
    m_resetPrice->setString(quotedPrice());
    m_resetPrice->setColor(player().getCredit() < quotedPrice() ? colors::kRed : colors::kGreen);
}

void CClimbTower::OnResetBtnClicked() {
    if (!playerVip()) return;

    // The kind of reset is settled at the tap and kept for sendResetMsg, so that the request
    // matches the message the player confirmed.
    m_freeReset = isResetFree();
    if (m_freeReset) {
        showMessage(kConfirmFreeReset, TipType::ResetTower);
    } else if (requireDiamonds(quotedPrice())) {
        showMessage(formatText(kConfirmPaidReset, quotedPrice()), TipType::ResetTower);
    }
}

void CClimbTower::sendResetMsg() {
    // A free reset goes straight to the request. A paid one is checked again, since the resets
    // left or the diamonds may have changed while the message was open.
    if (!m_freeReset) {
        const T_VipInfo* vip = playerVip();
        if (!vip) return;
        if (resetsLeft(*vip) <= 0) return showMessage(kNoResetsLeft);
        if (!requireDiamonds(gameConfig().other().climbTowerReset)) return;
    }
    sendAndWait(MSG_REQUEST_CLIMBTOWER{});
}
