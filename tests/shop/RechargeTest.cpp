/*
 * Drives the diamond purchase, VIP and money tree pop-ups by tapping fixed points or texts on the
 * screen, then checks what the player sees, what the client holds and what reached the server and
 * the host. A purchase passes through an order request to the server, a BuyItem call to the host
 * and a payment confirmation that credits the player. Tests steer that path by telling the server
 * to refuse, delay, swallow or alter an answer before the tap that causes the request. Sums start
 * from the fixture's 20000 diamonds and 800000 gold.
 */
#include "desktop/DesktopHost.h"
#include "net/AwaitedAnswers.h"
#include "net/protocol/PaymentRecords.h"
#include "net/protocol/ShopRecords.h"
#include "net/protocol/StoreRecords.h"
#include "shop/recharge/GameRecharge.h"
#include "tests/shop/SpendingTest.h"
#include "tests/support/Placement.h"
#include "ui/Colors.h"

namespace {

using RechargeTest = SpendingTest;

// The plus buttons of the top bar.
constexpr engine::Vec2 kMoreGold{460, 928};
constexpr engine::Vec2 kMoreDiamonds{603, 928};

// The buy button of the goods of 60 diamonds at 6.00. Buttons of other goods are reached through
// this x and the height of their price text.
constexpr engine::Vec2 kBuySixty{510, 600};

// A VIP privilege line opens with a narrow space, which keeps it off its star.
std::string privilegeLine(std::string_view text) {
    return "\u2005" + std::string(text);
}

TEST_F(RechargeTest, APurchaseGoesThroughTheHostAndPaysDoubleOnce) {
    tap(kMoreDiamonds);
    // Heights grow upwards, so a list that runs from the cheapest goods at the top to the dearest
    // at the bottom gives falling heights.
    const std::array prices{heightOf("6.00"), heightOf("30.00"), heightOf("98.00"), heightOf("328.00")};
    EXPECT_TRUE(std::ranges::is_sorted(prices, std::greater{})) << "the sample goods rise down the list";
    // The refusal applies to the next order only: the tap below must not reach the host, while the
    // same tap later goes through.
    server().refuse(MsgId::RequestOrderId);
    tap(kBuySixty);
    EXPECT_TRUE(seesText("could not be placed"));
    EXPECT_TRUE(host().received("BuyItem").empty());

    const auto doubleMarks = [] { return timesOnScreen("TextIcon_24.png"); };
    EXPECT_EQ(doubleMarks(), 2);
    tap(kBuySixty);
    waitText("60/5000");
    EXPECT_EQ(server().last<MSG_REQUEST_ORDER_ID>()->payChannel.view(), "desktop");
    // The first purchase of these goods pays twice: 20000 + 2 * 60 = 20120. It also uses up one of
    // the two double marks, so the next purchase adds only 60 and ends at 20180.
    EXPECT_EQ(player().getCredit(), 20120);
    EXPECT_EQ(player().getCash(), 506);
    EXPECT_EQ(doubleMarks(), 1);
    // The player's record changes at once while the top bar counts up to it, so the exact text is
    // absent first and has to be waited for.
    EXPECT_FALSE(seesExactly("20120"));  // still rolling
    waitText("20120");

    // Argument 2 of BuyItem identifies the order to the server. A second payment here would show
    // up in the 20180 checked below.
    server().confirmPayment(host().received("BuyItem").at(0).arguments[2]);  // told twice, paid once
    tap(kBuySixty);
    waitText("120/5000");
    EXPECT_EQ(player().getCredit(), 20180);

    // An order that is left open holds the next one back for ten seconds.
    host().onPurchase = nullptr;
    tap(kBuySixty);
    tap(kBuySixty);
    EXPECT_TRUE(seesText("Not so fast"));
    // The refused order, the two paid ones and the open one make four; the tap answered with "Not
    // so fast" sent nothing.
    EXPECT_EQ(server().count(MsgId::RequestOrderId), 4U);
    wait(11);
    tap(kBuySixty);
    EXPECT_EQ(server().count(MsgId::RequestOrderId), 5U);
}

// The wait gives up after ten seconds and, the order not yet answered, the player orders other goods: that
// waits for the first answer, which comes after 15 seconds, and is then ordered. Each buys its own goods.
TEST_F(RechargeTest, AnOrderAnsweredLateBuysItsOwnGoods) {
    // Without a purchase handler the orders stay unpaid, yet the host still records each BuyItem
    // call, which is what the test reads.
    host().onPurchase = nullptr;
    tap(kMoreDiamonds);
    server().delay(MsgId::RequestOrderId, 15000);
    tap(kBuySixty);
    wait(11);
    const Vec2 buyThirty{kBuySixty.x, heightOf("30.00") - 50};
    tap(buyThirty);
    EXPECT_EQ(server().count(MsgId::RequestOrderId), 1U);
    // 11 + 5 = 16 seconds since the first order, so its answer, due after 15, has come and the
    // next tap can send a new order.
    wait(5);
    tap(buyThirty);
    wait(1);
    const auto bought = host().received("BuyItem");
    ASSERT_EQ(bought.size(), 2U);
    EXPECT_EQ(bought[0].arguments[1], "6.00");
    EXPECT_EQ(bought[1].arguments[1], "30.00");
}

// An order that the server never answers holds back the next until the link lets it go: sent at once, the
// next one's answer would buy the unanswered order's goods.
TEST_F(RechargeTest, AnOrderNeverAnsweredBuysNothingAndTheNextBuysItsOwnGoods) {
    host().onPurchase = nullptr;
    tap(kMoreDiamonds);
    server().swallow(MsgId::RequestOrderId);
    tap(kBuySixty);
    wait(11);
    const Vec2 buyThirty{kBuySixty.x, heightOf("30.00") - 50};
    tap(buyThirty);
    // The tap before this wait comes too early and buys nothing. Only after the quiet step does
    // the same tap place an order.
    wait(AwaitedAnswers::kQuietStepSeconds);
    tap(buyThirty);
    wait(1);
    const auto bought = host().received("BuyItem");
    ASSERT_EQ(bought.size(), 1U);
    EXPECT_EQ(bought[0].arguments[1], "30.00");
    // The swallowed request and the one for the 30.00 goods; the tap in between added none.
    EXPECT_EQ(server().count(MsgId::RequestOrderId), 2U);
}

TEST_F(RechargeTest, HotGoodsComeFirstUnlessPurchasesAreOff) {
    MSG_RESP_CASHSHOP_INFO store;
    // Odd ids are hot, and the diamonds 701 to 704 identify the goods on the screen.
    for (uint8_t id = 1; id <= 4; ++id) {
        store.entries.append(store.count,
                             {.goodsId = id, .hot = static_cast<uint8_t>(id % 2), .diamonds = 700 + id});
    }
    server().push(store);
    wait(1);

    player().setAdSwitchPay(0);
    tap(kMoreDiamonds);
    EXPECT_FALSE(popups().isShown(PopupKind::Recharge));
    EXPECT_TRUE(seesText("switched off"));

    player().setAdSwitchPay(1);
    tap(kMoreDiamonds);
    // The hot goods 703 and 701 lead, the later id first, and the others follow in the order in
    // which they were sent.
    const std::array heights{heightOf("703"), heightOf("701"), heightOf("702"), heightOf("704")};
    EXPECT_TRUE(std::ranges::is_sorted(heights, std::greater{}));
}

TEST_F(RechargeTest, TheGoodsStandInTheirFramesAndTheirBuyButtonsCarryTheirPlaces) {
    tap(kMoreDiamonds);
    const engine::Node* first = findPlaced(popup<GameRecharge>(), "60")->getParent();
    const engine::Node* frame = findPlaced(first, "ActiveAwardItemBG.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_FLOAT_EQ(frame->getScale(), 1.1f);
    // The frame's scale of 1.1 must be its own: set on the parent, it would enlarge the diamond
    // picture beside it as well.
    EXPECT_FLOAT_EQ(frame->getParent()->getScale(), 1);
    expectPlaced(frame->getParent(), {{"new_ui/LotDiamond_1.png", {0, 0}}});
    // The tag is the goods' place in the list counted from 0, not their id or price.
    for (const auto& [points, position] : {std::pair{"60", 0}, {"300", 1}, {"980", 2}}) {
        const auto* buy = findChild<CJXButton>(findPlaced(popup<GameRecharge>(), points)->getParent());
        ASSERT_NE(buy, nullptr) << points;
        EXPECT_EQ(buy->getTag(), position) << points;
    }
}

TEST_F(RechargeTest, TheVipPopUpBrowsesEveryLevelRoundTheEnds) {
    tap(kMoreDiamonds);
    tapText("Benefits");
    // Twelve steps show levels 5 to 10, then 0 to 5, so the jump from the last level to the first
    // is crossed and the starting level is seen again. Level n grants n + 1 stamina purchases,
    // which identifies the page.
    for (int step = 0; step <= 11; ++step) {
        const int level = (5 + step) % 11;
        EXPECT_TRUE(seesExactly(privilegeLine(std::to_string(level + 1) + " a day: stamina purchases")))
            << level;
        EXPECT_EQ(seesText("first VIP gift"), level == 0);
        EXPECT_EQ(seesText("Skip Pass"), level != 0);
        EXPECT_EQ(seesText("stamina at most"), level != 0);
        if (level == 0) {
            // The caption stands in place of the gifts, centred in its box.
            const engine::Node* caption =
                findPlaced(popups().find(PopupKind::Vip), "Recharge to earn your first VIP gift!");
            ASSERT_NE(caption, nullptr);
            EXPECT_EQ(caption->getPosition(), (engine::Vec2{320, 220}));
            EXPECT_EQ(dynamic_cast<const CJXLabelFont*>(caption)->getStyle(), FontStyle::Text26);
            EXPECT_FLOAT_EQ(boxLeft(caption), -boxRight(caption));
            EXPECT_FLOAT_EQ(dynamic_cast<const CJXLabelFont*>(caption)->getDrawnFontSize(), 26);
        }
        tap({540, 680});
    }
    // The last pass of the loop left level 6 open. Seven steps back go down to 0 and once more
    // round the end to 10, whose line says 11.
    for (int step = 0; step < 7; ++step) tap({100, 680});
    EXPECT_TRUE(seesExactly(privilegeLine("11 a day: stamina purchases")));

    // Enough to reach the top VIP level, after which the recharge pop-up has no next level to
    // name.
    server().push(MSG_RESP_PAY{{}, {}, 100000});
    wait(1);
    tapText("Recharge");
    EXPECT_TRUE(popups().isShown(PopupKind::Recharge));
    EXPECT_FALSE(seesText("more diamonds to reach"));
}

TEST_F(RechargeTest, TheVipLevelArrowsCarryTheirTags) {
    tap(kMoreDiamonds);
    tapText("Benefits");
    const engine::Node* previous = findPlaced(popups().find(PopupKind::Vip), "Left_Btn.png");
    ASSERT_NE(previous, nullptr);
    EXPECT_EQ(previous->getTag(), 100);
    // Both arrows use the same picture, the right one turned by 180 degrees, so the second is
    // found by its tag.
    const auto* next = previous->getParent()->getChildByTag<engine::Node>(101);
    ASSERT_NE(next, nullptr);
    EXPECT_FLOAT_EQ(next->getPositionX(), 540);
    EXPECT_FLOAT_EQ(next->getRotation(), 180);

    // A privilege line fills a box of 625 centred at 372 of its cell, from the left.
    auto* line = const_cast<CJXLabelFont*>(dynamic_cast<const CJXLabelFont*>(
        findPlaced(popups().find(PopupKind::Vip), privilegeLine("12 a day: money tree shakes"))));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getPosition(), (engine::Vec2{372, 30}));
    EXPECT_FLOAT_EQ(boxLeft(line), -312.5f);

    // Only the number's glyphs, after the opening space, turn gold.
    for (int glyph = 0; glyph < 4; ++glyph) {
        EXPECT_EQ(line->getChildOfBMFont(glyph)->getColor() == engine::colors::kGold,
                  glyph == 1 || glyph == 2)
            << glyph;
    }
}

TEST_F(RechargeTest, TheMoneyTreeCountsDownOnlyWhileHeartsFade) {
    tap(kMoreGold);
    waitText("Shake");
    EXPECT_FALSE(seesText("00:00:00"));
    EXPECT_FALSE(seesPicture("new_ui/WealthTitle_2.png"));
    tapText("Shake");
    EXPECT_TRUE(seesText("00:10:00"));
    EXPECT_TRUE(seesPicture("new_ui/WealthTitle_2.png"));
}

TEST_F(RechargeTest, TheMoneyTreePaysWithinItsLimit) {
    // 3726 seconds are 62 minutes and 6 seconds. Minutes are not carried into hours, so one second
    // later the screen reads 00:62:05.
    server().alter<MSG_RESP_OBTAIN_MONEY_INFO>(
        [](MSG_RESP_OBTAIN_MONEY_INFO& answer) { answer.heartSeconds = 3726; });
    tap(kMoreGold);
    waitText("00:62:05");
    tapText("Leave");
    tap(kMoreGold);
    // Opening the pop-up a second time reuses the answer that it already has.
    EXPECT_EQ(server().count(MsgId::RequestObtainMoneyInfo), 1U);

    for (int use = 0; use < 3; ++use) tapText("Shake");
    // Each shake raises the multiplier by 0.1: 12800 * 1.0, * 1.1 and * 1.2. The label below then
    // offers the fourth at 1.3.
    EXPECT_EQ(player().getGold(), 800000 + 12800 + 14080 + 15360);
    EXPECT_EQ(player().getCredit(), 20000 - 10 - 10 - 20);
    EXPECT_TRUE(seesText("12800    1.3"));
    const engine::Node* tree = popups().find(PopupKind::MoneyTree);
    const engine::Node* gold = findPlaced(tree, "12800    1.3");
    ASSERT_NE(gold, nullptr);
    EXPECT_FLOAT_EQ(gold->getPositionX() + boxRight(gold), 505) << "the multiplier ends past the X";
    wait(1);
    // Matches any time from 60 to 69 minutes. A count-down restarted by the shakes at 00:10:00,
    // the value a first shake gives in the test above, would not match.
    EXPECT_TRUE(seesText("00:6"));  // the running count-down stays

    give(PlayerAttribute::Diamonds, 19);
    tapText("Shake");
    expectMessage("Not enough diamonds", TipType::GoRecharge);
    EXPECT_FALSE(popups().isShown(PopupKind::MoneyTree));

    give(PlayerAttribute::Diamonds, 5000);
    tap(kMoreGold);
    for (int use = 3; use <= 12; ++use) tapText("Shake");
    expectMessage("No shakes are left", TipType::GoRecharge);
    // Three shakes and nine of the ten in the loop reached the server. The tenth, and the one
    // tried with 19 diamonds, were turned down by the client.
    EXPECT_EQ(server().count(MsgId::RequestObtainMoney), 12U);
}

// At the top VIP level no recharge raises the limit: the tree says so in a green line of its own, not the
// tower's title, and still asks the server.
TEST_F(RechargeTest, TheMoneyTreeAtTheTopLevelTellsAndStillAsks) {
    server().push(MSG_RESP_PAY{{}, {}, 100000});
    wait(1);
    // Must be set before the pop-up opens, since the use count comes with the answer to that
    // opening.
    server().alter<MSG_RESP_OBTAIN_MONEY_INFO>(
        [](MSG_RESP_OBTAIN_MONEY_INFO& answer) { answer.usesToday = 22; });
    tap(kMoreGold);
    waitText("Shake");
    tapText("Shake");
    waitText("No shakes are left today.");
    EXPECT_FALSE(popups().isShown(PopupKind::MessageBox));
    EXPECT_EQ(server().count(MsgId::RequestObtainMoney), 1U);
}

TEST_F(RechargeTest, AMoveTokenNeedsFourDashesAndAMonthCardShowsItsDiamonds) {
    // Three dashes make the token invalid, and the host is not called: the single CallMoveService
    // found below belongs to the second token, which is passed on whole.
    server().push(MSG_RESP_CSA_TOKEN{{{}, 1}, "a-b-c-d"});
    wait(1);
    expectMessage("failed", TipType::Notice);
    server().push(MSG_RESP_CSA_TOKEN{{{}, 1}, "a-b-c-d-e"});
    wait(1);
    ASSERT_EQ(host().received("CallMoveService").size(), 1U);
    EXPECT_EQ(host().received("CallMoveService")[0].arguments[0], "a-b-c-d-e");
    EXPECT_TRUE(seesText("The publisher's app opens"));

    server().push(MSG_RESP_MONTHCARD_RECV{{}, 123, 1718000000});
    waitText("Month card reward");
    EXPECT_TRUE(seesText("123"));
    EXPECT_EQ(player().activities().monthCard.lastClaimTime, 1718000000);
}

}  // namespace
