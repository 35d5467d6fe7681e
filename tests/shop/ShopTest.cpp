/*
 * Drives the shop's tabs for hero draws, items and the mystery shop through taps, and compares the
 * screen, the client's player and the local server's game. Request counts tell a refusal made by
 * the client, which adds no request, from one made by the server. The tests of late and lost
 * answers depend on their order: the server is first told to hold the answer back, then the clock
 * passes the ten-second wait, and only then is the next request tried. A parameterized test runs
 * one such check over two lists, of which the money tree's lies outside the shop.
 */
#include "engine/text/BitmapLabel.h"
#include "heroes/summon/CEggTwisted.h"
#include "heroes/summon/SummonCell.h"
#include "home/CMainMenu.h"
#include "localserver/families/ShopFamily.h"
#include "net/AwaitedAnswers.h"
#include "net/protocol/ShopRecords.h"
#include "shop/store/CShopMain.h"
#include "tests/shop/SpendingTest.h"
#include "tests/support/Placement.h"

namespace {

// Adds to the spending fixture the ways into the shop and the checks shared by its tests. Members
// called from outside the class, such as by the parameter lambdas further down, have to be public.
class ShopTest : public SpendingTest {
protected:
    // Goes in through the main menu. An empty tab name keeps the tab on which the shop opens; the
    // closing second gives requests made by the opening time to be answered.
    void openShop(std::string_view tab = {}) {
        tapPicture("MainBtn_4.png");
        waitMenu(MenuState::Shop);
        if (!tab.empty()) tapText(tab);
        wait(1);
    }

    // Rows are 118 points apart, counted from 0 at the top: row 0 is tapped at 620, row 1 at 502
    // and row 2 at 384.
    void tapMysteryButton(int row) { tap({540, 620 - 118 * static_cast<float>(row)}); }

public:
    void openMystery() {
        // The main menu's button can be tapped only from outside the shop, so a second call made
        // within it goes straight to the tab.
        if (!existingScreen<CShopMain>() || !currentScreen<CShopMain>()) openShop();
        tapText("Mystery");
        wait(1);
    }

    /// The server's purchases of those offers and its diamonds are the client's.
    void expectTheServersPurchases(std::initializer_list<uint16_t> offers) {
        // The server's game is read inside the callback, and the client's player is compared with
        // it there, offer by offer.
        server().withGame([&](localserver::Game& game) {
            for (const uint16_t offer : offers) {
                EXPECT_EQ(game.state<localserver::ShopPurchases>().today[offer], player().getBuyTimes(offer))
                    << offer;
            }
            // EXPECT_EQ takes its operands by reference, which cannot bind to a field of a packed
            // record, so the value is copied first.
            const int32_t credit = game.player.base.credit;  // out of its packed record
            EXPECT_EQ(credit, player().getCredit());
        });
    }

