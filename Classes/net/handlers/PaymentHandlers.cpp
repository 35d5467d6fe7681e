/*
 * Handles the server's answers about shop goods, orders, payments, the token and VIP data. A
 * purchase starts with an order: once its id is accepted, the platform layer receives the id and
 * is told to buy the goods of the matching request. The payment answer then credits the player
 * before any open page is refreshed. Goods and VIP records go straight to their managers.
 */
#include "data/managers/CVipManager.h"
#include "data/managers/StoreManager.h"
#include "data/player/CPlayer.h"
#include "framework/overlay/WaitId.h"
#include "framework/platform/PlatformManager.h"
#include "framework/util/NumberUtil.h"
#include "home/CMainMenu.h"
#include "net/NetWorker.h"
#include "net/Requests.h"
#include "net/protocol/PaymentRecords.h"
#include "shop/activities/CActivitiesMain.h"
#include "shop/activities/CVipReward.h"
#include "shop/recharge/GameRecharge.h"
#include "ui/kit/Feedback.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kOrderRefused{40776};
constexpr TextId kTokenRefused{40109};
constexpr int kDashesInToken = 4;

// Charged and free credit are kept apart and also go into the total: a payment of 100 charged and
// 20 free raises them by 100 and 20, and addCredit gets 120.
void creditPayment(const MSG_RESP_PAY& payment) {
    CPlayer& payer = player();
    payer.setChargeCredit(sumOf(payer.getChargeCredit(), payment.chargedCredit));
    payer.setFreeCredit(sumOf(payer.getFreeCredit(), payment.freeCredit));
    payer.addCredit(sumOf(payment.chargedCredit, payment.freeCredit));
    // Added as float so that a fraction in the payment enters the sum before wholePartOf reduces
    // it.
    payer.setCash(wholePartOf(static_cast<float>(payer.getCash()) + payment.cash));
}

// Only the page that is open is refreshed. Three pages share the general update, while the VIP
// page has its own.
void refreshOpenActivityAfterPayment() {
    const auto* activities = currentScreen<CActivitiesMain>();
    if (!activities) return;
    using enum ActivityPage;
    const ActivityPage open = activities->getCurrentPage();
    if (open == FirstRecharge || open == GrowthPlan || open == RechargeGift) {
        if (CJXUpdateLayer* page = activities->findPage(open)) page->setUpdate(true, 0);
    } else if (open == VipReward) {
        if (CVipReward* page = activities->findPage<CVipReward>()) page->refrshVIPRewardByPayCredit();
    }
}

}  // namespace

void NetWorker::_msg_Function_RespCashShopInfo(MessageView message) {
    StoreManager::Instance()->AddGoodsInfo(decode<MSG_RESP_CASHSHOP_INFO>(message));
}

void NetWorker::_msg_Function_RespPay(MessageView message) {
    const auto payment = decode<MSG_RESP_PAY>(message);
    creditPayment(payment);
    CMainMenu::RequVipRewardInfo(true);
    if (auto* recharge = popup<GameRecharge>()) recharge->refresh();
    logInfo("freecredit================== %d,ChargeCredit============ %d", payment.freeCredit,
            payment.chargedCredit);
    refreshOpenActivityAfterPayment();
}

void NetWorker::_msg_Function_Resp_Order_Id(MessageView message) {
    // The order is for the goods of the request it answers, whatever the player has touched since.
    const auto asked = answered<MSG_REQUEST_ORDER_ID>();
    const auto answer = decode<MSG_RESP_ORDER_ID>(message);
    if (answer.result == MSG_RESP_ORDER_ID::kAccepted) {
        platform().setOrderId(answer.orderId.view());
        logInfo("=================OrderId:%s", answer.orderId.str().c_str());
        // The order id has to be set first, since the purchase belongs to it. Without a matching
        // request there are no goods to name, so nothing is bought.
        if (asked) platform().BuyProduct(asked->goodsId);
    } else {
        showScreenTip(kOrderRefused);
        // Clears the pending time, as no order came of the request.
        platform().setPendingOrderTime(0);
    }
    endWait();
}

void NetWorker::_msg_Function_Resp_Csa_Token(MessageView message) {
    const auto answer = decode<MSG_RESP_CSA_TOKEN>(message);
    // A granted token must also have the right shape: "a-b-c-d-e" has four dashes and passes,
    // while "a-b-c-d" has three and is treated as a refusal.
    if (answer.granted() && std::ranges::count(answer.token.view(), '-') == kDashesInToken) {
        platform().SetMoveServerToken(answer.token.view());
        platform().OpenMoveServerUI();
    } else {
        showMessage(kTokenRefused);
    }
    endWait();
}

void NetWorker::_msg_Function_Resp_DelClientOrder(MessageView message) {
    platform().DelClientOrder(decode<MSG_RESP_DEL_CLIENT_ORDER>(message).orderId.view());
}

void NetWorker::_msg_Function_VipInfo(MessageView message) {
    CVipManager::Instance()->RespVipInfo(decode<MSG_RESP_VIP_INFO>(message));
}

void NetWorker::_msg_Function_VipInfoAll(MessageView message) {
    CVipManager::Instance()->RespVipInfoAll(decode<MSG_RESP_VIP_INFO_ALL>(message));
}
