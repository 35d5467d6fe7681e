#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

namespace engine {

/// One line of a sheet, bitmap font, particle or armature file: a keyword, then numbers and names.
class AtlasLine {
public:
    explicit AtlasLine(std::string_view text);

    std::string_view keyword() const { return m_keyword; }
    /// Takes the next number. Anything else there spoils the line.
    int number();
    /// The same for a number that may have a fraction.
    float decimal();
    std::string_view takeWord();
    /// Takes the next four numbers: x, y, width and height.
    Rect area();
    /// What has not been taken.
    std::string_view rest() const { return m_rest; }

    void spoil() { m_spoilt = true; }
    bool isSpoilt() const { return m_spoilt; }

private:
    std::string_view m_rest;
    std::string_view m_keyword;
    bool m_spoilt = false;
};

/// Hands each line of a file but the comments and the `picture` line to `readLine`, and returns the name
/// of the picture. Empty, with one log line, when the file is missing, names no picture or has a spoilt line.
/// A file refused so gives way to the next of its name where it can (Files::readAccepted); `startOver`
/// then forgets what `readLine` took from it.
std::string readAtlasFile(std::string_view file, const std::function<void(AtlasLine&)>& readLine,
                          const std::function<void()>& startOver);

}  // namespace engine
