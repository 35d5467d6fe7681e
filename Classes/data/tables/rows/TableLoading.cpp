// Which file each table has, and how its text becomes rows in StaticTables.

#include <fstream>
#include <functional>
#include <iterator>
#include <span>

#include "Encrypt/Sol.h"
#include "data/tables/rows/Columns.h"

using namespace cells;

namespace {

// A line feed does not end a row, so in a text with CR LF line ends it is left at the head of the
// row that follows.
constexpr char kRowEnd = '\r';
constexpr char kCellEnd = '\t';
// A cell with just this mark is passed over, and the field keeps the value a new row starts with.
constexpr std::string_view kSkippedCell = "_";

// Cells beyond the last column go to that column when it repeats and are dropped otherwise. With
// three columns of which the last repeats, the cells at index 3 and 4 are both handed to column 2.
template <class Row>
void _fill_DB(Row& row, std::span<const Column<Row>> columns, size_t index, std::string_view cell) {
    if (cell == kSkippedCell || (index >= columns.size() && !columns.back().repeats)) return;
    // A column that nothing reads has no fill step, and its cell is ignored.
    if (const auto fill = columns[std::min(index, columns.size() - 1)].fill) fill(row, cell);
}

// A line with fewer cells than columns is no error: the fields of the absent cells keep their
// initial values.
template <class Row>
Row _create_DB(std::span<const Column<Row>> columns, std::string_view line) {
    Row row;
    size_t index = 0;
    // The index also moves on for skipped and unread cells, because a cell is matched to its
    // column by position alone.
    for (const std::string_view cell : splitAt(line, kCellEnd)) _fill_DB(row, columns, index++, cell);
    return row;
}

}  // namespace

/// Every table's layout together with the step that files one of its rows.
class TableCatalogue {
public:
    struct Entry {
        TableLayout layout;
        std::function<void(StaticTables&, std::string_view line)> addRow;
    };

    /// By E_StaticDB_Type.
    static const std::array<Entry, kTableCount>& entries() {
        using T = StaticTables;
        // The entries must stand in the order of E_StaticDB_Type, since the kind's number is the
        // index: "vip" is at 29, the value of Vip. A missing or extra entry fails to compile
        // because the array's size is part of the return type, but two swapped entries would go
        // unnoticed. Entries without a filing step as last argument go to the `_add_DB` overload
        // for their row type.
        static const auto all = std::to_array({
            table("mapresume", _load_MapresumeInfo, keyed(&T::m_texts, &T_MapresumeInfo::id)),
            withBattleTestFile(table("hero", _load_HeroInfo)),
            table("hero_advance", _load_HeroAdvanceInfo),
            table("monster_exp", _load_HeroExpInfo, keyed(&T::m_heroExp, &T_HeroExpInfo::level)),
            withBattleTestFile(
                table("monster", _load_MonsterInfo, keyed(&T::m_monsters, &T_MonsterInfo::id))),
            withBattleTestFile(table("skill", _load_SkillInfo, keyed(&T::m_skills, &T_SkillInfo::id))),
            table("item", _load_ItemInfo, keyed(&T::m_items, &T_ItemInfo::id)),
            table("player_lvl", _load_PlayerInfo, keyed(&T::m_playerLevels, &T_PlayerInfo::level)),
            table("world", _load_WorldInfo),
            withBattleTestFile(table("dungeon", _load_DungeonInfo)),
            table("achievement", _load_AchievementInfo, keyed(&T::m_achievements, &T_AchievementInfo::id)),
            table("task", _load_TaskInfo),
            table("shop", _load_ShopInfo, keyed(&T::m_shopOffers, &T_ShopInfo::id)),
            table("lastslogin_reward", _load_DailyInfo, keyed(&T::m_dailyRewards, &T_DailyReward::day)),
            table("guide", _load_GuideInfo),
            table("weak_show", _load_WeakShowInfo, keyed(&T::m_weakPlans, &T_WeakInfo::id)),
            table("fusion", _load_FusionInfo, keyed(&T::m_fusions, &T_FusionInfo::id)),
            table("relation", _load_FettersInfo, keyed(&T::m_fetterGroups, &T_Fetters_Info::id)),
            table("dungeon_reward", _load_DungeonRewardInfo,
                  keyed(&T::m_starChests, &T_DungeonReward_Info::worldId)),
            withBattleTestFile(table("prop", _load_PropInfo, keyed(&T::m_props, &T_PropInfo::id))),
            table("tower_reward", _load_TowerRewardInfo,
                  keyed(&T::m_towerRewards, &T_TowerRewardInfos::floor)),
            withBattleTestFile(table("talent", _load_TalentInfo, keyed(&T::m_talents, &T_TalentInfo::id))),
            table("plot", _load_PlotInfo),
            table("world_boss1", _load_AccumulativeHarmRank, listed(&T::m_bossDamageAwards)),
            table("world_boss2", _load_HarmAwardAddRank, listed(&T::m_bossLastFightRankAwards)),
            table("world_boss3", _load_HarmAwardMaxRank, listed(&T::m_bossTotalRankAwards)),
            table("last_name", _load_RandLastName, keyed(&T::m_lastNames, &T_RandLastNameInfos::id)),
            table("name", _load_RandName, keyed(&T::m_givenNames, &T_RandNameInfos::id)),
            table("player_question", _load_PlayerQuestion, keyed(&T::m_questions, &T_PlayerQuestionInfo::id)),
            table("vip", _load_VipInfo, listed(&T::m_vipLevels)),
            table("explan", _load_Explain, keyed(&T::m_explanations, &T_ExplainInfo::id)),
            table("vip_reward", _load_VipReward, keyed(&T::m_vipRewards, &T_VipDBRewardInfo::level)),
        });
        return all;
    }

private:
    template <class Row>
    using Filing = std::function<void(StaticTables&, Row)>;

