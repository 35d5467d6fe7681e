#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/rows/TableKind.h"

/// Turns readable tab-separated sources into the text of the game's table files, and says what is wrong
/// with them. content/tables/README.md describes the sources.
class TablePacker {
public:
    /// `table` is a name such as "hero" or "back_hero"; `origin` names the source in messages.
    void addSource(std::string_view table, const std::string& origin, std::string_view text);

    /// Bad headers and rows, ids given twice, and rows that point at nothing.
    std::vector<std::string> problems() const;

    /// Every table's file, not yet enciphered, by its path among the packaged files.
    std::map<std::string, std::string> plainFiles() const;

private:
    struct Table {
        std::string rows;
        std::string battleTestRows;
        std::map<int64_t, std::string> placeOfKey;
    };

    /// For each cell of a source's rows, its column in the table; none for a note.
    using Header = std::vector<std::optional<size_t>>;

    Header readHeader(const TableLayout& layout, std::string_view line, const std::string& place);
    std::vector<std::string> readRow(const Header& header, std::string_view line, const std::string& place);
    void claimKey(E_StaticDB_Type kind, std::string_view key, const std::string& place);
    std::string textOf(E_StaticDB_Type kind, bool battleTest) const;

    std::array<Table, kTableCount> m_tables;
    std::vector<std::string> m_problems;
};
