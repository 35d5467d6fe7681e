// The activities: their claims, what a recharge opens, and the peach game.

#include <gmock/gmock.h>

#include "data/managers/MarketActManager.h"
#include "data/player/CPlayer.h"
#include "data/tables/CommonTexts.h"
#include "data/tables/Text.h"
#include "framework/util/TimeUtil.h"
#include "home/CMainMenu.h"
#include "net/AwaitedAnswers.h"
#include "net/protocol/ActivityClaims.h"
#include "net/protocol/PaymentRecords.h"
#include "shop/activities/ActivitiesSel.h"
#include "shop/activities/ActivityStatus.h"
#include "shop/activities/CActivitiesMain.h"
#include "shop/activities/CMonthCard.h"
#include "shop/activities/CVipReward.h"
#include "shop/activities/ChargeGift.h"
#include "shop/activities/OpenServerReward.h"
#include "shop/activities/PeachCutter.h"
#include "tests/localserver/BareClient.h"
#include "tests/support/GameTest.h"
#include "tests/support/Placement.h"
#include "ui/icons/ItemIconFrame.h"
#include "ui/kit/RewardSlot.h"
#include "ui/pictures/ItemPictures.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class ActivitiesTest : public HomeTest {
protected:
    // The menu goes to the activities before the page is chosen. The wait for the menu's state and
    // the half second after it let the page settle, so that callers can tap at fixed points
    // straight away.
    void open(ActivityPage page) {
        mainMenu()->setLayerState(MenuState::Activities);
        mainMenu()->getActivitiesMain()->setContentShow(page);
        waitMenu(MenuState::Activities);
        wait(0.5f);
    }
    // Gold and diamonds in one sum, so that a claim paying either of them shows as a rise. Gold is
    // widened first, which makes the addition 64 bits wide.
    static int64_t wealth() { return int64_t{player().getGold()} + player().getCredit(); }
    /// Two recharge tiers: 30 with these rewards, and 77 with gold.
    void openTiers(std::initializer_list<T_Reward> firstTier, int32_t cash) {
        // The tiers reach the client as a server message, and the page is opened only after the
        // message and the cash are in place, so it shows both from the start. The cash is what
        // counts towards a tier: 50 meets the first and leaves 77 - 50 = 27 to go for the second.
        MSG_RESP_ACTIVITIES_INFO info;
        info.chargeGift.tierCount = 2;
        info.chargeGift.thresholds[0] = 30;
        for (size_t index = 0; index < firstTier.size(); ++index) {
            info.chargeGift.rewards.set(index, firstTier.begin()[index]);
        }
        info.chargeGift.thresholds[1] = 77;
        // The rewards of all tiers lie in one row, kRewardsPerTier places to a tier, so this index
        // is the first place of the second tier.
        info.chargeGift.rewards.set(ChargeGiftActivity::kRewardsPerTier, {RewardType::Gold, 500});
        server().push(info);
        wait(1);
        player().setCash(cash);
        open(ActivityPage::RechargeGift);
    }
    /// The light that a row draws over its slots.
    static const Node* glowIn(const Node* row) {
        // A light is known by the start of its picture's name. Only direct children are searched,
        // so the caller must pass the row itself and not a slot; a row without a light gives null.
        const auto glow = std::ranges::find_if(row->getChildren(), [](const Node* child) {
            return child->getPictureName().starts_with("FrameAnimat_");
        });
        return glow == row->getChildren().end() ? nullptr : *glow;
    }
};

