/*
 * Answers lookups in the loaded game tables. Most getters find a row by its key and return a
 * pointer into the table, or null when there is none; others reduce a row or a whole table to one
 * value, with zero or an empty text for a missing row. Searches by anything but the key scan the
 * table and take the first match. Callers borrow these pointers, which are no longer valid once
 * clear() has replaced the tables.
 */
#include "data/tables/rows/StaticTables.h"

#include <algorithm>
#include <utility>

#include "data/Lookup.h"

namespace {

template <class Row, class Test>
const Row* firstRowWhere(const StaticTables::Table<Row>& table, Test test) {
    for (const auto& [key, row] : table) {
        if (test(row)) return &row;
    }
    return nullptr;
}

/// A field of a row that may be missing.
template <class Row, class Field>
Field fieldOf(const Row* row, Field Row::*field) {
    // Field{} is zero for numbers and enums, so callers can chain lookups without testing each row
    // for null.
    return row ? row->*field : Field{};
}

// Positions count from 0. A position past the end gives 0 instead of a world id.
uint8_t worldAt(const std::vector<uint8_t>& worldIds, uint8_t position) {
    return position < worldIds.size() ? worldIds[position] : 0;
}

}  // namespace

StaticTables::StaticTables() = default;
StaticTables::~StaticTables() = default;

void StaticTables::clear() {
    *this = StaticTables();
}

// Texts

const char* StaticTables::getMapresumeInfo(TextId id) const {
    // A missing text gives an empty string and not null, so the result can go straight into a
    // std::string, as getDungeonName() does. The pointer lasts only as long as the row.
    const T_MapresumeInfo* row = findIn(m_texts, codeOf(id));
    return row ? row->text.c_str() : "";
}

std::string StaticTables::getDungeonName(uint16_t dungeonId) const {
    const T_DungeonInfo* dungeon = getDungeonInfo(dungeonId);
    return dungeon ? getMapresumeInfo(dungeon->name) : "";
}

// Heroes

const T_HeroInfo* StaticTables::getHeroInfo(uint16_t baseId) const {
    return findIn(m_heroes, baseId);
}

uint16_t StaticTables::getHeroInfoNums() const {
    return static_cast<uint16_t>(m_heroes.size());
}

uint8_t StaticTables::getHeroStarByBaseId(uint16_t baseId) const {
    return fieldOf(getHeroInfo(baseId), &T_HeroInfo::Star);
}

TextId StaticTables::getHeroNameByFetterID(uint16_t fetterId) const {
    // All forms of a hero share the fetter id, so the first row found supplies the name for the
    // series.
    const auto isOfSeries = [=](const T_HeroInfo& hero) { return hero.fetterId == fetterId; };
    return fieldOf(firstRowWhere(m_heroes, isOfSeries), &T_HeroInfo::name);
}

uint16_t StaticTables::getBaseIdByAtlasId(uint16_t atlasId) const {
    const uint16_t* baseId = findIn(m_heroAtlas, atlasId);
    return baseId ? *baseId : 0;
}

SkillKind StaticTables::getFreSklTypeByHeroBaseID(uint16_t baseId) const {
    // For an unknown hero the skill id becomes 0, which getFreSklTypeBySklID() answers with
    // SkillKind::None.
    return getFreSklTypeBySklID(fieldOf(getHeroInfo(baseId), &T_HeroInfo::PassiveSklID));
}

int32_t StaticTables::getHeroExpInfo(uint8_t star, uint8_t level) const {
    const T_HeroExpInfo* row = findIn(m_heroExp, level);
    // Stars count from 1 and the columns from 0, so 1 star reads expByStar[0]. Stars outside 1 to
    // 6, or a level without a row, give 0, and withExperience() then passes that level at no cost.
    return row && star >= 1 && star <= row->expByStar.size() ? row->expByStar[star - 1] : 0;
}

int32_t StaticTables::getHeroLvlTotalExp(uint8_t star, uint8_t level) const {
    int64_t total = 0;
    // The row of a level holds the step to the next one, so level 4 sums the rows 1, 2 and 3, and
    // level 1 has a total of 0.
    for (uint8_t passed = 1; passed < level; ++passed) total += getHeroExpInfo(star, passed);
    return static_cast<int32_t>(total);
}

