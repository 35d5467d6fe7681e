/*
 * Plays the tower screen through taps and waits against a local server, then checks what is shown,
 * what the player's data holds and which requests were sent. Every test starts with the tower
 * already open, from a player standing on floor 6. A test moves that state by pushing player
 * attributes, by changing the server's game, or by refusing, delaying or replacing an answer.
 * Those arrangements must be made before the tap that sends the request. Request counts run from
 * the start of a test unless it forgets them, so some tests compare with an earlier count.
 */
#include <algorithm>
#include <functional>
#include <set>

#include "adventure/tower/CClimbTower.h"
#include "adventure/tower/CTowerEnterInfo.h"
#include "adventure/tower/CTowerRank.h"
#include "adventure/tower/CTowerRewardPre.h"
#include "adventure/tower/TowerFloors.h"
#include "adventure/tower/TowerPicture.h"
#include "adventure/tower/TowerSpot.h"
#include "data/player/CPlayer.h"
#include "engine/services/Clock.h"
#include "framework/CGameManager.h"
#include "framework/overlay/CStateCenter.h"
#include "home/CMainMenu.h"
#include "localserver/LocalServer.h"
#include "localserver/game/Rules.h"
#include "net/protocol/DungeonRequests.h"
#include "net/protocol/TowerRecords.h"
#include "tests/adventure/AdventureTest.h"
#include "tests/support/Placement.h"
#include "ui/kit/RewardSlot.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

using desktop::findSight;
using desktop::Sight;
using localserver::Game;

class TowerTest : public AdventureTest {
protected:
    void SetUp() override {
        AdventureTest::SetUp();
        openTower();
    }

    // The screen is looked up at each call and not kept, so the helper still gives the present
    // screen after a test has logged in again and reopened the tower.
    static CClimbTower& tower() { return *existingScreen<CClimbTower>(); }

    /// From the entry pop-up, by automatic battle, to the floor's rewards.
    void winFloor() {
        // TowerPlays counts the attempts used today, so setting it to 0 lets the battle begin at
        // once. Without it a long run of wins would use them up, and "Go!" would offer to sell an
        // attempt instead.
        push(PlayerAttribute::TowerPlays, 0);
        tapText("Go!");
        fightAutomatically();
    }
};

