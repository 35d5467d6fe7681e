/*
 * Plays the farm screen by taps against a local server: sowing, growth, harvest, the friends'
 * frame and stealing from a neighbour. It also checks how CFarmManager asks for crops and reads
 * the server's answers. Opening the screen fetches the farm, so changes to the server's answers
 * are set up before openFarm. The two last tests work on the manager alone and never open the
 * screen.
 */
#include "adventure/farming/FarmField.h"
#include "adventure/farming/FarmMain.h"
#include "data/managers/CFarmManager.h"
#include "data/player/CPlayer.h"
#include "framework/overlay/CStateCenter.h"
#include "home/CMainMenu.h"
#include "localserver/LocalServer.h"
#include "net/AwaitedAnswers.h"
#include "tests/data/player/ModelTest.h"
#include "tests/support/GameTest.h"
#include "tests/support/Placement.h"
#include "ui/widgets/CJXTableView.h"

namespace {

constexpr uint16_t kGoldSeed = 60001;
constexpr int64_t kNeighbour = 20000001;
constexpr Vec2 kFirstField{80, 450};
constexpr Vec2 kGoldSeedSlot{200, 800};

class FarmTest : public HomeTest {
protected:
    // Puts the screen straight into the main menu and registers it there, as a child that the menu
    // holds. The half second lets the farm's answer arrive before the first tap.
    void openFarm() {
        m_farm = mainMenu()->addChild(FarmMain::create(), 100);
        mainMenu()->setFarmMain(m_farm);
        m_farm->setUpdate(true, 0);
        wait(0.5f);
    }

    /// The fields float, so a tap cannot wait for its target to rest.
    void tapOn(std::string_view picture) {
        const auto sight = desktop::findSight(desktop::Sight::Kind::Picture, picture);
        // A failed ASSERT leaves only this helper, so the test itself goes on after a missing
        // picture.
        ASSERT_TRUE(sight) << picture;
        tap(sight->area.center());
    }

    // The order matters: the field is chosen first, then the seed, and only then is there a
    // planting glove to tap. The first field must be empty.
    void sowGold() {
        tap(kFirstField);
        tap(kGoldSeedSlot);
        tapOn("FarmPlantingGlove.png");
    }

