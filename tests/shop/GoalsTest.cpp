// Tasks, achievements and login rewards, played against the local server.

#include <gmock/gmock.h>

#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "home/BadgeRules.h"
#include "home/CMainMenu.h"
#include "localserver/families/TaskFamily.h"
#include "localserver/game/Rules.h"
#include "net/Requests.h"
#include "net/protocol/TaskRecords.h"
#include "shop/achievements/CAchievement.h"
#include "shop/achievements/CDailyLog.h"
#include "shop/claims/GoalRow.h"
#include "shop/tasks/CTask.h"
#include "tests/support/GameTest.h"
#include "tests/support/Placement.h"
#include "ui/dialogs/CCommonReward.h"
#include "ui/kit/Badge.h"
#include "ui/kit/Lists.h"
#include "ui/kit/RewardSlot.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

using localserver::Deed;
using localserver::DeedDone;
using localserver::Game;
using testing::ElementsAre;

constexpr Vec2 kTopDailyButton{526, 574};
constexpr Vec2 kSecondDailyButton{526, 401};
constexpr Vec2 kTopAchievementButton{526, 678};

CJXTableView* shownListIn(Node* node) {
    if (!node->isVisible()) return nullptr;
    if (auto* list = dynamic_cast<CJXTableView*>(node)) return list;
    for (const auto& child : node->getChildren()) {
        if (CJXTableView* list = shownListIn(&*child)) return list;
    }
    return nullptr;
}

class GoalsTest : public GameTest {
protected:
    void start(const std::function<void(Game&)>& prepare = [](Game&) {}) {
        ASSERT_TRUE(launch());
        server().withGame(prepare);
        ASSERT_TRUE(logIn());
    }
    void announce(DeedDone done) {
        server().withGame([&](Game& game) { game.announce(done); });
        runFrames(4);
    }
    void open(std::string_view button, MenuState screen) {
        tapPicture(button);
        waitMenu(screen);
        wait(1);
    }
    void openTasks() { open("HomeTopBtn_3.png", MenuState::Tasks); }
    void openAchievements() {
        tapPicture("HomeButArrowBtn.png");
        open("HomeButtomBtn_3.png", MenuState::Achievements);
    }
    void goHome() {
        back();
        waitMenu(MenuState::Home);
    }
    void takeReward() {
        EXPECT_TRUE(popups().isShown(PopupKind::RewardList));
        tapText("OK");
    }
    static CJXTableView::Keys order() { return shownListIn(mainMenu())->getKeys(); }
    /// The number on the daily header's badge, or an empty text.
    static std::string dailyBadge() {
        for (const desktop::Sight& sight : desktop::lookAtScreen()) {
            if (sight.kind == desktop::Sight::Kind::Text && sight.area.contains({145, 676}))
                return sight.name;
        }
        return {};
    }
};

TEST_F(GoalsTest, APushedDailyTaskRisesIsClaimedOnceAndSinks) {
    start([](Game& game) {
        game.announce(localserver::NewDay{});
        game.player.dungeonScores.erase(101);
    });
    EXPECT_FALSE(isTaskClaimable());
    openTasks();
    EXPECT_EQ(dailyBadge(), "");

    announce({Deed::OpenEgg});
    EXPECT_EQ(order().front(), 0);
    announce({Deed::OpenEgg, 10});
    EXPECT_THAT(order(), ElementsAre(5, 0, 1, 2, 3, 4, 6, 7, 8, 9));
    EXPECT_EQ(dailyBadge(), "1");
    EXPECT_TRUE(isTaskClaimable());

    server().refuse(MsgId::RequestCompleteTask);
    tap(kTopDailyButton);
    EXPECT_TRUE(seesText("could not be claimed"));
    tapText("OK");

    const int32_t diamonds = player().getCredit();
    tap(kTopDailyButton);
    takeReward();
    EXPECT_EQ(player().getCredit(), diamonds + 10);
    EXPECT_EQ(order().back(), 5);
    EXPECT_FALSE(isTaskClaimable());

    server().push(MSG_RESP_UPDATE_TASK{{}, 106, 3});
    sendAndWait(MSG_REQUEST_COMPLETE_TASK{{}, 106});
    runFrames(4);
    EXPECT_EQ(order().back(), 5);
    EXPECT_EQ(player().getCredit(), diamonds + 10);
}