TEST_F(ActivitiesTest, TheVipGiftAsksOncePerLevelAndIsClaimedOnce) {
    // Requests are counted from here on, so those sent before the page opens do not matter.
    const size_t asked = server().count(MsgId::RequestVipRewardInfo);
    open(ActivityPage::VipReward);
    EXPECT_EQ(server().count(MsgId::RequestVipRewardInfo), asked + 1);
    open(ActivityPage::MonthCard);
    open(ActivityPage::VipReward);
    EXPECT_EQ(server().count(MsgId::RequestVipRewardInfo), asked + 1) << "the same level is on show";
    // Each slot's amount ends 37 points right of its middle, its name stands at (5, -61), and its frame is
    // tagged with what it shows.
    const auto* page = findChild<CVipReward>(mainMenu());
    ASSERT_NE(page, nullptr);
    const auto* slot = findChild<RewardSlot>(page);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->amountLabel()->getPosition(), (Vec2{37, -30}));
    EXPECT_EQ(slot->nameLabel()->getPosition(), (Vec2{5, -61}));
    // Only visible slots whose frame has a tag are counted; gold or diamonds alone would leave the
    // count at zero.
    const auto tagged = std::ranges::count_if(slot->getParent()->getChildren(), [](const Node* child) {
        const auto* other = dynamic_cast<const RewardSlot*>(child);
        return other && other->isVisible() && other->button()->getTag() != Node::kNoTag;
    });
    EXPECT_GT(tagged, 0) << "an item's or a hero's frame";

    tapText("Claim");
    waitText("VIP gift");
    tapText("OK");
    // The text lies directly on the button's layer, so its parent is the part whose enabled state
    // matters. The tap that follows lands on the disabled button, and the count of 1 shows that it
    // sent nothing.
    const auto* claim = dynamic_cast<const CJXLayer*>(findPlaced(mainMenu(), "Claimed")->getParent());
    ASSERT_NE(claim, nullptr);
    EXPECT_FALSE(claim->isStateEnabled());
    tap({535, 147});
    EXPECT_EQ(server().count(MsgId::RequestObtainVipReward), 1U);
}

// Each page goes through three taps on the same button: a refused claim, a granted one, and one
// after the grant. Only the first two may reach the server.
TEST_F(ActivitiesTest, ARefusalLeavesARewardClaimableAndAGrantDoesNot) {
    open(ActivityPage::GrowthPlan);
    EXPECT_FALSE(seesPicture("ReciveBtn.png"));
    // The plan must be bought first, as its page shows no claim button before that and the last
    // round of the loop would have nothing to tap.
    tapPicture("GrowthPlanBtn.png");
    tapText("OK");

    struct Claim {
        ActivityPage page;
        MsgId request;
        Vec2 button;
    };
    for (const auto& [page, request, button] : {
             Claim{ActivityPage::VipReward, MsgId::RequestObtainVipReward, {535, 153}},
             Claim{ActivityPage::OpenServerReward, MsgId::RequestOpenSrvAwrardReceive, {545, 286}},
             Claim{ActivityPage::RechargeGift, MsgId::RequestObtainSumChargeGift, {545, 466}},
             Claim{ActivityPage::RechargeWelfare, MsgId::RequestObtainChargeWelfare, {420, 410}},
             Claim{ActivityPage::GrowthPlan, MsgId::RequestObtainGrowthPlan, {513, 447}},
         }) {
        SCOPED_TRACE(static_cast<int>(page));
        open(page);
        const int64_t before = wealth();
        // The refusal covers one request only: the second tap below is granted without anything
        // being reset.
        server().refuse(request);
        tap(button);
        EXPECT_EQ(popups().isSecShow(), PopupKind::None);
        // The VIP page comes first in the list. Its refused gift must still wait in that round,
        // and as the round then claims it, it no longer waits in the later ones. Moving the entry
        // would break this check.
        EXPECT_EQ(isVipRewardWaiting(), page == ActivityPage::VipReward);

        wait(3);
        tap(button);
        EXPECT_GT(wealth(), before);
        tapText("OK");

        // Going to another page and back shows the claim as the page draws it afresh, not just as
        // the tap left it. The third tap must then send nothing, so the count stays at the refused
        // and the granted request.
        open(ActivityPage::MonthCard);
        open(page);
        tap(button);
        EXPECT_EQ(server().count(request), 2U);
    }
}

/// A claim on a page of rows, each of which the answer does not name.
struct RowClaim {
    ActivityPage page;
    MsgId request;
    // Both points are the middle of a claim button on the screen. The rows must be claimable at
    // the same time, since the tests tap the second while the first is still unanswered.
    Vec2 firstRow;
    Vec2 secondRow;
};

