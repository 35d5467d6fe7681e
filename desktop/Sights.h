// The texts and pictures that are on the screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace desktop {

struct Sight {
    enum class Kind { Text, Picture };

    Kind kind = Kind::Text;
    std::string name;  // the text, with blanks for its line breaks, or the picture's name
    engine::Rect area;
};

// In drawing order, the topmost last. What lies under something else is listed too.
std::vector<Sight> lookAtScreen();

// The topmost with exactly that name, or else the topmost whose name contains it.
std::optional<Sight> findSight(Sight::Kind kind, std::string_view name);

// A line for each: kind, centre, size and name.
std::string describe(const std::vector<Sight>& sights);

}  // namespace desktop
