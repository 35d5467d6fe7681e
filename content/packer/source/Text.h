#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/packer/source/Mistake.h"

namespace packer {

std::string trim(std::string_view text);

/// The trimmed pieces between separators; there is always at least one.
std::vector<std::string> split(std::string_view text, char separator);

/// The value of a text that is one finite number and nothing else.
std::optional<double> toNumber(std::string_view text);

/// A number with at most three decimals and no trailing zeros.
std::string toText(double number);

/// The path without its extension.
std::string stemOf(const std::string& path);
/// The path without its folder.
std::string fileNameOf(const std::string& path);

std::string readFile(const std::string& path);

/// Makes the file's folder if need be.
void writeFile(const std::string& path, std::string_view bytes);

/// The files at any depth below a folder, relative to it and sorted; none if it does not exist.
std::vector<std::string> listFiles(const std::string& folder);

/// The row of a table that has this `name`, or null.
template <class Table>
auto findNamed(const Table& table, std::string_view name) -> decltype(&*std::begin(table)) {
    const auto found =
        std::find_if(std::begin(table), std::end(table), [&](const auto& row) { return row.name == name; });
    return found == std::end(table) ? nullptr : &*found;
}

/// The same, but an unknown name is a mistake whose message lists the choices.
template <class Table>
const auto& named(const Table& table, const std::string& name, const std::string& what) {
    if (const auto* row = findNamed(table, name)) return *row;
    std::string message = "unknown " + what + ' ' + quote(name) + "; there are:";
    for (const auto& row : table) message += ' ' + std::string(row.name);
    throw Mistake(message);
}

}  // namespace packer