const RowClaim kRowClaims[]{
    {ActivityPage::RechargeGift, MsgId::RequestObtainSumChargeGift, {545, 466}, {545, 266}},
    {ActivityPage::GrowthPlan, MsgId::RequestObtainGrowthPlan, {513, 447}, {513, 329}},
};

// The wait gives up after ten seconds and the player claims another row: that waits for the first answer,
// which comes after 15, and is then claimed. Each answer marks the row whose claim it answers.
TEST_F(ActivitiesTest, AClaimAnsweredLateMarksItsOwnRow) {
    // Without the plan its rows offer no claim, so it is bought before the loop reaches that page.
    open(ActivityPage::GrowthPlan);
    tapPicture("GrowthPlanBtn.png");
    tapText("OK");
    for (const auto& [page, request, firstRow, secondRow] : kRowClaims) {
        SCOPED_TRACE(static_cast<int>(page));
        open(page);
        // The delay holds for the first claim alone; the second one is answered within the single
        // second that the test waits for it.
        server().delay(request, 15000);
        tap(firstRow);
        wait(11);
        tap(secondRow);
        EXPECT_EQ(server().count(request), 1U) << "sent while another awaits its answer";
        // With the 11 seconds before, 16 have passed since the first tap, so the answer due after
        // 15 has come and the second row may be claimed.
        wait(5);
        closePopups();
        tap(secondRow);
        wait(1);
        EXPECT_EQ(server().count(request), 2U);
        closePopups();
        // Two marks after two claims mean that each answer marked a different row; had both marked
        // the same one, a single mark would be seen.
        EXPECT_EQ(timesOnScreen("ReciveTex.png"), 2) << "the received marks";
    }
}

// A claim that the server never answers holds back the next until the link lets it go: sent at once, the
// next one's answer would mark the unanswered claim's row.
TEST_F(ActivitiesTest, AClaimNeverAnsweredMarksNothingAndTheNextMarksItsOwnRow) {
    open(ActivityPage::GrowthPlan);
    tapPicture("GrowthPlanBtn.png");
    tapText("OK");
    for (const auto& [page, request, firstRow, secondRow] : kRowClaims) {
        SCOPED_TRACE(static_cast<int>(page));
        open(page);
        server().swallow(request);
        tap(firstRow);
        wait(11);
        // This tap must be held back. Were it sent, the count below would come to 3 instead of 2:
        // the swallowed claim, this one and the later tap on the same row.
        tap(secondRow);
        // Added to the 11 seconds already waited, this takes the unanswered claim past the quiet
        // step, after which a new claim may go out.
        wait(AwaitedAnswers::kQuietStepSeconds);
        tap(secondRow);
        wait(1);
        closePopups();
        EXPECT_EQ(server().count(request), 2U);
        EXPECT_EQ(timesOnScreen("ReciveTex.png"), 1) << "the received marks";
        // The swallowed claim must have left its row open, so a new tap there brings the second
        // mark.
        tap(firstRow);
        wait(1);
        closePopups();
        EXPECT_EQ(timesOnScreen("ReciveTex.png"), 2) << "the first row still to claim";
    }
}

