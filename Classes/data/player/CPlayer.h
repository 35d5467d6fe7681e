#pragma once

#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "data/player/PlayerState.h"
#include "framework/Singleton.h"
#include "net/protocol/ActivityAnswers.h"
#include "net/protocol/HeroAnswers.h"
#include "net/protocol/PlayerAnswers.h"
#include "net/protocol/ProgressAnswers.h"

namespace engine {
class Node;
}
class MessageCallbacks;
struct T_AchievementInfo;
struct FetterBonus;

/// What `getWouldScore` adds up.
enum class WorldScore : uint8_t { Stars = 0, ClearedDungeons = 1 };

/// The signed-in player as the game server described them. It checks nothing: it stores what the
/// answers bring and tells the screens that already exist to refresh. A re-login starts a fresh one.
///
/// Some of the server's words: "credit" is diamonds, "manual" stamina, a "grid" a hero slot, a "patch" a
/// fragment and a "thread" task a story task.
class CPlayer : public Singleton<CPlayer, Lifetime::Login> {
public:
    // ---- Start-up and settings (CPlayer.cpp)

    bool init();
    /// Whether the settings had been written before this start.
    bool isConfigured() const { return m_configured; }
    bool isOpenSound() const { return m_musicOn; }
    void setOpenSound(bool on);
    bool isOpenAudioEffect() const { return m_effectsOn; }
    void setOpenAudioEffect(bool on);
    static std::string_view getPasswordStr(std::size_t index);

    void setGDPlayerDataBase(const MSG_RESP_PLAYER_DATA_BASE& base);
    /// How often the game server has sent the player's data to this model: once for each login.
    uint32_t getLoginCount() const { return m_logins; }

    // ---- Identity

    int64_t getUserID() const { return m_userId; }
    void setUserID(int64_t id) { m_userId = id; }
    /// Given by the login server and echoed to the game server.
    uint8_t getLoginByte() const { return m_loginByte; }
    void setLoginByte(uint8_t value) { m_loginByte = value; }
    uint8_t getLvl() const { return m_level; }
    void setLvl(uint8_t level);
    int32_t getExp() const { return m_exp; }
    void setExp(int32_t exp);
    void addExp(int32_t amount);
    const std::string& getName() const { return m_name; }
    void setName(std::string_view name);
    bool hasName() const { return m_hasName; }
    /// Bit n - 1: guide n is finished.
    int32_t getGuidePrg() const { return m_guideProgress; }
    void setGuidePrg(int32_t progress) { m_guideProgress = progress; }

    /// Seconds since the epoch on the server's clock.
    int64_t getServerTime() const;
    void setServerTime(int64_t seconds);
    /// 1 Monday to 7 Sunday, in the device's time zone.
    uint8_t getServerWeekday() const;

    // ---- Currencies

    int32_t getGold() const { return m_Gold; }
    void setGold(int32_t gold);
    void addGold(int32_t amount);
    int32_t getCredit() const { return m_Credit; }
    void setCredit(int32_t credit);
    void addCredit(int32_t amount);
    int32_t getFreeCredit() const { return m_freeCredit; }
    void setFreeCredit(int32_t credit) { m_freeCredit = credit; }
    /// All the credit ever paid for; it sets the VIP level.
    int32_t getChargeCredit() const { return m_chargedCredit; }
    void setChargeCredit(int32_t credit) { m_chargedCredit = credit; }
    /// All the money ever recharged.
    int32_t getCash() const { return m_cash; }
    void setCash(int32_t cash) { m_cash = cash; }
    int32_t getCurDaySumCash() const { return m_cashToday; }
    void setCurDaySumCash(int32_t cash);
    int32_t getFriendShip() const { return m_friendship; }
    void setFriendShip(int32_t points) { m_friendship = points; }
    void addFriendShip(int32_t amount);
    int32_t getSoul() const { return m_soul; }
    void setSoul(int32_t soul) { m_soul = soul; }
    int32_t getGodJade() const { return m_godJade; }
    void setGodJade(int32_t jade) { m_godJade = jade; }
    int32_t getWorldBossCoins() const { return m_bossCoins; }
    void setWorldBossCoins(int32_t coins) { m_bossCoins = coins; }

