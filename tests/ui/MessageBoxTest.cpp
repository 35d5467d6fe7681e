/*
 * Shows the message box in its different types and checks which buttons it offers and what
 * pressing them sends or changes. The tests set the player's data first, show a message, tap by
 * caption or by place, and then look at the box, the requests that reached the server and the wait
 * overlay. One box serves message after message, so a type can meet what the type before it left
 * behind. Where a request brings up the wait, endWait clears it before the test goes on.
 */
#include <gmock/gmock.h>

#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "data/tables/CommonTexts.h"
#include "framework/config/CGameXML.h"
#include "framework/overlay/CStateCenter.h"
#include "net/protocol/DungeonRequests.h"
#include "tests/support/GameTest.h"
#include "tests/support/Placement.h"
#include "ui/Kit.h"
#include "ui/dialogs/CCommonTip.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

using Texts = std::vector<std::string>;

// Walks the tree depth first, so the captions come out in the order of the children. A hidden node
// ends the walk for everything under it, and a button without a caption is noted as "x".
void collectButtons(const Node& node, Texts& captions) {
    if (!node.isVisible()) return;
    if (const auto* button = dynamic_cast<const CJXButton*>(&node)) {
        captions.push_back(captionOf(button) ? captionOf(button)->getString() : "x");
    }
    for (const Node* child : node.getChildren()) collectButtons(*child, captions);
}

class MessageBoxTest : public HomeTest {
protected:
    static CCommonTip& box() { return *popup<CCommonTip>(); }

    static Texts buttonsOf(int type) {
        showMessage("message", static_cast<TipType>(type));
        Texts captions;
        collectButtons(box(), captions);
        return captions;
    }

    void confirm(TipType type) {
        showMessage("message", type);
        tapText("OK");
    }
};

TEST_F(MessageBoxTest, EachTypeShowsItsButtons) {
    player().setOpenAdShare(0);
    const auto text = [](uint16_t id) { return textOf(TextId{id}); };
    const std::map<int, Texts> unusual{
        {2, {}},
        {3, {"OK"}},
        {10, {text(40226), text(40228), text(40229)}},
        {16, {"OK"}},
        {17, {"OK"}},
        {25, {text(40397), text(40561), "x"}},
        {32, {}},
        {36, {"Cancel", text(40396), text(40397)}},
        {37, {"OK"}},
        {38, {"OK"}},  // as 37 left them
        {39, {"OK"}},
        {43, {"OK"}},
        {45, {text(40845), "x"}},
        {46, {text(40394), "x"}},
        {47, {text(40906), "x"}},
    };
    // Runs upward on one box, because 38 is expected to show what 37 left. The single button of 39
    // depends on the share setting of 0 made above.
    for (int type = 1; type <= 47; ++type) {
        const Texts expected = unusual.contains(type) ? unusual.at(type) : Texts{"OK", "Cancel"};
        EXPECT_EQ(buttonsOf(type), expected) << "type " << type;
    }
    player().setOpenAdShare(1);
    EXPECT_EQ(buttonsOf(39), (Texts{"OK", "Share"}));
    EXPECT_TRUE(seesText(text(40110))) << "the default title";
}

TEST_F(MessageBoxTest, AFreshBoxHasOkRightOfCancelAndNoCloseButton) {
    CCommonTip* fresh = popups().addChild(CCommonTip::create());
    Texts captions;
    collectButtons(*fresh, captions);
    // The three blanks are option buttons, still visible with a caption of one space; a visible
    // close button would add an "x".
    EXPECT_EQ(captions, (Texts{"OK", "Cancel", " ", " ", " "}))
        << "the options are only emptied, the close hidden";
    const auto* ok = static_cast<const CJXButton*>(findPlaced(fresh, "btn_6.png"));
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->getPosition(), Vec2(445, 370))
        << "OK keeps its plain picture until a type asks for another";
    EXPECT_EQ(captionOf(ok)->getString(), "OK");
    fresh->removeFromParent();
}