// The opening week's claim button carries its day and the mark the day plus 100, which stands on the row
// itself; a slot's frame carries the item or the hero it shows, and a top hero's frame stands at 0.9 under a
// light that the row draws over all its slots. Every slot keeps a hidden border.
TEST_F(ActivitiesTest, TheOpeningWeeksRowsTagTheirButtonsAndSlots) {
    open(ActivityPage::OpenServerReward);
    const auto* page = findChild<OpenServerReward>(mainMenu());
    ASSERT_NE(page, nullptr);
    constexpr uint16_t kSkipPass = 30004;
    constexpr uint16_t kLastDaysHero = 95;
    const struct {
        int tag;
        std::string_view picture;
        float scale;
    } tagged[] = {{3, "ReciveBtn.png", 1},
                  {103, "ReciveTex.png", 1},
                  {kSkipPass, "ActiveAwardItemBG.png", 1},
                  {kLastDaysHero, "HeroIconFrame_5.png", 0.9f}};
    for (const auto& [tag, picture, scale] : tagged) {
        const Node* node = findTagged<Node>(page, tag);
        ASSERT_NE(node, nullptr) << tag;
        // A button shows its picture through its sprite, while other nodes carry it themselves, so
        // the check has to look at the right one of the two.
        const auto* button = dynamic_cast<const CJXButton*>(node);
        EXPECT_TRUE(showsPicture(button ? button->getSprite() : node, picture)) << tag;
        EXPECT_FLOAT_EQ(node->getScale(), scale) << tag;
    }

    // A slot's amount of two digits or fewer ends 30 points right of its centre on the row's line at 52, its
    // name stands at 16.
    const Node* passSlot = findTagged<Node>(page, kSkipPass)->getParent();
    // The tag sits on the frame, and the slot is the frame's parent. From the slot's height of 83,
    // the amount at -31 comes to 83 - 31 = 52 on the row and the name at -67 to 83 - 67 = 16.
    EXPECT_EQ(passSlot->getPosition(), (Vec2{325, 83}));
    expectPlaced(passSlot,
                 {{"2", {30, -31}, 1, FontStyle::Number24}, {"Skip Pass", {0, -67}, 1, FontStyle::Text20}});

    const Node* mark = findTagged<Node>(page, 103);
    // The button lies in a layer of its own on the row, so the row is two steps above the button
    // but only one above the mark.
    EXPECT_EQ(mark->getParent(), findTagged<Node>(page, 3)->getParent()->getParent());
    EXPECT_EQ(mark->getPosition(), (Vec2{435, 90}));

    const Node* heroSlot = findTagged<Node>(page, kLastDaysHero)->getParent();
    const Node* glow = glowIn(heroSlot->getParent());
    ASSERT_NE(glow, nullptr);
    EXPECT_TRUE(glow->isVisible());
    EXPECT_EQ(glow->getZOrder(), 102);
    // Light and slot are both children of the row, so their positions can be compared directly:
    // the light stands 2 points below the slot.
    EXPECT_EQ(glow->getPosition(), heroSlot->getPosition() + Vec2(0, -2));
    const auto border = std::ranges::find_if(
        heroSlot->getChildren(), [](const Node* child) { return child->getPictureName() == "Frame.png"; });
    ASSERT_NE(border, heroSlot->getChildren().end());
    EXPECT_FALSE((*border)->isVisible());
    EXPECT_FLOAT_EQ((*border)->getScale(), 0.8f);
}

// A recharge tier's claim button carries its index, the mark the index plus 100, the missing amount plus 1000
// and the top-up button plus 10000. Its slots are laid out as the opening week's, but a fragment's icon keeps
// its size and a top hero's light is dimmed.
TEST_F(ActivitiesTest, TheRechargeTiersTagTheirPartsAndLightTheirTopHero) {
    constexpr uint16_t kFragment = 10026;
    // A fragment's frame is tagged with the hero it belongs to, 26, and not with its item id
    // 10026.
    constexpr uint16_t kFragmentsHero = 26;
    constexpr uint16_t kTopHero = 95;
    openTiers({{RewardType::Item, 2, kFragment}, {RewardType::Hero, 1, kTopHero}}, 50);
    const auto* page = findChild<ChargeGift>(mainMenu());
    ASSERT_NE(page, nullptr);

    const struct {
        int tag;
        std::string_view picture;  ///< a label's text
        bool shown;
        // The mark 100 exists from the start but stays hidden while the tier is unclaimed. An
        // empty picture below means that only visibility and scale are checked.
        float scale;
    } tagged[] = {{0, "ReciveBtn.png", true, 1},
                  {100, "ReciveTex.png", false, 1},
                  {1001, "27 more to go", true, 1},
                  {10001, "TopUpBtn.png", true, 1},
                  {kTopHero, "HeroIconFrame_5.png", true, 0.9f},
                  {kFragmentsHero, "", true, 1}};
    for (const auto& [tag, picture, shown, scale] : tagged) {
        const Node* node = findTagged<Node>(page, tag);
        ASSERT_NE(node, nullptr) << tag;
        const auto* button = dynamic_cast<const CJXButton*>(node);
        const auto* label = dynamic_cast<const CJXLabelFont*>(node);
        // The missing amount is a label, so its text is compared; everything else is compared by
        // picture.
        if (label) {
            EXPECT_EQ(label->getString(), picture);
        } else if (!picture.empty()) {
            EXPECT_TRUE(showsPicture(button ? button->getSprite() : node, picture)) << tag;
        }
        EXPECT_EQ(node->isVisible(), shown) << tag;
        EXPECT_FLOAT_EQ(node->getScale(), scale) << tag;
    }
    const auto* fragment =
        dynamic_cast<const RewardSlot*>(findTagged<Node>(page, kFragmentsHero)->getParent());
    ASSERT_NE(fragment, nullptr);
    // The fragment mark is a child of the icon and must be visible, as it tells a fragment from
    // the whole hero.
    EXPECT_TRUE(fragment->icon()->getChildByTag(kFragmentMarkTag)->isVisible());
    EXPECT_FLOAT_EQ(fragment->icon()->getScale(), 1);

    const Node* heroSlot = findTagged<Node>(page, kTopHero)->getParent();
    const Node* glow = glowIn(heroSlot->getParent());
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->getZOrder(), 102);
    EXPECT_EQ(glow->getOpacity(), 200);
    EXPECT_EQ(glow->getPosition(), heroSlot->getPosition() + Vec2(0, -2));
}

