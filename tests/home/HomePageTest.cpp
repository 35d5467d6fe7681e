/*
 * Plays the home page through taps, back presses and timed waits, and compares the result with the
 * screen, the node tree, the player's data and the requests the server received. One group pins
 * down tags, depths and pictures in the tree; another follows flows such as closing the bar,
 * claiming a reward or offering the questionnaire. The page tests share a fixture that reaches the
 * page through the main menu, so the menu must exist before a test body runs. The last test needs
 * no page and checks plain values.
 */
#include <gmock/gmock.h>

#include <array>
#include <map>

#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "data/tables/CommonTexts.h"
#include "desktop/DesktopHost.h"
#include "desktop/Sights.h"
#include "engine/services/Settings.h"
#include "engine/text/BitmapLabel.h"
#include "framework/overlay/CStateCenter.h"
#include "framework/util/TimeUtil.h"
#include "home/BadgeRules.h"
#include "home/CMainMenu.h"
#include "home/CMoneyActionMg.h"
#include "home/CTeamDisplay.h"
#include "home/MenuBottomBar.h"
#include "home/MenuTopBar.h"
#include "shop/gifts/GameQuestion.h"
#include "tests/support/GameTest.h"
#include "tests/support/Placement.h"
#include "ui/Kit.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

class HomePageTest : public HomeTest {
protected:
    // Dereferences the menu's pointer unchecked and looks it up anew on each call, so no test
    // keeps a stale page.
    static CTeamDisplay& home() { return *mainMenu()->getTeamDisplay(); }
};

TEST_F(HomePageTest, TopBarFollowsThePlayer) {
    EXPECT_TRUE(seesText(player().getName()));
    // The two amounts share no digit, so the text of one can't be mistaken for the other.
    player().setGold(4321);
    player().setManual(77);
    wait(3);
    EXPECT_TRUE(seesText("4321"));
    EXPECT_TRUE(seesText("77"));

    mainMenu()->addChild(CMoneyActionMg::create())->addMoney(CurrencyKind::Diamonds, 0, 8765);
    wait(0.2f);
    // The star must be there shortly after the start and gone three seconds later, which covers
    // both the effect's beginning and its cleanup.
    EXPECT_TRUE(seesPicture("SmallStar_2.png"));
    wait(3);
    EXPECT_TRUE(seesText("8765"));
    EXPECT_FALSE(seesPicture("SmallStar_2.png"));
}

TEST_F(HomePageTest, TheBarsButtonsCarryTheirNumbersAndWhatLiesBehindThemItsTags) {
    const auto* bottom = findChild<MenuBottomBar>(mainMenu());
    ASSERT_NE(bottom, nullptr);
    // The buttons and their backings are children of the bar's first child, not of the bar itself;
    // a node added before it would break this lookup.
    const Node* bar = bottom->getChildren().front();
    const std::array<Vec2, 5> places{{{54, 48}, {175, 48}, {320, 70}, {465, 48}, {586, 48}}};
    for (int number = 1; number <= 5; ++number) {
        SCOPED_TRACE(number);
        const auto* button = bar->getChildByTag<CJXButton>(number);
        ASSERT_NE(button, nullptr);
        // Tags count from 1 and the array from 0: button 3 is held against places[2], {320, 70},
        // the middle one that stands 22 higher than the rest.
        EXPECT_EQ(button->getPosition(), places[number - 1]);
        const auto* highlight = button->getChildByTag<Sprite>(103);
        ASSERT_NE(highlight, nullptr);
        EXPECT_TRUE(showsPicture(highlight, "transparent_high.png"));
        // Only the home page, the dungeons and the shop have a badge.
        EXPECT_EQ(findTagged<Badge>(button, Node::kNoTag) != nullptr,
                  number == 1 || number == 3 || number == 4);
    }
    // Behind each button its backing (101) and its glass (102), the dungeon button's the large ones.
    std::map<int, std::vector<std::string>> behind;
    // Names are gathered in child order, so the third backing in the list belongs to the middle
    // button.
    for (const Node* child : bar->getChildren())
        if (child->getTag() == 101 || child->getTag() == 102)
            behind[child->getTag()].emplace_back(child->getPictureName());
    EXPECT_THAT(behind[101],
                testing::ElementsAre("MainBtn_minBG.png", "MainBtn_minBG.png", "MainBtn_maxBG.png",
                                     "MainBtn_minBG.png", "MainBtn_minBG.png"));
    // Each also passes on an empty list, so the count of five below is what proves that the glass
    // is there.
    EXPECT_THAT(behind[102], testing::Each(testing::StartsWith("transparentBtn_")));
    EXPECT_EQ(behind[102].size(), 5U);

    // The top bar's plates: the name plate is a button itself, the other three carry a plus.
    const auto* top = findChild<MenuTopBar>(mainMenu());
    ASSERT_NE(top, nullptr);
    const std::array<std::string_view, 4> buttons{"MainName_BG.png", "icon_plusbtn.png", "icon_plusbtn.png",
                                                  "icon_plusbtn.png"};
    for (int tag = 1; tag <= 4; ++tag) {
        SCOPED_TRACE(tag);
        const auto* button = findTagged<CJXButton>(top, tag);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(showsPicture(button->getSprite(), buttons[tag - 1]));
        // The height is the parent plate's, since a button's own position is relative to its
        // plate.
        EXPECT_FLOAT_EQ(button->getParent()->getPositionY(), 928);
    }
    // The experience is centred in a box of 300 on the bar.
    const auto* experience = findLabel<CJXLabelFont>(
        top, formatString("%d/%d", player().getExp(),
                          CStaticDB::Instance()->getPlayerLvlTotalExp(player().getLvl())));
    ASSERT_NE(experience, nullptr);
    EXPECT_EQ(experience->getPosition(), (Vec2{320, 891}));
    EXPECT_EQ(findChild<engine::BitmapLabel>(experience)->getHorizontalAlignment(), engine::HAlign::Center);
}