TEST_F(GoalsTest, FinishingForDiamondsLeavesTheBadgeOfAnotherRow) {
    start();
    openTasks();
    const int32_t diamonds = player().getCredit();
    tap(kSecondDailyButton);
    tapText("OK");
    takeReward();
    EXPECT_EQ(server().last<MSG_REQUEST_COMPLETE_TASK>()->finishNow, 1);
    EXPECT_EQ(player().getCredit(), diamonds - 30 + 20);
    EXPECT_EQ(dailyBadge(), "1");

    for (int refresh = 0; refresh < 3; ++refresh) {
        tapText("Refresh");
        tapText("OK");
        tapText("OK");
    }
    EXPECT_TRUE(seesText("(0/10)"));
    tapText("Refresh");
    EXPECT_TRUE(seesText("all of today's refreshes"));
    EXPECT_EQ(server().count(MsgId::RequestRefreshDailyTask), 3U);
}

TEST_F(GoalsTest, WithoutVipATaskCannotBeFinishedAtOnce) {
    start([](Game& game) { game.player.base.chargedCredit = 0; });
    openTasks();
    tap(kSecondDailyButton);
    EXPECT_TRUE(seesText("VIP level is too low"));
}

TEST_F(GoalsTest, EachStoryClaimAcceptsTheNextUntilTheSectionGoes) {
    start([](Game& game) {
        for (const uint16_t stage : {205, 302, 305}) game.player.dungeonScores[stage] = 1;
    });
    openTasks();
    tapPicture("NewTask_Font.png");
    wait(0.5f);
    for (uint16_t task = 1; task <= 7; ++task) {
        EXPECT_EQ(uint16_t{server().last<MSG_REQUEST_ACCEPT_TASK>()->taskId}, task);
        tapText("Claim");
        takeReward();
        EXPECT_TRUE(player().isFinishID(task));
    }
    wait(0.5f);
    EXPECT_FALSE(seesPicture("NewTask_Font.png"));
    EXPECT_FLOAT_EQ(shownListIn(mainMenu())->getViewSize().height, 585);
}

TEST_F(GoalsTest, AchievementsStepOnAndSinkWhenDone) {
    start();
    openAchievements();
    EXPECT_TRUE(seesText("Progress 5/5"));  // the level is far beyond

    server().refuse(MsgId::RequestAchievementComplete);
    tap(kTopAchievementButton);
    EXPECT_FALSE(popups().isShown(PopupKind::RewardList));
    tapText("OK");
    for (const uint16_t step : {11, 12, 13, 14}) {
        tap(kTopAchievementButton);
        takeReward();
        EXPECT_EQ(uint16_t{server().last<MSG_REQUEST_ACHIEVEMENT_COMPLETE>()->achievementId}, step);
    }
    EXPECT_EQ(order().back(), 1);

    const auto placeOfCombo = [] {
        const auto keys = order();
        return std::ranges::find(keys, 17) - keys.begin();
    };
    const auto before = placeOfCombo();
    send(MSG_REQUEST_ACHIEVEMENT_UPDATE{{}, {.id = 17, .value = 12}});
    runFrames(4);
    EXPECT_LT(placeOfCombo(), before);

    for (const uint16_t id : {1999, 2005}) {
        server().push(MSG_RESP_ACHIEVEMENT_COMPLETE{{}, id});
        runFrames(4);
        EXPECT_EQ(player().activities().firstRechargeClaimed, id == 2005);
    }
}

TEST_F(GoalsTest, ASeriesClaimedEarlierOpensOnItsNextWorld) {
    start([](Game& game) { game.handle(encode(MSG_REQUEST_ACHIEVEMENT_COMPLETE{{}, 31})); });
    openAchievements();
    auto* row = dynamic_cast<GoalRow*>(&*shownListIn(mainMenu())->getCellContent(3)->getChildren().front());
    EXPECT_EQ(row->state(), ClaimState::Unreached);  // the first world is cleared, the second is not
}