    // Counts the node itself and its whole subtree. The node must not be null, because its
    // children are read without a check; a pop-up that is not open may therefore not be passed in
    // unchecked.
    static int countCells(const engine::Node* node) {
        int cells = dynamic_cast<const SummonCell*>(node) ? 1 : 0;
        for (const auto& child : node->getChildren()) cells += countCells(&*child);
        return cells;
    }
};

TEST_F(ShopTest, TheTabsAndTheTenEggsStandWhereTheLayoutSays) {
    openShop();
    const auto* shop = existingScreen<CShopMain>();
    ASSERT_NE(shop, nullptr);
    // Until the first switch only the chosen tab's caption is set to 24; the others keep their style's 28.
    expectPlaced(shop, {{"Summon", {0, 0}, 1, FontStyle::Text28, 24},
                        {"Items", {0, 0}, 1, FontStyle::Text28},
                        {"egg_DiamondTen.png", {320, 425}},
                        {"2680", {164, -36}, 1, FontStyle::Number25}});
    EXPECT_EQ(findPlaced(shop, "2680")->getTag(), 1);
    // Each egg's button carries its kind as its tag.
    for (const auto& [egg, tag] :
         {std::pair{"egg_Friend.png", 1}, {"egg_Diamond.png", 2}, {"egg_DiamondTen.png", 3}}) {
        const engine::Node* button = findPlaced(shop, egg);
        ASSERT_NE(button, nullptr) << egg;
        EXPECT_EQ(button->getTag(), tag) << egg;
    }
    // The friendship points fill a box of 300 from 10 points right of the egg's middle.
    const engine::Node* points = findPlaced(shop, std::to_string(player().getFriendShip()));
    ASSERT_NE(points, nullptr);
    // A label's position is its anchor, not its left edge, so the box's left offset is added to
    // get the edge at x = 10.
    EXPECT_EQ(points->getPosition() + (Vec2{boxLeft(points), 0}), (Vec2{10, -97}));
    EXPECT_FLOAT_EQ(findChild<engine::Label>(points)->getBox().width, 300);

    // The count of draws until the guaranteed one is drawn at its style's size, and the tab's badge at its
    // picture's.
    const engine::Node* banner = findPlaced(shop, "remainEgg.png");
    ASSERT_NE(banner, nullptr);
    expectPlaced(banner, {{"9", {232, 46}, 1, FontStyle::Number22}});
    const auto* digits = findChild<engine::BitmapLabel>(findPlaced(banner, "9"));
    ASSERT_NE(digits, nullptr);
    // The digits come from a bitmap font of size 32, so a style of 22 shows as a scale of 22 / 32
    // = 0.6875.
    EXPECT_FLOAT_EQ(digits->getScaleX(), 22.0f / 32);
    const engine::Node* badge = findPlaced(shop, "NumTipBg.png");
    ASSERT_NE(badge, nullptr);
    // Position and scale belong to the badge's parent, the node that holds the picture.
    EXPECT_EQ(badge->getParent()->getPosition(), (Vec2{55, 25}));
    EXPECT_FLOAT_EQ(badge->getParent()->getScaleX(), 1);
}

// Switching must also undo the old choice: Summon, chosen when the shop opens, has to drop from
// the raised place to y 0 and z 0 and turn white, just like Mystery, which was never chosen.
TEST_F(ShopTest, TheChosenTabStandsHigherWithAnOrangeCaptionAtTwentySix) {
    openShop();
    tapText("Items");
    wait(0.5f);
    const auto* shop = existingScreen<CShopMain>();
    struct Tab {
        std::string_view caption;
        float y;
        // The chosen tab's higher order draws it over its neighbours.
        int z;
        engine::Rgb color;
        float size;
    };
    for (const auto& [caption, y, z, color, size] :
         {Tab{"Items", 8, 1, engine::colors::kOrange, 26}, Tab{"Summon", 0, 0, engine::colors::kWhite, 24},
          Tab{"Mystery", 0, 0, engine::colors::kWhite, 24}}) {
        // Names the tab in the message of a failed check, as the loop runs the same checks for
        // each.
        SCOPED_TRACE(caption);
        const auto* label = dynamic_cast<const CJXLabelFont*>(findPlaced(shop, caption));
        ASSERT_NE(label, nullptr);
        EXPECT_FLOAT_EQ(label->getFontSize(), size);
        EXPECT_EQ(label->getColor(), color);
        EXPECT_FLOAT_EQ(label->getParent()->getPositionY(), y);
        EXPECT_EQ(label->getParent()->getZOrder(), z);
    }
}

// A tab asked for while it is chosen restyles the others too: they leave their first grey look.
TEST_F(ShopTest, AskingForTheChosenTabTurnsTheOthersWhite) {
    openShop();
    auto* shop = existingScreen<CShopMain>();
    ASSERT_NE(shop, nullptr);
    // Summon is already the chosen tab here. The call still has to change sizes: Summon goes from
    // 24 to 26 and the others from 28 to 24.
    shop->ChangeShopTitleState(ShopTab::Eggs);
    for (const auto& [caption, color, size] : {std::tuple{"Summon", engine::colors::kOrange, 26.0f},
                                               {"Items", engine::colors::kWhite, 24.0f},
                                               {"Mystery", engine::colors::kWhite, 24.0f}}) {
        SCOPED_TRACE(caption);
        const auto* label = dynamic_cast<const CJXLabelFont*>(findPlaced(shop, caption));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getColor(), color);
        EXPECT_FLOAT_EQ(label->getFontSize(), size);
    }
}