/// Each button below the node, hidden ones included, by the picture it shows; and each light by its tag.
void collectTags(const Node* node, std::map<std::string, const CJXButton*>& buttons,
                 std::vector<int>& lights) {
    // The walk is depth first and skips the starting node itself; lights are therefore listed in
    // tree order, which the caller relies on.
    for (const Node* child : node->getChildren()) {
        if (const auto* button = dynamic_cast<const CJXButton*>(child)) {
            // The picture is the key, so of two buttons showing the same one only the last visited
            // is kept.
            buttons[std::string(button->getSprite()->getPictureName())] = button;
        } else if (showsPicture(child, "light.png")) {
            lights.push_back(child->getTag());
        }
        // Buttons are descended into as well, so one nested in another is found too.
        collectTags(child, buttons, lights);
    }
}

TEST_F(HomePageTest, ThePagesButtonsCarryTheirNumbersAsTagsAndTheBarStandsOnTop) {
    std::map<std::string, const CJXButton*> buttons;
    std::vector<int> lights;
    collectTags(&home(), buttons, lights);
    // Tags repeat between the groups: 1 is a building, a top button and a bottom button. Only the
    // picture tells them apart.
    const std::array<std::pair<std::string_view, int>, 17> expected{{
        {"HomeBuildBtn_1.png", 1},
        {"HomeBuildBtn_2.png", 2},
        {"HomeBuildBtn_3.png", 3},
        {"HomeBuildBtn_4.png", 4},
        {"HomeBuildBtn_5.png", 5},
        {"HomeBuildBtn_6.png", 6},
        {"HomeTopBtn_1.png", 1},
        {"HomeTopBtn_2.png", 2},
        {"HomeTopBtn_3.png", 3},
        {"HomeTopBtn_4.png", 4},
        {"HomeTopBtn_5.png", 5},
        {"FirstCharge.png", 7},
        {"HomeButtomBtn_1.png", 1},
        {"HomeButtomBtn_2.png", 2},
        {"HomeButtomBtn_3.png", 3},
        {"HomeButtomBtn_4.png", 4},
        {"HomeButArrowBtn.png", Node::kNoTag},
    }};
    for (const auto& [picture, tag] : expected) {
        SCOPED_TRACE(picture);
        // Stops here if the picture is missing, because at() below would throw.
        ASSERT_TRUE(buttons.contains(std::string(picture)));
        EXPECT_EQ(buttons.at(std::string(picture))->getTag(), tag);
    }
    // The newcomer gift's button shows the frames of its animation.
    const auto gift = std::ranges::find_if(
        buttons, [](const auto& entry) { return entry.first.starts_with("NewGiftIcon"); });
    // Searched by prefix, as the exact picture depends on the frame the animation has reached.
    ASSERT_NE(gift, buttons.end());
    EXPECT_EQ(gift->second->getTag(), 6);
    EXPECT_THAT(lights, testing::ElementsAre(100, 101, 102, 103, 104));
    // The sixth building is a button that takes no touches.
    EXPECT_FALSE(buttons.at("HomeBuildBtn_6.png")->isTouchEnabled());

    const Node* toggle = findPlaced(&home(), "HomeButArrowBtn.png");
    ASSERT_NE(toggle, nullptr);
    // One above the bar's background at 100, so the toggle is drawn over it and stays visible.
    EXPECT_EQ(toggle->getZOrder(), 101);
    // Without this flag the loop would pass even if no sibling showed the background.
    bool barFound = false;
    for (const Node* sibling : toggle->getParent()->getChildren()) {
        if (!showsPicture(sibling, "HomeButtonBtnBg.png")) continue;
        barFound = true;
        EXPECT_EQ(sibling->getZOrder(), 100);
    }
    EXPECT_TRUE(barFound);

    // The town, the top buttons and an empty fourth layer lie at depth -2, the bar at 1; a light at its
    // button's depth 0, under it.
    std::vector<int> depths;
    for (const Node* part : home().getChildren()) depths.push_back(part->getZOrder());
    EXPECT_THAT(depths, testing::ElementsAre(-2, -2, -2, 1));
    EXPECT_TRUE(home().getChildren()[2]->getChildren().empty());
    const Node* row = buttons.at("HomeTopBtn_1.png")->getParent();
    // Works as a tally: a light adds its place and a button strikes out its own. A light that
    // comes after its button finds nobody left to remove it, stays in the list and fails the test.
    // The order matters because siblings of equal depth are drawn in child order.
    std::vector<Vec2> litPlaces;
    for (const Node* child : row->getChildren()) {
        if (showsPicture(child, "light.png")) {
            EXPECT_EQ(child->getZOrder(), 0);
            litPlaces.push_back(child->getPosition());
        } else if (dynamic_cast<const CJXButton*>(child)) {
            std::erase(litPlaces, child->getPosition());
        }
    }
    EXPECT_THAT(litPlaces, testing::IsEmpty()) << "each light comes before its button";
}

