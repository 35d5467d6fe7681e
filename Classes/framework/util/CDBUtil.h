#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Singleton.h"

struct sqlite3;

/// A thin layer over one SQLite database. A statement's text is the program's own; every value goes in
/// as a bound parameter. Without an open database every statement fails.
class CDBUtil : public Singleton<CDBUtil, Lifetime::Process> {
public:
    using Values = std::vector<std::string_view>;

    ~CDBUtil() { closeDB(); }

    /// Opens or creates the file in the writable folder, with the table of stored values in it.
    bool InitDB(std::string_view fileName);
    void closeDB();

    bool runSqlStr(const char* statement, const Values& values = {});

    bool tableisExist(std::string_view name);
    /// These two run the statement only when there is something to do.
    void createTable(const char* statement, std::string_view name);
    void deleteTable(const char* statement, std::string_view name);

    /// Whether "MyTable" has a row of that key.
    bool dateisExist(std::string_view key);
    bool insertData(const char* statement, const Values& values = {});
    bool updateData(const char* statement, const Values& values = {});
    bool deleteData(const char* statement, const Values& values = {});
    /// The second column of the last row selected; empty when there is none.
    std::string getDataInfo(const char* statement, const Values& values = {});
    /// The number of rows selected.
    int getDataCount(const char* statement, const Values& values = {});

    int lastResult() const { return m_lastResult; }
    const std::string& lastError() const { return m_lastError; }

private:
    using RowReader = std::function<void(std::span<const std::string> columns)>;

    bool run(const char* statement, const Values& values, const RowReader& readRow = {});
    bool change(const char* action, const char* statement, const Values& values = {});
    bool countsAny(const char* statement, std::string_view value);
    bool noteResult(int result);

    sqlite3* m_database = nullptr;
    int m_lastResult = 0;
    std::string m_lastError;
};
