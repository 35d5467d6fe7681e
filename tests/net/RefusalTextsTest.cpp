// What the player reads when the server refuses a request.
#include <gmock/gmock.h>

#include "data/player/CPlayer.h"
#include "framework/overlay/CStateCenter.h"
#include "net/Requests.h"
#include "net/protocol/ActivityClaims.h"
#include "net/protocol/MsgId.h"
#include "tests/support/GameTest.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

using RefusalTexts = HomeTest;

// Starts a wait without sending any request, pushes a refusal and expects the wait to end and the
// text to appear. Since no request goes out, the pushed answer alone must bring about both.
TEST_F(RefusalTexts, EachRefusalSaysWhatFailed) {
    using enum MsgId;
    struct Case {
        MessageBytes answer;
        std::string_view text;
        // The wait that the answer has to end. The formation switch and the tower sweep each have
        // their own; the other cases use the general one.
        WaitId wait = WaitId::Request;
    };
    // The result byte is not uniform: 0 refuses in many of these answers, 255 in the formation
    // switch and the world boss, and a friend request has a text for each of 1, 2 and 3.
    const Case cases[]{
        {framed(RespFormationHero, {0}), "The formation could not be saved."},
        {framed(RespCurHeroFormation, {255}), "The formation could not be switched.", WaitId::Formation},
        {framed(RespFusion, {0, 0}), "Composing failed."},
        {framed(RespRefreshDailyTask, {0}), "The daily tasks could not be refreshed."},
        {framed(RespCompleteTask, {0, 0}), "The reward could not be claimed"},
        {framed(RespLastsLoginReward, {0}), "There is nothing to claim"},
        {framed(RespNewPlayerGiftLogin, {0}), "There is nothing to claim"},
        {framed(RespUploadQuestionaire, {2}), "You have already answered"},
        {framed(RespDungeonBuy, {0}), "That did not work"},
        {framed(RespEliteBuy, {0}), "That did not work"},
        {framed(RespBossDareTime, {0}), "That did not work"},
        {framed(RespShopBuy, {0}), "That did not work"},
        {framed(RespItemUse, {0, 0}), "That did not work"},
        {framed(RespClimbTower, {0}), "The tower could not be reset"},
        {framed(RespStopRushTowerDungeon, {0}), "That did not work. Try again later.", WaitId::TowerSweep},
        {framed(RespWorldBossInfo, {255}), "There is no world boss at present."},
        {framed(RespOrderId, {0}), "The order could not be placed"},
        {framed(RespCsaToken, {1, '1', '-', '2', '-', '3', '-', '4', 0}), "The login failed."},
        {framed(RespFriendAdd, {1}), "That did not work. Try again later."},
        {framed(RespFriendAdd, {2}), "You are friends already."},
        {framed(RespFriendAdd, {3}), "You have asked this player already."},
        {framed(RespFriendGift, {0}), "The gift could not be sent."},
        {framed(RespFriendReceiveAllGift, {0}), "There was nothing to receive."},
    };
    for (const auto& [answer, text, waitId] : cases) {
        // The id follows the two length bytes, low byte first: 0x3D, 0x28 gives 10301. It labels a
        // failing case.
        const auto id = static_cast<int>(answer[2] | answer[3] << 8);
        // Several cases in a row share one text, so the previous round's must be gone before this
        // one can prove anything.
        ASSERT_FALSE(seesText(text)) << id;
        beginWait(waitId);
        server().pushBytes(answer);
        runFrames(2);
        EXPECT_FALSE(overlay().isWaitShown()) << id;
        // A floating tip waits for its turn in the queue.
        EXPECT_TRUE(waitUntil([&] { return seesText(text); }, "the text", 1)) << id;
        popups().hide(PopupKind::MessageBox);
        wait(3);  // for the tips to fade
    }
}

// The answers carry a result but no new totals, so the client has to raise its own counts by one.
TEST_F(RefusalTexts, AGrantedPurchaseOrSwitchIsCountedAndSaid) {
    const int elitePurchases = player().getElitePurchases();
    const int dailyRefreshes = player().getDailyTaskRefreshes();
    // Set to not bought, so that the last check can only pass through the answer.
    player().activities().growthPlan = 0;
    const auto answer = [this](MsgId id, uint8_t result, std::string_view text) {
        server().pushBytes(framed(id, {result}));
        runFrames(2);
        EXPECT_TRUE(seesText(text)) << text;
        // "Purchase complete" is expected twice, and a box left open would satisfy the second
        // check.
        popups().hide(PopupKind::MessageBox);
    };
    answer(MsgId::RespEliteBuy, 1, "Purchase complete");
    answer(MsgId::RespRefreshDailyTask, 1, "Your daily tasks have been refreshed.");
    // Here the result is the formation now in use, 2, and not a mere yes.
    answer(MsgId::RespCurHeroFormation, 2, "The formation has been switched.");
    answer(MsgId::RespBuyGrowthPlan, 1, "Purchase complete");
    EXPECT_EQ(player().getElitePurchases(), elitePurchases + 1);
    EXPECT_EQ(player().getDailyTaskRefreshes(), dailyRefreshes + 1);
    EXPECT_EQ(player().getCurHeroFormation(), 2);
    EXPECT_EQ(player().activities().growthPlan, static_cast<uint32_t>(kGrowthPlanBought));
}

}  // namespace