    // ---- Stamina. Only the server adds points; the client counts down to the next.

    int32_t getManual() const { return m_stamina; }
    void setManual(int32_t stamina);
    /// The stamina that the hub showed last.
    int32_t getShownManual() const { return m_shownStamina; }
    void setShownManual(int32_t stamina) { m_shownStamina = stamina; }
    /// Seconds until the next point.
    int32_t getManualRecoverTime() const { return m_recoverSeconds; }
    void setManualRecoverTime(int32_t seconds);
    /// Seconds until the level's cap.
    int32_t getMauRecFullTime() const { return m_fullRecoverSeconds; }
    void setMauRecFullTime(int32_t seconds);
    /// Recomputes the seconds until the cap and schedules the reminder.
    void renewMauRecFullTime();
    /// Takes the server's seconds until the next point, counted from now.
    void restartManualRecovery(int32_t seconds);
    /// Brings a running count-down up to date; the overlay calls it once a second.
    void tickManualRecovery();

    // ---- Switches of the server for the two platforms. The screens read the "Ad" ones.

    bool isAdSwitchPay() const { return m_adPay; }
    void setAdSwitchPay(uint8_t value) { m_adPay = value == 1; }
    bool isIosSwitchPay() const { return m_iosPay; }
    void setIosSwitchPay(uint8_t value) { m_iosPay = value == 1; }
    bool isOpenAdShare() const { return m_adShare; }
    void setOpenAdShare(uint8_t value) { m_adShare = value != 0; }
    bool isOpenIosShare() const { return m_iosShare; }
    void setOpenIosShare(uint8_t value) { m_iosShare = value != 0; }

    // ---- Heroes (CPlayerHeroes.cpp)

    const std::map<uint32_t, MSG_HERO_DB>& getHeroes() const { return m_heroes; }
    /// Null when the hero is not owned.
    const MSG_HERO_DB* getHeroInfo(uint32_t onlyId) const;
    std::size_t getHeroInfoNums() const { return m_heroes.size(); }
    void addHeroInfo(const MSG_HERO_DB& hero);
    void delHeroInfo(uint32_t onlyId);
    void setHeroToTopInfo(uint32_t onlyId, uint8_t stars, uint8_t stage);
    void setHeroFosterInfo(uint32_t onlyId, uint16_t first, uint16_t second, uint16_t third);
    /// How many other owned heroes belong to this hero's group.
    std::size_t getCommonHeroNum(uint32_t onlyId) const;
    uint8_t getHeroMaxLV() const;
    const std::set<uint16_t>& getHeroAtlas() const { return m_atlas; }
    void addHeroAtlasInfo(uint16_t atlasId) { m_atlas.insert(atlasId); }

    int32_t getHeroCashGrid() const { return m_boughtGrids; }
    void setHeroCashGrid(int32_t grids) { m_boughtGrids = grids; }
    uint16_t getHeroGrids() const;
    /// Shows the refusal itself when fewer than `needed` slots are free.
    bool isHeroGridsEnough(uint8_t needed) const;

    static int32_t getSoulStoneNums(int32_t base, int32_t type, int32_t count);
    /// The material heroes.
    static constexpr bool IsGoldHero(uint16_t baseId) { return baseId >= 96 && baseId <= 98; }
    static constexpr bool IsCashHero(uint16_t baseId) { return baseId >= 99 && baseId <= 101; }
    static constexpr bool isPetViewUnlock(uint32_t /*id*/) { return true; }

    void initAddHeroInfos(const MSG_RESP_PLAYER_DATA_HERO& answer);
    void initAddHeroGraphs(const MSG_RESP_PLAYER_DATA_HEROGRAPH& answer);

