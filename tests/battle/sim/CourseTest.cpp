// Whole battles: what is reported, and the ways a battle can be interrupted and end.
#include <gmock/gmock.h>

#include "tests/battle/sim/Arena.h"

namespace {

constexpr int16_t kUp = 90;
constexpr int16_t kHarmless = 270;  // bounces up and down its own column

T_Point aboveHero(uint8_t slot) {
    return {GetHeroStageStartPos(slot).x, 700};
}

// Wave n has one weak monster above hero n, whose turn it is then.
void addThreeWaves(Arena& arena) {
    for (uint8_t wave = 0; wave < 3; ++wave) arena.addMonster(wave, aboveHero(wave), 150);
}

// One generator both fills the arena and plays the battle, so the seed alone fixes the setup and
// the moves, and the frame length is the only other input. The check is an EXPECT because an
// ASSERT cannot be used in a function that returns a value.
std::vector<MessageBytes> messagesOfSeededBattle(uint32_t seed, int32_t frameMs) {
    std::mt19937 dice(seed);
    Arena arena;
    arena.frameMs = frameMs;
    arena.fillAtRandom(dice, 3, 4);
    arena.start();
    EXPECT_TRUE(playOut(arena, dice));
    return arena.messages;
}

TEST(BattleCourseTest, AWonDungeonReportsEachLaunchWaveAndChange) {
    Arena arena;
    addThreeWaves(arena);
    arena.start();
    for (int wave = 0; wave < 3; ++wave) ASSERT_TRUE(arena.launch(kUp));

    ASSERT_TRUE(arena.isOver());
    EXPECT_EQ(arena.sent<MSG_REQUEST_HERO_ATTACK>().size(), 3U);
    EXPECT_EQ(arena.sent<MSG_REQUEST_ROUND_CHECK>().size(), 2U);
    EXPECT_EQ(arena.sent<MSG_REQUEST_LEAVE_DUNGEON>().size(), 1U);

    const MessageBytes launch{16, 0, 0x0B, 0x29, 0, 0, 0, 0, 1, 0, 0, 0, 90, 0, 0, 0};
    MessageBytes changes{194, 0, 0x0C, 0x29, 0, 0, 0, 0,    2,    1,    0,   0,
                         0,   1, 3,    10,   0, 0, 0, 0x6A, 0xFF, 0xFF, 0xFF};
    // The listed bytes are only the start of the message. Growing it to its full length appends
    // zeros, so the comparison also demands that the rest is empty.
    changes.resize(194);
    const MessageBytes snapshotStart{91, 0, 0x10, 0x29, 0, 0, 0, 0, 100, 0, 1, 1,    0,    0, 0, 0,
                                     0,  0, 0,    0,    0, 1, 1, 1, 0,   0, 0, 0xE8, 0x03, 0, 0, 0};
    // The order counts: the launch goes out first, then the changes it caused, then the snapshot
    // for the next wave, of which only the first 32 bytes are compared. The result has to be the
    // very last message.
    EXPECT_EQ(arena.messages[0], launch);
    EXPECT_EQ(arena.messages[1], changes);
    EXPECT_THAT(std::span(arena.messages[2]).first(32), testing::ElementsAreArray(snapshotStart));
    EXPECT_EQ(arena.messages.back(), (MessageBytes{11, 0, 0x07, 0x29, 100, 0, 3, 0, 0, 0, 0}));
}

TEST(BattleCourseTest, ReportedChangesAddUpToEachCreaturesHp) {
    for (uint32_t seed = 0; seed < 50; ++seed) {
        std::mt19937 dice(seed);
        Arena arena;
        arena.fillAtRandom(dice, 1, 5);
        arena.battle.SetAidPos(kNoSlot);  // the aid hero reports under its own id
        arena.start();
        ASSERT_TRUE(playOut(arena, dice));
        for (Hero* hero : arena.battle.heroes()) hero->SendSrvRoundMsg();  // healing since the last launch

        std::map<uint32_t, int32_t> reported;
        for (const auto& report : arena.sent<MSG_REQUEST_SRV_ROUND>()) {
            for (const HpChangeRecord& change : report.changes())
                reported[uint32_t{change.id}] += change.change;
        }
        // A creature without a report gets 0 from the map's operator[], so it must stand at full
        // HP. One that ends at 750 of 1000 needs reports that add up to -250. Heroes and monsters
        // share the map, which relies on their ids being distinct.
        const auto expectAccounted = [&](const Creature& creature) {
            EXPECT_EQ(reported[creature.GetID()], creature.GetHp() - creature.GetMaxHp()) << "seed " << seed;
        };
        for (const Hero* hero : arena.battle.heroes()) expectAccounted(*hero);
        for (const Monster& monster : arena.battle.monsters()) expectAccounted(monster);
    }
}

TEST(BattleCourseTest, TheFrameRateChangesNothing) {
    for (uint32_t seed = 0; seed < 20; ++seed) {
        // 7 ms does not divide the reference's 25 ms, and 200 ms spans eight of its frames, so the
        // same events fall at other places within a frame. The whole message lists must still be
        // equal.
        const auto reference = messagesOfSeededBattle(seed, 25);
        EXPECT_EQ(messagesOfSeededBattle(seed, 7), reference) << "seed " << seed;
        EXPECT_EQ(messagesOfSeededBattle(seed, 200), reference) << "seed " << seed;
    }
}

// If this fails, a server that replays battles no longer agrees with the client.
TEST(BattleCourseTest, RecordedBattlesReplayToTheByte) {
    // This is 64-bit FNV-1a: each byte is xored in before the multiplication, which wraps modulo
    // 2^64, so the order of the bytes counts as well as their values.
    uint64_t digest = 0xCBF29CE484222325;
    for (uint32_t seed = 100; seed < 120; ++seed) {
        for (const MessageBytes& message : messagesOfSeededBattle(seed, 25)) {
            for (const uint8_t byte : message) digest = (digest ^ byte) * 0x100000001B3;
        }
    }
    // A mismatch tells only that something in the twenty battles differs, not where. A deliberate
    // change to the rules, the random draws or the message layout can move this value too.
    EXPECT_EQ(digest, 12158557024378380653U);
}

TEST(BattleCourseTest, AThousandRandomBattlesAllEndInsideTheArena) {
    for (uint32_t seed = 0; seed < 1000; ++seed) {
        std::mt19937 dice(seed);
        Arena arena;
        arena.fillAtRandom(dice, 1 + seed % 2, 1 + seed % 8);
        arena.start();
        ASSERT_TRUE(playOut(arena, dice))
            << "seed " << seed << " stuck in state " << int{arena.battle.GetState()};
        ASSERT_EQ(arena.sent<MSG_REQUEST_LEAVE_DUNGEON>().size(), 1U);
        for (const Hero* hero : arena.battle.heroes()) {
            const auto [x, y] = hero->GetPosition();
            // A NaN position would fail the range check below anyway, since its comparisons are
            // false, but nothing else here would notice a broken direction.
            ASSERT_TRUE(std::isfinite(hero->GetDirection().x) && std::isfinite(hero->GetDirection().y));
            // The way out of a monster beside a wall may lead a little beyond it.
            ASSERT_TRUE(x > -100 && x < 740 && y > 100 && y < 1060)
                << "seed " << seed << ": " << x << ", " << y;
        }
    }
}

TEST(BattleCourseTest, AKeptBattleResumesOnlyInItsOwnDungeon) {
    Arena first;
    addThreeWaves(first);
    first.start();
    // A fresh hero would not have this value, so the check on the resumed arena passes only if the
    // HP came from the snapshot.
    first.hero(3).SetHp(123);
    first.launch(kUp);
    const MSG_REQUEST_ROUND_CHECK snapshot = first.sent<MSG_REQUEST_ROUND_CHECK>().at(0);

    Arena arena;
    addThreeWaves(arena);
    arena.kept = {snapshot.progress, kNoSlot, snapshot.heroes.toArray()};
    arena.start();
    EXPECT_EQ(arena.battle.GetBatch(), 1);
    EXPECT_EQ(arena.battle.GetRound(), first.battle.GetRound());
    EXPECT_EQ(arena.battle.GetAttackerIdx(), 1);
    EXPECT_EQ(arena.hero(3).GetHp(), 123);
    EXPECT_EQ(arena.hero(0).GetPosition(), first.hero(0).GetPosition());
    EXPECT_TRUE(arena.messages.empty());

    // The kept battle is still there after the first resume, so it can be altered and offered
    // again. With another dungeon's id, start() begins at wave 0 and drops it.
    arena.kept->progress.dungeonId = Arena::kDungeon + 1;
    arena.start();
    EXPECT_EQ(arena.battle.GetBatch(), 0);
    EXPECT_FALSE(arena.kept);
}

TEST(BattleCourseTest, TheAidHeroGivesTheSlotBackEvenWhenTheBattleIsLeft) {
    Arena arena;
    arena.addMonster(0, aboveHero(0), 100000);
    arena.battle.SetAidPos(0);
    arena.start();
    arena.battle.SetUseAidHeroCur(true);
    ASSERT_TRUE(arena.launch(kUp, true));
    EXPECT_EQ(uint32_t{arena.sent<MSG_REQUEST_HERO_ATTACK>().at(0).heroId}, 5U);
    EXPECT_EQ(arena.hero(0).GetID(), 1U);
    // The aid launch costs neither the slot's turn nor a round: hero 0 is up again, still in round
    // 1.
    EXPECT_EQ(arena.battle.GetAttackerIdx(), 0);
    EXPECT_EQ(arena.battle.GetRound(), 1U);

    arena.battle.SetUseAidHeroCur(true);
    // This goes to the battle directly because launch() would run on to the next move. Here the
    // aid launch is still under way when Dispose() interrupts it.
    arena.battle.UINoticeHeroAttack(kUp, true);
    arena.battle.Dispose();
    arena.battle.Update(60000);
    arena.battle.Dispose();  // too late for a second result
    arena.battle.Update(60000);
    EXPECT_EQ(arena.sent<MSG_REQUEST_LEAVE_DUNGEON>().size(), 1U);
    EXPECT_TRUE(arena.isOver());

    // Starting again after the interrupted launch shows that slot 0 holds hero 1, not the aid
    // hero. The cleared entry shows that an empty place counts as both vacant and dead.
    arena.entry.heroes[2] = {};
    arena.start();
    EXPECT_EQ(arena.hero(0).GetID(), 1U);
    EXPECT_EQ(arena.hero(0).GetIdx(), 0);
    EXPECT_TRUE(arena.hero(2).isVacant() && arena.hero(2).IsDead());
}

// The first-round aid launch brings the aim back in the same round, which must not tell the opening again.
TEST(BattleCourseTest, TheOpeningPlotIsAskedForOnceThoughTheAidHeroLaunchesFirst) {
    Arena arena;
    arena.addMonster(0, aboveHero(0), 100000);
    arena.battle.SetAidPos(0);
    arena.start();
    EXPECT_EQ(arena.plotsAsked, std::vector{PlotCue::Opening});

    arena.battle.SetUseAidHeroCur(true);
    ASSERT_TRUE(arena.launch(kUp, true));
    EXPECT_EQ(arena.battle.GetRound(), 1U);
    EXPECT_EQ(arena.plotsAsked, std::vector{PlotCue::Opening});

    ASSERT_TRUE(arena.launch(kHarmless));
    EXPECT_EQ(arena.plotsAsked, (std::vector{PlotCue::Opening, PlotCue::Round}));
}

// Its slot would otherwise hold whatever rounds the last monster there left, and call an empty monster turn.
TEST(BattleCourseTest, ASkillMissingFromTheTableLeavesItsSlotEmpty) {
    Arena arena;
    constexpr uint16_t kMissingSkill = 9999;
    T_SkillInfo& later = arena.addSkill(SkillKind::WholeField);
    later.readyRounds = 5;
    const uint16_t strike = later.id;
    arena.addMonster(0, {450, 800}, 100000).skills = {{kMissingSkill, 60000}, {strike, 1}};
    arena.start();
    EXPECT_EQ(arena.monster(0).GetSkillID(0), 0);
    EXPECT_EQ(arena.monster(0).GetSkillID(1), strike);
    // Slot 0 is empty and the other skill needs 5 rounds, so no slot is ready, and the launch
    // below leads straight back to aiming with the hero unhurt.
    EXPECT_EQ(arena.monster(0).GetRoundAttackSkl(), kNoSlot);

    ASSERT_TRUE(arena.launch(kHarmless));
    EXPECT_EQ(arena.battle.GetState(), kPveStateHeroAtkReady);
    EXPECT_EQ(arena.hero(0).GetHp(), Arena::kHeroHp);
}

TEST(BattleCourseTest, AFallenHeroHoldsTheWaveChangeUntilItIsRevived) {
    Arena arena;
    addThreeWaves(arena);
    arena.start();
    arena.hero(3).AlterHp(-Arena::kHeroHp);
    EXPECT_FALSE(arena.battle.IsHeroCanRevive());  // diamonds during a turn
    // The result is ignored because the battle stops short of the next aim: wave 0 is cleared, but
    // a hero is down. Another minute of updates must not carry it further.
    arena.launch(kUp);
    arena.battle.Update(60000);
    ASSERT_TRUE(arena.waitsForNextWave());

    EXPECT_TRUE(arena.battle.IsHeroCanRevive());  // gold between waves
    arena.slotToRevive = 3;
    arena.battle.CallHeroRevive();
    EXPECT_EQ(arena.battle.revivePrice(), 10000);
    ASSERT_TRUE(arena.runToNextMove());
    EXPECT_EQ(arena.battle.GetState(), kPveStateHeroAtkReady);
    EXPECT_EQ(arena.hero(3).GetHp(), Arena::kHeroHp);
}

TEST(BattleCourseTest, ABeamWithNobodyLeftToAimAtStillEndsInDefeat) {
    Arena arena;
    const uint16_t slayAll = arena.addSkill(SkillKind::WholeField).id;
    const uint16_t beam = arena.addSkill(SkillKind::BouncingBeam).id;
    // This monster is added first so that its skill fells all the heroes before the second one's
    // beam looks for a target.
    arena.addMonster(0, {320, 800}, 100000).skills = {{slayAll, 60000}};
    arena.addMonster(0, {450, 800}, 100000).skills = {{beam, 1}};
    arena.start();
    ASSERT_TRUE(arena.launch(kHarmless));
    EXPECT_EQ(arena.sent<MSG_REQUEST_LEAVE_DUNGEON>().at(0).score, 0);
}

TEST(BattleCourseTest, StarConditionsDecideTheScore) {
    using enum StarConditionKind;
    struct Case {
        std::array<StarCondition, 2> conditions;
        bool useSkill;
        uint8_t score;
    };
    // A win scores 1 and each condition met adds 1. The first case meets both. In the second the
    // skill breaks one condition but the combo holds. The third meets neither. In the last all
    // four heroes survive, but with too little HP left.
    const Case cases[]{
        {{{{NoUniqueSkill}, {RoundsAtMost, 1}}}, false, 3},
        {{{{NoUniqueSkill}, {ComboAtLeast, 2}}}, true, 2},
        {{{{ComboAtLeast, 99}, {OnlyElement, 1}}}, false, 1},
        {{{{FinalHpAtLeast, 90}, {SurvivorsAtLeast, 4}}}, false, 2},
    };
    for (const Case& test : cases) {
        Arena arena;
        arena.addMonster(0, aboveHero(0), 150);
        arena.dungeon.starConditions = test.conditions;
        arena.start();
        // One HP keeps the hero among the survivors while the team drops to 3001 of 4000, about 75
        // percent and so below the 90 asked for.
        arena.hero(1).SetHp(1);
        arena.launch(kUp, test.useSkill);
        EXPECT_EQ(arena.battle.GetScore(), test.score) << "case " << &test - cases;
    }
}

}  // namespace
