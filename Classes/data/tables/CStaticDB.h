#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/rows/StaticTables.h"
#include "framework/Singleton.h"

enum class E_Att_Limit_Type {
    StaminaCap = 0,
    AttemptPurchases = 1,  ///< of one dungeon, per day
    TaskRefreshes = 2,
    MysteryShopRefreshes = 3,
    ListedPrivilege15 = 4,
};

/// What a hero's fetters add in one formation.
struct FetterBonus {
    std::array<uint8_t, kStatKindCount> percent{};  ///< HP, attack, speed, skill attack
    std::vector<uint16_t> activePositions;          ///< within the hero's fetter group
};

/// The client's static tables: loads them from the packaged or patched files, a few at start-up and the
/// rest one per loading step, and adds the look-ups that depend on the player. The plain look-ups are in
/// StaticTables.
class CStaticDB : public StaticTables, public Singleton<CStaticDB, Lifetime::Login> {
public:
    CStaticDB();

    /// Loads the texts, tasks and player levels, which are needed before the loading screen.
    bool initPreloadResume();
    /// One loading step. Sets `out` to 1 when there was a table for it; true once all are loaded.
    bool init(int& out);
    /// In the battle test, turns six tables to their "back_" files and starts the loading over: the
    /// texts, tasks and player levels are read again at once, the rest by the loading steps.
    bool initBattleCsvPath();
    /// A missing file is an empty table. False only for a kind that does not exist.
    bool _load_DB(const std::string& path, E_StaticDB_Type kind);

    /// Proposes a player name. A half that its table lacks is left as it was, or left out.
    void GetOneRandName(std::string& name);
    /// In name-test mode, notes the current pair of name halves as rejected.
    void SetTestNameID();

    uint8_t getHeroStarByOnlyId(uint32_t uniqueId) const;
    uint8_t getHeroFetterIDByOnlyID(uint32_t uniqueId) const;
    FetterBonus getFetterUpgradeValue(uint16_t heroBaseId, uint8_t formation) const;
    uint16_t getPlayerAttLimit(E_Att_Limit_Type kind, uint16_t dungeonId = 0) const;

private:
    static void _decrypt(std::string& file);
    bool loadAndLog(E_StaticDB_Type kind, const char* successPrefix);
    void joinName(std::string& name, uint16_t lastNameId, uint16_t givenNameId) const;
    void nextTestName(std::string& name);

    std::array<std::string, kTableCount> m_paths;
    int m_loadStep = 0;
    uint16_t m_testLastNameId = 1;
    uint16_t m_testGivenNameId = 1;
    std::string m_strTestNameID;
};
