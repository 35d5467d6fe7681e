/*
 * Plays a three-wave dungeon through the test server, once to pay for revives and once to resume
 * from kept progress. Both tests start with enter(), which returns when the battle is aiming, and
 * then work on the one running battle, its layer and the player. Heroes are felled in the battle
 * data first and the view is told afterwards.
 */
#include "battle/view/actors/BTHeroUI.h"
#include "data/player/CPlayer.h"
#include "net/protocol/PlayerAnswers.h"
#include "net/protocol/ReviveRecords.h"
#include "tests/battle/view/BattleViewTest.h"

namespace {

constexpr uint16_t kThreeWaves = 104;

class ArenaWithServerTest : public ServerBattleTest {
protected:
    static Hero& fell(uint8_t slot) {
        Hero& hero = *pveBattle().GetHero(slot);
        // AlterHp takes a change, so minus the current HP leaves exactly zero, and the view is
        // told only after that.
        hero.AlterHp(-hero.GetHp());
        battleLayer().getHeroUI(slot)->noticeByHit({.value = 1});
        return hero;
    }

    static void playAutomatically() {
        pveBattle().SetAutoBattle(true);
        battleLayer().StartAutoBattle();
    }
};

TEST_F(ArenaWithServerTest, AReviveCostsDiamondsInATurnAndGoldBetweenWaves) {
    ASSERT_TRUE(enter(kThreeWaves));
    const int32_t diamonds = player().getCredit();
    const int32_t gold = player().getGold();
    Hero& hero = fell(2);
    const auto buyBack = [&] {
        wait(3);
        tap(toVec(hero.GetPosition()));
        tapText("OK");
    };

    // The refusal covers a single request: the first buy-back leaves the hero dead, the same steps
    // then succeed, and the 10 diamonds are taken once.
    server().refuse(MsgId::RequestHeroRevive);
    buyBack();
    EXPECT_TRUE(hero.IsDead());
    buyBack();
    EXPECT_FALSE(hero.IsDead());
    EXPECT_EQ(player().getCredit(), diamonds - 10);
    EXPECT_EQ(uint32_t{server().last<MSG_REQUEST_HERO_REVIVE>()->heroId}, hero.GetID());

    fell(2);
    playAutomatically();
    ASSERT_TRUE(waitText("Continue"));
    buyBack();
    EXPECT_EQ(player().getGold(), gold - 5000);
    EXPECT_FALSE(seesText("Continue"));

    ASSERT_TRUE(waitUntil(isAiming, "the second wave"));
    fell(3);
    ASSERT_TRUE(waitText("Continue"));
    tapText("Continue");
    tapText("OK");
    ASSERT_TRUE(waitUntil(isAiming, "the third wave"));
    EXPECT_EQ(pveBattle().GetLiveHeroNum(), 3);
}

TEST_F(ArenaWithServerTest, ABattleResumedInALaterWaveHasAWholeFloorAndItsHeroesInPlace) {
    ASSERT_TRUE(enter(kThreeWaves));
    MSG_RESP_PLAYER_DATA_KEEP_DUNGEON kept;
    kept.progress.dungeonId = kThreeWaves;
    kept.progress.round = 5;
    for (uint8_t slot = 0; slot < kBattleHeroSlots; ++slot) {
        const Hero& hero = *pveBattle().GetHero(slot);
        kept.heroes[slot] = BattleHeroState{hero.GetID(), hero.GetHp(), 3, 100.0f + 120 * slot, 300};
    }

    // Wave 1 comes second so that the loop ends one wave before the last, which the automatic play
    // below then has to reach.
    for (const uint8_t wave : {2, 1}) {
        kept.progress.wave = wave;
        player().SaveKeepDungeon(kept);
        ASSERT_TRUE(enter(kThreeWaves));
        EXPECT_EQ(pveBattle().GetBatch(), wave);
        EXPECT_TRUE(floorIsWhole());
        // Slot 1 was kept at x = 100 + 120 * 1 = 220.
        EXPECT_LT(battleLayer().getHeroUI(1)->getPosition().distanceTo({220, 300}), 5);
    }

    playAutomatically();
    // A gap in the floor also ends the wait, so one that shows only during the move between waves
    // still fails the check below.
    ASSERT_TRUE(waitUntil([] { return !floorIsWhole() || (pveBattle().GetBatch() == 2 && isAiming()); },
                          "the last wave"));
    EXPECT_TRUE(floorIsWhole());
}

}  // namespace
