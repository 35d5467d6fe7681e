#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/rows/DungeonRows.h"
#include "data/tables/rows/EconomyRows.h"
#include "data/tables/rows/GoalRows.h"
#include "data/tables/rows/HeroRows.h"
#include "data/tables/rows/MonsterRows.h"
#include "data/tables/rows/ScriptRows.h"
#include "data/tables/rows/SkillRows.h"
#include "data/tables/rows/TableKind.h"
#include "data/tables/rows/VipRows.h"

/// The game's design data in memory, with no tie to the engine or the player: the client's CStaticDB, the
/// local server and the packer all read it. A look-up gives null, 0 or "" for what a table lacks, and a
/// row stays where it is for as long as the tables live.
class StaticTables {
public:
    template <class Row>
    using Table = std::map<uint16_t, Row>;

    StaticTables();
    ~StaticTables();
    StaticTables(const StaticTables&) = delete;
    StaticTables& operator=(const StaticTables&) = delete;

    /// Adds the rows of a deciphered table file. False only for a kind that does not exist.
    bool loadText(E_StaticDB_Type kind, std::string_view text);
    /// Whether a deciphered file can be a whole table: UTF-8 text without control bytes but TAB, CR and LF,
    /// with a row, and with nothing but line ends and blanks after its last row. Random bytes are not, nor,
    /// but for a cut at the end of a row, is a table cut short.
    static bool isWholeTable(std::string_view text);
    /// Loads all enciphered tables below a content folder. False when a file could not be read.
    bool loadFolder(const std::string& contentFolder);
    /// Forgets every row, so that the tables can be loaded afresh. Rows handed out before are gone.
    void clear();

    // Texts
    const char* getMapresumeInfo(TextId id) const;
    std::string getDungeonName(uint16_t dungeonId) const;
    const Table<T_MapresumeInfo>& texts() const { return m_texts; }
    const Table<T_RandLastNameInfos>& lastNames() const { return m_lastNames; }
    const Table<T_RandNameInfos>& givenNames() const { return m_givenNames; }

    // Heroes
    const T_HeroInfo* getHeroInfo(uint16_t baseId) const;
    uint16_t getHeroInfoNums() const;
    uint8_t getHeroStarByBaseId(uint16_t baseId) const;
    TextId getHeroNameByFetterID(uint16_t fetterId) const;
    uint16_t getBaseIdByAtlasId(uint16_t atlasId) const;
    SkillKind getFreSklTypeByHeroBaseID(uint16_t baseId) const;
    /// The experience from this level to the next.
    int32_t getHeroExpInfo(uint8_t star, uint8_t level) const;
    /// The experience from level 1 to this level.
    int32_t getHeroLvlTotalExp(uint8_t star, uint8_t level) const;
    const T_HeroAdvanceInfo* getHeroAdvanceInfo(uint8_t stars, uint8_t stage) const;
    const T_Fetters_Info* getFettersInfo(uint8_t fetterId) const;
    const T_FusionInfo* getFusionInfo(uint16_t fragmentId) const;
    const Table<T_HeroInfo>& heroes() const { return m_heroes; }
    /// One for each hero, in file order.
    const std::vector<uint16_t>& heroFetterIds() const { return m_heroFetterIds; }
    /// Atlas id to base id.
    const Table<uint16_t>& heroAtlas() const { return m_heroAtlas; }
    const Table<std::vector<T_HeroAdvanceInfo>>& advanceSteps() const { return m_advanceSteps; }
    const Table<T_Fetters_Info>& fetterGroups() const { return m_fetterGroups; }
    const Table<T_FusionInfo>& fusions() const { return m_fusions; }