TEST_F(TowerTest, TheEntryPopupAndTheRewardsStandAsLaidOut) {
    // The top bar's two buttons carry their captions alike, though the rank button stands 2 points lower.
    expectPlaced(&tower(), {{"TextIcon_1.png", {0, -35}}, {"TextIcon_2.png", {0, -35}}});
    tapMarkedFigure();
    const auto* entry = popup<CTowerEnterInfo>();
    expectPlaced(entry, {{"Goal", {110, 190}, 1, FontStyle::Text30}, {"Go!", {2, 0}, 1, FontStyle::Text26}});
    const auto* condition = findPlaced(entry, "Win by round 12");
    ASSERT_NE(condition, nullptr);
    EXPECT_EQ(condition->getPosition(), (Vec2{173, 190}));
    // Binding the children once keeps the found iterator and the end it is compared with in the
    // same container.
    const auto& frame = condition->getParent()->getChildren();
    const auto floor = std::ranges::find_if(frame, [](const Node* child) {
        const auto* label = dynamic_cast<const CJXLabelFont*>(child);
        return label && label->getString().starts_with("Floor");
    });
    ASSERT_NE(floor, frame.end());
    EXPECT_EQ((*floor)->getPosition(), (Vec2{205, 245}));
    back();

    tapPicture("battleIcon_3.png");
    const auto* reward = findChild<RewardSlot>(popup<CTowerRewardPre>());
    ASSERT_NE(reward, nullptr);
    EXPECT_FLOAT_EQ(reward->getScaleX(), 1.1f);
    EXPECT_EQ(reward->nameLabel()->getPosition(), (Vec2{0, -57}));
    EXPECT_EQ(reward->icon()->getPosition(), (Vec2{0, 3}));
    // Heroes and their fragments stand in their frames at their own size, the other rewards at 1.1.
    int heroes = 0;
    // A std::function, because the lambda calls itself by name to go down the tree, which a lambda
    // held in a plain auto variable cannot do.
    const std::function<void(const Node*)> visit = [&](const Node* node) {
        for (const Node* child : node->getChildren()) {
            // The slot's own visibility decides; a visible slot below a hidden parent would still
            // be checked.
            if (const auto* slot = dynamic_cast<const RewardSlot*>(child); slot && slot->isVisible()) {
                SCOPED_TRACE(slot->icon()->getPictureName());
                heroes += slot->showsHero() ? 1 : 0;
                EXPECT_FLOAT_EQ(slot->getScaleX(), slot->showsHero() ? 1 : 1.1f);
                if (slot->showsHero()) {
                    EXPECT_FLOAT_EQ(slot->icon()->getScaleX(), 1);
                }
            }
            visit(child);
        }
    };
    visit(popup<CTowerRewardPre>());
    // Guards against an empty success: with no hero among the rewards, the checks for heroes above
    // would never have run.
    EXPECT_GT(heroes, 0);
    EXPECT_EQ(reward->getPosition(), (Vec2{87, 82}));
    // A reward's frame carries what it shows: floor 4 gives item 2.
    const auto* item =
        dynamic_cast<const RewardSlot*>(findPlaced(popup<CTowerRewardPre>(), "PetItem_2.png")->getParent());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->button()->getTag(), 2);
    // An amount's middle stands further left the more digits it has.
    for (const auto& [amount, x] : {std::pair{"5000", 15.0f}, {"20", 30.0f}}) {
        SCOPED_TRACE(amount);
        const engine::Node* label = findPlaced(popup<CTowerRewardPre>(), amount);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getPosition(), (Vec2{x, -27}));
    }
}

TEST_F(TowerTest, TheSpotsCarryTheirTagsAndARaisedSegmentComesToTheFront) {
    // A picture of the test's own, with an empty callback, so that its floors follow the layOut
    // and climbTo calls below and not the player's progress.
    auto* picture = tower().addChild(TowerPicture::create(std::function<void()>{}));
    const int top = towerFloorCount();
    picture->layOut(top);

    // The floors above the top show the lock as the figure's own picture, tagged 0, grey like a floor below.
    const auto* lock = findTagged<CJXButton>(picture, 0);
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(showsPicture(lock->getSprite(), "icon_lock.png"));
    EXPECT_TRUE(lock->isVisible());
    EXPECT_FLOAT_EQ(lock->getScaleX(), 2.5f);
    EXPECT_EQ(lock->getColor(), colors::kGray);
    EXPECT_FALSE(findTagged<engine::Sprite>(lock->getParent(), 300)->isVisible()) << "a lock has no shadow";

    const auto* figure = findTagged<CJXButton>(picture, top);
    ASSERT_NE(figure, nullptr);
    const engine::Node* spot = figure->getParent();
    // The parts are sought below the figure's own spot, not in the whole picture, because the tags
    // repeat: the lock's spot has a child tagged 300 as well.
    const auto* shadow = findTagged<engine::Sprite>(spot, 300);
    const auto* bubble = findTagged<engine::Sprite>(spot, 200);
    const auto* arrow = findTagged<engine::Sprite>(spot, 100);
    ASSERT_TRUE(shadow && bubble && arrow);
    EXPECT_TRUE(shadow->isVisible());
    EXPECT_FALSE(bubble->isVisible());
    EXPECT_TRUE(showsPicture(arrow, "ArrowIcon.png"));
    EXPECT_FLOAT_EQ(arrow->getScaleX(), 1);
    EXPECT_FLOAT_EQ(arrow->getRotation(), 180);
    // It bobs 15 points up from 180 above the pedestal's foot, which is 36 below its centre.
    float lowest = arrow->getPositionY();
    float highest = lowest;
    for (int frame = 0; frame < 30; ++frame) {
        runFrames(1);
        lowest = std::min(lowest, arrow->getPositionY());
        highest = std::max(highest, arrow->getPositionY());
    }
    EXPECT_NEAR(lowest, 144, 0.5);
    EXPECT_NEAR(highest, 159, 0.5);

    // Two climbs that each raise a segment: by their heights, the segments' places in the drawing order.
    picture->layOut(9);
    picture->climbTo(10);
    picture->climbTo(12);
    const engine::Node* base = findPlaced(picture, "Tower_Base.png");
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->getZOrder(), 0);
    std::map<float, int> zByHeight;
    for (const engine::Node* child : base->getParent()->getChildren()) {
        // The base's picture name has the same prefix, so it is left out by its pointer.
        if (child->getPictureName().starts_with("Tower_") && child != base) {
            zByHeight[child->getPositionY()] = child->getZOrder();
        }
    }
    // The five segments stand 225 points apart, and the higher one is always drawn in front of the
    // lower. Two segments at one height would share a key and leave fewer than five entries, so
    // the comparison also proves the heights distinct.
    EXPECT_EQ(zByHeight, (std::map<float, int>{{1314, 0}, {1539, 1}, {1764, 2}, {1989, 4}, {2214, 5}}));

    // Laid out at 6 the picture shows floors 2 to 11, and the climb to 8 already raises 2 and 3 to 12 and 13.
    picture->layOut(6);
    // Floor 12 must be absent before the climb, or finding it afterwards would prove nothing.
    EXPECT_EQ(findTagged<CJXButton>(picture, 12), nullptr);
    picture->climbTo(8);
    for (const int floor : {12, 13}) EXPECT_NE(findTagged<CJXButton>(picture, floor), nullptr) << floor;
}