// An amount ends nearer its slot's centre the more digits it has: 30 points right of it below 100, 25 from
// 101 to 999, and 15 for 100 and from 1000 on, as on the opening week's rows.
TEST_F(ActivitiesTest, ARechargeTiersAmountEndsNearerItsSlotsCentreTheMoreDigitsItHas) {
    openTiers({{RewardType::Gold, 99}, {RewardType::Gold, 100}, {RewardType::Gold, 101}}, 50);
    const auto* page = findChild<ChargeGift>(mainMenu());
    ASSERT_NE(page, nullptr);
    // The three amounts differ so that each label can be found by its own text. The middle one is
    // the odd case: 100 ends at 15, closer in than both 99 at 30 and 101 at 25.
    for (const auto& [amount, end] : {std::pair{"99", 30.0f}, {"100", 15.0f}, {"101", 25.0f}}) {
        SCOPED_TRACE(amount);
        const Node* label = findPlaced(page, amount);
        ASSERT_NE(label, nullptr);
        EXPECT_FLOAT_EQ(label->getPositionX(), end);
    }
}

// The selection's rows and the strip's icons carry their activity; a growth-plan step's claim button carries
// its step and the mark the step plus 100; a welfare day's button carries its day and today's reward buttons
// what they show.
TEST_F(ActivitiesTest, TheActivitiesButtonsCarryWhatTheyStandFor) {
    // The plan is set as bought directly in the player's state, with a high level, before the page
    // opens and builds its rows from them.
    player().activities().growthPlan = 1;
    player().setLvl(99);
    open(ActivityPage::GrowthPlan);
    // Both pages are opened once so that findPage() has them to give after the menu has moved on
    // to the selection.
    open(ActivityPage::RechargeWelfare);
    mainMenu()->setLayerState(MenuState::ActivitySelection);
    waitMenu(MenuState::ActivitySelection);

    const CActivitiesMain* screen = mainMenu()->getActivitiesMain();
    // The top layer has no name or tag to go by, so it is found as the first layer that has no
    // children.
    const auto top = std::ranges::find_if(screen->getChildren(), [](const Node* child) {
        return dynamic_cast<const Layer*>(child) && child->getChildren().empty();
    });
    ASSERT_NE(top, screen->getChildren().end());
    EXPECT_GT((*top)->getZOrder(), screen->findPage(ActivityPage::GrowthPlan)->getZOrder())
        << "the empty top layer lies over the pages";
    const Node* strip = findPlaced(screen, "ActivitiesInfosTopBg.png");
    ASSERT_NE(strip, nullptr);
    const std::vector<ActivityPage> activities = availableActivities();
    // With fewer than two activities the loop below would prove little or nothing, so the list is
    // checked first.
    ASSERT_GT(activities.size(), 1U);
    for (const ActivityPage activity : activities) {
        const int index = static_cast<int>(activity);
        const auto* row = findTagged<CJXButton>(mainMenu()->getActiveSel(), index);
        ASSERT_NE(row, nullptr) << index;
        EXPECT_TRUE(showsPicture(row->getSprite(), "btn_6.png")) << index;
        const auto* icon = findTagged<CJXButton>(strip, index);
        ASSERT_NE(icon, nullptr) << index;
        // Tags are the activity's own value, but the pictures are numbered from one: the activity
        // with value 0 shows ActiviesIcon_1_1.png.
        EXPECT_TRUE(showsPicture(icon->getSprite(), formatString("ActiviesIcon_%d_1.png", index + 1)))
            << index;
    }

    const struct {
        const Node* page;
        int tag;
        std::string_view picture;
    } tagged[] = {{screen->findPage(ActivityPage::GrowthPlan), 1, "ReciveBtn.png"},
                  {screen->findPage(ActivityPage::GrowthPlan), 101, "ReciveTex.png"},
                  {screen->findPage(ActivityPage::RechargeWelfare), 2, "ItemIconBG.png"}};
    for (const auto& [page, tag, picture] : tagged) {
        ASSERT_NE(page, nullptr);
        const Node* node = findTagged<Node>(page, tag);
        ASSERT_NE(node, nullptr) << tag;
        const auto* button = dynamic_cast<const CJXButton*>(node);
        EXPECT_TRUE(showsPicture(button ? button->getSprite() : node, picture)) << tag;
    }

    // Today's gift holds gold, which carries nothing, and items, which carry their ids.
    const MarketActManager& offers = *MarketActManager::Instance();
    // Whole days since the welfare began, counted from zero: two and a half days after the start
    // give 2, the third entry. An index past the table's end makes at() throw, which fails the
    // test.
    const int64_t today = (player().getServerTime() - offers.getWelfareStartTime()) / kSecondsPerDay;
    const T_CHARGE_WELFARE_GIFT& gift = offers.getChargeWelFare().at(today);
    const auto* frame = findChild<ItemIconFrame>(screen->findPage(ActivityPage::RechargeWelfare));
    ASSERT_NE(frame, nullptr);
    // The first item frame only serves to find the way: its slot is one step up and the list of
    // today's rewards two.
    const Node* list = frame->getParent()->getParent();
    size_t carrying = 0;
    for (size_t index = 0; index < gift.rewardCount; ++index) {
        const T_Reward& reward = gift.rewards.at(index);
        if (reward.type != RewardType::Item && reward.type != RewardType::Hero) continue;
        // A fragment's button carries its hero's id, so the id has to be translated before the
        // search; other rewards are looked up as they are.
        const int shown = isHeroFragment(reward.id) ? heroOfFragment(reward.id) : reward.id;
        EXPECT_NE(findTagged<CJXButton>(list, shown), nullptr) << shown;
        ++carrying;
    }
    // Guards against a gift without items or heroes, for which the loop would check nothing.
    EXPECT_GT(carrying, 0U);
}

