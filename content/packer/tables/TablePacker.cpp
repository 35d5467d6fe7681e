/*
 * Parses tab-separated sources into table rows and gathers messages about what is wrong in them.
 * addSource finds the table by name, takes the first line with content as the header, and appends
 * each later row to that table's text in the layout's column order. Sources can be added one after
 * another, and those for the same table add up, so the order of the calls is the order of the
 * rows. After the last source, problems should be asked first, as plainFiles returns the text
 * whether or not there were mistakes.
 */
#include "content/packer/tables/TablePacker.h"

#include <algorithm>

#include "content/packer/tables/References.h"
#include "data/tables/rows/Cells.h"
#include "data/tables/rows/Format.h"
#include "data/tables/rows/StaticTables.h"

namespace {

constexpr std::string_view kNoteColumn = "note";
constexpr std::string_view kDefaultCell = "_";

std::vector<E_StaticDB_Type> allKinds() {
    std::vector<E_StaticDB_Type> kinds;
    // The cast relies on the enum's values running from 0 to kTableCount - 1 without a gap.
    for (int index = 0; index < kTableCount; ++index) kinds.push_back(static_cast<E_StaticDB_Type>(index));
    return kinds;
}

std::optional<E_StaticDB_Type> kindNamed(std::string_view name, bool battleTest) {
    for (const E_StaticDB_Type kind : allKinds()) {
        const TableLayout& layout = tableLayout(kind);
        // With battleTest set, a table that has no battle-test file is passed over, so its
        // prefixed name is reported as unknown.
        if (layout.name == name && (!battleTest || layout.hasBattleTestFile)) return kind;
    }
    return std::nullopt;
}

/// In the other tables the rows of one key form a list.
bool hasUniqueKeys(E_StaticDB_Type kind) {
    return kind != E_StaticDB_Type::HeroAdvance && kind != E_StaticDB_Type::Guide &&
           kind != E_StaticDB_Type::Plot;
}

std::string withLineBreaks(std::string cell) {
    // Looks for the two characters backslash and n, and puts one line break in their place. The
    // search goes on from the break just written, which cannot match again, so the loop ends.
    for (size_t at = 0; (at = cell.find("\\n", at)) != cell.npos;) cell.replace(at, 2, "\n");
    return cell;
}

// Each cell is followed by a tab, and the last tab is then turned into the carriage return that
// ends the row: "7" and "a" give "7", tab, "a", return. There must be at least one cell, or
// row.back() has nothing to refer to; readRow sees to that.
std::string joinedRow(const std::vector<std::string>& cells) {
    std::string row;
    for (const std::string& cell : cells) row += cell + '\t';
    row.back() = '\r';
    return row;
}

}  // namespace

void TablePacker::addSource(std::string_view table, const std::string& origin, std::string_view text) {
    const bool battleTest = table.starts_with(kBattleTestPrefix);
    const auto kind = kindNamed(table.substr(battleTest ? kBattleTestPrefix.size() : 0), battleTest);
    if (!kind) {
        m_problems.push_back(formatString("%s: there is no table \"%s\"", origin, table));
        return;
    }

    Table& target = m_tables[codeOf(*kind)];
    std::optional<Header> header;
    int lineNumber = 0;
    for (std::string_view line : splitAt(text, '\n')) {
        // Counts every line from 1, also blank ones and comments, so that the place agrees with
        // what an editor shows.
        const std::string place = formatString("%s:%d", origin, ++lineNumber);
        // Must come before the test for an empty line, or a blank line with a Windows line ending
        // would be taken for a header or a row.
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty() || line.starts_with('#')) continue;
        if (!header) {
            // Each source has a header of its own, so two sources of one table may order their
            // columns differently.
            header = readHeader(tableLayout(*kind), line, place);
            continue;
        }
        const std::vector<std::string> cells = readRow(*header, line, place);
        // The first cell is the table's column 0, wherever the source has it. The row is appended
        // even if its key is refused, so later rows are still read and their mistakes reported in
        // the same run.
        claimKey(*kind, cells.front(), place);
        (battleTest ? target.battleTestRows : target.rows) += joinedRow(cells);
    }
}