TEST_F(ShopTest, TheFreeDrawStartsTheCountDownAndTheNextOneCosts) {
    // With no diamonds left, the first draw can succeed only as the free one.
    give(PlayerAttribute::Diamonds, 0);
    openShop();
    EXPECT_TRUE(seesExactly("9"));
    const size_t heroes = player().getHeroInfoNums();

    tapPicture("egg_Diamond.png");
    EXPECT_EQ(server().last<MSG_REQUEST_RANDOM>()->currency, DrawCurrency::Free);
    EXPECT_EQ(player().getHeroInfoNums(), heroes + 1);
    waitText("Again");
    EXPECT_EQ(countCells(popup<CEggTwisted>()), 1);
    tapText("Close");
    // The free draw comes back after a day, and this draw also lowers the count until the
    // guaranteed one from 9 to 8.
    EXPECT_TRUE(seesText("23:59:"));
    EXPECT_TRUE(seesExactly("8"));

    tapPicture("egg_Diamond.png");
    expectMessage("Not enough diamonds", TipType::GoRecharge);
    // One point short of the 100 that a friendship draw costs.
    give(PlayerAttribute::FriendshipPoints, 99);
    tapPicture("egg_Friend.png");
    expectMessage("enough friend points", TipType::Notice);
    // Only the free draw was sent. The client turned down the two that the player could not pay
    // for.
    EXPECT_EQ(server().count(MsgId::RequestRandom), 1U);

    give(PlayerAttribute::Diamonds, 300);
    // With one draw left until the guaranteed one, a different picture takes the place of the
    // banner with the count.
    server().alter<MSG_RESP_RANDOM>([](MSG_RESP_RANDOM& answer) { answer.drawsUntilGuaranteed = 1; });
    tapPicture("egg_Diamond.png");
    // 300 - 280, the price of a single diamond draw.
    EXPECT_EQ(player().getCredit(), 20);
    EXPECT_TRUE(seesPicture("shallbeEgg.png"));
    EXPECT_FALSE(seesPicture("remainEgg.png"));
}

TEST_F(ShopTest, ATenDrawPresentsEachResultOnceAndNeedsTenSlots) {
    openShop();
    // The first pass lets the results appear by themselves; the second taps while fewer than ten
    // are out, which must bring up the rest at once.
    for (const bool skip : {false, true}) {
        tapPicture("egg_DiamondTen.png");
        if (skip) {
            wait(2.2f);
            EXPECT_LT(countCells(popup<CEggTwisted>()), 10);
            tap({320, 480});
            EXPECT_EQ(countCells(popup<CEggTwisted>()), 10);
        }
        waitText("Again");
        // Results still under way after the skip would add cells in these two seconds and raise
        // the count above ten.
        wait(2);
        EXPECT_EQ(countCells(popup<CEggTwisted>()), 10);
        tapText("Close");
    }
    // Both sides must hold the same number of heroes, or the free slots counted below would differ
    // between client and server.
    server().withGame(
        [](localserver::Game& game) { EXPECT_EQ(game.player.heroes.size(), player().getHeroInfoNums()); });
    EXPECT_EQ(player().getCredit(), 20000 - 2 * 2680);

    // Fills the server's hero list until nine slots are free, one too few for a ten-draw, then
    // gives the client a second to hear of it. If nine or fewer are free already, it adds nothing.
    const auto leaveNineSlots = [&] {
        server().withGame([](localserver::Game& game) {
            while (localserver::freeHeroSlots(game) > 9) localserver::addHero(game, 1);
        });
        wait(1);
    };
    leaveNineSlots();
    tapPicture("egg_DiamondTen.png");
    expectMessage("full. Spend", TipType::BuyHeroSlots);

    // With 150 slots bought no more are offered, so the message is a plain notice. The number is
    // set on the server and on the client, and the heroes are then topped up to fill the added
    // slots.
    server().withGame([](localserver::Game& game) { game.player.base.boughtHeroGrids = 150; });
    player().setHeroCashGrid(150);
    leaveNineSlots();
    wait(5);
    tapPicture("egg_DiamondTen.png");
    expectMessage("slots are full", TipType::Notice);
    // The two draws of the loop; neither attempt with nine free slots was sent.
    EXPECT_EQ(server().count(MsgId::RequestRandom), 2U);
}