    // Battle
    const T_SkillInfo* getSkillInfo(uint16_t id) const;
    SkillKind getFreSklTypeBySklID(uint16_t id) const;
    const T_TalentInfo* getTalentInfo(uint16_t id) const;
    const T_MonsterInfo* getMonsterInfo(uint16_t id) const;
    const T_PropInfo* getPropInfo(uint16_t id) const;
    const T_WeakInfo* getWeakInfo(uint16_t id) const;
    bool getWeakShowPos(uint16_t id, uint8_t index, T_WeakShowPos& pos) const;
    /// The positions of all plans.
    int getWeakInfoTotal() const;
    const Table<T_SkillInfo>& skills() const { return m_skills; }
    const Table<T_TalentInfo>& talents() const { return m_talents; }
    const Table<T_MonsterInfo>& monsters() const { return m_monsters; }
    const Table<T_PropInfo>& props() const { return m_props; }
    const Table<T_WeakInfo>& weakPlans() const { return m_weakPlans; }

    // Adventure
    /// Only the id's low 8 bits count.
    const T_WorldInfo* getWorldInfo(uint16_t id) const;
    /// These two answer world ids.
    uint8_t getStoryDungeonID(uint8_t position) const;
    uint8_t getActiviteDungeonID(uint8_t position) const;
    const T_DungeonInfo* getDungeonInfo(uint16_t id) const;
    const T_DungeonInfo* getClimbTowerInfos(uint16_t floor) const;
    const T_DungeonReward_Info* getDungeonRewardInfo(uint8_t worldId) const;
    const T_TowerRewardInfos* getTowerRewardInfo(uint16_t floor) const;
    const Table<T_WorldInfo>& worlds() const { return m_worlds; }
    const std::vector<uint8_t>& storyWorldIds() const { return m_storyWorldIds; }
    const std::vector<uint8_t>& activeWorldIds() const { return m_activeWorldIds; }
    const Table<T_DungeonInfo>& dungeons() const { return m_dungeons; }
    const Table<const T_DungeonInfo*>& towerFloors() const { return m_towerFloors; }
    const Table<T_DungeonReward_Info>& starChests() const { return m_starChests; }
    const Table<T_TowerRewardInfos>& towerRewards() const { return m_towerRewards; }
    const std::vector<T_AccumulativeHarmRank>& bossDamageAwards() const { return m_bossDamageAwards; }
    const std::vector<T_HarmAwardRank>& bossLastFightRankAwards() const { return m_bossLastFightRankAwards; }
    const std::vector<T_HarmAwardRank>& bossTotalRankAwards() const { return m_bossTotalRankAwards; }

    // Economy
    const T_ItemInfo* getItemInfo(uint16_t id) const;
    uint16_t getItemInfoNums() const;
    const T_ShopInfo* getShopInfo(uint16_t id) const;
    uint16_t getShopNum() const;
    const T_PlayerInfo* getPlayerInfo(uint8_t level) const;
    int32_t getPlayerLvlTotalExp(uint8_t level) const;
    const T_VipDBRewardInfo* getVIPRewardByVIPLv(uint8_t level) const;
    const Table<T_VipDBRewardInfo>& GetVipRewardInfo() const { return m_vipRewards; }
    const Table<T_ItemInfo>& items() const { return m_items; }
    const Table<T_ShopInfo>& shopOffers() const { return m_shopOffers; }
    const Table<T_PlayerInfo>& playerLevels() const { return m_playerLevels; }
    /// In file order. Empty in the client, where CVipManager keeps them.
    const std::vector<T_VipInfo>& vipLevels() const { return m_vipLevels; }

    // Goals
    const T_TaskInfo* getTask(uint16_t id) const;
    const T_TaskInfo* getThreadById(uint16_t id) const;
    const T_AchievementInfo* getAchievementInfo(uint16_t id) const;
    const T_AchievementInfo* getAchievementInfoByMark(uint16_t mark, uint16_t subMark) const;
    /// The series, in the order in which ascending ids first meet them.
    std::vector<uint16_t> getAchievementMark() const;
    uint16_t getAchievementNums() const;
    uint16_t getNumsByMark(uint16_t mark) const;
    /// The highest step that the value reaches, and at least 1.
    uint8_t getSubMarkByMarkAndValue(uint16_t mark, int value) const;
    const T_DailyReward* getDailyInfo(uint8_t day) const;
    const Table<T_TaskInfo>& threadTasks() const { return m_threadTasks; }
    /// In file order.
    const std::vector<uint16_t>& threadTaskIds() const { return m_threadTaskIds; }
    const Table<T_TaskInfo>& dailyTasks() const { return m_dailyTasks; }
    const Table<T_TaskInfo>& otherTasks() const { return m_otherTasks; }
    const Table<T_AchievementInfo>& achievements() const { return m_achievements; }