TEST_F(HomePageTest, ALongNameStaysOnItsPlate) {
    using desktop::Sight;
    player().setName("WhisperingWoodsman");  // the most letters a name may have
    // The label is refreshed explicitly, so the check doesn't hang on when the bar next updates
    // itself.
    mainMenu()->refreshName();
    wait(0.1f);
    const auto name = desktop::findSight(Sight::Kind::Text, "WhisperingWoodsman");
    const auto stamina = desktop::findSight(Sight::Kind::Picture, "MainVitality_BG.png");
    // Both sights must be found before they are dereferenced below.
    ASSERT_TRUE(name && stamina);
    EXPECT_LT(name->area.maxX(), stamina->area.minX());
}

TEST_F(HomePageTest, BackClosesAPopUpThenTheBarThenOffersToQuit) {
    // Either outcome counts as the offer: the question on screen or an ExitView message to the
    // host.
    const auto quitOffered = [this] {
        return seesText(textOf(TextId{40189})) || !host().received("ExitView").empty();
    };
    tapPicture("HomeButArrowBtn.png");
    // The pop-up is opened over the open bar, so that one back press has two things it could
    // close.
    showMessage("message");

    back();
    EXPECT_EQ(popups().isSecShow(), PopupKind::None);
    EXPECT_TRUE(home().isButtomBtnShow());
    back();
    EXPECT_FALSE(home().isButtomBtnShow());
    // Checked after the second press too, to show that closing the bar doesn't also offer to quit.
    EXPECT_FALSE(quitOffered());
    back();
    EXPECT_TRUE(quitOffered());
}

TEST_F(HomePageTest, TouchBesideTheOpenBarOnlyClosesIt) {
    tapPicture("HomeButArrowBtn.png");
    // With the bar closed this button opens a pop-up; here the touch must be used up by closing
    // the bar.
    tapPicture("HomeTopBtn_1.png");
    EXPECT_FALSE(home().isButtomBtnShow());
    EXPECT_EQ(popups().isSecShow(), PopupKind::None);
}

TEST_F(HomePageTest, LockedBuildingsAndStatesWithoutAScreenLeaveThePageUsable) {
    // Level 14 is one short of the second building's 15 and also below the first one's 20, so both
    // answer with their level.
    player().setLvl(14);
    tapPicture("HomeBuildBtn_2.png");
    waitText(formatText(texts::kOpensAtLevel, 15));
    tapPicture("HomeBuildBtn_1.png");
    waitText(formatText(texts::kOpensAtLevel, 20));
    // The request for this state must leave the menu at Home and no shield behind, which would
    // block further touches.
    mainMenu()->setLayerState(MenuState::Farm);
    EXPECT_EQ(mainMenu()->getLayerState(), MenuState::Home);
    EXPECT_FALSE(overlay().isShieldShown());
}