TEST_F(ActivitiesTest, ARechargeOpensTheFirstRewardAndAnExactlyMetTier) {
    // All three sums go to zero so that the player counts as one who has not recharged yet.
    player().setChargeCredit(0);
    player().setFreeCredit(0);
    player().setCash(0);
    open(ActivityPage::FirstRecharge);
    EXPECT_TRUE(seesPicture("goRecharge.png"));
    server().push(MSG_RESP_PAY{{}, {}, 60, 0, 6});
    tapPicture("getBag.png");
    tapText("OK");
    EXPECT_FALSE(seesPicture("getBag.png"));

    open(ActivityPage::RechargeGift);
    // The last number of the pay message counts towards the tier: after 6 of 30 there are 24 to
    // go. The next payment of 24 makes exactly 30, and meeting the threshold is enough.
    EXPECT_TRUE(seesText("24 more to go"));
    EXPECT_FALSE(seesPicture("ReciveBtn.png"));
    server().push(MSG_RESP_PAY{{}, {}, 240, 0, 24});
    wait(1);
    EXPECT_TRUE(seesPicture("ReciveBtn.png"));
}

// The claim asks for its hero slots in 8 bits: 256 heroes must not come to none.
TEST_F(ActivitiesTest, AClaimOfManyHeroesNeedsTheirSlots) {
    // Twice 128 is 256, whose low 8 bits are 0. A total cut to 8 bits before the check would ask
    // for no slots and let the claim through; it has to stop in the client, without a request.
    openTiers({{RewardType::Hero, 128, 95}, {RewardType::Hero, 128, 95}}, 50);
    tapPicture("ReciveBtn.png");
    waitText(textOf(texts::kHeroSlotsFull));
    EXPECT_EQ(server().count(MsgId::RequestObtainSumChargeGift), 0U);
}