TEST_F(ShopTest, ABeginnerFindsOnlyTheItemShop) {
    // Level 4 lies below both limits, 5 for Summon and 13 for Mystery, so the shop opens on the
    // items instead.
    give(PlayerAttribute::Level, 4);
    openShop();
    EXPECT_TRUE(seesText("Left today"));
    tapText("Summon");
    waitText("Opens at level 5");
    tapText("Mystery");
    waitText("Opens at level 13");
    EXPECT_FALSE(seesPicture("egg_Friend.png"));
    // A closed tab must not ask for its list either.
    EXPECT_EQ(server().count(MsgId::RequestMysteryShopInfo), 0U);
}

TEST_F(ShopTest, StaminaGrowsDearerUntilTheDaysPurchasesAreUsed) {
    constexpr engine::Vec2 kBuyStamina{535, 690};
    tap({303, 928});  // the stamina's plus in the top bar
    waitMenu(MenuState::Shop);
    wait(1);

    // The server's refusal uses up none of the day's purchases: the loop below still starts at
    // six.
    server().refuse(MsgId::RequestShopBuy);
    tap(kBuyStamina);
    expectMessage("That did not work", TipType::Notice);

    int left = 6;
    // The price rises by 50 after each second purchase. After the sixth the row shows 200, the
    // price of a seventh that can no longer be bought.
    for (const int price : {50, 50, 100, 100, 150, 150}) {
        EXPECT_TRUE(seesText("Left today: " + std::to_string(left--)));
        const int32_t diamonds = player().getCredit();
        tap(kBuyStamina);
        tapText("OK");
        EXPECT_EQ(player().getCredit(), diamonds - price);
    }
    EXPECT_TRUE(seesExactly("200"));

    // From here each change adds a reason to refuse and the earlier ones remain, so the messages
    // show which check comes first: diamonds, then the stamina limit, then the day's purchases.
    tap(kBuyStamina);
    expectMessage("cannot buy any more", TipType::Notice);
    give(PlayerAttribute::Stamina, 500);
    tap(kBuyStamina);
    expectMessage("limit of 500", TipType::ShopCurrencyShort);
    give(PlayerAttribute::Diamonds, 49);
    tap(kBuyStamina);
    expectMessage("Not enough diamonds", TipType::GoRecharge);
    // The refused request and the six purchases. The last three taps were stopped by the client.
    EXPECT_EQ(server().count(MsgId::RequestShopBuy), 7U);
}

// The wait gives up after ten seconds and the player asks for another offer: that waits for the first
// purchase's answer, which comes after 15, and is then bought. Each purchase counts for its own offer.
TEST_F(ShopTest, APurchaseAnsweredLateCountsForItsOwnOffer) {
    constexpr uint16_t kStamina = 1;
    constexpr uint16_t kSweepTickets = 2;
    openShop("Items");
    server().delay(MsgId::RequestShopBuy, 15000);
    tap({535, 690});
    wait(11);
    tap({535, 573});
    // The second offer was tapped after 11 seconds, with the first answer still due, so nothing
    // new was sent.
    EXPECT_EQ(server().count(MsgId::RequestShopBuy), 1U);
    wait(5);
    // The late answer may leave a pop-up over the rows, which has to go before the second offer
    // can be tapped.
    closePopups();
    tap({535, 573});
    closePopups();
    EXPECT_EQ(server().count(MsgId::RequestShopBuy), 2U);
    EXPECT_EQ(player().getBuyTimes(kStamina), 1);
    EXPECT_EQ(player().getBuyTimes(kSweepTickets), 1);
    EXPECT_TRUE(seesText("Left today: 5"));  // of six stamina purchases
    EXPECT_TRUE(seesText("Left today: 9"));  // of ten sweep tickets
    expectTheServersPurchases({kStamina, kSweepTickets});
}