Vec2 placeIn(const Node* node, const Node* ancestor) {
    Vec2 at;
    for (; node && node != ancestor; node = node->getParent()) at = at + node->getPosition();
    return at;
}

// The story panel hangs from its top edge at y 713; its reward and button stand 120 above its bottom edge, at
// 83 and 535 from its left one, and a reward's amount ends 104 points into a daily row (110 into the panel).
TEST_F(GoalsTest, TheTaskSectionsStandWhereTheirLayoutsSay) {
    start();
    openTasks();
    const auto* tasks = existingScreen<CTask>();
    ASSERT_NE(tasks, nullptr);
    expectPlaced(tasks, {{"(0/10)", {-130, 3}, 1, FontStyle::Text20}});
    const auto* daily = findChild<GoalRow>(tasks);
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(placeIn(daily->reward().amountLabel(), daily), (Vec2{104, 75}));

    tapPicture("NewTask_Font.png");
    wait(1);
    const auto* story = findChild<GoalRow>(tasks);
    ASSERT_NE(story, nullptr);
    const Node* panel = story->getParent();
    EXPECT_EQ(panel->getPosition(), (Vec2{0, 713}));
    const Vec2 corner{4.5f, -198};
    EXPECT_EQ(placeIn(&story->reward(), panel), (corner + Vec2{83, 120}));
    EXPECT_EQ(placeIn(story->reward().amountLabel(), panel), (corner + Vec2{110, 90}));
    EXPECT_EQ(placeIn(findPlaced(story, "btn_19.png"), panel), (corner + Vec2{535, 120}));
    const engine::Node* background = findPlaced(story, "PlayerInfoLvBG.png");
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getContentSize(), (Size{605, 170}));
    // The story header's badge is drawn at 0.8, its count at its font's size a point up and right of it.
    const auto* badge = findChild<Badge>(tasks);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getPosition(), (Vec2{-175, 3}));
    expectPlaced(badge, {{"NumTipBg.png", {0, 0}, 0.8f}, {"1", {1, 1}, 1, FontStyle::Text18}});

    // The texts' boxes (a label keeps no height), by their middles: the row's own labels, told apart by their
    // styles. The left-aligned ones, a daily name as the story task's, begin at x 160, with the name plate;
    // the counts stand on the bar's middle.
    const auto labelOf = [](const GoalRow* row, FontStyle style) -> const CJXLabelFont* {
        for (const Node* child : row->getChildren()) {
            const auto* label = dynamic_cast<const CJXLabelFont*>(child);
            if (label && label->getStyle() == style) return label;
        }
        return nullptr;
    };
    const struct {
        const GoalRow* row;
        FontStyle style;
        float middle;
        float width;
        engine::HAlign align;
    } boxes[] = {
        {daily, FontStyle::Text22, 360, 400, engine::HAlign::Left},
        {daily, FontStyle::Text26, 360, 400, engine::HAlign::Left},
        {daily, FontStyle::Number26, 235, 550, engine::HAlign::Center},
        {story, FontStyle::Text22, 360, 400, engine::HAlign::Left},
        {story, FontStyle::Text26, 460, 600, engine::HAlign::Left},
        {story, FontStyle::Number26, 235, 300, engine::HAlign::Center},
    };
    for (const auto& [row, style, middle, width, align] : boxes) {
        const CJXLabelFont* label = labelOf(row, style);
        ASSERT_NE(label, nullptr) << static_cast<int>(style);
        EXPECT_FLOAT_EQ(label->getPosition().x, middle) << static_cast<int>(style);
        const auto* text = findChild<engine::Label>(label);
        ASSERT_NE(text, nullptr) << static_cast<int>(style);
        EXPECT_FLOAT_EQ(text->getBox().width, width) << static_cast<int>(style);
        EXPECT_EQ(text->getHorizontalAlignment(), align) << static_cast<int>(style);
    }
}