const T_HeroAdvanceInfo* StaticTables::getHeroAdvanceInfo(uint8_t stars, uint8_t stage) const {
    // Rows are keyed by stars + 1, and the stage is the index within the key: 2 stars at stage 3
    // is the fourth row under key 3.
    const auto* steps = findIn(m_advanceSteps, stars + 1);
    return steps && stage < steps->size() ? &(*steps)[stage] : nullptr;
}

const T_Fetters_Info* StaticTables::getFettersInfo(uint8_t fetterId) const {
    return findIn(m_fetterGroups, fetterId);
}

const T_FusionInfo* StaticTables::getFusionInfo(uint16_t fragmentId) const {
    return findIn(m_fusions, fragmentId);
}

// Battle

const T_SkillInfo* StaticTables::getSkillInfo(uint16_t id) const {
    return findIn(m_skills, id);
}

SkillKind StaticTables::getFreSklTypeBySklID(uint16_t id) const {
    return id == 0 ? SkillKind::None : fieldOf(getSkillInfo(id), &T_SkillInfo::kind);
}

const T_TalentInfo* StaticTables::getTalentInfo(uint16_t id) const {
    return findIn(m_talents, id);
}

const T_MonsterInfo* StaticTables::getMonsterInfo(uint16_t id) const {
    return findIn(m_monsters, id);
}

const T_PropInfo* StaticTables::getPropInfo(uint16_t id) const {
    return findIn(m_props, id);
}

const T_WeakInfo* StaticTables::getWeakInfo(uint16_t id) const {
    return findIn(m_weakPlans, id);
}

bool StaticTables::getWeakShowPos(uint16_t id, uint8_t index, T_WeakShowPos& pos) const {
    const T_WeakInfo* plan = getWeakInfo(id);
    // When the plan or the index does not exist, pos keeps what the caller had in it.
    if (!plan || index >= plan->positions.size()) return false;
    pos = plan->positions[index];
    return true;
}

int StaticTables::getWeakInfoTotal() const {
    const auto planCount = static_cast<uint8_t>(m_weakPlans.size());
    size_t total = 0;
    for (const auto& [id, plan] : m_weakPlans) {
        if (id < planCount) total += plan.positions.size();
    }
    return static_cast<int>(total);
}

// Adventure

const T_WorldInfo* StaticTables::getWorldInfo(uint16_t id) const {
    return findIn(m_worlds, static_cast<uint8_t>(id));
}

uint8_t StaticTables::getStoryDungeonID(uint8_t position) const {
    return worldAt(m_storyWorldIds, position);
}

uint8_t StaticTables::getActiviteDungeonID(uint8_t position) const {
    return worldAt(m_activeWorldIds, position);
}

const T_DungeonInfo* StaticTables::getDungeonInfo(uint16_t id) const {
    return findIn(m_dungeons, id);
}

const T_DungeonInfo* StaticTables::getClimbTowerInfos(uint16_t floor) const {
    // This table holds pointers to dungeons, so the search yields a pointer to a pointer, which
    // has to be tested before it is followed.
    const auto* dungeon = findIn(m_towerFloors, floor);
    return dungeon ? *dungeon : nullptr;
}

const T_DungeonReward_Info* StaticTables::getDungeonRewardInfo(uint8_t worldId) const {
    return findIn(m_starChests, worldId);
}

const T_TowerRewardInfos* StaticTables::getTowerRewardInfo(uint16_t floor) const {
    return findIn(m_towerRewards, floor);
}

// Economy

const T_ItemInfo* StaticTables::getItemInfo(uint16_t id) const {
    return findIn(m_items, id);
}

uint16_t StaticTables::getItemInfoNums() const {
    return static_cast<uint16_t>(m_items.size());
}

const T_ShopInfo* StaticTables::getShopInfo(uint16_t id) const {
    return findIn(m_shopOffers, id);
}

uint16_t StaticTables::getShopNum() const {
    return static_cast<uint16_t>(m_shopOffers.size());
}

const T_PlayerInfo* StaticTables::getPlayerInfo(uint8_t level) const {
    return findIn(m_playerLevels, level);
}

int32_t StaticTables::getPlayerLvlTotalExp(uint8_t level) const {
    return fieldOf(getPlayerInfo(level), &T_PlayerInfo::totalExp);
}