// A purchase that the server never answers holds back the next one until the link lets it go: sent at
// once, the next one's answer would settle the unanswered purchase and count for its offer.
TEST_F(ShopTest, APurchaseNeverAnsweredCountsNothingAndTheNextCountsForItsOwnOffer) {
    constexpr uint16_t kStamina = 1;
    constexpr uint16_t kSweepTickets = 2;
    openShop("Items");
    server().swallow(MsgId::RequestShopBuy);
    tap({535, 690});
    wait(11);
    tap({535, 573});
    closePopups();
    // The first tap on the second offer comes too early. The same tap counts once this step has
    // passed.
    wait(AwaitedAnswers::kQuietStepSeconds);
    tap({535, 573});
    closePopups();
    EXPECT_EQ(player().getBuyTimes(kStamina), 0);
    EXPECT_EQ(player().getBuyTimes(kSweepTickets), 1);
    EXPECT_TRUE(seesText("Left today: 6"));
    EXPECT_TRUE(seesText("Left today: 9"));
    // The swallowed purchase was not carried out on the server either: its count is 0 there too,
    // and the diamonds agree.
    expectTheServersPurchases({kStamina, kSweepTickets});
}

// The same for draws: the second waits for the first, whose results offer the draw that they come from once
// more.
TEST_F(ShopTest, ADrawAnsweredLateOffersItsOwnEggAgain) {
    openShop();
    server().delay(MsgId::RequestRandom, 15000);
    tapPicture("egg_Friend.png");
    wait(11);
    tapPicture("egg_Diamond.png");
    EXPECT_EQ(server().count(MsgId::RequestRandom), 1U);
    // Waits out the rest of the 15 seconds. The results that appear belong to the friendship draw,
    // as the icon and the price of 100 show, though the diamond egg was tapped last.
    waitText("Again");
    EXPECT_TRUE(seesPicture("FriendShipIcon.png"));
    EXPECT_TRUE(seesExactly("100"));
    tapText("Close");

    tapPicture("egg_Diamond.png");
    waitText("Again");
    EXPECT_TRUE(seesPicture("Icon_Diamonds.png"));
    // The results offer a further draw at the full 280, even though the one just made was free.
    EXPECT_TRUE(seesExactly("280"));
    tapText("Close");
    EXPECT_EQ(server().count(MsgId::RequestRandom), 2U);
    EXPECT_TRUE(seesText("23:59:")) << "the second draw was the free one";
}

// A draw that the server never answers holds back the next until the link lets it go: sent at once, the
// next one's results would offer the unanswered draw's egg again.
TEST_F(ShopTest, ADrawNeverAnsweredOffersTheNextOnesOwnEggAgain) {
    openShop();
    server().swallow(MsgId::RequestRandom);
    tapPicture("egg_Friend.png");
    wait(11);
    tapPicture("egg_Diamond.png");
    // The diamond egg tapped before this step sent nothing: the two requests counted at the end
    // are the swallowed one and the one that follows.
    wait(AwaitedAnswers::kQuietStepSeconds);
    tapPicture("egg_Diamond.png");
    waitText("Again");
    EXPECT_TRUE(seesPicture("Icon_Diamonds.png"));
    EXPECT_FALSE(seesPicture("FriendShipIcon.png"));
    EXPECT_TRUE(seesExactly("280"));
    EXPECT_EQ(server().count(MsgId::RequestRandom), 2U);
}