    // ---- Hero answers (CPlayerHeroAnswers.cpp). All but the push `updateHeroDB` end the wait.

    void updateHeroDB(const MSG_RESP_UPDATE_HERO& push);
    void respRandomInfo(const MSG_RESP_RANDOM& answer);
    void sellHero(const MSG_RESP_SELL_HERO& answer);
    void SacrificeHero(const MSG_RESP_SACRIFICE_HERO& answer);
    void intensifyHero(const MSG_RESP_DEVOUR_HERO& answer);
    void evolutionHero(const MSG_RESP_EVOLUTION_HERO& answer);
    void addHeroGrid(const MSG_RESP_UNLOCK_HEROGRID& answer);

    // ---- Formations (CPlayerFormations.cpp). An index or slot out of range reads as empty.

    uint8_t getCurHeroFormation() const { return m_currentFormation; }
    void setCurHeroFormation(uint8_t index) { m_currentFormation = index; }
    Formation getFormation(std::size_t index) const;
    Formation getCurFormation() const { return getFormation(m_currentFormation); }
    bool setHeroFormation(std::size_t index, std::size_t slot, uint32_t onlyId);
    /// The hero in formation `entry / 4`, slot `entry % 4`.
    const MSG_HERO_DB* getHeroDBBy(std::size_t entry) const;
    bool isInFormation(uint32_t onlyId) const;
    bool isInCurFormation(uint32_t onlyId) const { return isInTargetFormation(onlyId, m_currentFormation); }
    bool IsFormationHeroByID(uint32_t onlyId) const { return isInCurFormation(onlyId); }
    bool isInTargetFormation(uint32_t onlyId, std::size_t index) const;

    /// Puts a formation in place, as the server has agreed to it, and recomputes the fetters.
    void setFormation(std::size_t index, const Formation& formation);

    JuniorFormation getJuniorFormation(std::size_t index) const;
    uint32_t getJuniorID(std::size_t index, std::size_t slot) const;
    void setJuniorFormaiton(std::size_t index, std::size_t slot, uint32_t onlyId);
    bool isInJuniorFormation(std::size_t index, uint32_t onlyId) const;

    /// Whether a hero of that fetter id stands in the fight slots, the junior slots, or either.
    bool IsInFightFormation(std::size_t index, uint16_t fetterId) const;
    bool IsInFetterFormation(std::size_t index, uint16_t fetterId) const;
    bool IsInFightOrFetterFormation(std::size_t index, uint16_t fetterId) const;
    /// Recomputes the partners that the fighting heroes have fetters with.
    void setCurFetterID();
    bool isFetterID(uint16_t fetterId) const { return m_fetterPartners.contains(fetterId); }
    FetterBonus getFetterUpgradeValue(uint32_t onlyId, uint8_t index) const;

    // ---- Items and the shop (CPlayerItems.cpp)

    const std::map<uint16_t, MSG_ITEM_DB>& getItems() const { return m_items; }
    uint16_t getItemNums(uint16_t itemId) const;
    void setItemNums(uint16_t itemId, uint16_t count, bool add);
    void initAddItemInfos(const MSG_RESP_PLAYER_DATA_ITEM& answer);
    /// The owned fragments, in the order of their item ids.
    std::vector<T_HeroPatchInfo> getHeroPatchInfo() const;
    std::vector<T_ItemPatchInfo> getItemPatchInfo() const;
    /// The hero list sets it when some hero's fragments suffice; the home page shows a badge.
    bool hasComposablePatch() const { return m_composablePatch; }
    void setComposablePatch(bool composable) { m_composablePatch = composable; }