TEST_F(TowerTest, EachWinShowsItsRewardAndLeavesOneFigureToTap) {
    // The first amount of each floor from 6 to the top.
    const std::array amounts{"50", "17000", "20000", "23000", "150", "28000",
                             "80", "33000", "36000", "100",   "300"};
    server().withGame([](Game& game) {
        for (const uint32_t onlyId : game.player.base.formations[0]) {
            // Held by reference so that the level is written to the record findHero points at, not
            // to a copy, before that record is pushed.
            MSG_HERO_DB& hero = *findHero(game, onlyId);
            hero.level = 200;  // for short fights
            pushHero(game, hero);
        }
    });
    push(PlayerAttribute::TowerBestFloor, 17);  // automatic battle is only for floors cleared before
    // Eleven amounts take the counter from 6 to 16. Nothing in the loop pushes a floor, so the
    // tower has to move on by itself after each win.
    for (uint16_t floor = 6; const char* amount : amounts) {
        SCOPED_TRACE(floor);
        // A fatal failure inside a helper ends just the helper; the wrapper makes it end the test
        // too, instead of letting the loop go on from a wrong screen.
        ASSERT_NO_FATAL_FAILURE(tapMarkedFigure());
        // The counter is raised after the comparison: the first pass expects 30006 and leaves 7
        // for the next.
        EXPECT_EQ(tower().getDungeonID(), 30000 + floor++);

        ASSERT_NO_FATAL_FAILURE(winFloor());
        ASSERT_TRUE(popups().isShown(PopupKind::RewardList));
        // If the amount is not on screen, an empty Sight makes this a failed comparison that names
        // the expected text, where value() would throw.
        EXPECT_EQ(findSight(Sight::Kind::Text, amount).value_or(Sight{}).name, amount);
        tapText("OK");
    }

    // The wins above sent their own enter requests, so the count has to start afresh for the zero
    // below to mean anything.
    server().forgetRequests();
    tapMarkedFigure();
    tapText("Go!");
    EXPECT_TRUE(seesText("cleared the whole tower"));
    EXPECT_EQ(server().count(MsgId::RequestEnterDungeon), 0U);
}