const T_VipDBRewardInfo* StaticTables::getVIPRewardByVIPLv(uint8_t level) const {
    return findIn(m_vipRewards, level);
}

std::vector<T_VipInfo> StaticTables::takeVipLevels() {
    // Moves the list out and leaves an empty one, so a second call returns nothing until the
    // tables are filled again.
    return std::exchange(m_vipLevels, {});
}

// Goals

const T_TaskInfo* StaticTables::getTask(uint16_t id) const {
    // An id that stood in several tables would be answered from the first of them in this order.
    // The loop runs over pointers, which spares copying the tables.
    for (const auto* tasks : {&m_threadTasks, &m_dailyTasks, &m_otherTasks}) {
        if (const T_TaskInfo* task = findIn(*tasks, id)) return task;
    }
    return nullptr;
}

const T_TaskInfo* StaticTables::getThreadById(uint16_t id) const {
    return findIn(m_threadTasks, id);
}

const T_AchievementInfo* StaticTables::getAchievementInfo(uint16_t id) const {
    return findIn(m_achievements, id);
}

const T_AchievementInfo* StaticTables::getAchievementInfoByMark(uint16_t mark, uint16_t subMark) const {
    return firstRowWhere(m_achievements, [=](const T_AchievementInfo& step) {
        return step.mark == mark && step.subMark == subMark;
    });
}

std::vector<uint16_t> StaticTables::getAchievementMark() const {
    std::vector<uint16_t> marks;
    for (const auto& [id, step] : m_achievements) {
        const auto mark = static_cast<uint16_t>(step.mark);
        // Each series is listed once, where its first step turns up: steps with the marks 3, 3 and
        // 1 give 3 and 1.
        if (std::find(marks.begin(), marks.end(), mark) == marks.end()) marks.push_back(mark);
    }
    return marks;
}

uint16_t StaticTables::getAchievementNums() const {
    // Counts series, not steps, and builds the list of marks anew on each call. getNumsByMark()
    // counts the steps of one series.
    return static_cast<uint16_t>(getAchievementMark().size());
}

uint16_t StaticTables::getNumsByMark(uint16_t mark) const {
    const auto isOfSeries = [=](const auto& entry) { return entry.second.mark == mark; };
    return static_cast<uint16_t>(std::count_if(m_achievements.begin(), m_achievements.end(), isOfSeries));
}

uint8_t StaticTables::getSubMarkByMarkAndValue(uint16_t mark, int value) const {
    uint8_t reached = 1;
    for (const auto& [id, step] : m_achievements) {
        // Takes the highest step whose target is met, whatever the order of the rows. With targets
        // of 10, 50 and 100, a value of 60 gives step 2, and a value of 5 still gives 1, the
        // starting value.
        if (step.mark == mark && step.target <= value) reached = std::max(reached, step.subMark);
    }
    return reached;
}

const T_DailyReward* StaticTables::getDailyInfo(uint8_t day) const {
    return findIn(m_dailyRewards, day);
}

// Scripts

const T_Guide* StaticTables::getGuideInfo(uint16_t id) const {
    return findIn(m_guides, id);
}

const T_Guide* StaticTables::getGuideInfoByLv(uint8_t level) const {
    // A guide whose trigger level is 0 would match here, so level 0 is turned away before the
    // search.
    if (level == 0) return nullptr;
    return firstRowWhere(m_guides, [=](const T_Guide& guide) { return guide.triggerLevel == level; });
}

const T_PlotInfo* StaticTables::getPlotInfo(uint16_t id) const {
    return findIn(m_plots, id);
}

const T_ExplainInfo* StaticTables::getExplainInfo(uint8_t id) const {
    return findIn(m_explanations, id);
}

uint16_t StaticTables::GetExplainNumsByBaseID(uint16_t id) const {
    const T_ExplainInfo* explanation = findIn(m_explanations, id);
    // The count is one more than the lines, so an explanation without lines gives 1, and 0 is left
    // for an unknown id.
    return explanation ? static_cast<uint16_t>(1 + explanation->lines.size()) : 0;
}

uint16_t StaticTables::GetPlayerQuestionAllNum() const {
    size_t rows = 0;
    // Each question counts as one row and each of its answers as another, so two questions with 4
    // and 2 answers give 8.
    for (const auto& [id, question] : m_questions) rows += 1 + question.answers.size();
    return static_cast<uint16_t>(rows);
}