TEST_F(ShopTest, TheMysteryShopAsksOnceSellsOutAndRefreshes) {
    openShop("Mystery");
    // Leaving the tab and coming back must use the list already received, so the count stays at
    // one.
    tapText("Items");
    tapText("Mystery");
    wait(1);
    EXPECT_EQ(server().count(MsgId::RequestMysteryShopInfo), 1U);

    tapMysteryButton(0);
    // The first OK answers the question, the second closes the reward.
    tapText("OK");
    tapText("OK");
    EXPECT_TRUE(seesPicture("AlreadyExtrange.png"));
    EXPECT_TRUE(seesExactly(std::to_string(player().getGodJade())));
    // A row that is sold out no longer asks anything.
    tapMysteryButton(0);
    EXPECT_FALSE(popups().isShown(PopupKind::MessageBox));

    // An item fragment is presented as an item, after a question that names its own currency.
    tapMysteryButton(1);
    EXPECT_TRUE(seesText("Diamonds?"));
    tapText("OK");
    EXPECT_TRUE(popups().isShown(PopupKind::RewardList));
    // Looks through what is drawn on the screen for names ending in "Chip", the marks of a
    // fragment; two are expected.
    const auto shards = std::ranges::count_if(desktop::lookAtScreen(),
                                              [](const auto& sight) { return sight.name.ends_with("Chip"); });
    EXPECT_EQ(shards, 2);
    tapText("OK");

    tapMysteryButton(2);
    tapText("OK");
    tapText("OK");
    // Unlike the first row, this one can be bought again, so a lack of gold can be tried on it.
    EXPECT_TRUE(seesText("Plenty"));
    give(PlayerAttribute::Gold, 0);
    tapMysteryButton(2);
    expectMessage("Not enough gold", TipType::GoMoneyTree);
    EXPECT_EQ(server().count(MsgId::RequestMysteryShopBuy), 3U);

    constexpr engine::Vec2 kRefresh{550, 140};
    // Seven refreshes cost 10, 20 and so on up to 70, each showing the next price at once. The
    // eighth is refused with an offer to recharge.
    for (int price = 10; price <= 70; price += 10) {
        const int32_t diamonds = player().getCredit();
        tap(kRefresh);
        EXPECT_EQ(player().getCredit(), diamonds - price);
        EXPECT_TRUE(seesExactly(std::to_string(price + 10)));
    }
    // A refresh also puts the sold-out row back on sale, which the last check needs to reach the
    // god jade message.
    EXPECT_FALSE(seesPicture("AlreadyExtrange.png"));
    tap(kRefresh);
    expectMessage("refreshes", TipType::MysteryRefreshRecharge);

    give(PlayerAttribute::GodJade, 0);
    tapMysteryButton(0);
    expectMessage("Not enough god jade", TipType::GoRefining);
}

// A list whose request gets no answer, the link staying up, is asked for again when its tab or pop-up is
// opened again: it counts as this login's only once it has come.
class UnansweredListTest;

// One case of the test below. The actions are plain function pointers, so they receive the running
// test as an argument; its class is declared ahead because it in turn takes this struct as its
// parameter.
struct UnansweredList {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    MsgId request;
    void (*open)(UnansweredListTest&);
    void (*leave)(UnansweredListTest&);
    const char* shown;  ///< a text that the list shows
};

// The using declarations make the driver's methods public here, since the lambdas that call them
// are not members.
class UnansweredListTest : public ShopTest, public testing::WithParamInterface<UnansweredList> {
public:
    using Driver::tap;
    using Driver::tapText;
    using Driver::wait;
};

TEST_P(UnansweredListTest, IsAskedForAgainOnTheNextOpening) {
    const UnansweredList& list = GetParam();
    server().swallow(list.request);
    list.open(*this);
    // Outlasts the ten-second wait, so the request has been given up when the list is left.
    wait(11);
    EXPECT_FALSE(seesText(list.shown));
    list.leave(*this);
    list.open(*this);
    // The swallowed request and one more. A list marked as loaded when it was asked for would
    // leave the count at one.
    EXPECT_EQ(server().count(list.request), 2U);
    EXPECT_TRUE(seesText(list.shown));
}

