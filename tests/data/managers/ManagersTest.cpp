/*
 * Hands server answers, built byte by byte, to the manager singletons and reads the parsed state
 * back through their getters. Some answers also reach the player model, which the tests query in
 * turn, or the host, whose noted events are taken and compared. Offsets are written as start plus
 * stride, so a changed record layout breaks the expectations here.
 */
#include "data/managers/CVipManager.h"
#include "data/managers/MarketActManager.h"
#include "data/managers/PlayerBaseInfoManager.h"
#include "data/managers/StoreManager.h"
#include "engine/services/HttpClient.h"
#include "framework/platform/PlatformManager.h"
#include "tests/data/player/ModelTest.h"

using testing::ElementsAre;

namespace {

using Managers = ModelTest;

// Flattens rewards to type, amount and id, in that order, so that a list compares as plain
// numbers.
std::vector<int> numbersOf(const RewardList& rewards) {
    std::vector<int> numbers;
    for (const T_Reward reward : rewards)
        numbers.insert(numbers.end(), {codeOf(reward.type), reward.amount, reward.id});
    return numbers;
}

TEST_F(Managers, TheServersVipTableReplacesOursAndChargedCreditPicksTheRow) {
    CVipManager& vips = *CVipManager::Instance();
    vips.addVipInfo({.threshold = 0, .level = 9});
    // Three rows of 26 bytes start at 5, 31 and 57, with the threshold first and the level 4 bytes
    // in. The first row's level is left at 0. Level 9, added before, must be gone afterwards.
    vips.RespVipInfoAll(
        RawMessage(5 + 3 * 26).u8(4, 3).i32(5, 10).i32(31, 100).u8(35, 1).i32(57, 500).u8(61, 2));
    EXPECT_EQ(vips.GetVipInfo(9), nullptr);
    EXPECT_EQ(vips.GetPlayerVipInfo(nullptr), nullptr);

    // The row with the highest threshold reached wins: 499 still gives level 1, 500 gives level 2,
    // and 9 lies below the first threshold of 10, so there is no row at all.
    for (const auto& [credit, level] : {std::pair{9, -1}, {10, 0}, {499, 1}, {500, 2}}) {
        player().setChargeCredit(credit);
        EXPECT_EQ(playerVip() ? playerVip()->level : -1, level) << credit;
    }
}

TEST_F(Managers, GoodsAreListedRegisteredAndBought) {
    // Records of 83 bytes start at 5, 88 and 171. Within one, the id is at 0, the name at 4, the
    // price at 68 and the two point amounts at 72 and 76.
    RawMessage answer(5 + 3 * 83);
    answer.u8(4, 3).u16(5, 2).u8(7, 1).put(73, 25.0f);
    answer.u16(88, 3).u8(91, 7).text(92, "pack").put(156, 6.5f).i32(160, 300).i32(164, 30).u8(168, 1);
    answer.u16(171, 0x102).put(239, 1.0f);
    StoreManager& store = *StoreManager::Instance();
    store.AddGoodsInfo(answer);
    takeHostEvents();
    // The same answer again must replace the goods, not append to them, and must register them
    // with the host anew; the events of the first round were thrown away just before.
    store.AddGoodsInfo(answer);

    EXPECT_EQ(store.getGoodsNum(), 3);
    // Lookup goes by the low byte of the id: 0x102 and 2 both answer to 2, yet both stay in the
    // list and are registered under their full ids.
    EXPECT_EQ(store.getGoodsInfo(2)->id, 0x102) << "the later of two with one low byte";
    EXPECT_THAT(*store.getGoodsInfo(3), testing::FieldsAre(3, "pack", 6.5f, 300, 30, 0, true, 1));
    // The diamonds in a title are both amounts together, 300 + 30 = 330; the month card flag at
    // byte 7 replaces that title.
    EXPECT_THAT(takeHostEvents(),
                ElementsAre("SetProductInfo|2|25.00|Month Card", "SetProductInfo|3|6.50|330Diamond",
                            "SetProductInfo|258|1.00|0Diamond"));
    EXPECT_EQ(platform().GetPayChannel(3), "answer to 3");

    platform().setOrderId("order-1");
    // No product has the id 0, so this must send nothing to the host.
    platform().BuyProduct(0);
    platform().BuyProduct(3);
    EXPECT_THAT(takeHostEvents(), ElementsAre("BuyItem|3|6.50|order-1"));

    player().setFirstCharge(3);
    EXPECT_TRUE(player().isFirstCharge());
    // The value of achievement 994 is a bit mask. Bit 2 belongs to product 3, and once it is set
    // the same charge no longer counts as a first one.
    player().SaveAchievement(RawMessage(806).u8(4, 1).u16(5, 994).i32(9, 0b100));
    player().setFirstCharge(3);
    EXPECT_FALSE(player().isFirstCharge());
}

TEST_F(Managers, TheFirstStoreOfANameInTheXmlStands) {
    StoreManager::Instance()->_complete_Init({.succeeded = true, .body = R"(<Stores>
        <Store Name="a"><G ID="4" ProductID="p" CurPrice="1.5" Point="10" GivingPoint="2" MonthCard="1" Hot="5"/></Store>
        <Store Name="a"/></Stores>)"});
    const T_StoreInfo* store = StoreManager::Instance()->GetStoreInfo("a");
    ASSERT_NE(store, nullptr);
    // The second, empty store called "a" must not wipe these goods. Hot="5" reads as true, as does
    // the 7 in the server's answer above.
    EXPECT_THAT(store->goods, ElementsAre(testing::FieldsAre(4, "p", 1.5f, 10, 2, 1, true, 0)));
}

TEST_F(Managers, UnpacksTheMarketActivities) {
    RawMessage push(1103 + 33);
    // The days start at 13 and take 21 bytes, three rewards of 7 bytes each, so 34 + 7 is the
    // second reward of the second day. Fifteen days end at 13 + 315 = 328, where the claim mask
    // begins.
    push.u8(4, 2).i64(5, 1111).u8(34 + 7, 4).i32(34 + 8, 6).u16(34 + 12, 21);
    // The tiers lie in columns, not in records: ids from 353, then 15 types, 15 amounts and 15
    // reward ids. Index 5 in those three is tier 1, slot 2, hence the offsets 5, 5 * 4 and 5 * 2.
    push.i32(328, 0b10)
        .u8(352, 2)
        .u8(354, 9)
        .u8(358 + 5, 3)
        .i32(373 + 20, 1)
        .u16(433 + 10, 27)
        .put(477, 49.5f);
    push.i64(493, 2222).i64(501, 3333).u8(509, 1).u8(510, 3).u8(510 + 62, 2).u8(510 + 66, 4).u8(510 + 69, 5);
    // Nine welfare days are announced, but the message has room for one record of 33 bytes, so one
    // day must come out.
    push.i64(1078, 4444).i64(1086, 5555).u8(1102, 9);
    push.u8(1103, 1).u8(1104, 2).i32(1107, 800).i32(1111, 5).u8(1131, 1).i32(1132, 30);
    MarketActManager& market = *MarketActManager::Instance();
    market.setActivitiesInfo(push);

    EXPECT_EQ(market.getOpenServerTime(), 1111);
    ASSERT_EQ(market.getOpenSevAwardinfo().size(), 2u) << "a day without rewards is still a day";
    EXPECT_THAT(numbersOf(market.getOpenSevAwardinfo()[1]), ElementsAre(4, 6, 21));

    EXPECT_EQ(market.getChargeGiftClaims(), 0b10u);
    ASSERT_EQ(market.GetChargeGiftAward().size(), 2u);
    const ChargeGiftTier& tier = market.GetChargeGiftAward()[1];
    EXPECT_TRUE(tier.id == 9 && tier.threshold == 49.5f);
    EXPECT_THAT(numbersOf(tier.rewards), ElementsAre(3, 1, 27));

    EXPECT_TRUE(player().dungeonGift().startTime == 2222 && player().dungeonGift().endTime == 3333);
    const T_DungeonGiftInfo gift = player().GetDungonGiftInfo().at(3);
    EXPECT_TRUE(gift.goldFactor == 2 && gift.godJadeFactor == 4 && gift.expFactor == 5);

    EXPECT_TRUE(market.getWelfareStartTime() == 4444 && market.getWelfareEndTime() == 5555);
    ASSERT_EQ(market.getChargeWelFare().size(), 1u);
    const T_CHARGE_WELFARE_GIFT day = market.getChargeWelFare()[0];
    EXPECT_EQ(+day.requiredRecharge, 30);
    // The bytes 2 and 5 sent beside the first reward do not make a second one: its slot keeps its
    // place but reads as zeros.
    EXPECT_THAT(numbersOf({day.rewards.at(0), day.rewards.at(1)}), ElementsAre(1, 800, 0, 0, 0, 0));

    // Counts of 255 are cut to the room in the message, 15 days and 5 tiers. The welfare day of
    // the former push must be gone too.
    market.setActivitiesInfo(RawMessage(1103).u8(4, 255).u8(352, 255).u8(509, 255));
    EXPECT_EQ(market.getOpenSevAwardinfo().size(), 15u);
    EXPECT_EQ(market.GetChargeGiftAward().size(), 5u);
    EXPECT_TRUE(market.getChargeWelFare().empty());

    // Again columns, of 30 entries: 5 + 30 + 30 + 30 * 4 = 185. The offsets 6, 36 and 69 all
    // address entry 1.
    market.RespGrowthPlanInfo(RawMessage(185).u8(4, 2).u8(6, 7).u8(36, 20).i32(69, 300));
    EXPECT_THAT(market.getGrowthPlanInfo(), ElementsAre(testing::_, testing::FieldsAre(7, 20, 300)));
}

TEST_F(Managers, CardsAreFoundByIdAndByAnyNameTheyHad) {
    PlayerBaseInfoManager& cards = *PlayerBaseInfoManager::Instance();
    cards.RespPlayerBaseInfo(
        RawMessage(6 + 2 * 159).u8(5, 3).i64(6, 11).text(17, "Old").i64(165, 12).u8(175, 40));
    // This card has the id 11 of "Old" above, so it renames that card. The old name must go on
    // finding it, with the new contents.
    cards.RespPlayerBaseInfoSingle(
        RawMessage(164).u8(4, 1).i64(5, 11).u8(13, 8).text(16, "New").u16(5 + 116 + 5, 27));

    EXPECT_EQ(cards.GetPlayerBaseInfo(12)->towerFloor, 40);
    EXPECT_EQ(cards.GetPlayerBaseInfo(0), nullptr);
    const MSG_PLAYER_BASE_DB* card = cards.GetPlayerBaseInfoByName("Old");
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->name.view() == "New" && card->level == 8 && card->heroes[3].baseId == 27);
}

}  // namespace
