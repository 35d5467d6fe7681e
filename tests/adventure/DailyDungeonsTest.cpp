/*
 * Plays the Elite and Daily tabs of the dungeon screen by taps, against a local server whose
 * schedule, attempts and answers the tests push, delay or swallow. A pushed message gets a few
 * frames to reach the client before anything is checked. Where a test changes data behind a tab
 * that is already open, it goes to the Story tab and back so that the tab is shown anew. The
 * checks read both what is on the screen and the counts that the map object keeps.
 */
#include "adventure/dungeons/CCopyMain.h"
#include "adventure/dungeons/CDropInfo.h"
#include "adventure/dungeons/CDungeon_Active.h"
#include "adventure/dungeons/CopyMap_Active.h"
#include "adventure/dungeons/CopyMap_Elite.h"
#include "data/player/CPlayer.h"
#include "framework/overlay/CStateCenter.h"
#include "framework/util/TimeUtil.h"
#include "net/AwaitedAnswers.h"
#include "net/protocol/DungeonRequests.h"
#include "tests/adventure/AdventureTest.h"
#include "tests/support/Placement.h"
#include "ui/kit/Badge.h"
#include "ui/kit/RewardSlot.h"

namespace {

constexpr uint16_t kFirstEliteDungeon = 10001;
// Worlds have ids of their own, apart from those of their stages: the stages of world 101 start at
// 20001, those of world 102 at 20011.
constexpr uint16_t kVault = 101;
constexpr uint16_t kKitchen = 102;
constexpr uint16_t kFirstKitchenStage = 20011;

class DailyDungeonsTest : public AdventureTest {
protected:
    // Call it right after the tap on a stage. It returns on the main menu with the popups closed,
    // so that the caller can read the attempts at once. The earlier victory has to be added before
    // the battle starts.
    void win(uint16_t dungeonId) {
        waitMenu(MenuState::AidChoice);
        player().addDungeon({.id = dungeonId, .score = 1});  // the automatic battle needs an earlier victory
        tapText("Friendship");                               // in any aid hero's row
        fightAutomatically();
        closePopups();
    }

    /// Every world opens on every day.
    void pushOpenWorlds(std::initializer_list<uint16_t> firstStages) {
        MSG_RESP_DUNGEON_ACTIVE schedule{{}, 0};
        for (const uint16_t stage : firstStages) {
            // The append below advances the count, so the new row's index is taken first: 0 for
            // the first stage. Its closing time and weekdays must go into that same row.
            const std::size_t index = schedule.count;
            schedule.dungeonIds.append(schedule.count, stage);
            schedule.secondsUntilClosed[index] = kSecondsPerHour;
            for (uint8_t day = 1; day <= 7; ++day) {
                schedule.weekdays[index].append(schedule.weekdayCounts[index], day);
            }
        }
        server().push(schedule);
        runFrames(3);
    }

    /// The vault is always open; the kitchen on one weekday.
    void pushSchedule(uint8_t kitchenDay, int32_t secondsUntilClosed) {
        // The two rows are written by index, so their count is given up front, while the weekday
        // counts start at 0 and grow with each append. The vault's hour outlasts the waits of the
        // test, so only the kitchen can close during it.
        MSG_RESP_DUNGEON_ACTIVE schedule{{}, 2};
        schedule.dungeonIds[0] = kFirstVaultStage;
        schedule.secondsUntilClosed[0] = kSecondsPerHour;
        for (uint8_t day = 1; day <= 7; ++day) schedule.weekdays[0].append(schedule.weekdayCounts[0], day);
        schedule.dungeonIds[1] = kFirstKitchenStage;
        schedule.secondsUntilClosed[1] = secondsUntilClosed;
        schedule.weekdays[1].append(schedule.weekdayCounts[1], kitchenDay);
        server().push(schedule);
        runFrames(3);
    }

    // Must start on the dungeon screen, where both captions can be tapped.
    void showActiveTabAgain() {
        tapText("Story");
        tapText("Daily");
    }

    // Needs the dungeon screen to have been opened once, for the pointers are followed unchecked.
    // It can still be asked while a world's stage list is open.
    static CopyMap_Active& map() { return *existingScreen<CCopyMain>()->getActiveMap(); }
};

TEST_F(DailyDungeonsTest, TheDropPopupsTitleAndGridStandAsLaidOut) {
    openTab("Elite");
    tapText("Drops");
    const auto* drops = popup<CDropInfo>();
    ASSERT_TRUE(drops && drops->isVisible());
    const auto* title = findChild<CJXLabelFont>(drops);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getPosition(), (Vec2{295, 655}));
    const auto* firstCell = findChild<RewardSlot>(drops);
    ASSERT_NE(firstCell, nullptr);
    EXPECT_EQ(firstCell->getParent()->getPosition(), (Vec2{100, 540}));
    expectPlaced(drops, {{"Public/btn_close.png", {565, 645}}});

