// The parts of the model and the managers that need the screens or the link.

#include "data/managers/CSendManager.h"
#include "data/managers/PlayerBaseInfoManager.h"
#include "data/tables/Text.h"
#include "framework/overlay/CStateCenter.h"
#include "tests/data/player/ModelTest.h"
#include "tests/support/GameTest.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

// Gives the player two heroes with known ids and starts a wait before each test, so that an answer
// can be seen both to change the model and to end the wait.
class PlayerAnswers : public HomeTest {
protected:
    static constexpr uint32_t kFirst = 9001;
    static constexpr uint32_t kSecond = 9002;

    void SetUp() override {
        HomeTest::SetUp();
        for (const uint32_t onlyId : {kFirst, kSecond})
            player().addHeroInfo({.onlyId = onlyId, .level = 1, .baseId = 32});
        beginWait();
    }

    static bool sees(uint16_t textId) { return seesText(textOf(TextId{textId})); }
};

TEST_F(PlayerAnswers, ADrawAddsItsItemsAndHeroes) {
    const uint16_t before = player().getItemNums(21);
    RawMessage answer(90);
    // Three draws lie in columns of ten: types from 10, amounts from 20, item or hero ids from 30,
    // own ids of new heroes from 50. Draws 0 and 2 are both item 21, 4 + 5 = 9 pieces; draw 1 is
    // hero 27, with 9100 at 50 + 4.
    answer.u8(4, 3).u8(10, 2).u8(11, 1).u8(12, 2).u8(20, 4).u8(21, 1).u8(22, 5);
    answer.u16(30, 21).u16(32, 27).u16(34, 21).i32(54, 9100);
    player().respRandomInfo(answer);

    EXPECT_EQ(player().getItemNums(21), before + 9);
    const MSG_HERO_DB* hero = player().getHeroInfo(9100);
    EXPECT_TRUE(hero && hero->baseId == 27 && hero->level == 1);
    EXPECT_FALSE(overlay().isWaitShown());
}

TEST_F(PlayerAnswers, SoldAndRefinedHeroesGo) {
    const std::size_t before = player().getHeroInfoNums();
    // The three ids are kFirst, 0 and 4242. The 0 brings up a text, and 4242, which the player
    // does not own, must change nothing.
    player().sellHero(RawMessage(17).u8(4, 3).i32(5, kFirst).i32(13, 4242));
    // The first of the two ids stays 0, so the list has to be read on past it to reach kSecond.
    player().SacrificeHero(RawMessage(13).u8(4, 2).i32(9, kSecond));
    EXPECT_EQ(player().getHeroInfoNums(), before - 2);
    EXPECT_TRUE(sees(40235)) << "for the id 0";
}

TEST_F(PlayerAnswers, AHeroIsIntensifiedAndEvolved) {
    // The hero at 14 is used up for the one at 4, which takes over the level and experience given
    // in the message.
    player().intensifyHero(RawMessage(18).i32(4, kFirst).u8(8, 6).u8(9, 1).i32(10, 70).i32(14, kSecond));
    const MSG_HERO_DB* hero = player().getHeroInfo(kFirst);
    EXPECT_TRUE(hero->level == 6 && hero->exp == 70);
    EXPECT_EQ(player().getHeroInfo(kSecond), nullptr);

    player().evolutionHero(RawMessage(27).i32(4, kFirst).u8(8, 1).u16(9, 33));
    // The pointer was fetched before the evolution, so the hero has to be changed in place, not
    // removed and added again.
    EXPECT_EQ(+hero->baseId, 33);
}

TEST_F(PlayerAnswers, EachRefusalIsToldAndEndsTheWait) {
    // The length alone is filled in and nothing follows the header, so an answer carries no sign
    // of success.
    const RawMessage zeros(4);
    const std::pair<uint16_t, std::function<void()>> refusals[] = {
        {40159, [&] { player().respRandomInfo(zeros); }}, {40161, [&] { player().evolutionHero(zeros); }},
        {40165, [&] { player().intensifyHero(zeros); }},  {40163, [&] { player().addHeroGrid(zeros); }},
        {40161, [&] { player().sellHero(zeros); }},
    };
    for (const auto& [textId, refuse] : refusals) {
        // A box or an ended wait left from the round before would satisfy the checks below, so
        // both are reset first.
        popups().hide(PopupKind::MessageBox);
        beginWait();
        refuse();
        runFrames(20);
        EXPECT_TRUE(sees(textId)) << textId;
        EXPECT_FALSE(overlay().isWaitShown()) << textId;
    }
}

TEST_F(PlayerAnswers, BoughtSlotsMakeRoomForHeroes) {
    const auto free = static_cast<uint8_t>(player().getHeroGrids() - player().getHeroInfoNums());
    EXPECT_TRUE(player().isHeroGridsEnough(free));
    // Asking for one slot too many has a side effect as well: it brings up the text awaited next.
    EXPECT_FALSE(player().isHeroGridsEnough(free + 1));
    waitText(textOf(TextId{40198}));

    player().addHeroGrid(RawMessage(5).u8(4, 5));
    EXPECT_TRUE(player().isHeroGridsEnough(free + 5));
}

TEST_F(PlayerAnswers, OnlyANewBestComboIsReported) {
    player().UpdateAchievement(RawMessage(12).u16(4, 17).i32(8, 7));
    // The best so far is 7, so an equal combo stays unsent and 8 alone goes out. In the bytes
    // below, 12 is the length, 17 the achievement and the last four bytes the value, low byte
    // first.
    CSendManager::Instance()->SendToServer(E_Send_Type::Combo, 7);
    CSendManager::Instance()->SendToServer(E_Send_Type::Combo, 8);
    runFrames(3);
    EXPECT_THAT(server().requests(MsgId::RequestAchievementUpdate),
                testing::ElementsAre(MessageBytes{12, 0, 0x6b, 0x29, 17, 0, 0, 0, 8, 0, 0, 0}));
}

TEST_F(PlayerAnswers, CardsAreAskedForTenAtATime) {
    const std::vector<int64_t> ids{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    PlayerBaseInfoManager::Instance()->RequestPlayerBaseInfoByUserID(ids);
    runFrames(3);
    const auto sent = server().requests(MsgId::RequestPlayerBaseInfo);
    ASSERT_EQ(sent.size(), 2U);
    // The count is at 9 and ids of 8 bytes start at 10, so the tenth is at 10 + 9 * 8 = 82. The
    // second request carries one id, 11, but keeps the full size of 10 + 10 * 8 = 90.
    EXPECT_THAT(
        (std::array<std::size_t, 5>{sent[0][9], sent[0][82], sent[1][9], sent[1][10], sent[1].size()}),
        testing::ElementsAre(10, 10, 1, 11, 90));
}

}  // namespace