// The empty first argument leaves the test names without a prefix; the lambda at the end adds the
// case's name in place of its index.
INSTANTIATE_TEST_SUITE_P(
    , UnansweredListTest,
    testing::Values(UnansweredList{.name = "MysteryShop",
                                   .request = MsgId::RequestMysteryShopInfo,
                                   .open = [](UnansweredListTest& test) { test.openMystery(); },
                                   .leave = [](UnansweredListTest& test) { test.tapText("Items"); },
                                   .shown = "In stock"},
                    UnansweredList{.name = "MoneyTree",
                                   .request = MsgId::RequestObtainMoneyInfo,
                                   .open =
                                       [](UnansweredListTest& test) {
                                           test.tap({460, 928});  // the gold's plus
                                           test.wait(1);
                                       },
                                   .leave = [](UnansweredListTest&) { popups().hide(PopupKind::MoneyTree); },
                                   .shown = "Shakes left today"}),
    [](const auto& info) { return info.param.name; });

TEST_F(ShopTest, TheMysteryShopIsReturnedToFromAHeroAndFromRefining) {
    openShop("Mystery");
    // The first point opens a hero from the list, the second the refining screen. Going back has
    // to lead to the Mystery tab and not to the one on which the shop opens.
    for (const auto& [place, screen] : {std::pair{engine::Vec2{77, 620}, MenuState::HeroDetail},
                                        std::pair{engine::Vec2{535, 714}, MenuState::Refining}}) {
        tap(place);
        waitMenu(screen);
        back();
        waitMenu(MenuState::Shop);
        wait(1);
        EXPECT_TRUE(seesText("In stock"));
    }
}

TEST_F(ShopTest, TheItemAndMysteryRowsCarryTheirTagsAndStandInFramesOfTheirSize) {
    openShop("Items");
    const auto* shop = existingScreen<CShopMain>();
    // The stamina row: its goods at 1.2 in a frame of its own size, its buy button tagged with the shop id.
    const engine::Node* stamina = findPlaced(shop, "Icons_Stamina.png");
    ASSERT_NE(stamina, nullptr);
    expectPlaced(stamina->getParent(),
                 {{"ActiveAwardItemBG.png", {66, 58}}, {"Icons_Stamina.png", {66, 58}, 1.2f}});
    const auto* buy = findChild<CJXButton>(stamina->getParent());
    // The tag is the offer's shop id, 1 for stamina; the price inside the button happens to carry
    // the same number.
    EXPECT_EQ(buy->getTag(), 1);
    EXPECT_NE(buy->getChildByTag(1), nullptr) << "the price";
    // Its name begins at 144 in a box of 300, the god jade's in the mystery header is centred in one of 130.
    const engine::Node* name = findPlaced(stamina->getParent(), "Stamina");
    ASSERT_NE(name, nullptr);
    EXPECT_FLOAT_EQ(name->getPositionX() + boxLeft(name), 144);
    EXPECT_FLOAT_EQ(findChild<engine::Label>(name)->getBox().width, 300);

    tapText("Mystery");
    wait(1);
    const engine::Node* first = findPlaced(shop, "MysteryShopViewBg.png")->getParent();
    EXPECT_NE(first->getChildByTag(100), nullptr) << "the background";
    EXPECT_NE(first->getChildByTag(1000), nullptr) << "the exchanges left";
    // A row's exchange button is tagged with the row's place, so the first one has 0.
    const engine::Node* exchange = first->getChildByTag(0);
    ASSERT_NE(exchange, nullptr);
    const engine::Node* icon = exchange->getChildByTag(1);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(showsPicture(icon, "ExtrangeIcon.png"));
    // The refresh button and the cost inside it share the tag 101. Each is looked up from its own
    // parent, so the two do not clash.
    const engine::Node* refresh = findPlaced(shop, "refreshtimeIcon.png")->getParent()->getChildByTag(101);
    ASSERT_NE(refresh, nullptr);
    EXPECT_NE(refresh->getChildByTag(101), nullptr) << "the refresh's cost";
    const engine::Node* godJade = findPlaced(shop, std::to_string(player().getGodJade()));
    ASSERT_NE(godJade, nullptr);
    EXPECT_FLOAT_EQ(findChild<engine::Label>(godJade)->getBox().width, 130);
}

}  // namespace