    // Three items, the boss's own drops (a hero's fragment first), then a hero: each cell's button carries
    // the item or the hero that it opens.
    std::vector<int> tags;
    // The grid may hold nothing but reward slots: another kind of node makes the cast null and
    // ends the test.
    for (const engine::Node* cell : firstCell->getParent()->getChildren()) {
        const auto* slot = dynamic_cast<const RewardSlot*>(cell);
        ASSERT_NE(slot, nullptr);
        tags.push_back(slot->button()->getTag());
        EXPECT_FLOAT_EQ(slot->nameLabel()->getAdaptiveWidth(), 100);
        // The fragment mark lies on the middle of the icon, as the icon on the middle of the frame.
        const engine::Node* mark = slot->icon()->getChildByTag(101);
        // The node tagged 101 must exist in every slot, not only in a fragment's. Whether it is
        // visible is not checked here.
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->getPosition(), (Vec2{slot->icon()->getContentSize().width / 2,
                                             slot->icon()->getContentSize().height / 2}));
    }
    // Comparing whole vectors checks the number of cells and their order as well: 22, 24 and 21
    // are the items, 55 to 50002 the boss's drops, 27 the hero.
    EXPECT_EQ(tags, (std::vector<int>{22, 24, 21, 55, 4, 9, 20002, 30008, 50002, 27}));
}

// Each elite row carries its dungeon as its tag, the first one not reached too.
TEST_F(DailyDungeonsTest, TheEliteRowsCarryTheirDungeonsAsTags) {
    openTab("Elite");
    const auto* elite = existingScreen<CCopyMain>()->getEliteMap();
    for (const auto& [dungeon, picture] :
         {std::pair{kFirstEliteDungeon, "btn_10.png"},
          std::pair{uint16_t{kFirstEliteDungeon + 1}, "Unfinished_btnBG.png"}}) {
        SCOPED_TRACE(dungeon);
        const auto* row = findTagged<CJXButton>(elite, dungeon);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(showsPicture(row->getSprite(), picture));
        EXPECT_EQ(row->getPosition(), (Vec2{305, 57}));
    }
}

TEST_F(DailyDungeonsTest, EliteAttemptsRunOutAndAPurchaseRestoresEntry) {
    // Two of the day's three attempts are used, so the one battle below brings the count to 0 and
    // the purchase brings it back to 1.
    push(PlayerAttribute::ElitePlays, 2);
    openTab("Elite");
    EXPECT_TRUE(seesText("Clear more of Coral Coast"));
    tapText("Turtle's Lair");
    // A locked row must do nothing, so a wrong change of screen gets a second to happen before the
    // check.
    wait(1);
    EXPECT_EQ(mainMenu()->getLayerState(), MenuState::DungeonMaps);

    tapText("Barn Owl's Lair");
    win(kFirstEliteDungeon);
    waitText("Attempts: 0");
    tapText("Barn Owl's Lair");
    waitText("No attempts are left");
    tapText("OK");

    // Read after the battle and just before the purchase, so that the difference is the price
    // alone.
    const auto diamonds = player().getCredit();
    tap({592, 120});
    confirmPurchase();
    EXPECT_EQ(player().getCredit(), diamonds - 50);
    EXPECT_TRUE(seesText("Attempts: 1"));
    const Node* attempts = findPlaced(existingScreen<CCopyMain>()->getEliteMap(), "Attempts: 1");
    ASSERT_NE(attempts, nullptr);
    EXPECT_EQ(attempts->getZOrder(), 1) << "over its frame";
    tapText("Barn Owl's Lair");
    waitMenu(MenuState::AidChoice);
    tapText("Friendship");  // in any aid hero's row
    waitScene(E_Scene_State::Battle);
}

TEST_F(DailyDungeonsTest, TheLastEliteDungeonLosesItsLock) {
    // These victories leave the last elite dungeon as the one still locked; 305, added later, is
    // what opens it.
    for (const uint16_t opener : {203, 205, 303}) player().addDungeon({.id = opener, .score = 1});
    openTab("Elite");
    drag({320, 300}, {320, 700});
    waitText("Clear more of Cinder Peaks");

    player().addDungeon({.id = 305, .score = 1});
    // The victory was added while the Elite tab was open, so the tab is left and shown again
    // before its lock is looked for.
    tapText("Story");
    tapText("Elite");
    drag({320, 300}, {320, 700});
    waitText("Dark Wolf's Lair");
    // A part of the lock's text is enough to find it, whichever world it names.
    EXPECT_FALSE(seesText("Clear more of"));
}

