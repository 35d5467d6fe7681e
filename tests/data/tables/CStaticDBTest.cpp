/*
 * Runs the shared table database on the packaged files, on patched copies in a temporary folder
 * and on small hand-written tables. It checks the order of loading, which copy of a file is read,
 * and what names, player limits, hero values and texts come to. The fixture takes over the log
 * sink and the file folders first. Tests of hero values load their rows before they ask, since the
 * values rest on both the tables and the player's record.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "Encrypt/Sol.h"
#include "data/HeroValueManager.h"
#include "data/managers/CVipManager.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "data/tables/GameText.h"
#include "engine/core/Color.h"
#include "engine/services/Files.h"
#include "engine/services/Log.h"
#include "engine/services/TemporaryFolder.h"
#include "framework/CGameManager.h"
#include "tests/data/tables/TableText.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = E_StaticDB_Type;

class StaticDB : public testing::Test {
protected:
    StaticDB() {
        engine::setLogSink([this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
        engine::Files::setFolders(std::filesystem::absolute("content").string(), folder.path());
    }
    // Takes back the sink, which holds a pointer to this fixture and would otherwise write into a
    // log that is gone.
    ~StaticDB() override { engine::setLogSink({}); }

    void load(Kind kind, std::initializer_list<std::string> rows) { db.loadText(kind, tableRows(rows)); }

    /// Heroes 1 to 3 of 1,000 HP and 10 more a level. Hero 1 gains 10% beside 2 and 20% beside 3.
    void loadThreeHeroes() {
        for (const std::string id : {"1", "2", "3"}) {
            db.loadText(Kind::Hero,
                        tableRow({{0, id}, {1, id}, {2, "2"}, {8, "1000"}, {17, "10"}, {31, id}}));
        }
        // Each cell after the id is a fetter: the heroes it needs, then stat and percentage, then
        // a name. So 1:2,1:10 asks for heroes 1 and 2 and gives 10% on stat 1, HP.
        load(Kind::Fetters, {"1|1:2,2:0,_|1:2,1:10,_|1:3,1:20,_"});
    }

    engine::TemporaryFolder folder;
    std::vector<std::string> log;
    CStaticDB& db = *CStaticDB::Instance();
};

TEST_F(StaticDB, LoadsThreeTablesAtStartAndTheRestOneAStep) {
    ASSERT_TRUE(db.initPreloadResume());
    EXPECT_THAT(log, ElementsAre("_load_DB data/mapresume.csv", "_load_DB data/task.csv",
                                 "_load_DB data/player_lvl.csv"));
    EXPECT_THAT(db.heroes(), IsEmpty());

    int out = 0;
    // The last of kTableCount calls is the one that finishes, so the loop stops one short and its
    // calls must still say false.
    for (int step = 1; step < kTableCount; ++step) ASSERT_FALSE(db.init(out)) << step;
    EXPECT_TRUE(db.init(out));
    EXPECT_EQ(out, 1);
    EXPECT_EQ(log.size(), 32u);
    EXPECT_EQ(log.back(), "CStaticDB::data/vip_reward.csv");

    // A further call still says finished but leaves out untouched, so out marks the moment of
    // finishing only once.
    out = 0;
    EXPECT_TRUE(db.init(out));
    EXPECT_EQ(out, 0);

    EXPECT_GE(db.getHeroInfoNums(), 40);
    EXPECT_EQ(CVipManager::Instance()->getMaxLevel(), 10);
    for (int kind = 0; kind < kTableCount; ++kind) {
        const std::string path = tablePath(static_cast<Kind>(kind));
        EXPECT_NE(engine::Files::read(path).value_or(""), "") << path;
    }
}

TEST_F(StaticDB, APatchedCopyWinsAndAMissingFileIsAnEmptyTable) {
    std::string patched = tableRows({"40007|Patched text"});
    encipherFile(patched);
    // No separator is added between the two parts, so the path of the temporary folder has to end
    // in one.
    std::filesystem::create_directory(folder.path() + "data");
    engine::Files::replace(folder.path() + "data/mapresume.csv", patched);
    engine::Files::putSearchPathFirst(folder.path());

    db.initPreloadResume();
    EXPECT_STREQ(db.getMapresumeInfo(TextId{40007}), "Patched text");
    EXPECT_TRUE(db.getPlayerInfo(1));
    // A missing file counts as loaded and adds no rows.
    EXPECT_TRUE(db._load_DB("data/none.csv", Kind::Hero));
}

TEST_F(StaticDB, TellsAWholeTableFromOneThatCannotBeRead) {
    const std::string rows = tableRows({"1|一|x", "2|二|y"});
    // A table is whole when it ends after a finished row, with nothing but white space behind it,
    // and holds neither a NUL nor bytes that are not UTF-8.
    const std::pair<std::string, bool> cases[]{
        {rows, true},
        {rows + "\n", true},
        {tableRows({"1|a"}) + "\n" + tableRows({"2|b"}) + "\r\n ", true},
        {"", false},
        {rows.substr(0, rows.size() - 2), false},  // cut in a row
        {rows + "3|", false},
        {rows.substr(0, 4) + '\0' + rows.substr(4), false},
        {rows + "\xff\xfe\r", false},
        {"1\t\xe4\xb8\r", false},  // a character cut short
    };
    for (const auto& [text, whole] : cases) EXPECT_EQ(StaticTables::isWholeTable(text), whole) << text;

    // Every packaged table is, or the check would throw sound patched copies away.
    for (int kind = 0; kind < kTableCount; ++kind) {
        for (const bool battleTest : {false, true}) {
            const std::string path = tablePath(static_cast<Kind>(kind), battleTest);
            std::string text = engine::Files::read(path).value_or("");
            decipherFile(text);
            EXPECT_TRUE(StaticTables::isWholeTable(text)) << path;
        }
    }
}

// The reader tells of a table that it cannot read, and reads the next of its name when that one goes.
TEST_F(StaticDB, AnUnreadablePatchedCopyGivesWayWhenItGoes) {
    std::string cut = tableRows({"40007|Patched text", "40008|Another"});
    // Takes away the end of the last row. The row of 40007 stays complete, yet its text must not
    // be used, since the copy is rejected as a whole.
    cut.pop_back();
    encipherFile(cut);
    std::filesystem::create_directory(folder.path() + "data");
    engine::Files::replace(folder.path() + "data/mapresume.csv", cut);
    engine::Files::putSearchPathFirst(folder.path());
    std::vector<std::string> told;
    engine::Files::onUnreadable([&](const std::string& path) {
        told.push_back(path);
        return std::filesystem::remove(path);
    });

    db.initPreloadResume();
    EXPECT_THAT(told, ElementsAre(folder.path() + "data/mapresume.csv"));
    EXPECT_STRNE(db.getMapresumeInfo(TextId{40007}), "Patched text");
    EXPECT_STRNE(db.getMapresumeInfo(TextId{40007}), "");
}

TEST_F(StaticDB, DrawsNamesOrWalksThemInOrder) {
    std::string name = "kept";
    db.GetOneRandName(name);
    EXPECT_EQ(name, "kept");

    load(Kind::LastName, {"1|A", "2|B"});
    load(Kind::GivenName, {"1|x", "2|y"});
    std::set<std::string> drawn;
    // With four equally likely names, 200 draws miss one about 4 times in 10^25. The set sorts
    // what was drawn, so the order of the draws does not matter.
    for (int draw = 0; draw < 200; ++draw) {
        db.GetOneRandName(name);
        drawn.insert(name);
    }
    EXPECT_THAT(drawn, ElementsAre("Ax", "Ay", "Bx", "By"));

    gameManager().session().nameTest = true;
    for (const char* expected : {"Ax", "Ay", "Bx", "By", ""}) {
        // Cleared so that By from the fourth call cannot pass for the answer of the fifth, when
        // the pairs are used up.
        name.clear();
        db.GetOneRandName(name);
        EXPECT_EQ(name, expected);
    }
}

TEST_F(StaticDB, LimitsAddTheVipRowWhenThereIsOne) {
    using enum E_Att_Limit_Type;
    load(Kind::PlayerLevel, {"7|_|66"});
    db.loadText(Kind::Dungeon, tableRow({{0, "5"}, {17, "2"}}));
    CVipManager::Instance()->addVipInfo(
        {.threshold = 60, .level = 1, .staminaCapBonus = 10, .taskRefreshes = 4, .extraActivePurchases = 3});
    player().setLvl(7);
    const auto limits = [&] {
        return std::array{db.getPlayerAttLimit(StaminaCap), db.getPlayerAttLimit(AttemptPurchases, 5),
                          db.getPlayerAttLimit(AttemptPurchases, 6), db.getPlayerAttLimit(TaskRefreshes)};
    };
    EXPECT_THAT(limits(), ElementsAre(66, 2, 0, 0));
    player().setChargeCredit(60);
    // A credit of 60 reaches the VIP row: 66 + 10, 2 + 3, 0 + 3 and 0 + 4. The extra purchases
    // count even for dungeon 6, which has no row.
    EXPECT_THAT(limits(), ElementsAre(76, 5, 3, 4));
}

TEST_F(StaticDB, OwnHeroesTakeTheirFettersFromTheFirstFormation) {
    loadThreeHeroes();
    player().addHeroInfo({.onlyId = 11, .level = 1, .baseId = 1});
    player().addHeroInfo({.onlyId = 12, .level = 1, .baseId = 2});
    player().addHeroInfo({.onlyId = 13, .level = 1, .baseId = 3});
    player().addHeroInfo({.onlyId = 14, .level = 1, .baseId = 1});
    player().setHeroFormation(0, 0, 11);
    player().setHeroFormation(0, 1, 12);
    const HeroValueManager& values = *HeroValueManager::Instance();

    EXPECT_EQ(values.getHeroHpSelf(11), 1100);
    EXPECT_EQ(values.getHeroHpSelf(14), 1000);  // on the bench
    EXPECT_EQ(values.getHeroHpSelf(99), 0);
    // The base id passed along counts only without an owned hero. Hero 11 keeps its base 1 despite
    // the 3: (1000 + 100 * 10) * 1.1 = 2200. With id 0, base 1 is used and no fetter applies.
    EXPECT_EQ(values.getHeroHpByLvl(11, 3, 101, 0), 2200);
    EXPECT_EQ(values.getHeroHpByLvl(0, 1, 101, 0), 2000);
    // Heroes 1 and 2 have the same stats, so the 25 points between them come from the 10% HP
    // fetter.
    EXPECT_EQ(values.getFormationFightSelf(), 513 + 488);
    EXPECT_THAT(db.getFetterUpgradeValue(1, 0), testing::FieldsAre(ElementsAre(10, 0, 0, 0), ElementsAre(1)));

    player().setJuniorFormaiton(0, 9, 13);
    player().setHeroFormation(1, 0, 14);
    player().setCurHeroFormation(1);
    // Hero 14 now stands in the current formation, but its partners are those of formation 0, hero
    // 2 and the junior hero 3: 1000 * (1 + 0.1 + 0.2). The percentages are summed; multiplied,
    // they would give 1320. Hero 11 is outside the current formation and gets none.
    EXPECT_EQ(values.getHeroHpSelf(14), 1300);
    EXPECT_EQ(values.getHeroHpSelf(11), 1000);
}

TEST_F(StaticDB, AnotherPlayersHeroesTakeTheirFettersFromTheRecord) {
    loadThreeHeroes();
    MSG_PLAYER_BASE_DB other;
    other.heroes[3] = MSG_HERO_DB{.level = 1, .baseId = 1};
    other.juniorBaseIds[4] = 3;
    const HeroValueManager& values = *HeroValueManager::Instance();
    EXPECT_EQ(values.getHeroHpOther(&other, 3), 1200);
    EXPECT_EQ(values.getHeroHpOther(&other, 4), 0);
    EXPECT_EQ(values.getHeroHpOther(nullptr, 0), 0);
    EXPECT_EQ(values.getFormationFightOther(&other), 537);
}

TEST_F(StaticDB, PutsCodesIntoWords) {
    loadThreeHeroes();
    load(Kind::Text, {"1|Pup", "2|Frog", "3|Grub", "2003|Bird", "40272|only %s", "40273|no %s", "40281|Water",
                      "40285|Pierce", "40278|combo %d", "40519|%s %s %s +%d", "40720|all", "40721|%d left"});
    // An element is taken from the low byte of the value, 258 being 256 + 2 for Water, while a
    // combo keeps the whole 300.
    const std::tuple<uint8_t, uint16_t, const char*> conditions[]{
        {1, 0, ""},          {2, 258, "only Water"}, {3, 2, "no Water"}, {4, 3, "only Pierce"},
        {5, 3, "only Bird"}, {10, 300, "combo 300"}, {12, 4, "all"},     {12, 5, "5 left"},
        {13, 0, ""}};
    for (const auto& [kind, value, text] : conditions)
        EXPECT_EQ(GetStageStarCondision(StarConditionKind{kind}, value), text);

    EXPECT_EQ(GetFetterResume({"", {3, 1, 2}, StatKind::Speed, 15}), "Grub Pup Frog +15");
    EXPECT_EQ(GetFetterResume({"", {1}, StatKind::Speed, 15}), "");
    EXPECT_EQ(GetFetterResume({"", {1, 2}, StatKind{7}, 15}), "");

    // By element, from none on: the colour and the font style; beyond dark both fall back to the last.
    const std::tuple<uint8_t, engine::Rgb, int> looks[]{{0, {172, 115, 244}, 99}, {1, {252, 122, 51}, 116},
                                                        {2, {14, 239, 246}, 133}, {3, {118, 211, 43}, 150},
                                                        {4, {251, 247, 96}, 167}, {5, {172, 115, 244}, 184},
                                                        {9, {172, 115, 244}, 184}};
    for (const auto& [element, color, style] : looks) {
        EXPECT_EQ(GetColorByAttribute(Element{element}), color) << int{element};
        // Styles go up by 17 an element, as in 99 + 17 * 3 = 150, and stop at 184.
        EXPECT_EQ(GetFontTypeByAttType(Element{element}), style) << int{element};
    }
}

}  // namespace