    /// The first row of a key wins.
    template <class Row, class Key>
    static Filing<Row> keyed(StaticTables::Table<Row> StaticTables::*map, Key Row::*key) {
        return [=](StaticTables& tables, Row row) {
            // The key is copied out first because the next call moves the row that holds it.
            // One-byte keys, such as a VIP level, widen to the map's 16 bits here.
            const uint16_t id = row.*key;
            (tables.*map).try_emplace(id, std::move(row));
        };
    }

    // Keeps every row in file order, repeated ones included.
    template <class Row>
    static Filing<Row> listed(std::vector<Row> StaticTables::*rows) {
        return [=](StaticTables& tables, Row row) { (tables.*rows).push_back(std::move(row)); };
    }

    // The row's type picks the `_add_DB` overload, so a new table filed this way needs an overload
    // of its own.
    template <class Row>
    static void byOwnRule(StaticTables& tables, Row row) {
        tables._add_DB(std::move(row));
    }

    template <class Row, size_t N>
    static Entry table(std::string_view name, const Column<Row> (&columns)[N],
                       Filing<Row> file = byOwnRule<Row>) {
        TableLayout layout{.name = name, .lastColumnRepeats = columns[N - 1].repeats};
        for (const Column<Row>& column : columns) layout.columns.push_back(column.name);
        // The columns are captured by reference and the filing step by value. The column arrays
        // must therefore live as long as the catalogue, which is static.
        return {layout, [&columns, file](StaticTables& tables, std::string_view line) {
                    file(tables, _create_DB<Row>(columns, line));
                }};
    }

    static Entry withBattleTestFile(Entry entry) {
        entry.layout.hasBattleTestFile = true;
        return entry;
    }
};

const TableLayout& tableLayout(E_StaticDB_Type kind) {
    return TableCatalogue::entries()[codeOf(kind)].layout;
}

// A table without a battle test file falls back to its usual one: World gives "data/world.csv" in
// both modes.
std::string tablePath(E_StaticDB_Type kind, bool battleTest) {
    const TableLayout& layout = tableLayout(kind);
    std::string path = "data/";
    if (battleTest && layout.hasBattleTestFile) path += kBattleTestPrefix;
    return path.append(layout.name).append(".csv");
}

// Rows are added to those already there. Loading the same text twice changes nothing in a keyed
// table but doubles a listed one.
bool StaticTables::loadText(E_StaticDB_Type kind, std::string_view text) {
    if (codeOf(kind) >= kTableCount) return false;

    // Only a carriage return ends a row; what follows the last one is not a row.
    auto rows = splitAt(text, kRowEnd);
    // "a\rb\rc" splits into three pieces, of which "c" is dropped; "a\rb\r" leaves an empty last
    // piece, so both texts give the two rows a and b.
    rows.pop_back();
    for (const std::string_view row : rows) TableCatalogue::entries()[codeOf(kind)].addRow(*this, row);
    return true;
}

namespace {

/// The length of the UTF-8 sequence that starts here, or 0 when none does.
size_t characterLength(std::string_view text) {
    const auto lead = static_cast<uint8_t>(text.front());
    // 0x80 to 0xBF can only continue a sequence, 0xC0 and 0xC1 could only start an overlong one,
    // and from 0xF5 on the code would lie beyond Unicode's range. The lead 0xE4, for example, asks
    // for three bytes.
    const size_t length = lead < 0x80                   ? 1
                          : lead >= 0xC2 && lead < 0xE0 ? 2
                          : lead >= 0xE0 && lead < 0xF0 ? 3
                          : lead >= 0xF0 && lead < 0xF5 ? 4
                                                        : 0;
    // A sequence that the end of the text cuts off counts as none. The caller must pass at least
    // one byte.
    if (length == 0 || length > text.size()) return 0;
    for (size_t at = 1; at < length; ++at) {
        if ((static_cast<uint8_t>(text[at]) & 0xC0) != 0x80) return 0;
    }
    return length;
}

bool isTextByte(char byte) {
    // Where char is signed, bytes from 0x80 on are negative and would fail the comparison with
    // 0x20.
    const auto code = static_cast<uint8_t>(byte);
    return (code >= 0x20 && code != 0x7F) || byte == '\t' || byte == '\r' || byte == '\n';
}

}  // namespace