    /// Today's purchases of a row of the item shop.
    uint8_t getBuyTimes(uint16_t shopId) const;
    void setBuyTimes(uint16_t shopId, uint8_t times) { m_shopPurchases[shopId] = times; }
    void clearBuyTimes() { m_shopPurchases.clear(); }
    ShopState& shop() { return m_shop; }
    void setObtainMoneyInfo(uint8_t uses, int32_t cost, int32_t gold) {
        m_shop.moneyTree = {uses, cost, gold};
    }
    /// Whether the player has ever paid for these recharge goods.
    bool hasBoughtGoods(uint16_t goodsId) const;
    /// Works out whether these recharge goods, about to be bought, pay double, as a first purchase.
    void setFirstCharge(uint8_t goodsId);
    bool isFirstCharge() const { return m_bFirstCharge; }

    // ---- Dungeons and battles (CPlayerDungeons.cpp)

    void initAddDungeon(const MSG_RESP_PLAYER_DATA_DUNGEON& answer);
    /// Keeps the better of this record and the stored one.
    void addDungeon(const MSG_DUNGEON_DB& dungeon);
    uint8_t getDungeonScore(uint16_t dungeonId) const;
    /// Adds up a world's dungeons as far as the first that is not cleared.
    uint8_t getWouldScore(uint16_t worldId, WorldScore what) const;
    /// The star threshold of the last chest claimed in a world.
    uint16_t getDungeonStarReward(uint8_t worldId) const;
    void setDungeonStarReward(uint8_t worldId, uint16_t stars) { m_starRewards[worldId] = stars; }
    /// The server has paid a world's next star chest, since it pays them in order. False when the world has
    /// none left to pay.
    bool claimNextStarChest(uint8_t worldId);

    uint8_t getEliteDungeonPlayTimes() const { return m_elitePlays; }
    void setEliteDungeonPlayTimes(uint8_t plays);
    /// The extra elite attempts that today's purchases brought.
    uint8_t getBuyEliteTimes() const;
    /// Today's purchases of elite attempts, which set the next one's price.
    uint8_t getElitePurchases() const { return m_elitePurchases; }
    void setElitePurchases(uint8_t purchases) { m_elitePurchases = purchases; }

    void setActiveInfo(const MSG_RESP_DUNGEON_ACTIVE& answer);
    /// Whether the active dungeons have been told since the last login.
    bool hasActiveInfo() const { return !m_activeInfoReceived.isDue(); }
    const MSG_RESP_DUNGEON_ACTIVE& getActiveInfo() const { return m_activeInfo; }
    /// The local time at which that answer arrived.
    int64_t getActiveInfoTime() const { return m_activeInfoTime; }
    /// Today's attempts at an active dungeon, as the last schedule told them and the answers since changed
    /// them; none for a dungeon that the schedule does not list.
    ActiveAttempts activeAttemptsOf(uint16_t dungeonId) const;
    /// Both change nothing for a dungeon that the schedule does not list.
    void countActiveVictory(uint16_t dungeonId);
    void countActivePurchases(uint16_t dungeonId, uint8_t purchases);
    /// The weekdays on which an active dungeon is open.
    std::vector<uint8_t> getAvtiveDay(uint16_t dungeonId) const;
    bool isActiveDungeonOpenToday(uint16_t dungeonId) const;
    /// The player level that an active dungeon asks for; 0 when it asks for none.
    static uint8_t getActiveDungeonGate(uint16_t dungeonId);
    /// Recounts the attempts left today in all the active dungeons.
    void setActiveTimes();
    int32_t getActiveTimes() const { return m_activeAttempts; }

    TowerState& tower() { return m_tower; }
    /// The seconds that the sweep still takes; 0 ends it.
    void setTowerRushTime(int64_t seconds);
    WorldBossState& worldBoss() { return m_worldBoss; }
    void setWorldBossRank(const T_WorldBossRank_DB& rank) { m_worldBoss.rank = rank; }
    void setRanking(int32_t lastDamageRank, int32_t totalDamageRank);