TEST_F(ActivitiesTest, ATierMayLackItsAmountPictureOrItsHero) {
    // With 70 the first tier's 30 is met, yet its only reward is hero 9999 and no claim button
    // appears. The second tier must still be drawn, with 77 - 70 = 7 to go.
    openTiers({{RewardType::Hero, 1, 9999}}, 70);
    EXPECT_FALSE(seesPicture("ReciveBtn.png"));
    EXPECT_TRUE(seesText("7 more to go"));
}

TEST_F(ActivitiesTest, TheGrowthPlanNeedsItsPriceAndAVipLevel) {
    open(ActivityPage::GrowthPlan);
    // One diamond short is refused for the price. With the exact price that check passes and the
    // VIP level is the next obstacle, so the two messages also show the order of the checks.
    player().setCredit(kGrowthPlanPrice - 1);
    tapPicture("GrowthPlanBtn.png");
    waitText("Not enough diamonds");

    player().setCredit(kGrowthPlanPrice);
    player().setChargeCredit(0);
    player().setFreeCredit(0);
    player().setCash(0);
    tapPicture("GrowthPlanBtn.png");
    waitText("needs VIP 2");
    // Both attempts must end in the client, so the count covers the two of them.
    EXPECT_EQ(server().count(MSG_REQUEST_BUY_GROWTHPLAN::kId), 0U);
}

TEST_F(ActivitiesTest, TheMonthCardAndTheOpeningWeekEndOnTime) {
    MonthCardState& card = player().activities().monthCard;
    // Only an end in the future counts: a card that ends at this very moment is already over. The
    // last round leaves the card with a day to run, which the claim further down relies on.
    for (const int days : {-1, 0, 1}) {
        card.endTime = static_cast<int32_t>(GetCurTime() + days * kSecondsPerDay);
        EXPECT_EQ(isMonthCardWaiting(), days == 1);
    }
    open(ActivityPage::MonthCard);
    tapPicture("btn_6.png");
    tapText("OK");
    EXPECT_TRUE(seesText("Claimed"));
    // The card still has its day left, so it is the claim and not the end time that stops it
    // waiting.
    EXPECT_FALSE(isMonthCardWaiting());

    // The last second belongs to the week: exactly seven days after the opening the reward is
    // still offered, and one second later it is gone.
    const int64_t end = MarketActManager::Instance()->getOpenServerTime() + 7 * kSecondsPerDay;
    player().setServerTime(end);
    EXPECT_THAT(availableActivities(), Contains(ActivityPage::OpenServerReward));
    player().setServerTime(end + 1);
    EXPECT_THAT(availableActivities(), Not(Contains(ActivityPage::OpenServerReward)));
    // With every activity's state emptied, only the peach game is left, as it does not depend on
    // that state.
    player().setActiveState({});
    EXPECT_THAT(availableActivities(), ElementsAre(ActivityPage::PeachCutting));
}

TEST_F(ActivitiesTest, TheMonthCardsTitleLiesOnTopAndItsDailyAmountEndsBesideItsDiamond) {
    open(ActivityPage::MonthCard);
    const auto* card = findChild<CMonthCard>(mainMenu()->getActivitiesMain());
    ASSERT_NE(card, nullptr);
    expectPlaced(card, {{"TextIcon_26.png", {331, 700}},
                        {"Icon_Diamonds.png", {97, 268}},
                        {"100", {113, 236}, 1, FontStyle::Text20}});
    // Children are drawn in order, so the last one lies over its siblings.
    const engine::Node* title = findPlaced(card, "TextIcon_26.png");
    EXPECT_EQ(title->getParent()->getChildren().back(), title) << "drawn over the girl and the winner";
}

