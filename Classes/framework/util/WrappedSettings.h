#pragma once

#include <string>
#include <string_view>

// Settings kept as wrapped texts in the database of CDBUtil, which the caller opens. A key has at least
// two characters. A getter gives the fallback for a value that is missing, empty or not wrapped for its key.

void SetStringForJXKey(std::string_view key, std::string_view value);
void SetBoolForJXKey(std::string_view key, bool value);
void SetIntegerForJXKey(std::string_view key, int value);

std::string GetStringForJXKey(std::string_view key, std::string_view fallback);
bool GetBoolForJXKey(std::string_view key, bool fallback);
int GetIntegerForJXKey(std::string_view key, int fallback);
