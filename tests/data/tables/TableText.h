#pragma once

#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>

#include "data/tables/rows/StaticTables.h"

/// One row of a table file from its cells by column number; the columns between them are skipped.
inline std::string tableRow(const std::map<int, std::string>& cells) {
    std::string row;
    for (int column = 0; column <= cells.rbegin()->first; ++column) {
        row += (cells.contains(column) ? cells.at(column) : "_") + '\t';
    }
    row.back() = '\r';
    return row;
}

/// Rows of a table file, written with '|' between the cells.
inline std::string tableRows(std::initializer_list<std::string> rows) {
    std::string text;
    for (const std::string& row : rows) text += row + '\r';
    std::replace(text.begin(), text.end(), '|', '\t');
    return text;
}