TEST_F(MessageBoxTest, PurchasesSendTheirBytesOrOfferARecharge) {
    const auto& dungeons = CStaticDB::Instance()->dungeons();
    // A price above 0 is needed, since the loop below sets the credit to one less than the price.
    const auto active =
        std::ranges::find_if(dungeons, [](const auto& row) { return row.second.attemptPrice > 0; });
    ASSERT_NE(active, dungeons.end());
    // The id goes out with its low byte first: 0x0102 would be sent as 2, 1.
    const auto idLow = static_cast<uint8_t>(active->first);
    const auto idHigh = static_cast<uint8_t>(active->first >> 8);
    player().battle().activeDungeonToBuy = active->first;
    player().setElitePurchases(2);

    struct Purchase {
        TipType type;
        int price;
        MessageBytes bytes;  // with a sequence number of 0
    };
    const std::vector<Purchase> purchases{
        {TipType::BuyHeroSlots, gameConfig().diamondPrices().heroUnlockGrid, {5, 0, 0x49, 0x28, 5}},
        {TipType::RefreshDailyTasks,
         gameConfig().diamondPrices().resetDailyTask,
         {8, 0, 0x35, 0x2a, 0, 0, 0, 0}},
        {TipType::BuyActiveAttempts,
         active->second.attemptPrice,
         {11, 0, 0x1a, 0x29, 0, 0, 0, 0, idLow, idHigh, 1}},
        {TipType::BuyEliteAttempts, 150, {9, 0, 0x38, 0x31, 0, 0, 0, 0, 1}},
        {TipType::BuyBossAttempts,
         gameConfig().other().worldBossBuyPlayTimes,
         {8, 0, 0xdc, 0x2f, 0, 0, 0, 0}},
    };
    for (const Purchase& purchase : purchases) {
        SCOPED_TRACE(static_cast<int>(purchase.type));
        const MsgId id = headOf(purchase.bytes).id;

        // One short of the price: no request goes out, and the box turns into the offer to
        // recharge.
        player().setCredit(purchase.price - 1);
        confirm(purchase.type);
        EXPECT_EQ(server().count(id), 0U);
        EXPECT_TRUE(box().isVisible());
        EXPECT_EQ(box().getType(), TipType::GoRecharge);

        player().setCredit(purchase.price);
        // Set before the confirm, so that the wait is still up when it is checked; endWait then
        // clears it for the next purchase.
        server().swallow(id);
        confirm(purchase.type);
        // An ASSERT, because front() below needs at least one request.
        ASSERT_EQ(server().count(id), 1U);
        MessageBytes sent = server().requests(id).front();
        // Bytes 4 to 7 hold the sequence number, which is blanked to match the table. The message
        // for hero slots has only 5 bytes and no such number, so it is compared as sent.
        if (sent.size() >= 8) std::fill_n(sent.begin() + 4, 4, 0);
        EXPECT_EQ(sent, purchase.bytes);
        EXPECT_TRUE(overlay().isWaitShown());
        // Of these purchases only the daily task refresh leaves the box open.
        EXPECT_EQ(box().isVisible(), purchase.type == TipType::RefreshDailyTasks);
        endWait();
    }
}

TEST_F(MessageBoxTest, FullSlotsCloseByATouchOutsideOrOfferMoreUpToTheLimit) {
    showMessage("full", TipType::HeroSlotsFull);
    // The option's tag tells the handler which was chosen.
    for (const auto& [tag, caption] : {std::pair<int, uint16_t>{0, 40226}, {1, 40228}, {2, 40229}}) {
        const auto* option = findTagged<CJXButton>(&box(), tag);
        ASSERT_NE(option, nullptr) << tag;
        EXPECT_EQ(captionOf(option)->getString(), textOf(TextId{caption}));
    }
    tap({320, 560});
    EXPECT_TRUE(box().isVisible());
    tap({320, 150});
    EXPECT_FALSE(box().isVisible());

    // At 145 there is still room to buy; 150 is the limit, and the same option brings a notice
    // instead.
    for (const auto& [bought, becomes] : {std::pair{145, TipType::BuyHeroSlots}, {150, TipType::Notice}}) {
        player().setHeroCashGrid(bought);
        showMessage("full", TipType::HeroSlotsFull);
        tapText(textOf(TextId{40229}));
        EXPECT_EQ(box().getType(), becomes);
    }
}

TEST_F(MessageBoxTest, KeptBattleIsResumedByOkAndForgottenByCancel) {
    MSG_RESP_PLAYER_DATA_KEEP_DUNGEON kept;
    kept.progress.dungeonId = 102;
    player().SaveKeepDungeon(kept);

    server().swallow(MsgId::RequestKeepDungeon);
    confirm(TipType::ResumeBattle);
    EXPECT_EQ(server().count(MsgId::RequestKeepDungeon), 1U);
    EXPECT_EQ(player().battle().dungeonId, 102);
    // OK leaves the record in place, so the second half can cancel it without saving it again.
    EXPECT_TRUE(player().getKeptBattle().exists());
    endWait();

    showMessage("resume?", TipType::ResumeBattle);
    tapText("Cancel");
    EXPECT_EQ(server().count(MsgId::RequestDelRecDungeon), 1U);
    EXPECT_FALSE(player().getKeptBattle().exists());
    EXPECT_FALSE(overlay().isWaitShown());
}

TEST_F(MessageBoxTest, LeavingABattleDoesNothingOutsideOne) {
    // Outside a battle OK neither closes the box nor brings up the wait.
    confirm(TipType::LeaveBattle);
    EXPECT_TRUE(box().isVisible());
    EXPECT_FALSE(overlay().isWaitShown());
}

}  // namespace