    const std::map<int64_t, MSG_AID_DB>& getAidInfos() const { return m_aidPlayers; }
    void initAidInfos(const MSG_RESP_PLAYER_DATA_AID& answer);
    void replaceAidInfos(std::span<const MSG_AID_DB> players, int32_t validSeconds);
    void addAidInfos(const MSG_AID_DB& aid);
    void delAidInfos(int64_t userId) { m_aidPlayers.erase(userId); }
    /// False once the list has expired and a fresh one must be asked for.
    bool isAidListFresh() const;

    BattleContext& battle() { return m_battle; }
    /// Battle prop counts by prop id.
    std::map<uint16_t, uint8_t>& propStore() { return m_propStore; }
    const KeptBattle& getKeptBattle() const { return m_keptBattle; }
    void SaveKeepDungeon(const MSG_RESP_PLAYER_DATA_KEEP_DUNGEON& answer);
    void clearKeepDungeonInfo() { m_keptBattle = {}; }

    // ---- Achievements and the daily login (CPlayerAchievements.cpp)

    void SaveAchievement(const MSG_RESP_PLAYER_DATA_ACHIEVEMENT& answer);
    void UpdateAchievement(const MSG_RESP_ACHIEVEMENT_UPDATE& push);
    void UpdateCompleteAchievement(const MSG_RESP_ACHIEVEMENT_COMPLETE& answer);
    int32_t getAchieveValue(uint16_t id) const;
    int32_t getAchieveValue(AchievementValue id) const { return getAchieveValue(static_cast<uint16_t>(id)); }
    /// How far the player has come in a series, toward the target of the given step's row.
    int32_t getAchievementProgress(const T_AchievementInfo& step) const;
    /// The last claimed step of a series; 0 when none.
    uint16_t getCompletedStep(uint16_t mark) const;
    /// Derives each series' last claimed step from the completed ids. Needs the achievement table.
    void setCompleteAchiMark();
    /// Tell the achievements page every value, and every claimed step.
    void initAchievement() const;
    void refreshCompleteAchievement() const;
    /// Recounts the claimable steps and refreshes their badges.
    void achieveTipInfo();
    uint16_t getClaimableAchievements() const { return m_claimableAchievements; }
    static constexpr bool isFirstRechargeAchievement(uint16_t id) { return id >= 2000 && id <= 2999; }

    int32_t getLastsLogin() const { return m_consecutiveLoginDays; }
    void setLastsLogin(int32_t days) { m_consecutiveLoginDays = days; }
    int32_t getSumLogin() const { return m_totalLoginDays; }
    void setSumLogin(int32_t days) { m_totalLoginDays = days; }
    /// For days 1 to 7.
    bool isLoginDayClaimed(int day) const;
    void setLoginDayClaimed(int day);
    /// Counts one login reward as claimed, or recounts those that wait.
    void dailyLogTipInfo(bool claimed);
    uint8_t getPendingLoginRewards() const { return m_pendingLoginRewards; }

    // ---- Tasks and mail (CPlayerTasks.cpp)

    const std::map<uint16_t, MSG_DAILYTASK_DB>& getDailyTasks() const { return m_dailyTasks; }
    void refreshDailyTaskInfos(const MSG_RESP_PLAYER_DATA_DAILY_TASK& answer);
    void refreshTaskFinishedInfo(uint16_t taskId);
    uint8_t getDailyTaskRefreshes() const { return m_dailyTaskRefreshes; }
    void setDailyTaskRefreshes(uint8_t refreshes) { m_dailyTaskRefreshes = refreshes; }

    /// The story tasks as they were at login.
    const std::map<uint16_t, T_Task_DB>& getThreadTaskVal() const { return m_storyTasks; }
    void addThreadTask(const T_Task_DB& task);
    void addFinishID(uint16_t taskId) { m_finishedTasks.insert(taskId); }
    /// True also for 0, the predecessor of a task that has none.
    bool isFinishID(uint16_t taskId) const { return taskId == 0 || m_finishedTasks.contains(taskId); }
    /// The first task is the choice of the starting pet.
    bool isFirstTaskFinished() const { return m_firstTaskFinished; }
    void setFirstTaskFinished() { m_firstTaskFinished = true; }

