#pragma once

#include <cstdint>
#include <string>

/// How long ago a mail or a gift was sent, in its largest whole unit: "3h ago".
std::string describeAge(int64_t seconds);