TablePacker::Header TablePacker::readHeader(const TableLayout& layout, std::string_view line,
                                            const std::string& place) {
    const auto& names = layout.columns;
    Header header;
    for (const std::string_view name : splitAt(line, '\t')) {
        size_t column = static_cast<size_t>(std::find(names.begin(), names.end(), name) - names.begin());
        if (name.empty() || column == names.size()) {
            if (name != kNoteColumn) {
                m_problems.push_back(
                    formatString("%s: table %s has no column \"%s\"", place, layout.name, name));
            }
            // The empty entry keeps the header in step with the cells: readRow pairs them by
            // position and skips this one.
            header.emplace_back();
            continue;
        }
        const auto isTaken = [&] { return std::find(header.begin(), header.end(), column) != header.end(); };
        // When the last column may repeat, each further use of its name takes the next free index.
        // In a layout of 4 columns, the last one given three times fills columns 3, 4 and 5.
        if (isTaken() && !(layout.lastColumnRepeats && name == names.back())) {
            m_problems.push_back(formatString("%s: column \"%s\" is given twice", place, name));
        }
        while (isTaken()) ++column;
        header.emplace_back(column);
    }
    return header;
}

std::vector<std::string> TablePacker::readRow(const Header& header, std::string_view line,
                                              const std::string& place) {
    const auto given = splitAt(line, '\t');
    if (given.size() > header.size())
        m_problems.push_back(place + ": more cells than the header has columns");

    std::vector<std::string> cells{std::string(kDefaultCell)};
    for (size_t i = 0; i < std::min(given.size(), header.size()); ++i) {
        if (!header[i] || given[i].empty()) continue;
        // A row grows only as far as its last filled cell, and gaps get the default. Under a
        // header of columns 0 to 3, the cells "7", empty and "5" become "7", "_" and "5", with no
        // fourth cell.
        if (*header[i] >= cells.size()) cells.resize(*header[i] + 1, std::string(kDefaultCell));
        cells[*header[i]] = withLineBreaks(std::string(given[i]));
    }
    return cells;
}

void TablePacker::claimKey(E_StaticDB_Type kind, std::string_view key, const std::string& place) {
    // A row without an id arrives here with the default cell "_", which is refused as well.
    if (key.find_first_not_of("0123456789:") != key.npos) {
        m_problems.push_back(
            formatString("%s: \"%s\" is not an id (are the cells parted by tabs?)", place, key));
        return;
    }
    if (!hasUniqueKeys(kind)) return;
    // The place of the first use is kept, so a third use is also reported against the first.
    // Normal and battle-test rows share this map, hence a battle-test row cannot reuse a normal
    // row's id.
    const auto [first, isNew] = m_tables[codeOf(kind)].placeOfKey.try_emplace(leadingNumber(key), place);
    if (!isNew)
        m_problems.push_back(formatString("%s: id %s is already given at %s", place, key, first->second));
}

std::string TablePacker::textOf(E_StaticDB_Type kind, bool battleTest) const {
    const Table& table = m_tables[codeOf(kind)];
    // The battle test gets the normal rows followed by its own, not its own alone.
    return battleTest ? table.rows + table.battleTestRows : table.rows;
}

std::vector<std::string> TablePacker::problems() const {
    // References are followed only once every source was read without a mistake, since a refused
    // row would bring misleading messages about missing ids.
    if (!m_problems.empty()) return m_problems;
    for (const bool battleTest : {false, true}) {
        StaticTables tables;
        for (const E_StaticDB_Type kind : allKinds()) tables.loadText(kind, textOf(kind, battleTest));
        // The normal tables go first and end the search if they are broken. Their rows are part of
        // the battle test too, so going on would repeat the same messages.
        if (auto broken = brokenReferences(tables); !broken.empty()) return broken;
    }
    return {};
}

std::map<std::string, std::string> TablePacker::plainFiles() const {
    std::map<std::string, std::string> files;
    for (const E_StaticDB_Type kind : allKinds()) {
        // Where a table has no battle-test rows, both texts are the same.
        for (const bool battleTest : {false, true})
            files[tablePath(kind, battleTest)] = textOf(kind, battleTest);
    }
    return files;
}