    /// The progress values pushed since login, of daily and story tasks alike.
    const std::map<uint16_t, int32_t>& getTaskValues() const { return m_taskValues; }
    /// -1 when none has been pushed.
    int32_t getTaskValue(uint16_t taskId) const;
    void refreshTaskValue(const MSG_RESP_UPDATE_TASK& push);

    Mailbox& mailbox() { return m_mailbox; }
    MSG_MAIL_DB* GetMailDB(int64_t mailId);
    void DelMailDBs(int64_t mailId) { m_mailbox.mails.erase(mailId); }

    // ---- Activities (CPlayerActivities.cpp)

    ActivityState& activities() { return m_activities; }
    void setActiveState(const MSG_RESP_ACTIVITIES_STATE& push);
    bool getActiveState(uint8_t activityIndex) const;
    void setMonthSigningInfo(const MSG_RESP_MONTHSIGNING_INFO& answer);
    const MSG_RESP_MONTHSIGNING_INFO& getMonthSigningInfo() const { return m_monthSigning; }
    /// Also sets `activities().peachPlayed`.
    void setCutPeachInfo(const MSG_RESP_CUT_PEACH_INFO& answer);
    const MSG_RESP_CUT_PEACH_INFO& getCutPeachInfo() const { return m_cutPeach; }
    /// Also sets `activities().vipRewardClaimed`.
    void setVIPInfo(const MSG_RESP_VIP_REWARD_INFO& answer);
    const MSG_RESP_VIP_REWARD_INFO& getVIPInfo() const { return m_vipReward; }
    DungeonGiftState& dungeonGift() { return m_dungeonGift; }
    void setDungonGiftInfo(const T_Dungeon_Gift_Info& activity);
    const std::map<uint8_t, T_DungeonGiftInfo>& GetDungonGiftInfo() const {
        return m_dungeonGift.byBattleKind;
    }

    // ---- Leaderboard pages: entries are staged one by one, then saved as a page.

    using RankPage = std::map<uint8_t, T_RankPlayer_Info>;
    void saveRankPlayersInfo(uint8_t position, const T_RankPlayer_Info& entry) {
        m_stagedRanks[position] = entry;
    }
    void saveRankPlayerInfo(uint32_t page);
    bool isRankPlayerInfoPageExist(uint32_t page) const { return m_rankPages.contains(page); }
    RankPage getMapRankPlayerInfo(uint32_t page) const;

    // ---- Message callbacks

    void registerMsgFunction(uint16_t id, engine::Node* node, std::function<void(uint32_t)> callback);
    void removeMsgFunction(uint16_t id, const engine::Node* node);
    void _callMsgFunction(uint16_t id, uint32_t value);

private:
    friend class Singleton<CPlayer, Lifetime::Login>;
    CPlayer();
    ~CPlayer();

    void _loadConfigFiles();
    void initConfigFiles();
    void storeWallet(const MSG_RESP_PLAYER_DATA_BASE& base);
    void storeDailyCounters(const MSG_RESP_PLAYER_DATA_BASE& base);
    void storeFormations(const MSG_RESP_PLAYER_DATA_BASE& base);
    void storeStarRewards(const MSG_RESP_PLAYER_DATA_BASE& base);
    void storeDrawResults(const MSG_RESP_RANDOM& answer);
    void storeAchievementValue(const AchievementEntry& entry);
    void markCompleted(uint16_t achievementId);
    bool hasFetterHero(std::span<const uint32_t> slots, uint16_t fetterId) const;
    uint8_t activeAttemptsLeft(uint16_t dungeonId) const;

    bool m_configured = false;
    bool m_musicOn = true;
    bool m_effectsOn = true;
    bool m_adPay = false;
    bool m_iosPay = false;
    bool m_adShare = false;
    bool m_iosShare = false;

