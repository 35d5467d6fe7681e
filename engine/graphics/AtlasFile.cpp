/*
 * Splits text files into lines, and lines into words and numbers. An `AtlasLine` cuts its keyword
 * off on construction and then gives up its remaining words one by one; a word that does not parse
 * spoils the line. `readAtlasFile` keeps the `picture` line for itself, hands other keywords to
 * the caller and refuses the contents at the first spoilt line.
 */
#include "engine/graphics/AtlasFile.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/services/Files.h"
#include "engine/services/Log.h"

namespace engine {
namespace {

// The carriage return is here for files with Windows line ends.
constexpr std::string_view kBlanks = " \t\r";

std::string_view trimmed(std::string_view text) {
    // In a text of blanks alone the first search gives npos, which `min` turns into the full
    // length. The second then gives npos + 1 = 0, and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// Cuts off and returns what comes before the first separator.
std::string_view takeUntil(std::string_view& text, std::string_view separators) {
    const std::string_view taken = text.substr(0, text.find_first_of(separators));
    // The extra 1 swallows the separator; the last piece has none, hence the `min`.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

template <class Number>
bool parse(std::string_view word, Number& value) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The number must fill the word: `12px` is refused, and so is `1.5` where an int is wanted.
    return error == std::errc{} && end == word.data() + word.size();
}

}  // namespace

// Relies on `m_rest` being declared before `m_keyword`, because `takeWord` cuts from it.
AtlasLine::AtlasLine(std::string_view text) : m_rest(trimmed(text)), m_keyword(takeWord()) {}

std::string_view AtlasLine::takeWord() {
    const std::string_view word = takeUntil(m_rest, kBlanks);
    // Makes a run of blanks count as one separator.
    m_rest = trimmed(m_rest);
    return word;
}

int AtlasLine::number() {
    int value = 0;
    if (!parse(takeWord(), value)) spoil();
    return value;
}

float AtlasLine::decimal() {
    constexpr float kLargest = 1e6f;  // keeps out infinity and not-a-number as well
    float value = 0;
    if (parse(takeWord(), value) && std::abs(value) <= kLargest) return value;
    spoil();
    return 0;
}

Rect AtlasLine::area() {
    const Rect area{number(), number(), number(), number()};
    if (std::min({area.minX(), area.minY(), area.size.width, area.size.height}) < 0) spoil();
    return area;
}

std::string readAtlasFile(std::string_view file, const std::function<void(AtlasLine&)>& readLine,
                          const std::function<void()>& startOver) {
    const std::string name(file);
    std::string picture;
    bool started = false;
    const auto readAll = [&](const std::string& contents) {
        // True from the second call on, when an earlier file of this name was refused halfway.
        if (std::exchange(started, true)) startOver();
        picture.clear();
        std::string_view unread = contents;
        for (int lineNumber = 1; !unread.empty(); ++lineNumber) {
            // The line only views `contents`, so `readLine` must copy any text it wants to keep.
            AtlasLine line(takeUntil(unread, "\n"));
            if (line.keyword() == "picture") {
                // The picture is sought beside the file: `fx/hit.txt` with `picture Hit.png` gives
                // `fx/Hit.png`. Taking the whole rest allows blanks in the name.
                picture = name.substr(0, name.rfind('/') + 1).append(line.rest());
            } else if (!line.keyword().empty() && !line.keyword().starts_with('#')) {
                readLine(line);
            }
            if (line.isSpoilt()) {
                logError("corrupt file: %s, line %d", name.c_str(), lineNumber);
                picture.clear();
                return false;
            }
        }
        if (picture.empty()) logError("corrupt file: %s names no picture", name.c_str());
        return !picture.empty();
    };
    if (!Files::readAccepted(file, readAll)) logMissingContent(file);
    return picture;
}

}  // namespace engine