TEST_F(TowerTest, WithoutAttemptsOneIsBoughtAndTheFloorEntered) {
    // Five attempts used leave none, and two already bought make the next one the third, at 60
    // diamonds.
    push(PlayerAttribute::TowerPlays, 5);
    push(PlayerAttribute::TowerPlaysBought, 2);
    EXPECT_FALSE(seesPicture("heart.png"));
    const int32_t diamonds = player().getCredit();

    tapMarkedFigure();
    tapText("Go!");
    EXPECT_TRUE(seesText("Spend 60 diamonds on extra attempt 3"));
    tapText("OK");
    // Buying and entering both need answers from the server. The count going from 5 to 6 shows
    // that the bought attempt has been spent on the battle.
    waitUntil([] { return player().tower().playsToday == 6; }, "the battle to begin", 5);

    EXPECT_EQ(player().getCredit(), diamonds - 60);
    EXPECT_EQ(player().battle().kind, BattleKind::Tower);
    const auto request = server().last<MSG_REQUEST_ENTER_DUNGEON>().value();
    EXPECT_EQ(int{request.baseID}, 30006);
    EXPECT_EQ(request.replacepos, kNoAidPosition);
}

TEST_F(TowerTest, AClearedTowerSaysSoAndEntersNothing) {
    tapMarkedFigure();
    // The floor is changed in the client's data while the entry pop-up is already open, so it is
    // the press of "Go!" that has to notice it.
    player().tower().currentFloor = static_cast<uint8_t>(towerFloorCount() + 1);
    const size_t entered = server().count(MsgId::RequestEnterDungeon);
    tapText("Go!");
    EXPECT_TRUE(waitText("You have cleared the whole tower."));
    EXPECT_FALSE(popups().isShown(PopupKind::TowerEntry));
    EXPECT_EQ(server().count(MsgId::RequestEnterDungeon), entered);
}

TEST_F(TowerTest, ASweepCountsDownSurvivesALoginAndEndsOnItsPush) {
    tapText("Sweep");
    EXPECT_TRUE(seesText("6/10"));
    // The two readings fix the step to the second: floor 6 at 91 seconds left, floor 7 at 90.
    // Three floors then remain up to 10.
    waitText("00:01:31");
    EXPECT_TRUE(seesText("6/10"));
    waitText("00:01:30");
    EXPECT_TRUE(seesText("7/10"));

    gameManager().reLogin();
    logIn();
    openTower();
    EXPECT_TRUE(tower().isSweeping());
    // The floor is left out because it depends on how much of the sweep the login took.
    EXPECT_TRUE(seesText("/10"));

    waitUntil([] { return !tower().isSweeping(); }, "the sweep's end", 90);
    EXPECT_TRUE(seesText("Floor 10"));
    EXPECT_FALSE(seesText("Finish now"));
    wait(2);
    tapText("Sweep");
    // The single request is the one from the first tap at the start of the test.
    EXPECT_EQ(server().count(MsgId::RequestRushClimbTowerDungeon), 1U) << "nothing is left to sweep";
    tapMarkedFigure();
}

TEST_F(TowerTest, EndingASweepWaitsForThePushUnlessRefused) {
    tapText("Sweep");
    // A refusal must leave the sweep running and still take the waiting sign away, or the player
    // would be stuck behind it.
    server().refuse(MsgId::RequestStopRushTowerDungeon);
    tapText("Stop");
    EXPECT_TRUE(tower().isSweeping());
    EXPECT_FALSE(overlay().isWaitShown());

    waitText("7/10");
    tapText("Finish now");
    EXPECT_TRUE(seesText("from floor 7 to floor 10 for 3 diamonds"));
    // This prepared answer takes the place of the game's own, so no floor is pushed with it. The
    // waiting sign therefore stays until the test pushes floor 10 itself.
    server().answerWith(MsgId::RequestCompleteRushTowerDungeon,
                        encode(MSG_RESP_COMPLETE_RUSH_TOWER_DUNGEON{{}, 1}));
    tapText("OK");
    EXPECT_TRUE(overlay().isWaitShown());

    push(PlayerAttribute::TowerFloor, 10);
    EXPECT_FALSE(tower().isSweeping());
    EXPECT_FALSE(overlay().isWaitShown());
}

