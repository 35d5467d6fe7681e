// What the server reports that a killed object left, during a battle.
#include <gmock/gmock.h>

#include "battle/view/hud/BattleDrops.h"
#include "battle/view/result/CBattleResult.h"
#include "data/player/CPlayer.h"
#include "net/protocol/DungeonAnswers.h"
#include "tests/battle/view/BattleViewTest.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

using BattleDropsTest = ServerBattleTest;

constexpr uint16_t kStage = 104;
constexpr uint16_t kItem = 23;
constexpr uint16_t kOtherItem = 22;
constexpr uint16_t kHero = 1;

// Compares the start of the name, so "battleIcon_" counts every such picture and a longer prefix
// one kind. Only direct children of the layer are looked at.
std::ptrdiff_t countOnLayer(std::string_view picture) {
    return std::ranges::count_if(battleLayer().getChildren(), [&](const Node* node) {
        return node->getPictureName().starts_with(picture);
    });
}

// Besides the currency, each report carries 3 of each of two items, 6 pieces in all, and one hero.
MSG_RESP_DUNGEON_OBJECT_DEAD deathOf(E_Object_Type type, uint32_t objectId, DropCurrency currency,
                                     int32_t amount) {
    MSG_RESP_DUNGEON_OBJECT_DEAD dead{{}, type, objectId, currency, amount};
    dead.itemCount = 2;
    dead.itemIds = {kItem, kOtherItem};
    dead.itemAmounts = {3, 3};
    dead.heroEntries.append(dead.heroCount, kHero);
    return dead;
}

TEST_F(BattleDropsTest, AMonstersDropsAreBookedAtOnceAndThrownWhenItsViewDies) {
    ASSERT_TRUE(enter(kStage));
    const uint32_t monsterId = pveBattle().GetMonster(0)->GetID();
    // Exists from the start of the battle, and its counts grow as reports come in, so one
    // reference serves the whole test.
    const CBattleResult& victory = *popup<CBattleResult>();
    const int32_t credit = player().getCredit();
    const int32_t gold = player().getGold();
    const int items = player().getItemNums(kItem);
    const int otherItems = player().getItemNums(kOtherItem);

    server().push(deathOf(E_Object_Type::Monster, monsterId, DropCurrency::Diamonds, 25));
    // Gives the client frames in which to receive and handle the push.
    runFrames(2);
    EXPECT_EQ(player().getCredit(), credit + 25);
    EXPECT_EQ(player().getItemNums(kItem), items + 3);
    EXPECT_EQ(player().getItemNums(kOtherItem), otherItems + 3);
    EXPECT_EQ(victory.getItemsNum(), 6) << "a piece each";
    EXPECT_EQ(victory.getHeroNum(), 1);
    EXPECT_EQ(countOnLayer("battleIcon_"), 0) << "the monster still stands";

    // Called directly, so the test need not play the battle until the monster falls. Only now may
    // the pictures appear: six for the 3 + 3 item pieces.
    battleLayer().drops().onViewDied(monsterId);
    EXPECT_EQ(countOnLayer("battleIcon_3"), 6);
    EXPECT_EQ(countOnLayer("battleIcon_2"), 1);

    // Gold counts on the victory screen; the player's own comes by a push.
    server().push(deathOf(E_Object_Type::Monster, monsterId, DropCurrency::Gold, 40));
    runFrames(2);
    // Exactly 40: the 25 diamonds of the first report must not have been counted as gold.
    EXPECT_EQ(victory.getGoldNum(), 40);
    EXPECT_EQ(player().getGold(), gold);
}

// What the server granted for an object that the battle does not hold is the player's all the same; the
// battle shows nothing of it.
TEST_F(BattleDropsTest, TheDropsOfAnObjectTheBattleDoesNotHoldAreBookedAndShownNowhere) {
    ASSERT_TRUE(enter(kStage));
    const uint32_t monsterId = pveBattle().GetMonster(0)->GetID();
    constexpr uint32_t kNoSuchObject = 987654;
    const CBattleResult& victory = *popup<CBattleResult>();
    struct Case {
        E_Object_Type type;
        uint32_t objectId;
        DropCurrency currency;
    };
    // The first and last case use the id of a real monster under another type, the middle one the
    // right type with an unknown id. An object is therefore found only if type and id both fit.
    for (const Case& death : {Case{E_Object_Type::Hero, monsterId, DropCurrency::Diamonds},
                              Case{E_Object_Type::Monster, kNoSuchObject, DropCurrency::FriendshipPoints},
                              Case{E_Object_Type::Prop, monsterId, DropCurrency::Diamonds}}) {
        SCOPED_TRACE(death.objectId);
        // Read afresh for each case, because the bookings of the earlier cases remain.
        const int32_t credit = player().getCredit();
        const int32_t friendship = player().getFriendShip();
        const int items = player().getItemNums(kItem);

        server().push(deathOf(death.type, death.objectId, death.currency, 25));
        runFrames(2);
        // The 25 must reach exactly one of the two balances and leave the other as it was.
        const bool diamonds = death.currency == DropCurrency::Diamonds;
        EXPECT_EQ(player().getCredit(), credit + (diamonds ? 25 : 0));
        EXPECT_EQ(player().getFriendShip(), friendship + (diamonds ? 0 : 25));
        EXPECT_EQ(player().getItemNums(kItem), items + 3);
        // The same screen serves all three cases, so a piece counted in any of them would show
        // here.
        EXPECT_EQ(victory.getItemsNum(), 0);
        EXPECT_EQ(victory.getHeroNum(), 0);
        // For the real monster's id this would throw whatever had been wrongly stored under it.
        battleLayer().drops().onViewDied(death.objectId);
        EXPECT_EQ(countOnLayer("battleIcon_"), 0);
    }
}

}  // namespace