    FarmMain* m_farm = nullptr;
};

TEST_F(FarmTest, TapsSowSpeedUpAndHarvest) {
    openFarm();
    const int seeds = player().getItemNums(kGoldSeed);
    const int gold = player().getGold();
    sowGold();
    EXPECT_EQ(player().getItemNums(kGoldSeed), seeds - 1);
    EXPECT_TRUE(seesPicture("farmTree.png"));
    EXPECT_FALSE(seesPicture("FarmPlantingGlove.png"));
    // The picture changes with the first second of growth: at 00:01:00 it is still the fresh one,
    // at 00:00:59 the next. Waiting for each text in turn catches both.
    waitText("00:01:00");
    EXPECT_TRUE(seesPicture("farmTree.png"));
    waitText("00:00:59");
    EXPECT_TRUE(seesPicture("FarmTree1.png"));

    // The refusal must leave the crop unripe and the icon usable, for the second tap is the one
    // that has to succeed.
    server().refuse(MsgId::RequestFarmCropSpeedUp);
    tapOn("FarmSpeedUpIcon.png");
    EXPECT_FALSE(seesPicture("FarmGloves.png"));
    tapOn("FarmSpeedUpIcon.png");
    wait(2);
    EXPECT_FALSE(seesPicture("FarmSpeedUpIcon.png"));

    tapOn("FarmGloves.png");
    waitText("Gold2000");
    EXPECT_EQ(player().getGold(), gold + 2000);
    EXPECT_FALSE(seesPicture("FarmTree1.png"));
    EXPECT_FALSE(overlay().isWaitShown());

    // Crops also grow while the screen is hidden.
    sowGold();
    m_farm->setShow(false);
    // Longer than the minute that the crop needs, so it must be ripe when the screen returns.
    wait(80);
    m_farm->setShow(true);
    EXPECT_TRUE(seesPicture("FarmGloves.png"));
}

TEST_F(FarmTest, ThePlantingGloveStandsInItsFieldsMiddle) {
    openFarm();
    tap(kFirstField);
    tap(kGoldSeedSlot);
    const Node* glove = findPlaced(m_farm, "FarmPlantingGlove.png");
    ASSERT_NE(glove, nullptr);
    EXPECT_EQ(glove->getPosition(), Vec2(0, 0));
    // The field carries its number, and its parts their tags: the planting glove 5, the harvest glove 6.
    EXPECT_EQ(glove->getTag(), 5);
    EXPECT_EQ(glove->getParent()->getTag(), 1);
    // The harvest glove's node must exist before there is anything to harvest.
    ASSERT_NE(glove->getParent()->getChildByTag(6), nullptr);
    EXPECT_EQ(glove->getParent()->getChildByTag(6)->getZOrder(), 2);

    // A seed's button carries the seed, and the warehouse keeps an empty column after its last one.
    const Node* seed = findPlaced(m_farm, "ActiveAwardItemBG.png");
    ASSERT_NE(seed, nullptr);
    EXPECT_EQ(seed->getTag(), kGoldSeed);
    // The table is three parents above the seed's button. With any other nesting the cast gives
    // null and the test stops here.
    const auto* seeds = dynamic_cast<const CJXTableView*>(seed->getParent()->getParent()->getParent());
    ASSERT_NE(seeds, nullptr);
    // Two keys are the one filled column and the empty one kept after it.
    EXPECT_EQ(seeds->getKeys().size(), 2u) << "the sample's two seeds fill one column";
}

// A field rises by 1 + 10 r points in 0.8 + 0.12 (1 + 5 r) s, one draw r setting both.
TEST_F(FarmTest, AFieldFloatsAsHighAsItsPaceIsSlow) {
    openFarm();
    for (const uint32_t seed : {3u, 17u, 4242u}) {
        Random::fixSeed(seed);
        // These two draws must follow the order in which a new field draws, or the expected r is
        // not the field's own. For r = 0.5 the height is 6 points and the time 0.8 + 0.12 * 3.5 =
        // 1.22 s.
        Random::below(2);  // the field's picture
        const float draw = Random::between(0, 1);
        const float height = 1 + 10 * draw;
        const float seconds = 0.8f + 0.12f * (1 + 5 * draw);

        Random::fixSeed(seed);
        FarmField* field = m_farm->addChild(FarmField::create(FarmField::Actions{}));
        wait(seconds);
        EXPECT_NEAR(field->getPositionY(), height, 0.25f) << seed;
        field->removeFromParent();
    }
    // Ends the fixed sequence, so that later tests do not go on drawing from it.
    Random::fixSeed(std::nullopt);
}

TEST_F(FarmTest, TheFriendButtonSlidesTheBidFrameEvenWithNoFriendListed) {
    openFarm();
    const Node* frame = findPlaced(m_farm, "FriendBidFrame.png");
    const Node* button = findPlaced(m_farm, "FarmFriendbtn.png");
    ASSERT_TRUE(frame && button);
    // The nodes were looked up before the slide and are kept, so both taps are judged on the same
    // frame and button.
    tapOn("FarmFriendbtn.png");
    wait(0.5f);
    EXPECT_EQ(frame->getPosition(), Vec2(560, 480));
    EXPECT_EQ(button->getPosition(), Vec2(430, 460));
    tapOn("FarmFriendbtn.png");
    wait(0.5f);
    EXPECT_EQ(frame->getPosition(), Vec2(810, 480));
    EXPECT_EQ(button->getPosition(), Vec2(620, 460));
}

TEST_F(FarmTest, AFriendsRipeCropIsStolenOnce) {
    openFarm();
    // A user without a farm brings a message, and the player's own farm, known by its warehouse,
    // stays on the screen.
    m_farm->_onFriendCellBtnClicked(/*userId=*/5);
    waitText("no farm yet");
    tapText("OK");
    EXPECT_TRUE(seesPicture("FarmWareHouse.png"));

    const int gold = player().getGold();
    m_farm->_onFriendCellBtnClicked(kNeighbour);
    wait(0.5f);
    EXPECT_TRUE(seesPicture("FarmTree1.png"));
    EXPECT_FALSE(seesPicture("FarmSpeedUpIcon.png"));
    tapOn("FarmGloves.png");
    waitText("Obtained200");
    wait(2);
    EXPECT_EQ(player().getGold(), gold + 200);
    EXPECT_FALSE(seesPicture("FarmGloves.png"));

    // Leads back to the player's own farm, where nothing has been sown, so no tree may be left
    // over from the neighbour's.
    tapPicture("btn_return.png");
    EXPECT_FALSE(seesPicture("FarmTree1.png"));
    EXPECT_TRUE(seesPicture("FarmWareHouse.png"));
}

TEST_F(FarmTest, ACropIsAskedForOnceAndStrayFieldsAreIgnored) {
    // Two fields share one crop, so a single request must serve both. The entries numbered 0 and
    // 21 are the strays.
    server().alter<MSG_RESP_FARM_INFO>([](auto& answer) {
        answer.entries[0].cropId = answer.entries[1].cropId = kGoldSeed;
        answer.entries[2].fieldId = 0;
        answer.entries[3].fieldId = 21;
    });
    openFarm();
    wait(2);
    EXPECT_EQ(server().count(MsgId::RequestFarmCropInfo), 1U);
    EXPECT_TRUE(seesPicture("FarmTree1.png"));
    EXPECT_FALSE(seesPicture("FarmTree0.png"));
}

// A crop counts as known when its answer comes: one whose answer never came is asked for again once its
// request has been let go, while the screen stays open.
TEST_F(FarmTest, ACropWhoseAnswerNeverCameIsAskedForAgain) {
    server().alter<MSG_RESP_FARM_INFO>([](auto& answer) { answer.entries[0].cropId = kGoldSeed; });
    server().swallow(MsgId::RequestFarmCropInfo);
    openFarm();
    // With the half second of openFarm this ends about 1.5 s before the request is let go; the 4 s
    // below pass that moment and leave time for the second answer.
    wait(AwaitedAnswers::kQuietStepSeconds - 2);
    EXPECT_EQ(server().count(MsgId::RequestFarmCropInfo), 1U) << "asked once while the first may still come";
    EXPECT_FALSE(seesPicture("FarmTree1.png"));
    wait(4);
    EXPECT_EQ(server().count(MsgId::RequestFarmCropInfo), 2U);
    EXPECT_TRUE(seesPicture("FarmTree1.png"));
}

TEST_F(FarmTest, AFarmOfMoreFieldsThanTheScreenShowsIsKeptWhole) {
    constexpr uint8_t kFields = 30;
    const auto widen = [](auto& answer) {
        while (answer.count < kFields) {
            // Each append advances the count, which ends the loop. The number is worked out before
            // that, so a farm of 4 fields goes on with field 5.
            answer.entries.append(
                answer.count, MSG_FARM_DB{.fieldId = static_cast<uint16_t>(answer.count + 1), .level = 1});
        }
    };
    server().alter<MSG_RESP_FARM_INFO>(widen);
    server().alter<MSG_RESP_FARM_VISIT_INFO>(widen);
    openFarm();
    EXPECT_EQ(CFarmManager::Instance()->GetFarmInfo().size(), kFields);
    EXPECT_TRUE(CFarmManager::Instance()->GetFarmInfo().contains(kFields));
    m_farm->_onFriendCellBtnClicked(kNeighbour);
    wait(0.5f);
    EXPECT_EQ(CFarmManager::Instance()->GetFriendFarmInfo().size(), kFields);
}

// The table comes as a list per column: the levels from byte 5, three lists of 32-bit values from 25, 105 and
// 185, a list of bytes from 265 and a last list of 32-bit values from 285.
TEST_F(FarmTest, TheFieldLevelTableIsReadColumnByColumn) {
    // Each list has room for 20 rows: 20 bytes from 5 to 25, 80 from 25 to 105, and so on up to
    // 285 + 80 = 365. Byte 4 says that two rows are filled.
    RawMessage answer(365);
    answer.u8(4, 2);
    for (const int row : {0, 1}) {
        answer.u8(5 + row, static_cast<uint8_t>(7 + row)).u8(265 + row, static_cast<uint8_t>(50 + row));
        // Column and row both go into the value, so a mix-up of either shows: row 1 of the list at
        // 25 holds -1000 * 26 = -26000.
        for (const int column : {25, 105, 185, 285}) answer.i32(column + 4 * row, -1000 * (column + row));
    }
    CFarmManager::Instance()->RestFarmLVLInfo(answer);

    const auto& levels = CFarmManager::Instance()->getFieldLevels();
    ASSERT_EQ(levels.size(), 2U);
    // The levels are keyed by the level read, not by the row: row 1 carries 7 + 1 = 8.
    const T_FiledUpGradeInfo& second = levels.at(8);
    EXPECT_EQ(second.level, 8);
    EXPECT_THAT(second.values, testing::ElementsAre(-26000, -106000, -186000, -286000));
    EXPECT_EQ(second.smallValue, 51);
}

TEST_F(FarmTest, TheAnswersToAddingAndUpgradingAFieldEndTheWait) {
    // The wait must be seen to start before the answer is pushed; otherwise its absence afterwards
    // would prove nothing.
    const auto askAndAnswer = [this](auto ask, auto answer) {
        ask();
        EXPECT_TRUE(overlay().isWaitShown());
        server().push(answer);
        runFrames(2);
        EXPECT_FALSE(overlay().isWaitShown());
    };
    askAndAnswer([] { CFarmManager::Instance()->RequestAddFarmFiled(); }, MSG_RESP_FARM_FIELD_ADD{});
    askAndAnswer([] { CFarmManager::Instance()->RequestFarmFiledUpGrade(1); }, MSG_RESP_FARM_FIELD_UPGRADE{});
}

}  // namespace