    // Scripts
    const T_Guide* getGuideInfo(uint16_t id) const;
    const T_Guide* getGuideInfoByLv(uint8_t level) const;
    const T_PlotInfo* getPlotInfo(uint16_t id) const;
    const T_ExplainInfo* getExplainInfo(uint8_t id) const;
    /// The explanation's lines plus one.
    uint16_t GetExplainNumsByBaseID(uint16_t id) const;
    /// All questions plus all their answers.
    uint16_t GetPlayerQuestionAllNum() const;
    const Table<T_Guide>& guides() const { return m_guides; }
    const Table<T_PlayerQuestionInfo>& questions() const { return m_questions; }

protected:
    std::vector<T_VipInfo> takeVipLevels();

private:
    friend class TableCatalogue;

    StaticTables& operator=(StaticTables&&) = default;

    // Filing for the tables that are more than a map or a list.
    void _add_DB(T_HeroInfo hero);
    void _add_DB(T_HeroAdvanceInfo step);
    void _add_DB(T_WorldInfo world);
    void _add_DB(T_DungeonInfo dungeon);
    void _add_DB(T_TaskInfo task);
    void _add_DB(T_GuidePage page);
    void _add_DB(T_PlotPageInfo page);

    Table<T_MapresumeInfo> m_texts;
    Table<T_RandLastNameInfos> m_lastNames;
    Table<T_RandNameInfos> m_givenNames;

    Table<T_HeroInfo> m_heroes;
    std::vector<uint16_t> m_heroFetterIds;
    Table<uint16_t> m_heroAtlas;
    Table<T_HeroExpInfo> m_heroExp;
    Table<std::vector<T_HeroAdvanceInfo>> m_advanceSteps;
    Table<T_Fetters_Info> m_fetterGroups;
    Table<T_FusionInfo> m_fusions;

    Table<T_SkillInfo> m_skills;
    Table<T_TalentInfo> m_talents;
    Table<T_MonsterInfo> m_monsters;
    Table<T_PropInfo> m_props;
    Table<T_WeakInfo> m_weakPlans;

    Table<T_WorldInfo> m_worlds;
    std::vector<uint8_t> m_storyWorldIds;
    std::vector<uint8_t> m_activeWorldIds;
    Table<T_DungeonInfo> m_dungeons;
    Table<const T_DungeonInfo*> m_towerFloors;
    Table<T_DungeonReward_Info> m_starChests;
    Table<T_TowerRewardInfos> m_towerRewards;
    std::vector<T_AccumulativeHarmRank> m_bossDamageAwards;
    std::vector<T_HarmAwardRank> m_bossLastFightRankAwards;
    std::vector<T_HarmAwardRank> m_bossTotalRankAwards;

    Table<T_ItemInfo> m_items;
    Table<T_ShopInfo> m_shopOffers;
    Table<T_PlayerInfo> m_playerLevels;
    std::vector<T_VipInfo> m_vipLevels;
    Table<T_VipDBRewardInfo> m_vipRewards;

    Table<T_TaskInfo> m_threadTasks;
    std::vector<uint16_t> m_threadTaskIds;
    Table<T_TaskInfo> m_dailyTasks;
    Table<T_TaskInfo> m_otherTasks;
    Table<T_AchievementInfo> m_achievements;
    Table<T_DailyReward> m_dailyRewards;

    Table<T_Guide> m_guides;
    Table<T_PlotInfo> m_plots;
    Table<T_ExplainInfo> m_explanations;
    Table<T_PlayerQuestionInfo> m_questions;
};