// An achievement's amount ends 112 points into its row, a large one 101; its gold keeps its size and the
// description wraps at 440 points, to fit our row; the name shrinks from 280 points on in its box of 550 and
// the progress stands in a box of 420; its claim caption has the default style of a button's text. The pages
// stand in their container with tags 100 and 101.
TEST_F(GoalsTest, AnAchievementRowStandsWhereItsLayoutSays) {
    start();
    openAchievements();
    const auto* row = findChild<GoalRow>(mainMenu());
    ASSERT_NE(row, nullptr);
    ASSERT_GT(std::stoi(row->reward().amountLabel()->getString()), 100);
    EXPECT_EQ(placeIn(row->reward().amountLabel(), row), (Vec2{101, 72}));
    expectPlaced(row, {{"Claim", {0, 2}, 1, FontStyle::Text22}, {"Icon_Golds.png", {0, 0}, 1}});
    // A little left of a task's reward, on a panel 2 points lower than a task's.
    EXPECT_EQ(row->reward().getPosition(), (Vec2{83, 102}));
    EXPECT_EQ(findPlaced(row, "PlayerInfoLvBG.png")->getContentSize(), (engine::Size{605, 162}));

    const auto* name = dynamic_cast<const CJXLabelFont*>(findPlaced(row, "Rising Star I"));
    ASSERT_NE(name, nullptr);
    EXPECT_FLOAT_EQ(name->getAdaptiveWidth(), 280);
    for (const auto& [text, width] :
         {std::pair{"Rising Star I", 550}, {"Reach level 5.", 440}, {"Progress 5/5", 420}}) {
        const engine::Node* label = findPlaced(row, text);
        ASSERT_NE(label, nullptr) << text;
        const auto* lines = findChild<engine::Label>(label);
        ASSERT_NE(lines, nullptr) << text;
        EXPECT_FLOAT_EQ(lines->getBox().width, static_cast<float>(width)) << text;
    }

    // A hero's frame stands at 0.9 with its hero: the first recharge's series pays one.
    const engine::Node* heroName = findPlaced(mainMenu(), "First Recharge");
    ASSERT_NE(heroName, nullptr);
    const auto* heroRow = dynamic_cast<const GoalRow*>(heroName->getParent());
    ASSERT_NE(heroRow, nullptr);
    EXPECT_FLOAT_EQ(heroRow->reward().button()->getScaleX(), 0.9f);

    const auto* page = findTagged<CAchievement>(mainMenu(), 101);
    ASSERT_NE(page, nullptr);
    EXPECT_NE(findTagged<CDailyLog>(page->getParent(), 100), nullptr);
    // Each row's claim button, shown or not, carries its series.
    const auto* list = findChild<CJXTableView>(page);
    ASSERT_NE(list, nullptr);
    for (const uint16_t series : CStaticDB::Instance()->getAchievementMark()) {
        const auto* claim = findTagged<CJXButton>(list->getCellContent(series), series);
        ASSERT_NE(claim, nullptr) << series;
        EXPECT_TRUE(showsPicture(claim->getSprite(), "btn_19.png")) << series;
    }

    // The tabs are built, captioned and badged, but never shown: the home page picks the page.
    const auto* caption = findLabel<CJXLabelFont>(mainMenu(), "Daily Rewards");
    ASSERT_NE(caption, nullptr);
    const engine::Node* tab = caption->getParent();
    EXPECT_EQ(caption->getPosition(), (Vec2{0, -2}));
    EXPECT_EQ(caption->getStyle(), FontStyle::Text26);
    EXPECT_EQ(tab->getZOrder(), 1);
    EXPECT_EQ(placeIn(tab, tab->getParent()->getParent()), (Vec2{173, 803}));
    bool shown = true;
    for (const engine::Node* node = tab; node; node = node->getParent()) shown = shown && node->isVisible();
    EXPECT_FALSE(shown);
    const engine::Node* badge = nullptr;
    for (const engine::Node* child : tab->getChildren()) {
        if (showsPicture(child, "NumTipBg.png")) badge = child;
    }
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getPosition(), (Vec2{55, 25}));
    EXPECT_EQ(badge->getZOrder(), 2);
}