TEST_F(ActivitiesTest, APeachGameReportsItsCutsOnce) {
    open(ActivityPage::PeachCutting);
    const int32_t gold = player().getGold();
    tapText("Start");
    EXPECT_TRUE(popups().isShown(PopupKind::Spotlight));
    waitText("START");
    // 40 points a frame: the first cut arms, and the cool-down lets two more through.
    drag({120, 300}, {520, 300});
    EXPECT_TRUE(seesText("+100"));
    tap({130, 897});  // shielded
    EXPECT_EQ(mainMenu()->getActivitiesMain()->getCurrentPage(), ActivityPage::PeachCutting);

    // The game has to run out by itself; the report goes out at its end, and only one may be sent
    // for the whole game.
    waitText("Cuts made:");
    EXPECT_FALSE(popups().isShown(PopupKind::Spotlight));
    ASSERT_EQ(server().count(MsgId::RequestUpdateCutPeachResult), 1U);
    const MessageBytes result = server().requests(MsgId::RequestUpdateCutPeachResult).back();
    // The first eight bytes, of which four are the head, are skipped. The rest reads as three
    // counts of two bytes, low byte first: 2, 0 and 0. At 100 gold a cut, that gives the 200
    // checked below.
    EXPECT_THAT(MessageBytes(result.begin() + 8, result.end()), ElementsAre(2, 0, 0, 0, 0, 0));
    EXPECT_EQ(player().getGold(), gold + 200);
}

using PeachWindowTest = BareClient;

// The first entry of each hour is granted with a result other than 0 and the second is refused
// with 0. Steps of exactly 3600 seconds move to the next hour at the same minute, so 24 rounds
// cover the whole day whatever the starting time.
TEST_F(PeachWindowTest, TheVeteranMayPlayOnceInEveryHour) {
    logIn();
    for (int hour = 0; hour < 24; ++hour) {
        SCOPED_TRACE(hour);
        ask(MSG_REQUEST_ENTER_CUT_PEACH{});
        EXPECT_NE(the<MSG_RESP_ENTER_CUT_PEACH>().result, 0);
        ask(MSG_REQUEST_ENTER_CUT_PEACH{});
        EXPECT_EQ(the<MSG_RESP_ENTER_CUT_PEACH>().result, 0);
        letPass(3600);
    }
}

TEST(PeachCutterTest, QuickCutsClimbTheMeterAndSlowOnesOnlyCount) {
    using enum PeachCutter::Outcome;
    PeachCutter cutter;
    float x = 0;
    // Lets the time pass first and then moves on from the last point, so x keeps growing and each
    // call is one step of a single swipe.
    const auto moveAfter = [&](float seconds, float distance = 30) {
        cutter.update(seconds);
        return cutter.moveTo({x += distance, 0}, true);
    };
    // The first touch only arms. The next step goes far enough but comes after 0.05 seconds, too
    // soon; 0.2 seconds later it counts, yet too slowly to raise the meter.
    EXPECT_EQ(moveAfter(0), Armed);
    EXPECT_EQ(moveAfter(0.05f), Missed);
    EXPECT_EQ(moveAfter(0.2f), Counted);
    EXPECT_EQ(cutter.progress(), 0);
    // A cut needs 30 points, and a miss does not start the distance anew: 29 miss, and 1 more
    // makes the 30 without any further time.
    EXPECT_EQ(moveAfter(0.07f, 29), Missed);
    EXPECT_EQ(moveAfter(0, 1), Counted);

    for (int cut = 0; cut < 20; ++cut) moveAfter(0.07f);
    EXPECT_EQ(cutter.progress(), 300);
    // The counts add up to 22: the two cuts above and the 20 from the loop. Neither the arming
    // move nor the misses are among them.
    EXPECT_THAT(cutter.cuts(), ElementsAre(5, 4, 13));
    cutter.drain();
    EXPECT_EQ(cutter.progress(), 292);
    // After the end of a swipe the next move arms again, although the same step would have counted
    // within the swipe.
    cutter.endSwipe();
    EXPECT_EQ(moveAfter(0.07f), Armed);
}

}  // namespace