bool StaticTables::isWholeTable(std::string_view text) {
    const size_t lastRowEnd = text.rfind(kRowEnd);
    if (lastRowEnd == std::string_view::npos) return false;
    // Text after the last row end means that a row was cut: "1\tA\r2\tB" is refused, while
    // "1\tA\r\n" passes.
    if (text.substr(lastRowEnd + 1).find_first_not_of("\r\n ") != std::string_view::npos) return false;
    for (std::string_view rest = text; !rest.empty();) {
        const size_t length = characterLength(rest);
        if (length == 0 || (length == 1 && !isTextByte(rest.front()))) return false;
        rest.remove_prefix(length);
    }
    return true;
}

bool StaticTables::loadFolder(const std::string& contentFolder) {
    bool allRead = true;
    for (int index = 0; index < kTableCount; ++index) {
        const auto kind = static_cast<E_StaticDB_Type>(index);
        // Binary mode keeps the enciphered bytes and the carriage returns as they are on every
        // platform.
        std::ifstream file(contentFolder + '/' + tablePath(kind), std::ios::binary);
        allRead = allRead && file.is_open();
        // A file that did not open reads as an empty string, and the loop still goes on to the
        // remaining tables.
        std::string bytes(std::istreambuf_iterator<char>(file), {});
        decipherFile(bytes);
        loadText(kind, bytes);
    }
    return allRead;
}

void StaticTables::_add_DB(T_HeroInfo hero) {
    // Leaving before the lists are touched keeps one fetter id for each hero, even when the file
    // repeats an id.
    if (m_heroes.contains(hero.ID)) return;
    m_heroFetterIds.push_back(hero.fetterId);
    // When two heroes share an atlas id, the first one keeps it.
    m_heroAtlas.try_emplace(hero.atlasId, hero.ID);
    m_heroes[hero.ID] = std::move(hero);
}

// Steps with the same key gather in one list in file order, and repeated ones are all kept.
void StaticTables::_add_DB(T_HeroAdvanceInfo step) {
    m_advanceSteps[step.key].push_back(std::move(step));
}

// The key is the low byte of the id, so an id of 257 would fall on world 1, and the row read first
// stays.
void StaticTables::_add_DB(T_WorldInfo world) {
    // A repeated id stands in the lists twice although only its first row is kept.
    const auto key = static_cast<uint8_t>(world.id);
    if (world.kind == WorldKind::Story) m_storyWorldIds.push_back(key);
    if (world.kind == WorldKind::Active) m_activeWorldIds.push_back(key);
    m_worlds.try_emplace(key, std::move(world));
}

void StaticTables::_add_DB(T_DungeonInfo dungeon) {
    if (m_dungeons.contains(dungeon.id)) return;
    T_DungeonInfo& kept = m_dungeons[dungeon.id];
    kept = std::move(dungeon);
    // The floor index points into the dungeon map. That holds because a std::map never moves its
    // nodes when others are added; a container that relocates its elements would leave these
    // pointers dangling.
    if (kept.kind == DungeonKind::Tower) m_towerFloors.try_emplace(kept.towerFloor(), &kept);
}

void StaticTables::_add_DB(T_TaskInfo task) {
    const bool isThread = task.kind == TaskKind::Thread;
    // Each group is a map of its own, so the same id may stand once in each of the three.
    auto& tasks = isThread ? m_threadTasks : task.kind == TaskKind::Daily ? m_dailyTasks : m_otherTasks;
    if (tasks.contains(task.id)) return;
    if (isThread) m_threadTaskIds.push_back(task.id);
    tasks[task.id] = std::move(task);
}

void StaticTables::_add_DB(T_GuidePage page) {
    // The guide's own fields come from its first page. Later pages with the same guide id only add
    // themselves to its list, and their trigger level does not change the guide's.
    const T_Guide blank{page.guideId, page.triggerLevel};
    m_guides.try_emplace(blank.id, blank).first->second.pages.push_back(std::move(page));
}

// Works as for guides: the first page read sets the plot's trigger and both match values, and the
// pages keep file order.
void StaticTables::_add_DB(T_PlotPageInfo page) {
    const T_PlotInfo blank{page.plotId, page.triggerKind, page.firstMatch, page.secondMatch};
    m_plots.try_emplace(blank.id, blank).first->second.pages.push_back(std::move(page));
}