TEST_F(DailyDungeonsTest, ABattleLowersTheActiveAttemptsAndAPurchaseRaisesThem) {
    openTab("Daily");
    EXPECT_TRUE(seesText("Opens on Tue, Thu, Sat"));  // the quarry, on the sample's Wednesday
    // The sum before any battle: the victory lowers it by one, and the purchase at the end must
    // bring it back to exactly this.
    const int total = map().getAttemptsLeft();
    tapText("Treasure Vault");
    waitMenu(MenuState::ActiveStages);
    tapText("Treasure Vault I");
    win(kFirstVaultStage);
    waitMenu(MenuState::ActiveStages);
    EXPECT_EQ(map().attemptsLeftOf(kFirstVaultStage), 1);
    back();
    waitMenu(MenuState::DungeonMaps);
    for (const int badge : {5, total - 1}) {
        EXPECT_EQ(timesOnScreen(std::to_string(badge)), 1);
    }

    tapText("Treasure Vault");
    waitMenu(MenuState::ActiveStages);
    tapText("Buy more");
    confirmPurchase();
    EXPECT_EQ(map().getAttemptsLeft(), total);
}

// Meanwhile the player looked at the next stage's offer, which a purchase answered late must not count for.
TEST_F(DailyDungeonsTest, APurchaseAnsweredLateCountsForTheStageThatItWasFor) {
    openVault();
    server().delay(MsgId::RequestDungeonBuy, kLateAnswerMs);
    tapBuyMoreOf(kFirstVaultStage);
    tapText("OK");
    // By 11 s the wait indicator has given up, but the answer, held for 15 s, is still to come.
    // The next stage's offer is opened and cancelled in that gap.
    wait(11);
    ASSERT_FALSE(overlay().isWaitShown());
    tapBuyMoreOf(kFirstVaultStage + 1);
    tapText("Cancel");

    waitText("Purchase complete");
    // Two a day and the one bought make 3. The neighbour, whose offer was looked at last, keeps
    // its 2.
    EXPECT_TRUE(activeStageShows(kFirstVaultStage, "3"));
    EXPECT_TRUE(activeStageShows(kFirstVaultStage + 1, "2"));
    EXPECT_EQ(server().count(MsgId::RequestDungeonBuy), 1U);
}

// A purchase that the server never answers holds back the next until the link lets it go: sent at once,
// the next one's answer would count for the unanswered purchase's stage.
TEST_F(DailyDungeonsTest, APurchaseNeverAnsweredCountsNothingAndTheNextCountsForItsOwnStage) {
    openVault();
    server().swallow(MsgId::RequestDungeonBuy);
    tapBuyMoreOf(kFirstVaultStage);
    tapText("OK");
    wait(11);
    tapBuyMoreOf(kFirstVaultStage + 1);
    tapText("OK");
    // The swallowed request is the one counted. The second OK has sent nothing, since the first
    // purchase is still awaited.
    EXPECT_EQ(server().count(MsgId::RequestDungeonBuy), 1U);
    wait(AwaitedAnswers::kQuietStepSeconds);
    // The purchase that was held back is not sent later by itself, so the player has to ask again;
    // the final count of 2 shows that.
    tapBuyMoreOf(kFirstVaultStage + 1);
    tapText("OK");

    waitText("Purchase complete");
    EXPECT_TRUE(activeStageShows(kFirstVaultStage, "2"));
    EXPECT_TRUE(activeStageShows(kFirstVaultStage + 1, "3"));
    EXPECT_EQ(server().count(MsgId::RequestDungeonBuy), 2U);
}

