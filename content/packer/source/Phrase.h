#pragma once

// The words of a manifest line, and the small values that they describe.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/packer/source/Colour.h"

namespace packer {

struct Point {
    double x = 0;
    double y = 0;
};

struct Extent {
    int width = 0;
    int height = 0;
};

/// The words that describe one thing, such as `160x60 button green "OK" radius=8`. Their order is
/// free, because each is known by its shape. The accessors take words out, so that `finish` can
/// refuse whatever nobody understood.
class Phrase {
public:
    /// The phrases of a line, which `+` separates; there is always at least one.
    static std::vector<Phrase> parse(std::string_view line);

    std::optional<Extent> size();
    std::vector<Colour> colours();
    std::vector<std::string> emoji();
    /// The text in quotation marks, or an empty one.
    std::string caption();
    /// The next plain word, or `fallback`.
    std::string word(const std::string& fallback = {});
    /// Whether this plain word is there.
    bool flag(std::string_view name);

    std::optional<std::string> option(const std::string& key);
    /// The option `key=NUMBER`, which must lie between `least` and `most`.
    double number(const std::string& key, double fallback, double least = -kFar, double most = kFar);
    /// The option `key=X,Y`; one number stands for both.
    Point point(const std::string& key, Point fallback = {});

    void finish() const;

private:
    static constexpr double kFar = 100'000;

    void add(const std::string& word);

    std::optional<Extent> m_size;
    std::vector<Colour> m_colours;
    std::vector<std::string> m_emoji;
    std::optional<std::string> m_caption;
    std::vector<std::string> m_words;
    std::map<std::string, std::string> m_options;
};

/// The phrase of a line that may hold only one.
Phrase singlePhrase(std::string_view line);

}  // namespace packer