TEST_F(TowerTest, ASweepStoppedBeforeItsFloorArrivesEntersTheCurrentFloor) {
    tapText("Sweep");
    waitText("7/10");
    server().answerWith(MsgId::RequestStopRushTowerDungeon, encode(MSG_RESP_STOP_RUSH_TOWER_DUNGEON{{}, 1}));
    tapText("Stop");
    wait(2);
    ASSERT_TRUE(tower().isSweeping()) << "until the floor is pushed";
    tower().setUpdate(true, 0);
    // The counter had reached 7, but no floor was pushed, so the player still stands on 6 and the
    // id is 30000 + 6.
    EXPECT_EQ(tower().getDungeonID(), 30006);
}

TEST_F(TowerTest, TheFirstResetIsFreeAndTheLimitDisablesTheButton) {
    player().setChargeCredit(2000);  // two resets a day
    // Client and server each hold the charged amount, and both must have it for them to agree on
    // the daily limit.
    server().withGame([](Game& game) { game.player.base.chargedCredit = 2000; });
    const int32_t diamonds = player().getCredit();
    // Taps the reset button by its place and tells whether a message box came up. The box must be
    // closed before the next call, or an old one would count as an answer.
    const auto pressReset = [this] {
        tap({110, 173});
        return popups().isShown(PopupKind::MessageBox);
    };

    ASSERT_TRUE(pressReset());
    tapText("OK");
    EXPECT_EQ(player().tower().currentFloor, 1);
    EXPECT_EQ(player().getCredit(), diamonds);
    EXPECT_FALSE(pressReset()) << "on the first floor";

    push(PlayerAttribute::TowerFloor, 4);
    ASSERT_TRUE(pressReset());
    EXPECT_TRUE(seesText("Spend 50 diamonds"));
    tapText("OK");
    EXPECT_EQ(player().getCredit(), diamonds - 50);

    // Back above the first floor, so that the refusal can only come from the two resets already
    // used.
    push(PlayerAttribute::TowerFloor, 4);
    EXPECT_FALSE(pressReset());
}

TEST_F(TowerTest, TheResetsTipStaysBehindWhenThePlayerGoesHome) {
    push(PlayerAttribute::TowerFloor, 4);
    tap({110, 173});
    tapText("OK");
    // Seeing the tip first gives its absence on the home page a meaning.
    ASSERT_TRUE(seesText("The tower has been reset"));
    back();
    ASSERT_TRUE(waitMenu(MenuState::Home));
    EXPECT_FALSE(seesText("The tower has been reset")) << "over the labels of the home page";
}

TEST_F(TowerTest, AFragmentInTheRewardsLeadsToItsHeroAndBack) {
    tapPicture("battleIcon_3.png");
    // Both counts are taken from one look at the screen, so they describe the same moment.
    const auto sights = desktop::lookAtScreen();
    const auto glasses = std::ranges::count(sights, "HeroFrame_lucency.png", &Sight::name);
    EXPECT_GT(glasses, 0);
    EXPECT_GE(glasses, std::ranges::count(sights, "ActiveAwardItemBG.png", &Sight::name))
        << "each under glass";
    // Drags the list until the fragment comes into view. The limit of ten ends the loop if it
    // never does, and the tap below then has nothing to find.
    for (int drags = 0; drags < 10 && !seesPicture("HeroPatchIcon_2.png"); ++drags) {
        drag({500, 300}, {500, 550}, 2);
        wait(1);
    }
    tapPicture("HeroPatchIcon_2.png");
    waitMenu(MenuState::HeroDetail);
    EXPECT_FALSE(popups().isShown(PopupKind::TowerRewards));

    back();
    waitMenu(MenuState::Tower);
    EXPECT_TRUE(popups().isShown(PopupKind::TowerRewards));
}

