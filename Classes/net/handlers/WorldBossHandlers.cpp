// The world boss and its shop.

#include "adventure/boss/CBossAwardRank.h"
#include "adventure/boss/CWorld_Boss.h"
#include "adventure/boss/WorldBossShop.h"
#include "data/managers/WorldBossManager.h"
#include "data/player/CPlayer.h"
#include "data/tables/CommonTexts.h"
#include "data/tables/Text.h"
#include "framework/overlay/WaitId.h"
#include "framework/platform/PlatformManager.h"
#include "home/CMainMenu.h"
#include "home/CTeamDisplay.h"
#include "net/NetWorker.h"
#include "net/Requests.h"
#include "net/protocol/WorldBossRecords.h"
#include "ui/kit/Feedback.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kBossHasCome{40806};
constexpr TextId kNoBossAtPresent{40810};

// Shared by the boss list and the damage push, so that the manager and an open boss screen show
// the same two numbers.
void storeDamage(int32_t lastDamage, int32_t totalDamage) {
    WorldBossManager::Instance()->setMyTimesDamage(lastDamage);
    WorldBossManager::Instance()->setMySumDamage(totalDamage);
    if (auto* screen = menuScreen<CWorld_Boss>()) screen->refreshHarm(lastDamage, totalDamage);
}

// The ranks are kept twice, in the player and in the manager. Going through this one function
// keeps the two copies equal.
void storeRanks(int32_t lastDamageRank, int32_t totalDamageRank) {
    player().setRanking(lastDamageRank, totalDamageRank);
    WorldBossManager::Instance()->setMyTimesDamageRank(lastDamageRank);
    WorldBossManager::Instance()->setMySumDamageRank(totalDamageRank);
}

// The next boss and the state are set even when the list is empty, since they do not come from its
// entries. The early return guards front() and back(), which must not be called on an empty list.
void fillScreen(CWorld_Boss& screen, const MSG_RESP_WORLDBOSS_INFO& answer) {
    screen.setListReceived();
    screen.getWroldBossListData(answer);
    screen.setNextBossInfo(answer.next);
    screen.setBossState(answer.state);
    if (answer.bosses().empty()) return;

    // The end time comes from the first boss and the tail value from the last. In a list of three
    // these are entries 0 and 2; in a list of one they are the same entry.
    screen.setEndTime(answer.bosses().front().endTime);
    screen.setRecordTailValue(answer.bosses().back().tailValue);
}

void takeBossList(const MSG_RESP_WORLDBOSS_INFO& answer) {
    if (auto* screen = menuScreen<CWorld_Boss>()) fillScreen(*screen, answer);
    // The reminder depends on the player's setting alone: it is registered without the boss screen
    // and with an empty list too, using the time given for the next boss.
    if (g_OpenNotifications != 0) {
        platform().registerPushNotification("WorldBoss", textOf(kBossHasCome), AlarmRepeat::Once, "",
                                            answer.next.seconds, false);
    }
    if (answer.bosses().empty()) return;

    // The player's own damage and ranks are read from the first boss's entry, so an empty list
    // leaves the stored values untouched.
    const T_WorldBossRank_DB own = answer.bosses().front().rank;
    player().setWorldBossRank(own);
    storeDamage(own.lastDamage, own.totalDamage);
    storeRanks(own.lastDamageRank, own.totalDamageRank);
}

}  // namespace

void NetWorker::_msg_Function_WorldBoss_Info(MessageView message) {
    const auto answer = decode<MSG_RESP_WORLDBOSS_INFO>(message);
    if (answer.state == kNoWorldBoss) {
        showMessage(kNoBossAtPresent);
    } else {
        takeBossList(answer);
    }
    // Comes after the list has been taken in, and runs for the answer without a boss as well.
    if (auto* home = existingScreen<CTeamDisplay>()) home->setWorldBossTipShow();
    endWait();
}

void NetWorker::_msg_Function_BossDare_Time(MessageView message) {
    const bool bought = decode<MSG_RESP_BOSS_DARE_TIME>(message).granted();
    // The purchase is counted here by one, and only when it was granted.
    if (bought) ++player().worldBoss().challengesBoughtToday;
    showMessage(bought ? texts::kPurchaseDone : texts::kRequestFailed);
    endWait();
}

// A push rather than an answer, so no wait is ended. The award pop-up is refreshed separately
// because storeDamage reaches only the boss screen.
void NetWorker::_msg_Function_BossRank_Data(MessageView message) {
    const auto push = decode<MSG_RESP_BOSS_RANK_DATA>(message);
    storeDamage(push.lastDamage, push.totalDamage);
    if (auto* awards = popup<CBossAwardRank>()) awards->refreshHarm(push.lastDamage, push.totalDamage);
}

void NetWorker::_msg_Function_BossRanking_Data(MessageView message) {
    const auto answer = decode<MSG_RESP_BOSS_RANKING_DATA>(message);
    // An invalid answer leaves the earlier ranks in place.
    if (answer.isValid()) storeRanks(answer.lastDamageRank, answer.totalDamageRank);
}

// The new state goes only to the open boss screen. Without that screen the message is not even
// decoded.
void NetWorker::_msg_Function_DeathRanking_Data(MessageView message) {
    if (auto* screen = menuScreen<CWorld_Boss>()) {
        screen->updateBossState(decode<MSG_RESP_DEATH_RANKING_DATA>(message).state);
    }
}

void NetWorker::_msg_Function_Resp_WorldBoss_ShopInfo(MessageView message) {
    if (auto* shop = popup<WorldBossShop>())
        shop->createBossShopView(decode<MSG_RESP_WORLDBOSS_SHOP_INFO>(message));
    endWait();
}

void NetWorker::_msg_Function_Resp_WorldBoss_ShopBuy(MessageView message) {
    // The answer does not name its goods: the request it settles does. The goods themselves come as pushes.
    const auto asked = answered<MSG_REQUEST_WORLDBOSS_SHOP_BUY>();
    auto* shop = popup<WorldBossShop>();
    // The request is checked before its goods id is read, because an answer may arrive with no
    // request left to settle.
    if (shop && asked && decode<MSG_RESP_WORLDBOSS_SHOP_BUY>(message).granted())
        shop->RespWordShopBuy(asked->goodsId);
    endWait();
}
