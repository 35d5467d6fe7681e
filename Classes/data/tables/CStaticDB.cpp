/*
 * Loads the static tables in two stages: initPreloadResume() reads three of them at once, and each
 * call of init() then moves one step through the kinds, passing over those three. A file is
 * deciphered if the platform asks for it and checked for wholeness before loadText() takes it, and
 * VIP rows are handed on to CVipManager. The loaded name tables also supply proposed player names,
 * drawn at random or, in name-test mode, pair by pair in order.
 */
#include "data/tables/CStaticDB.h"

#include <algorithm>

#include "Encrypt/Sol.h"
#include "data/managers/CVipManager.h"
#include "data/tables/rows/Format.h"
#include "engine/services/Files.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "framework/CGameManager.h"
#include "framework/platform/PlatformManager.h"

namespace {

// init() passes over these kinds, so without initPreloadResume() they stay unloaded.
constexpr std::array kPreloadedTables{E_StaticDB_Type::Text, E_StaticDB_Type::Task,
                                      E_StaticDB_Type::PlayerLevel};

std::array<std::string, kTableCount> tablePaths(bool battleTest) {
    std::array<std::string, kTableCount> paths;
    for (int kind = 0; kind < kTableCount; ++kind)
        paths[kind] = tablePath(static_cast<E_StaticDB_Type>(kind), battleTest);
    return paths;
}

/// A name table's ids run from 1 to its size.
uint16_t randomId(size_t tableSize) {
    // With 500 rows, a draw from 0 to 499 becomes an id from 1 to 500.
    return static_cast<uint16_t>(engine::Random::below(static_cast<int32_t>(tableSize)) + 1);
}

void logTestNames(const std::string& names) {
    engine::logInfo("==========m_strTestNameID:%s", names.c_str());
}

}  // namespace

CStaticDB::CStaticDB() : m_paths(tablePaths(false)) {}

// Stops at the first table that fails, leaving the later ones unread.
bool CStaticDB::initPreloadResume() {
    return std::all_of(kPreloadedTables.begin(), kPreloadedTables.end(),
                       [this](E_StaticDB_Type kind) { return loadAndLog(kind, "_load_DB "); });
}

bool CStaticDB::init(int& out) {
    if (m_loadStep < kTableCount) {
        out = 1;
        // The step moves on even for a preloaded kind or a failed load, so one bad table can't
        // hold up the loading; its failure is only logged.
        const auto kind = static_cast<E_StaticDB_Type>(m_loadStep++);
        if (std::find(kPreloadedTables.begin(), kPreloadedTables.end(), kind) == kPreloadedTables.end()) {
            loadAndLog(kind, "CStaticDB::");
        }
    }
    return m_loadStep == kTableCount;
}

// A restart of the battle test reads every table again, so that a table changed meanwhile counts.
bool CStaticDB::initBattleCsvPath() {
    if (!gameManager().isBattleTest()) return true;
    // The paths have to change before initPreloadResume(), which reads through them.
    m_paths = tablePaths(true);
    clear();
    m_loadStep = 0;
    return initPreloadResume();
}

bool CStaticDB::loadAndLog(E_StaticDB_Type kind, const char* successPrefix) {
    const std::string& path = m_paths[codeOf(kind)];
    if (!_load_DB(path, kind)) {
        engine::logError("_load_DB %s error", path.c_str());
        return false;
    }
    engine::logInfo("%s%s", successPrefix, path.c_str());
    return true;
}

bool CStaticDB::_load_DB(const std::string& path, E_StaticDB_Type kind) {
    const auto decipher = [](std::string& file) {
        if (PlatformManager::IsCsvDecrypt()) _decrypt(file);
        return isWholeTable(file);
    };
    if (!loadText(kind, engine::Files::readAccepted(path, decipher).value_or(""))) return false;

    for (const T_VipInfo& row : takeVipLevels()) CVipManager::Instance()->addVipInfo(row);
    return true;
}

void CStaticDB::_decrypt(std::string& file) {
    decipherFile(file);
}

void CStaticDB::GetOneRandName(std::string& name) {
    if (gameManager().session().nameTest) {
        nextTestName(name);
        return;
    }
    // Drawn in a statement of its own because C++ leaves the order of evaluating arguments open;
    // this way the last name is drawn first.
    const uint16_t lastNameId = randomId(lastNames().size());
    joinName(name, lastNameId, randomId(givenNames().size()));
}

void CStaticDB::joinName(std::string& name, uint16_t lastNameId, uint16_t givenNameId) const {
    if (lastNames().contains(lastNameId)) name = lastNames().at(lastNameId).text;
    if (givenNames().contains(givenNameId)) name += givenNames().at(givenNameId).text;
}

/// Walks every pair of name halves in order, so that the server can be asked about each.
void CStaticDB::nextTestName(std::string& name) {
    if (m_testLastNameId > lastNames().size()) {
        logTestNames(m_strTestNameID);
        return;
    }
    joinName(name, m_testLastNameId, m_testGivenNameId);
    // The comparison uses the id from before the increment: with 3 given names, 1 and 2 just move
    // on, while 3 leads to the next last name and back to 1.
    if (m_testGivenNameId++ >= givenNames().size()) {
        ++m_testLastNameId;
        m_testGivenNameId = 1;
    }
}

void CStaticDB::SetTestNameID() {
    m_strTestNameID += formatString("%d,%d:", m_testLastNameId, m_testGivenNameId);
    logTestNames(m_strTestNameID);
}