// Pages asked for one after another come back in that order. Each fills its rows only with its own players'
// cards, which come after the page: not with those of the page before, late as they are.
TEST_F(TowerTest, APageAnsweredLateLeavesTheRowsToThePageAskedForAfterIt) {
    // A multiset ignores the order of drawing but keeps repeats, so a text shown twice where it
    // belongs once is noticed.
    const auto shownTexts = [] {
        std::multiset<std::string> texts;
        for (const Sight& sight : desktop::lookAtScreen()) {
            if (sight.kind == Sight::Kind::Text) texts.insert(sight.name);
        }
        return texts;
    };
    tapPicture("RankIcon.png");
    waitText("1/3");
    const auto firstPage = shownTexts();
    tapText("Next");
    waitText("2/3");

    // The second request is due when the first is, and so comes right behind it.
    const int64_t askedAt = engine::Clock::milliseconds();
    server().delay(MsgId::RequestTowerRank, kLateAnswerMs);
    tapText("Next");
    // Long enough for the waiting sign to give up while the answer is still on its way; until it
    // is gone, "Previous" could not be pressed.
    wait(11);
    ASSERT_FALSE(overlay().isWaitShown());
    // The time already passed is taken off the delay. With a delay of 12000 ms and 11000 ms gone,
    // for example, the second answer would be held for 1000 ms and fall due together with the
    // first.
    server().delay(MsgId::RequestTowerRank,
                   kLateAnswerMs - static_cast<int>(engine::Clock::milliseconds() - askedAt));
    tapText("Previous");
    wait(6);
    dump();

    EXPECT_EQ(shownTexts(), firstPage);
}

TEST_F(TowerTest, TheRanksOpenWhenAPageIsCompleteAndThenTurn) {
    server().refuse(MsgId::RequestTowerRank);
    tapPicture("RankIcon.png");
    // The players' cards are asked for only once the page itself has arrived, so a refused page
    // must lead to no such request.
    EXPECT_EQ(server().count(MsgId::RequestPlayerBaseInfo), 0U);
    EXPECT_FALSE(overlay().isWaitShown());

    // One card fewer than the five asked for: the page stays incomplete and the pop-up must not
    // open. The change holds for one answer, as the next tap gets a full page.
    server().alter<MSG_RESP_PLAYER_BASEINFO>([](auto& answer) { answer.count = 4; });
    tapPicture("RankIcon.png");
    runFrames(3);
    EXPECT_FALSE(popups().isShown(PopupKind::TowerRanks));

    // The short answer must not shift the next page's rows.
    tapPicture("RankIcon.png");
    waitText("1/3");
    // Centres within 20 points of each other put the name in the same row as its rank picture;
    // rows shifted by the short answer would break this.
    EXPECT_NEAR(findSight(Sight::Kind::Text, "Aurora").value().area.center().y,
                findSight(Sight::Kind::Picture, "TextIcon_9.png").value().area.center().y, 20);
    EXPECT_FALSE(seesText("Previous"));

    tapText("Next");
    waitText("No. 13");
    {
        // A row's parts carry their tags: the rank, from its box's left edge at 450, and the name.
        const auto* rank = dynamic_cast<const CJXLabelFont*>(findPlaced(popup<CTowerRank>(), "No. 13"));
        ASSERT_NE(rank, nullptr);
        EXPECT_EQ(rank->getTag(), 105);
        EXPECT_EQ(rank->getPosition(), (Vec2{450, 100}));
        EXPECT_EQ(rank->getParent()->getChildByTag(103)->getPosition(), (Vec2{165, 95}));
        EXPECT_NE(rank->getParent()->getChildByTag(106), nullptr);
    }
    // An own rank of 0 stands for a player outside the list, which is shown as ">50".
    server().alter<MSG_RESP_TOWER_RANK>([](auto& answer) { answer.ownRank = 0; });
    tapText("Next");
    waitText("No. 21");
    EXPECT_TRUE(seesText(">50"));
    EXPECT_FALSE(seesText("Next"));
    EXPECT_EQ(server().last<MSG_REQUEST_PLAYER_BASEINFO>()->count, 5);
}

}  // namespace
