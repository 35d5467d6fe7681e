/*
 * Feeds small hand-written rows to StaticTables and checks the fields, lists and lookups that come
 * out, then the hero values that HeroStats works out from them. Each test has tables of its own,
 * and a load adds to what is already there. Rows are given whole, with | between cells and _ for a
 * skipped one, or as cells by column number, counted from 0.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "data/tables/rows/HeroStats.h"
#include "tests/data/tables/TableText.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Kind = E_StaticDB_Type;

/// A row whose every cell holds its own column number, so that a field shows where it came from.
std::string numberedRow(int columns) {
    std::map<int, std::string> cells;
    for (int column = 0; column < columns; ++column) cells[column] = std::to_string(column);
    return tableRow(cells);
}

// Casts the fields to int so that enums, text ids and numbers of different widths fit one list.
template <class... Fields>
std::vector<int> numbers(Fields... fields) {
    return {static_cast<int>(fields)...};
}

class Tables : public testing::Test {
protected:
    void load(Kind kind, std::initializer_list<std::string> rows) { db.loadText(kind, tableRows(rows)); }

    StaticTables db;
};

TEST_F(Tables, OnlyACarriageReturnEndsARowAndTheFirstRowOfAnIdWins) {
    // The header's id reads as 0, so title becomes row 0. The line feeds after \r are skipped as
    // space before the next number, 65538 is cut to 16 bits and becomes 2, and the tail from 3 on
    // has no \r and is dropped.
    db.loadText(Kind::Text, "id\ttitle\r\n1\tone\textra\r\n1\tagain\r65538\ttwo\r3\tlost\n4\tlost\n");
    EXPECT_STREQ(db.getMapresumeInfo(TextId{0}), "title");
    EXPECT_STREQ(db.getMapresumeInfo(TextId{1}), "one");
    EXPECT_STREQ(db.getMapresumeInfo(TextId{2}), "two");
    EXPECT_STREQ(db.getMapresumeInfo(TextId{3}), "");
    EXPECT_THAT(db.texts(), SizeIs(3));
    EXPECT_FALSE(db.loadText(Kind{kTableCount}, "1\r"));
}

TEST_F(Tables, ASkippedCellKeepsTheDefaultButAnEmptyOneDoesNot) {
    const std::pair<std::string, bool> flags[]{{"0", false}, {"1", true}, {"", true}, {"_", false}};
    // Percentages, so 150 becomes 1.5. Reading a number skips the leading space and stops at the
    // x. An empty cell is read as 0, where _ leaves the default of 1.
    const std::pair<std::string, float> scales[]{
        {"150", 1.5f}, {"_", 1}, {"0", 0}, {"", 0}, {" -50x", -0.5f}};
    uint16_t id = 0;
    for (const auto& [cell, usable] : flags) {
        db.loadText(Kind::Item, tableRow({{0, std::to_string(++id)}, {8, cell}}));
        EXPECT_EQ(db.getItemInfo(id)->usable, usable) << cell;
    }
    for (const auto& [cell, scale] : scales) {
        db.loadText(Kind::Monster, tableRow({{0, std::to_string(++id)}, {11, cell}}));
        EXPECT_EQ(db.getMonsterInfo(id)->scale, scale) << cell;
    }
}

TEST_F(Tables, TheWideTablesReadEachFieldFromItsColumn) {
    // Column 0 makes the id 0, under which the rows are looked up below. An expected number is the
    // column itself, save for the skill interval, which is stored ten times larger: 11 gives 110.
    for (const Kind kind : {Kind::Hero, Kind::Skill, Kind::Talent, Kind::Prop, Kind::Dungeon, Kind::Vip}) {
        db.loadText(kind, numberedRow(40));
    }
    const T_HeroInfo& h = *db.getHeroInfo(0);
    EXPECT_THAT(
        numbers(h.name, h.Star, h.Race, h.AtkType, h.Attribute, h.PassiveType, h.offeredExp, h.Hp, h.Attack,
                h.Speed, h.ActiveSklID, h.PassiveSklID, h.PassiveSklAtk, h.skillAttackPerLevel, h.SklIDSpe,
                h.sellPrice, h.hpPerLevel, h.attackPerLevel, h.speedPerLevel, h.evolvesInto, h.evolutionGold,
                h.refineGodJade, h.advanceBaseHp, h.advanceBaseAttack, h.advanceBaseSpeed, h.fetterId,
                h.starStyle, h.advanceBaseSkillAttack, h.levelCap, h.atlasId),
        ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 23, 25, 26, 27,
                    31, 33, 34, 35, 36));
    const T_SkillInfo& s = *db.getSkillInfo(0);
    EXPECT_THAT(numbers(s.name, s.readyRounds, s.description, s.kind, s.range, s.repetitions, s.effectStyle,
                        s.element, s.speed, s.intervalMs, s.count, s.effect, s.scope, s.rounds, s.onTouch,
                        s.onTouchRounds, s.value, s.value2, s.propId),
                ElementsAre(1, 3, 4, 5, 6, 7, 8, 9, 10, 110, 12, 13, 14, 15, 16, 17, 18, 19, 21));
    const T_TalentInfo& t = *db.getTalentInfo(0);
    EXPECT_THAT(numbers(t.name, t.description, t.trigger, t.triggerRound, t.effect, t.target, t.rounds,
                        t.value, t.value2),
                ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
    const T_PropInfo& p = *db.getPropInfo(0);
    EXPECT_THAT(numbers(p.kind, p.radius, p.hp, p.consumed, p.dropProps.at(0).propId, p.halfWidth, p.propType,
                        p.resource, p.frameCount, p.hasExtraSprite, p.rotation, p.talk),
                ElementsAre(3, 8, 12, 15, 21, 22, 24, 26, 28, 30, 32, 34));
    const T_DungeonInfo& d = *db.getDungeonInfo(0);
    EXPECT_THAT(
        numbers(d.worldId, d.openedBy, d.staminaCost, d.experience, d.gold, d.dailyAttempts, d.background,
                d.kind, d.attemptPrice, d.dailyPurchases, d.recommendedPower, d.bossFigureId, d.storySummary,
                d.towerRewardAmount, d.sweepItemId, d.requiredLevel, d.element),
        ElementsAre(2, 3, 4, 7, 8, 9, 11, 14, 16, 17, 19, 20, 21, 23, 24, 26, 27));

    // Comparing raw bytes fixes the order of the fields as well as their columns. The threshold
    // comes first, as four bytes with the lowest in front, then the level from column 0. Column 13
    // fills two bytes.
    std::array<uint8_t, 26> vip;
    std::memcpy(vip.data(), &db.vipLevels().at(0), vip.size());
    EXPECT_THAT(vip, ElementsAre(1, 0, 0, 0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 13, 14, 15, 16, 17,
                                 18, 19, 20, 21));
}

TEST_F(Tables, HeroesFillTheirListsAndSideTables) {
    // The fourth evolution material is dropped, talent 0 is skipped, and fetter 261 is cut to 8
    // bits, leaving 5. A source takes its first, third and fourth part, missing ones being 0. The
    // second row of hero 9 is ignored, in the side tables too.
    db.loadText(Kind::Hero, tableRow({{0, "9"},
                                      {1, "109"},
                                      {21, "3:1,4:2,5:3,6:4"},
                                      {31, "261"},
                                      {32, "12,0,15"},
                                      {36, "2"},
                                      {37, "4:9:1:105:7,3,260:0:2:7"}}) +
                                tableRow({{0, "9"}, {31, "6"}, {36, "3"}}) +
                                tableRow({{0, "8"}, {1, "108"}, {31, "5"}, {36, "2"}}));
    const T_HeroInfo& hero = *db.getHeroInfo(9);
    EXPECT_THAT(hero.talentIds, ElementsAre(12, 15));
    EXPECT_THAT(hero.evolutionMaterials, ElementsAre(FieldsAre(3, 1), FieldsAre(4, 2), FieldsAre(5, 3)));
    // A kind beyond 8 bits stays itself, and so is no known source.
    EXPECT_THAT(hero.sources, ElementsAre(FieldsAre(4, 1, 105), FieldsAre(3, 0, 0), FieldsAre(260, 2, 7)));
    EXPECT_THAT(db.heroFetterIds(), ElementsAre(5, 5));
    // Both heroes have atlas id 2; the row loaded first wins, though hero 8 has the lower id.
    EXPECT_EQ(db.getBaseIdByAtlasId(2), 9);
    EXPECT_EQ(db.getBaseIdByAtlasId(3), 0);
    EXPECT_EQ(db.getHeroNameByFetterID(5), TextId{108});
    EXPECT_EQ(db.getHeroStarByBaseId(77), 0);
}

TEST_F(Tables, GrowthTables) {
    load(Kind::HeroExp, {"1|1|2|10", "2|1|2|200", "3|1|2|3000", "4|1|2|40000"});
    // The first cell is the level and the next ones are the cost by star. Level 4 at three stars
    // takes levels 1 to 3: 10 + 200 + 3000 = 3210, without the 40000 of level 4 itself. Stars 0
    // and 7 have no column and give 0.
    EXPECT_THAT(numbers(db.getHeroLvlTotalExp(3, 1), db.getHeroLvlTotalExp(3, 4), db.getHeroExpInfo(0, 1),
                        db.getHeroExpInfo(7, 1)),
                ElementsAre(0, 3210, 0, 0));

    // Here a repeated id is not dropped but becomes the next step of the same series. Both
    // arguments of the lookup count from 0, so (2, 0) is the first row with id 3 and (2, 1) the
    // second.
    load(Kind::HeroAdvance, {"3|_|1:100;2:50|1:70000|21:1,22:2#23:3|1", "1|_|||0", "3|_|1:200"});
    const T_HeroAdvanceInfo& step = *db.getHeroAdvanceInfo(2, 0);
    EXPECT_THAT(step.bonuses, ElementsAre(FieldsAre(StatKind::Hp, 100), FieldsAre(StatKind::Attack, 50)));
    EXPECT_THAT(step.costs, ElementsAre(FieldsAre(AdvanceCurrency::SoulStones, 70000)));
    EXPECT_THAT(step.materialsByElement, ElementsAre(SizeIs(2), ElementsAre(FieldsAre(23, 3))));
    EXPECT_EQ(db.getHeroAdvanceInfo(2, 1)->bonuses.at(0).rate, 200);
    EXPECT_EQ(db.getHeroAdvanceInfo(2, 2), nullptr);
    EXPECT_THAT(*db.getHeroAdvanceInfo(0, 0), FieldsAre(1, IsEmpty(), IsEmpty(), IsEmpty(), 0));

    load(Kind::Fetters, {"5||5:6,2:15,19001|_"});
    EXPECT_THAT(db.getFettersInfo(5)->fetters,
                ElementsAre(FieldsAre("19001", ElementsAre(5, 6), StatKind::Attack, 15)));

    load(Kind::Fusion, {"10005|2:5:1|7:1,10005:30"});
    // The product is the middle part of 2:5:1. The fragments are the material whose id is the
    // row's own, so 10005:30 counts and 7:1 does not.
    EXPECT_EQ(db.getFusionInfo(10005)->productId, 5);
    EXPECT_EQ(db.getFusionInfo(10005)->fragmentsNeeded(), 30);
}

TEST_F(Tables, BattleTables) {
    db.loadText(Kind::Skill, tableRow({{0, "1"}, {5, "1"}, {11, "7000"}, {13, "3"}}) +
                                 tableRow({{0, "2"}, {5, "2"}, {13, "3"}}));
    EXPECT_EQ(db.getFreSklTypeBySklID(1), SkillKind::ChainExplosion);
    EXPECT_EQ(db.getFreSklTypeBySklID(2), SkillKind::HomingShot);
    // 7000 times ten is 70000, which wraps in 16 bits to 4464.
    EXPECT_EQ(db.getSkillInfo(1)->intervalMs, 70000 % 65536);

    load(Kind::Monster,
         {"1|_|_|_|_|_|3001:120,3002:80:5:6:7|0|4:1:2#5:1:2,6:1:2|0|_|_|_|_|0|_|2:3:4|_|7,0,8"});
    // A skill's missing parts are 0 and its fifth is ignored. Item drops form one list whether #
    // or a comma parts them, a cell of 0 gives an empty list, and talk 0 is left out.
    const T_MonsterInfo& monster = *db.getMonsterInfo(1);
    EXPECT_THAT(monster.skills, ElementsAre(FieldsAre(3001, 120, 0, 0), FieldsAre(3002, 80, 5, 6)));
    EXPECT_THAT(monster.itemDrops, SizeIs(3));
    EXPECT_TRUE(monster.currencyDrops.empty() && monster.heroDrops.empty() && monster.dropProps.empty());
    EXPECT_THAT(monster.secondDropProps, ElementsAre(FieldsAre(2, 3, 4)));
    EXPECT_THAT(monster.idleTalks, ElementsAre(TextId{7}, TextId{8}));

    load(Kind::WeakShow, {"0|1:1|2:2|3:3", "2|0|5:7", "9|1:1"});
    T_WeakShowPos pos;
    // The cell 0 holds no position, so 5:7 is the first one of row 2. The failed lookup after it
    // leaves pos as it was.
    EXPECT_TRUE(db.getWeakShowPos(2, 0, pos));
    EXPECT_FALSE(db.getWeakShowPos(2, 1, pos));
    EXPECT_THAT(pos, FieldsAre(5, 7));
    EXPECT_EQ(db.getWeakInfoTotal(), 4);  // three rows: ids 0 to 2 count
}

TEST_F(Tables, WorldsAndTowerFloors) {
    load(Kind::World, {"3|_|_|1|_|101:102:", "3|_|_|1", "108|_|_|2"});
    EXPECT_THAT(db.getWorldInfo(259)->dungeonIds, ElementsAre(101, 102, 0));
    // The repeated row of world 3 is not stored again but still takes a second place in the story
    // order.
    EXPECT_THAT(numbers(db.getStoryDungeonID(0), db.getStoryDungeonID(1), db.getStoryDungeonID(2),
                        db.getActiviteDungeonID(0)),
                ElementsAre(3, 3, 0, 108));

    db.loadText(Kind::Dungeon, tableRow({{0, "5"}, {3, "12"}, {14, "1"}}) +
                                   tableRow({{0, "7"}, {3, "12"}, {14, "4"}}) +
                                   tableRow({{0, "6"}, {3, "12"}, {14, "4"}}));
    // Dungeons 7 and 6 both fit, and the one loaded first is found, not the lower id. Dungeon 5 is
    // of another kind.
    EXPECT_EQ(db.getClimbTowerInfos(12), db.getDungeonInfo(7));

    load(Kind::BossTotalRankAward, {"4:5:10|1:70000:0,3:1:95"});
    const T_HarmAwardRank& award = db.bossTotalRankAwards().at(0);
    EXPECT_THAT(numbers(award.firstRank, award.lastRank, award.rewards.at(0).amount, award.rewards.at(1).id),
                ElementsAre(4, 10, 70000, 95));
}

TEST_F(Tables, WavesAreCutToTheirRoom) {
    db.loadText(Kind::Dungeon, tableRow({{0, "1"},
                                         {6, "1,2,3,4,5,6,7,8,9#10:320:700:4#3#4#5#6"},
                                         {10, "7:12,12:4,8:50"},
                                         {12, "1:2:3:4#1:2:3:4:5#1#1#1#1"},
                                         {13, "0"}}));
    // Five waves of at most eight monsters fit, so the ninth monster and the sixth wave are
    // dropped. A tile without a fifth part gets 100 percent.
    const T_DungeonInfo& dungeon = *db.getDungeonInfo(1);
    EXPECT_THAT(dungeon.monsters, ElementsAre(SizeIs(8), ElementsAre(FieldsAre(10, 320, 700, 4)), SizeIs(1),
                                              SizeIs(1), SizeIs(1)));
    EXPECT_THAT(dungeon.starConditions[1], FieldsAre(StarConditionKind::SurvivorsAtLeast, 4));
    EXPECT_EQ(dungeon.tiles[0].at(0).percent, 100);
    EXPECT_EQ(dungeon.tiles[1].at(0).percent, 5);
    EXPECT_THAT(dungeon.props[0], IsEmpty());
}

TEST_F(Tables, Goals) {
    load(Kind::Task, {"9|_|_|1", "7|_|_|2|_|_|1:1:1,2:105:3|5:12003,4:1501,1:500", "8|_|_|1", "6|_|_|3"});
    EXPECT_EQ(db.getThreadById(7), nullptr);
    EXPECT_NE(db.getTask(6), nullptr);
    EXPECT_THAT(db.threadTaskIds(), ElementsAre(9, 8));
    // Of the two conditions the last is kept. Reward 5:12003 packs id and amount: 12003 / 1000 =
    // 12 and 12003 % 1000 = 3. A hero reward counts as one, and experience has no id.
    const T_TaskInfo& task = *db.getTask(7);
    EXPECT_THAT(numbers(task.condition, task.conditionParam, task.target), ElementsAre(2, 105, 3));
    EXPECT_THAT(task.rewards,
                ElementsAre(FieldsAre(TaskRewardType::Item, 12, 3), FieldsAre(TaskRewardType::Hero, 1501, 1),
                            FieldsAre(TaskRewardType::Experience, 0, 500)));

    load(Kind::Achievement, {"4|_|_|_|2|1", "1|_|_|_|3|1|0:0:10", "2|_|_|_|1|1", "3|_|_|_|3|2|0:0:20"});
    // Marks come in the order of the achievement ids, not of loading: ids 1 to 4 give 3, 1, 3 and
    // 2, and the repeat is dropped.
    EXPECT_THAT(db.getAchievementMark(), ElementsAre(3, 1, 2));
    EXPECT_THAT(numbers(db.getAchievementNums(), db.getNumsByMark(3), db.getAchievementInfoByMark(3, 2)->id,
                        db.getSubMarkByMarkAndValue(3, 0), db.getSubMarkByMarkAndValue(3, 20)),
                ElementsAre(3, 2, 3, 1, 2));
}

TEST_F(Tables, Scripts) {
    load(Kind::Guide, {"5|3|1,0,2|1:2:10:20:30:40|4", "5|9||2:0:10:20:30:40"});
    // Rows with the same id are the pages of one guide, which is found by the level of its first
    // page alone. The kind decides where the last pair of a step goes: 30 and 40 land in the later
    // two fields for a tap and in the earlier two for a drag.
    const T_Guide& guide = *db.getGuideInfo(5);
    EXPECT_EQ(db.getGuideInfoByLv(3), &guide);
    EXPECT_EQ(db.getGuideInfoByLv(9), nullptr);
    EXPECT_THAT(guide.pages,
                ElementsAre(FieldsAre(5, 3, SizeIs(2), GuideStepKind::Tap, 2, 10, 20, 0, 0, 30, 40, 4),
                            FieldsAre(5, 9, IsEmpty(), GuideStepKind::Drag, 0, 10, 20, 30, 40, 0, 0, 0)));

    load(Kind::Plot, {"1|1|2|255|126|Pandora|Hello", "1|4"});
    EXPECT_THAT(*db.getPlotInfo(1), FieldsAre(1, 1, 2, 255, SizeIs(2)));

    load(Kind::Explain, {"1|a#b#", "2|"});
    EXPECT_THAT(db.getExplainInfo(1)->lines, ElementsAre("a", "b", ""));
    EXPECT_THAT(numbers(db.GetExplainNumsByBaseID(2), db.GetExplainNumsByBaseID(3)), ElementsAre(2, 0));

    load(Kind::Question, {"1|Why?|a#b", "2|How?|c"});
    // Two questions and their three answers make 5.
    EXPECT_EQ(db.GetPlayerQuestionAllNum(), 5);
}

TEST_F(Tables, HeroStatsFollowLevelAdvanceAndFetters) {
    db.loadText(Kind::Hero, tableRow({{0, "1"},
                                      {2, "3"},
                                      {4, "1"},
                                      {8, "500"},
                                      {9, "50"},
                                      {10, "12000"},
                                      {13, "30"},
                                      {14, "2"},
                                      {17, "40"},
                                      {19, "25"},
                                      {25, "1000"},
                                      {26, "15"},
                                      {27, "2000"},
                                      {31, "1"}}));
    load(Kind::HeroAdvance, {"1|_|1:9999", "2", "2|_|1:1500;2:5000;3:2500;1:9000"});
    load(Kind::Fetters, {"1|1:2,1:4,_|1:3,1:6,_|1:4,1:50,_|,1:70,_|1:2,3:50,_"});

    const HeroStats plain(db, {.baseId = 1});
    EXPECT_THAT(
        numbers(plain._calculationHpVal(), plain._calculationAttackVal(), plain._calculationSkillAttackVal()),
        ElementsAre(500, 50, 30));
    EXPECT_EQ(plain._calculationSpeedVal(), 120);
    EXPECT_EQ(plain.fightWith(100, 50, 1), 323);

    // Advance rates are ten-thousandths. Advance 101 reads the last row: HP 500 + 1000 * 0.15 =
    // 650, attack 50 + 15 * 0.5 = 57.5, cut to 57, and speed 120 + 20 * 0.25 = 125. The second HP
    // rate in that row, 9000, is not used.
    const HeroStats advanced(db, {.baseId = 1, .advance = 101});
    EXPECT_THAT(numbers(advanced._calculationHpVal(), advanced._calculationAttackVal()),
                ElementsAre(650, 57));
    EXPECT_EQ(advanced._calculationSpeedVal(), 125);

    // Level 10 adds nine steps: (500 + 9 * 40) * 1.1 = 946, the 4% and 6% being summed. The fetter
    // with the absent hero 4 and the one that names no heroes add nothing. Skill attack is 30 + 9
    // * 2 = 48, and speed (120 + 9 * 0.25) * 1.5.
    const HeroStats inTeam(db, {.baseId = 1, .level = 10}, {1, 2, 3});
    EXPECT_THAT(numbers(inTeam._calculationHpVal(), inTeam._calculationSkillAttackVal()),
                ElementsAre(946, 48));
    EXPECT_EQ(inTeam._calculationSpeedVal(), 122.25f * 1.5f);

    EXPECT_EQ(HeroStats(db, {.baseId = 2})._calculationFightVal(), 0);
}

TEST_F(Tables, TheAttackTypeWeighsAttackInTheFightValue) {
    // Each row has 1000 attack, so types 2 and 4 get 0.1 less for a point of it than 1 and 3, and
    // type 5 gets 0.3 less.
    const std::pair<uint16_t, int> fightByType[]{{1, 504}, {2, 404}, {3, 504}, {4, 404}, {5, 204}};
    for (const auto& [type, fight] : fightByType) {
        db.loadText(Kind::Hero,
                    tableRow({{0, std::to_string(type)}, {4, std::to_string(type)}, {9, "1000"}}));
        EXPECT_EQ(HeroStats(db, {.baseId = type})._calculationFightVal(), fight) << type;
    }
}

TEST_F(Tables, ALeaderboardWeighsAttackByItsOwnFactorAndAFifthOfTheSpeedWhole) {
    // HP 1000, attack 100, speed 1234 (a fifth: 246), two stars: (1000 + 100 f + 246 + 1200) / 5 * 1.21 at
    // level 10, and 400 more before the division at level 30.
    struct Case {
        int attackType;
        uint8_t level;
        double value;
    };
    uint16_t id = 0;
    // The factor f is 2 for type 1, 1 for type 2 and 0 for the others here: (1000 + 200 + 246 +
    // 1200) / 5 * 1.21 = 640.332.
    for (const auto& [attackType, level, value] :
         {Case{0, 10, 591.932}, Case{1, 10, 640.332}, Case{2, 10, 616.132}, Case{3, 10, 591.932},
          Case{4, 10, 591.932}, Case{1, 30, 737.132}}) {
        // Each case its own id, since the first row of an id wins.
        db.loadText(Kind::Hero, tableRow({{0, std::to_string(++id)},
                                          {2, "2"},
                                          {4, std::to_string(attackType)},
                                          {8, "1000"},
                                          {9, "100"},
                                          {10, "1234"}}));
        EXPECT_NEAR(HeroStats::leaderboardFightValue(*db.getHeroInfo(id), level), value, 1e-9) << id;
    }
}

}  // namespace
