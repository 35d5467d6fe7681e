/*
 * Turns a wish to buy into one order request to the server, and holds back further ones for a
 * short time.
 */
#include "shop/recharge/Purchase.h"

#include "data/managers/StoreManager.h"
#include "data/player/CPlayer.h"
#include "data/tables/CommonTexts.h"
#include "framework/platform/PlatformManager.h"
#include "framework/util/TimeUtil.h"
#include "net/Requests.h"
#include "net/protocol/PaymentRecords.h"
#include "ui/kit/Feedback.h"

namespace {

constexpr int64_t kSecondsBetweenOrders = 10;

// A stored time of 0 means that there is no last order. An order made at second 100 is fresh up to
// and including second 110.
bool isLastOrderFresh() {
    const int64_t lastOrder = platform().getPendingOrderTime();
    return lastOrder != 0 && GetCurTime() - lastOrder <= kSecondsBetweenOrders;
}

}  // namespace

void orderGoods(uint16_t goodsId) {
    const auto shortId = static_cast<uint8_t>(goodsId);
    if (!StoreManager::Instance()->getGoodsInfo(shortId) || waitsForLike<MSG_REQUEST_ORDER_ID>()) return;
    player().setFirstCharge(shortId);
    if (isLastOrderFresh()) return showScreenTip(texts::kTooFast);

    const auto platformCode = static_cast<uint8_t>(platform().account().platformKind());
    sendAndWait(MSG_REQUEST_ORDER_ID{{}, platformCode, shortId, platform().GetPayChannel(goodsId)});
    // The time is noted only for requests that were sent, so a refused try does not lengthen the
    // wait.
    platform().setPendingOrderTime(GetCurTime());
}