// Gold and diamonds stand larger than other rewards. An amount ends 30 points right of its slot's middle, a
// large one 15: its text ends there, it is not centred on it.
TEST_F(GoalsTest, ALoginDaysCurrenciesStandWhereTheLayoutSays) {
    start([](Game&) {});
    open("HomeTopBtn_4.png", MenuState::Achievements);
    std::vector<std::tuple<float, float, float>>
        slots;  // the icon's scale, the slot's x, where the amount ends
    const Node* day = shownListIn(mainMenu())->getCellContent(1);
    for (const Node* child : day->getChildren()) {
        if (const auto* slot = dynamic_cast<const RewardSlot*>(child)) {
            const CJXLabelFont* amount = slot->amountLabel();
            EXPECT_FLOAT_EQ(amount->getPositionY(), -30);
            EXPECT_EQ(slot->icon()->getPosition(), (Vec2{0, 2}))
                << "the icon stands 2 points above its frame";
            slots.emplace_back(slot->icon()->getScale(), slot->getPositionX(),
                               slot->getPositionX() + amount->getPositionX() + boxRight(amount));
        }
    }
    // Day 2 gives 2000 gold and 20 diamonds.
    EXPECT_EQ(slots, (std::vector<std::tuple<float, float, float>>{{1.2f, 85, 100}, {1.3f, 195, 225}}));
    const auto* claim = dynamic_cast<const CJXButton*>(findPlaced(day, "btn_19.png"));
    ASSERT_NE(claim, nullptr);
    EXPECT_EQ(captionOf(claim)->getPosition(), (Vec2{0, 2}));
    EXPECT_EQ(claim->getTag(), 2) << "the day's";
}

TEST_F(GoalsTest, TheLoginListOpensOnTheWaitingDayWhichIsClaimedOnce) {
    start([](Game& game) {
        game.player.base.consecutiveLoginDays = 5;
        game.player.base.claimedLoginDays = 0b11110;
    });
    open("HomeTopBtn_4.png", MenuState::Achievements);
    EXPECT_FLOAT_EQ(shownListIn(mainMenu())->getScrollPercent(), 1);

    server().refuse(MsgId::RequestLastsLoginReward);
    tapText("Claim");
    tapText("OK");
    const int32_t gold = player().getGold();
    tapText("Claim");
    takeReward();
    EXPECT_EQ(player().getGold(), gold + 5000);
    EXPECT_FALSE(seesPicture("btn_19.png"));
    EXPECT_EQ(player().getPendingLoginRewards(), 0);

    goHome();
    openAchievements();
    EXPECT_TRUE(seesText("Rising Star I"));
}

// The wait gives up after ten seconds and the player claims another day: that waits for the first answer,
// which comes after 15, and is then claimed. Each answer marks the day whose claim it answers.
TEST_F(GoalsTest, ALoginDayAnsweredLateIsTheOneMarked) {
    start([](Game& game) {
        game.player.base.consecutiveLoginDays = 5;
        game.player.base.claimedLoginDays = 0;
    });
    open("HomeTopBtn_4.png", MenuState::Achievements);
    server().delay(MsgId::RequestLastsLoginReward, 15000);
    tap({540, 626});
    wait(11);
    tap({540, 426});
    EXPECT_EQ(server().count(MsgId::RequestLastsLoginReward), 1U);
    wait(4.5f);
    // The first answer shows the first day's rewards alone.
    const auto* rewards = popup<CCommonReward>();
    EXPECT_TRUE(popups().isShown(PopupKind::RewardList));
    EXPECT_NE(findPlaced(rewards, "1000"), nullptr);
    EXPECT_EQ(findPlaced(rewards, "2000"), nullptr);
    closePopups();
    tap({540, 426});
    wait(1);
    closePopups();
    EXPECT_EQ(server().count(MsgId::RequestLastsLoginReward), 2U);
    EXPECT_EQ(timesOnScreen("Claimed"), 2);
    EXPECT_TRUE(player().isLoginDayClaimed(1));
    EXPECT_TRUE(player().isLoginDayClaimed(2));
    EXPECT_EQ(player().getPendingLoginRewards(), 3);
}

}  // namespace