TEST_F(HomePageTest, OnlineRewardIsPreviewedUntilDueAndThenClaimed) {
    tapPicture("HomeTopBtn_1.png");
    tapText("OK");
    // OK merely dismisses the preview; no claim may reach the server before the reward is due.
    EXPECT_EQ(server().count(MsgId::RequestObtainOnlineReward), 0U);

    waitText(textOf(TextId{40687}));
    EXPECT_TRUE(home().hasNews());
    // Set before the tap, so the first claim meets the refusal and the second, below, goes
    // through.
    server().refuse(MsgId::RequestObtainOnlineReward);
    tapPicture("HomeTopBtn_1.png");
    tapText("Claim");
    EXPECT_TRUE(seesText(textOf(texts::kClaimFailed)));

    // Read after the refused claim, so the gain measured is that of the successful one alone.
    const int gold = player().getGold();
    tapPicture("HomeTopBtn_1.png");
    tapText("Claim");
    wait(0.5f);
    EXPECT_TRUE(seesText(textOf(texts::kObtainedTitle)));
    EXPECT_TRUE(seesText(textOf(texts::kGold))) << "what was earned, not the next reward";
    EXPECT_GT(player().getGold(), gold);
    EXPECT_FALSE(seesText(textOf(TextId{40687})));
    EXPECT_FALSE(overlay().isWaitShown());
}

TEST_F(HomePageTest, QuestionnaireIsOfferedOncePerPlayerWhenItsLevelIsReached) {
    // The key ends in the player's id, which makes the offer once per player. The id exceeds 32
    // bits, so a truncated one would give another key and fail the checks.
    const std::string key = "OpenGameQuestionn12345678901";
    player().setUserID(12345678901);
    player().setLvl(10);
    for (int offer = 0; offer < 2; ++offer) home().checkSign();  // the newcomer gift may come first
    EXPECT_EQ(Settings::getInt(key), 0);
    EXPECT_FALSE(popups().isShown(PopupKind::Questionnaire));

    // 11 is the first level that brings the offer; at 10 the setting stayed 0 and nothing was
    // shown.
    player().setLvl(11);
    home().checkSign();
    EXPECT_EQ(Settings::getInt(key), 1);
    ASSERT_TRUE(popups().isShown(PopupKind::Questionnaire));

    // Closed first, so that the last check can only see a newly opened questionnaire.
    popup<GameQuestion>()->setShow(false, 0);
    home().checkSign();
    EXPECT_FALSE(popups().isShown(PopupKind::Questionnaire));
}

TEST_F(HomePageTest, MonthCardBadgeGoesByTheCalendar) {
    const auto localNoon = [](int year, int month, int day) {
        // tm counts months from 0 and years from 1900: 1 January 2025 becomes month 0, year 125.
        // The -1 leaves daylight saving to mktime.
        std::tm date{
            .tm_hour = 12, .tm_mday = day, .tm_mon = month - 1, .tm_year = year - 1900, .tm_isdst = -1};
        return static_cast<int32_t>(std::mktime(&date));
    };
    const int32_t today = localNoon(2025, 1, 1);
    // Fixes the clock, so the outcome doesn't depend on the day the test is run.
    Clock::simulate(today);
    ActivityState& activities = player().activities();
    // Settles the peach and VIP activities, so that the badge below depends on the month card
    // alone.
    activities.peachWindowOpen = false;
    activities.vipRewardClaimed = true;
    const auto badge = [&](int32_t endTime, int32_t lastClaim) {
        activities.monthCard = {.endTime = endTime, .lastClaimTime = lastClaim};
        return isActivityWaiting();
    };

    const int32_t later = today + 9 * kSecondsPerDay;
    EXPECT_TRUE(badge(later, 0));
    // Numbering days as year * 365 + day of year would confuse these two: 2024 * 365 + 365 equals
    // 2025 * 365 + 0.
    EXPECT_TRUE(badge(later, localNoon(2024, 12, 31))) << "the last day of a leap year is not today";
    EXPECT_FALSE(badge(later, today));
    EXPECT_FALSE(badge(today - kSecondsPerDay, 0)) << "expired";
    EXPECT_FALSE(badge(0, 0));
}

TEST(NewcomerGiftProgressTest, WaitsForEveryDayThatHasCome) {
    // The first value is the latest day that has come, counted from 0, the second a mask with one
    // bit per day. At -1 no day has come, so nothing waits.
    EXPECT_FALSE((NewcomerGiftProgress{-1, 0}.isWaiting()));
    EXPECT_FALSE((NewcomerGiftProgress{1, 0b11}.isWaiting()));
    // Days 0 to 2 have come, and bits 1 and 2 are set but bit 0 isn't: an earlier day left out
    // still waits.
    EXPECT_TRUE((NewcomerGiftProgress{2, 0b110}.isWaiting()));
    // All seven bits are set, yet day 6 is still running. Being over takes both a later day and
    // the full mask, as the next two lines show: on day 40, 0x3f lacks bit 6 and 0x7f lacks none.
    EXPECT_FALSE((NewcomerGiftProgress{6, 0x7f}.isOver()));
    EXPECT_FALSE((NewcomerGiftProgress{40, 0x3f}.isOver()));
    EXPECT_TRUE((NewcomerGiftProgress{40, 0x7f}.isOver()));
}

}  // namespace