    uint32_t m_logins = 0;
    int64_t m_userId = 10000001;
    uint8_t m_loginByte = 0;
    uint8_t m_level = 0;
    int32_t m_exp = 0;
    std::string m_name;
    bool m_hasName = false;
    int32_t m_guideProgress = 0;
    int64_t m_serverClockLead = 0;  // the server's time minus ours

    int32_t m_Gold = 0;
    int32_t m_Credit = 0;
    int32_t m_freeCredit = 0;
    int32_t m_chargedCredit = 0;
    int32_t m_cash = 0;
    int32_t m_cashToday = 0;
    int32_t m_friendship = 10000;
    int32_t m_soul = 0;
    int32_t m_godJade = 0;
    int32_t m_bossCoins = 0;

    int32_t m_stamina = 0;
    int32_t m_shownStamina = 0;
    int32_t m_recoverSeconds = 0;
    int32_t m_fullRecoverSeconds = 0;
    ServerCountdown m_staminaRecovery;

    std::map<uint32_t, MSG_HERO_DB> m_heroes;
    bool m_receivingHeroes = false;  // between the first and the last part of a list
    std::set<uint16_t> m_atlas;
    int32_t m_boughtGrids = 0;

    std::array<Formation, kFormationCount> m_formations{};
    std::array<JuniorFormation, kFormationCount> m_juniorFormations{};
    uint8_t m_currentFormation = 0;
    std::set<uint16_t> m_fetterPartners;

    std::map<uint16_t, MSG_ITEM_DB> m_items;
    bool m_composablePatch = false;
    std::map<uint16_t, uint8_t> m_shopPurchases;
    ShopState m_shop;
    bool m_bFirstCharge = false;

    std::map<uint16_t, MSG_DUNGEON_DB> m_dungeons;
    std::map<uint8_t, uint16_t> m_starRewards;
    uint8_t m_elitePlays = 0;
    uint8_t m_elitePurchases = 0;
    MSG_RESP_DUNGEON_ACTIVE m_activeInfo;
    OncePerLogin m_activeInfoReceived;
    int64_t m_activeInfoTime = 0;
    int32_t m_activeAttempts = 0;
    TowerState m_tower;
    WorldBossState m_worldBoss;
    std::map<int64_t, MSG_AID_DB> m_aidPlayers;
    ServerCountdown m_aidListLife;
    BattleContext m_battle;
    std::map<uint16_t, uint8_t> m_propStore;
    KeptBattle m_keptBattle;

    std::map<uint16_t, int32_t> m_achievementValues;
    std::vector<uint16_t> m_completedAchievements;
    std::map<uint16_t, uint16_t> m_completedSteps;  // by series mark
    uint16_t m_claimableAchievements = 0;
    int32_t m_consecutiveLoginDays = 0;
    int32_t m_totalLoginDays = 0;
    uint32_t m_claimedLoginDays = 0;
    uint8_t m_pendingLoginRewards = 0;

    std::map<uint16_t, MSG_DAILYTASK_DB> m_dailyTasks;
    uint8_t m_dailyTaskRefreshes = 0;
    std::map<uint16_t, T_Task_DB> m_storyTasks;
    std::set<uint16_t> m_finishedTasks;
    bool m_firstTaskFinished = false;
    std::map<uint16_t, int32_t> m_taskValues;
    Mailbox m_mailbox;

    ActivityState m_activities;
    MSG_RESP_ACTIVITIES_STATE m_activitySwitches;
    MSG_RESP_MONTHSIGNING_INFO m_monthSigning;
    MSG_RESP_CUT_PEACH_INFO m_cutPeach;
    MSG_RESP_VIP_REWARD_INFO m_vipReward;
    DungeonGiftState m_dungeonGift;

    RankPage m_stagedRanks;
    std::map<uint32_t, RankPage> m_rankPages;
    std::unique_ptr<MessageCallbacks> m_messageCallbacks;
};

inline CPlayer& player() {
    return *CPlayer::Instance();
}
