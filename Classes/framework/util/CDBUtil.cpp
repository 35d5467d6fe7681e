/*
 * Runs SQL on one SQLite database and remembers the outcome of the last step. The public calls
 * pass through run, which prepares, binds, steps and finalises a statement; change adds an error
 * log, and countsAny turns a count into a yes or no. Rows reach the caller through small reader
 * callbacks that write into a local variable. InitDB must succeed before the other calls can work.
 */
#include "framework/util/CDBUtil.h"

#include <sqlite3.h>

#include <memory>

#include "engine/services/Files.h"
#include "engine/services/Log.h"

namespace {

using Columns = std::span<const std::string>;

// Reads the single row of a count(*) query: "0" means none, while "10" starts with another digit
// and means some.
auto isExisted(bool& exists) {
    return [&exists](Columns row) { exists = !row.front().starts_with('0'); };
}

// Each row overwrites the value, so the last one wins; a row with a single column gives an empty
// text.
auto loadRecord(std::string& value) {
    return [&value](Columns row) { value = row.size() > 1 ? row[1] : ""; };
}

auto loadRecordCount(int& count) {
    return [&count](Columns) { ++count; };
}

// SQLITE_STATIC makes SQLite keep the pointers without copying, so the texts behind the views must
// live until the statement has been stepped. Parameters count from 1, hence the increment before
// use.
int bindAll(sqlite3_stmt* statement, const CDBUtil::Values& values) {
    int index = 0;
    for (const std::string_view value : values) {
        // A null pointer would bind NULL in place of the empty text.
        const char* text = value.empty() ? "" : value.data();
        const int result =
            sqlite3_bind_text(statement, ++index, text, static_cast<int>(value.size()), SQLITE_STATIC);
        if (result != SQLITE_OK) return result;
    }
    return SQLITE_OK;
}

// Copies the texts, since SQLite's pointers last only until the next step. A NULL column becomes
// an empty text.
std::vector<std::string> currentRow(sqlite3_stmt* statement) {
    std::vector<std::string> row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const unsigned char* text = sqlite3_column_text(statement, column);
        row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    return row;
}

}  // namespace

bool CDBUtil::InitDB(std::string_view fileName) {
    closeDB();
    const std::string path = engine::Files::writablePath() + std::string(fileName);
    engine::logInfo("数据库路径  %s", path.c_str());
    if (!noteResult(sqlite3_open(path.c_str(), &m_database))) {
        engine::logError("Fail, result: %d, error: %s", m_lastResult, m_lastError.c_str());
        // A failed open can still leave a handle that has to be closed. The noted result and error
        // text stay readable afterwards.
        closeDB();
        return false;
    }
    engine::logInfo("数据库初始化成功");
    // SQLite no longer waits for the disk after a write: faster, but a power cut can damage the
    // file.
    run("PRAGMA synchronous = OFF", {});
    createTable("CREATE TABLE MyTable (strKey TEXT, value TEXT)", "MyTable");
    return true;
}

void CDBUtil::closeDB() {
    // Closing a null handle does nothing, so InitDB and the destructor may call this without a
    // check.
    sqlite3_close(m_database);
    m_database = nullptr;
}

bool CDBUtil::runSqlStr(const char* statement, const Values& values) {
    if (!change("执行命令", statement, values)) {
        engine::logError("执行命令失败RunSqlStr，%s", statement);
        return false;
    }
    engine::logInfo("执行命令成功%s", statement);
    return true;
}

bool CDBUtil::tableisExist(std::string_view name) {
    return countsAny("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?", name);
}

void CDBUtil::createTable(const char* statement, std::string_view name) {
    if (!tableisExist(name) && change("创建表", statement)) engine::logInfo("创建表成功");
}

void CDBUtil::deleteTable(const char* statement, std::string_view name) {
    if (tableisExist(name)) change("删除表", statement);
}

bool CDBUtil::dateisExist(std::string_view key) {
    return countsAny("SELECT count(*) FROM MyTable WHERE strKey = ?", key);
}

bool CDBUtil::insertData(const char* statement, const Values& values) {
    if (change("插入数据", statement, values)) return true;
    engine::logError("插入数据失败%s", statement);
    return false;
}

bool CDBUtil::updateData(const char* statement, const Values& values) {
    return change("更新数据", statement, values);
}

bool CDBUtil::deleteData(const char* statement, const Values& values) {
    return change("删除数据", statement, values);
}

std::string CDBUtil::getDataInfo(const char* statement, const Values& values) {
    std::string value;
    // An error after some rows drops what was already read.
    return run(statement, values, loadRecord(value)) ? value : "";
}

int CDBUtil::getDataCount(const char* statement, const Values& values) {
    int count = 0;
    return run(statement, values, loadRecordCount(count)) ? count : 0;
}

bool CDBUtil::countsAny(const char* statement, std::string_view value) {
    bool exists = false;
    // A failed query also reads as "none"; lastResult tells the two apart.
    return run(statement, {value}, isExisted(exists)) && exists;
}

bool CDBUtil::change(const char* action, const char* statement, const Values& values) {
    if (run(statement, values)) return true;
    engine::logError("%s失败，错误码：%d，错误原因：%s\n", action, m_lastResult, m_lastError.c_str());
    return false;
}

bool CDBUtil::run(const char* statement, const Values& values, const RowReader& readRow) {
    if (!m_database) return noteResult(SQLITE_MISUSE);

    sqlite3_stmt* prepared = nullptr;
    if (!noteResult(sqlite3_prepare_v2(m_database, statement, -1, &prepared, nullptr))) return false;
    // Finalises the statement on each return path below.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(prepared, sqlite3_finalize);
    if (!noteResult(bindAll(prepared, values))) return false;

    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
        if (readRow) readRow(currentRow(prepared));
    }
    // SQLITE_DONE is the normal end of stepping and is noted as SQLITE_OK, the one value that
    // counts as success.
    return noteResult(result == SQLITE_DONE ? SQLITE_OK : result);
}

bool CDBUtil::noteResult(int result) {
    m_lastResult = result;
    // Without a handle only the code's general description is available.
    m_lastError = result == SQLITE_OK ? "" : m_database ? sqlite3_errmsg(m_database) : sqlite3_errstr(result);
    return result == SQLITE_OK;
}
