#pragma once

#include <string>

#include "data/tables/rows/Format.h"
#include "data/tables/rows/TextId.h"

/// The text of that id; empty when the table lacks it.
std::string textOf(TextId id);

/// The text with its placeholders filled, by the rules of formatString().
template <class... Args>
std::string formatText(TextId id, Args... args) {
    return formatString(textOf(id), args...);
}
