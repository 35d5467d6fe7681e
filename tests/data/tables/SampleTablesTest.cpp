// What the game's code takes for granted about the tables that ship with it.

#include <gmock/gmock.h>

#include "data/tables/rows/StaticTables.h"

namespace {

// Loads the tables anew for each test, straight into a StaticTables of its own and without the
// shared instance.
class SampleTables : public testing::Test {
protected:
    // A failed ASSERT in SetUp skips the test body, so the tests may rely on loaded tables.
    void SetUp() override { ASSERT_TRUE(db.loadFolder("content")); }

    // True if the ids run on from first without a gap. The keys are sorted and unique, so the two
    // ends and the size settle it: 1, 2, 3 ends at 1 + 3 - 1, while 1, 2, 4 ends one too high. An
    // empty table fails.
    template <class Table>
    static bool runsFrom(int first, const Table& table) {
        return !table.empty() && table.begin()->first == first &&
               table.rbegin()->first == first + static_cast<int>(table.size()) - 1;
    }

    StaticTables db;
};

// A lookup gives null for an id without a row, which is what these checks catch.
TEST_F(SampleTables, HoldTheRowsThatTheCodeNames) {
    for (const uint16_t id :
         {1, 15, 26, 27, 32, 35, 36, 38, 71, 85, 93, 95, 96, 97, 98, 99, 100, 101, 123, 125, 126, 150, 194}) {
        EXPECT_TRUE(db.getHeroInfo(id)) << "hero " << id;
    }
    for (const uint16_t id : {3, 5, 10, 13, 30001, 30002, 30008, 30009, 50001, 50002, 50003}) {
        EXPECT_TRUE(db.getItemInfo(id)) << "item " << id;
    }
    for (const uint16_t id : {1, 20001, 20002, 20003, 20011, 20012, 20013, 20071, 20072}) {
        EXPECT_TRUE(db.getDungeonInfo(id)) << "dungeon " << id;
    }
    for (const uint16_t id : {1, 2, 3, 4, 6, 8, 9, 10, 11, 28})
        EXPECT_TRUE(db.getGuideInfo(id)) << "guide " << id;
    for (uint8_t day = 1; day <= 7; ++day) EXPECT_TRUE(db.getDailyInfo(day));
    EXPECT_TRUE(db.getWorldInfo(108) && db.getTask(10000) && db.getPlotInfo(1001) && db.getExplainInfo(1));
    EXPECT_TRUE(db.getAchievementInfo(2000) && db.getAchievementInfoByMark(19, 1));
    EXPECT_EQ(db.getShopInfo(1)->goods, ShopGoods::Stamina);
    EXPECT_THAT(db.vipLevels(), testing::SizeIs(11));
}

TEST_F(SampleTables, NumberTheirRowsWithoutGaps) {
    EXPECT_TRUE(runsFrom(0, db.weakPlans()));
    EXPECT_TRUE(runsFrom(1, db.heroAtlas()));
    EXPECT_TRUE(runsFrom(1, db.playerLevels()));
    EXPECT_TRUE(runsFrom(1, db.towerFloors()));
    EXPECT_TRUE(runsFrom(1, db.questions()));
    EXPECT_TRUE(runsFrom(1, db.lastNames()) && runsFrom(1, db.givenNames()));
    for (const uint16_t mark : db.getAchievementMark()) {
        // The steps of a mark are asked for as 1 up to their count, so one skipped number would
        // leave a step without a row.
        for (uint16_t step = 1; step <= db.getNumsByMark(mark); ++step) {
            EXPECT_TRUE(db.getAchievementInfoByMark(mark, step)) << mark << " step " << step;
        }
    }
    for (const auto& [key, steps] : db.advanceSteps()) EXPECT_THAT(steps, testing::SizeIs(10)) << key;
}

TEST_F(SampleTables, EveryHeroCanFightAndGrow) {
    for (const auto& [id, hero] : db.heroes()) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(hero.Star >= 1 && hero.Star <= 5);
        EXPECT_NE(knownElement(hero.Attribute), Element::None);
        EXPECT_TRUE(pierces(hero.AtkType) || rebounds(hero.AtkType));
        EXPECT_TRUE(db.getSkillInfo(hero.ActiveSklID) && db.getSkillInfo(hero.PassiveSklID));
        // A star or level outside the table reads as 0 experience, so a positive value shows that
        // the level cap has its row.
        EXPECT_GT(db.getHeroExpInfo(hero.Star, static_cast<uint8_t>(hero.levelCap)), 0);
    }
}

TEST_F(SampleTables, ABossSpeaksAboveItselfAndUnderItsBar) {
    // The speech bubble, 136 points high, is centred 70 points above the speaker's top when that stays under
    // 900, and otherwise as far below it, across the banners in the middle of the screen. The boss's bar
    // starts at 900.
    constexpr int kClearance = 70;
    // Half of the bubble's 136 points.
    constexpr int kBubbleHalfHeight = 68;
    constexpr int kBossBarBottom = 900;
    for (const auto& [id, dungeon] : db.dungeons()) {
        for (const auto& wave : dungeon.monsters) {
            for (const MonsterPlacement& placed : wave) {
                const T_MonsterInfo* monster = db.getMonsterInfo(placed.monsterId);
                // Placements whose monster has no row, and monsters other than bosses, are passed
                // over.
                if (!monster || monster->quality != MonsterQuality::Boss) continue;
                // The boss's top is y + radius. With 70 and 68 points above it, that top may lie
                // at 762 at most, as at y 700 with radius 62.
                EXPECT_LE(placed.y + monster->radius + kClearance + kBubbleHalfHeight, kBossBarBottom)
                    << "dungeon " << id << ", monster " << placed.monsterId;
            }
        }
    }
}

TEST_F(SampleTables, TheTutorialAnnouncesNoStarsItsVictoryCannotShow) {
    // Only a story stage's victory shows stars; the tutorial's fight must not tell of stars won.
    int tutorials = 0;
    for (const auto& [id, dungeon] : db.dungeons()) {
        if (dungeon.kind != DungeonKind::Tutorial) continue;
        ++tutorials;
        for (const StarCondition& condition : dungeon.starConditions)
            EXPECT_EQ(condition.kind, StarConditionKind::Victory) << "dungeon " << id;
    }
    // Without a tutorial dungeon the loop would check nothing and the test would pass.
    ASSERT_GT(tutorials, 0);
}

}  // namespace