TEST_F(DailyDungeonsTest, TheActiveWorldsAndStagesCarryTheirIdsAsTagsAndTheirTextsFit) {
    openTab("Daily");
    const auto* world = findTagged<CJXButton>(&map(), kVault);
    ASSERT_NE(world, nullptr);
    EXPECT_TRUE(showsPicture(world->getSprite(), "btn_10.png"));
    EXPECT_EQ(world->getPosition(), (Vec2{320, 61}));

    tapText("Treasure Vault");
    waitMenu(MenuState::ActiveStages);
    const auto* stages = existingScreen<CDungeon_Active>();
    for (const uint16_t stage : {kFirstVaultStage, uint16_t{kFirstVaultStage + 1}}) {
        SCOPED_TRACE(stage);
        const auto* row = findTagged<CJXButton>(stages, stage);
        // The button that buys attempts is tagged with its stage plus 100: 20101 for stage 20001.
        const auto* buy = findTagged<CJXButton>(stages, stage + 100);
        ASSERT_TRUE(row && buy);
        EXPECT_EQ(row->getPosition(), (Vec2{305, 64}));
        EXPECT_EQ(buy->getParent(), row);
        EXPECT_EQ(buy->getPosition(), (Vec2{200, 20}));
        // The attempts' badge at (273, 45) with its count at (275, 46).
        const auto* badge = findChild<Badge>(row);
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->getPosition(), (Vec2{273, 45}));
        // The label's position counts from its badge, so the two are added: (273, 45) and (2, 1)
        // make (275, 46).
        EXPECT_EQ(badge->getPosition() + findChild<CJXLabelFont>(badge)->getPosition(), (Vec2{275, 46}));
    }
    // Our texts fit, unshrunk, between their neighbours: the stamina before its cost, the advised power
    // between the sword icon and the power's box.
    struct Span {
        // A text, and the least and greatest x that it may cover, in the coordinates of its
        // label's parent.
        TextId text;
        float from, to;
    };
    for (const auto [text, from, to] : {Span{TextId{40381}, -145, -70}, Span{TextId{40230}, -234, -106}}) {
        SCOPED_TRACE(textOf(text));
        const auto* label = dynamic_cast<const CJXLabelFont*>(findPlaced(stages, textOf(text)));
        ASSERT_NE(label, nullptr);
        EXPECT_FLOAT_EQ(label->getDrawnFontSize(), fontSpecOf(label->getStyle()).size);
        // The position is taken as the label's middle, so half the width goes to each side. The
        // gaps are 75 and 128 points wide, and an unshrunk text wider than its gap must fail one
        // of the two checks.
        const float width = label->getShownSize().width;
        EXPECT_GE(label->getPositionX() - width / 2, from);
        EXPECT_LE(label->getPositionX() + width / 2, to);
    }
}

// Some gates stand before a world on the map, the others before a stage in the world's list.
TEST_F(DailyDungeonsTest, LevelGatesRefuseAWorldOnTheMapOrAStageInItsList) {
    const auto refused = [this](const std::string& level) {
        const std::string tip = "Opens at level " + level;
        return waitUntil([&] { return seesText(tip); }, tip, 2);
    };
    // With the three worlds open today, only the player's level can refuse entry. Level 10 is
    // below each gate tried here: 20, 12 and 11.
    pushOpenWorlds({kFirstVaultStage, 20021, 20071});
    player().setLvl(10);
    openTab("Daily");
    for (const auto& [world, level] : {std::pair{"Rune Quarry", "20"}, std::pair{"Essence Spring", "12"}}) {
        tapText(world);
        EXPECT_TRUE(refused(level)) << world;
        EXPECT_EQ(mainMenu()->getLayerState(), MenuState::DungeonMaps);
    }
    // Stage 20002 opens at level 11, so its attempts do not count as usable at level 10, though
    // its world is open and the first stage's attempts do count.
    EXPECT_EQ(map().usableAttemptsOf(20002), 0);
    EXPECT_NE(map().usableAttemptsOf(kFirstVaultStage), 0);

    tapText("Treasure Vault");
    waitMenu(MenuState::ActiveStages);
    tapText("Treasure Vault II");
    EXPECT_TRUE(refused("11"));
    EXPECT_EQ(mainMenu()->getLayerState(), MenuState::ActiveStages);
}

TEST_F(DailyDungeonsTest, AWorldOpensByTheServersWeekdayClosesOnTimeAndCanOpenAgain) {
    // Weekdays run from 1 to 7: day 3 gives 4, and day 7 gives 7 % 7 + 1 = 1.
    const uint8_t tomorrow = player().getServerWeekday() % 7 + 1;
    pushSchedule(tomorrow, 30);
    openTab("Daily");
    EXPECT_TRUE(map()._isHaveCopyActive(kVault));
    EXPECT_TRUE(map()._isHaveUnCopyActive(kKitchen));
    EXPECT_TRUE(seesText("Opens on"));

    // The clock moves on by a day, so the weekday called tomorrow is now today. The same schedule,
    // pushed again, must therefore open the kitchen.
    player().setServerTime(player().getServerTime() + kSecondsPerDay);
    pushSchedule(tomorrow, 30);
    wait(20);  // the count-down runs from the answer, not from the next show
    showActiveTabAgain();
    EXPECT_FALSE(seesText("Opens on"));
    tapText("Sweet Kitchen");
    waitMenu(MenuState::ActiveStages);
    // 20 s and 12 s pass the 30 s of the answer. Had the count-down started when the tab was shown
    // again, about 18 s would be left and the list would still be open.
    wait(12);
    EXPECT_EQ(mainMenu()->getLayerState(), MenuState::DungeonMaps);
    EXPECT_FALSE(seesText("Sweet Kitchen"));

    // A new answer must bring back a world that has already run out and left the map.
    pushSchedule(tomorrow, 30);
    showActiveTabAgain();
    tapText("Sweet Kitchen");
    waitMenu(MenuState::ActiveStages);
    EXPECT_TRUE(seesText("Sweet Kitchen III"));
}

}  // namespace
