#pragma once

#include <string>
#include <vector>

class StaticTables;

/// A message for each place where a row points at a row or a text that does not exist.
std::vector<std::string> brokenReferences(const StaticTables& tables);
