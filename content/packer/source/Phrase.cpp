/*
 * Sorts the words of a line by their shape into size, colours, emoji, caption, options and plain
 * words. Phrase::parse splits the line and starts a new phrase at each lone `+`. A caller then
 * takes out what it understands and calls finish last, which throws on anything left. Since
 * reading empties the slot, a second call for the same option or caption gets the fallback or
 * nothing. flag and word share one list, so flags have to be taken before word can mistake one for
 * a name.
 */
#include "content/packer/source/Phrase.h"

#include <utility>

#include "content/packer/source/Text.h"

namespace packer {
namespace {

constexpr int kLongestSide = 2048;

/// Splits at blanks outside quotation marks, which stay in the words.
std::vector<std::string> splitWords(std::string_view line) {
    std::vector<std::string> words(1);
    bool quoted = false;
    for (const char letter : line) {
        if (letter == '"') quoted = !quoted;
        // Inside quotation marks blanks are kept, so `label="two words"` stays one word.
        if (quoted || (letter != ' ' && letter != '\t')) {
            words.back() += letter;
        } else if (!words.back().empty()) {
            // A new word starts only after a filled one, so runs of blanks make no empty words. An
            // empty one left at the end is dropped below.
            words.emplace_back();
        }
    }
    if (quoted) throw Mistake("a quotation mark is not closed");
    if (words.back().empty()) words.pop_back();
    return words;
}

std::string unquote(std::string text) {
    std::erase(text, '"');
    // A backslash followed by an n, as typed in the manifest, becomes a real line break.
    for (size_t at; (at = text.find("\\n")) != std::string::npos;) text.replace(at, 2, "\n");
    return text;
}

std::optional<Extent> toExtent(const std::string& word) {
    const auto sides = split(word, 'x');
    // `box` also splits in two at its x, but `bo` is no number, so it remains a plain word.
    if (sides.size() != 2) return std::nullopt;
    const auto width = toNumber(sides[0]);
    const auto height = toNumber(sides[1]);
    if (!width || !height) return std::nullopt;
    // Two numbers around an x can only be meant as a size, so a bad range throws instead of trying
    // other meanings. The limits also keep the casts to int in range; fractions are cut off.
    if (std::min(*width, *height) < 1 || std::max(*width, *height) > kLongestSide) {
        throw Mistake("the sides of " + word + " must be from 1 to " + std::to_string(kLongestSide));
    }
    return Extent{static_cast<int>(*width), static_cast<int>(*height)};
}

bool isAscii(const std::string& word) {
    return std::all_of(word.begin(), word.end(), [](unsigned char byte) { return byte < 0x80; });
}

double numberBetween(const std::string& key, const std::string& text, double least, double most) {
    const auto number = toNumber(text);
    if (number && *number >= least && *number <= most) return *number;
    throw Mistake(key + "= takes a number from " + toText(least) + " to " + toText(most) + ", not " +
                  quote(text));
}

}  // namespace

std::vector<Phrase> Phrase::parse(std::string_view line) {
    std::vector<Phrase> phrases(1);
    for (const std::string& word : splitWords(line)) {
        // Only a `+` standing alone separates. An empty line still gives one empty phrase.
        if (word == "+") {
            phrases.emplace_back();
        } else {
            phrases.back().add(word);
        }
    }
    return phrases;
}

void Phrase::add(const std::string& word) {
    // The order of these tests matters. A caption may contain `=` or emoji, and an option's value
    // may be any text, so both are recognised before the tests on the whole word. Plain words come
    // last, which means a palette name such as `light` is filed as a colour and never reaches word
    // or flag.
    if (word.starts_with('"')) {
        if (m_caption) throw Mistake("a second caption " + word + "; start another layer with +");
        m_caption = unquote(word);
    } else if (const size_t equals = word.find('='); equals != std::string::npos) {
        const std::string key = word.substr(0, equals);
        // emplace leaves an existing key alone and reports false, which reveals the repeat.
        if (!m_options.emplace(key, unquote(word.substr(equals + 1))).second)
            throw Mistake(key + "= is given twice");
    } else if (!isAscii(word)) {
        // Any unquoted word with a byte outside ASCII lands here, accented letters included.
        m_emoji.push_back(word);
    } else if (const auto colour = toColour(word)) {
        m_colours.push_back(*colour);
    } else if (const auto size = toExtent(word)) {
        if (m_size) throw Mistake("a second size " + word + "; start another layer with +");
        m_size = size;
    } else {
        m_words.push_back(word);
    }
}

std::optional<Extent> Phrase::size() {
    // exchange hands the value over and leaves the slot empty, which is what finish looks for.
    return std::exchange(m_size, {});
}

std::vector<Colour> Phrase::colours() {
    return std::exchange(m_colours, {});
}

std::vector<std::string> Phrase::emoji() {
    return std::exchange(m_emoji, {});
}

std::string Phrase::caption() {
    return std::exchange(m_caption, {}).value_or("");
}

std::string Phrase::word(const std::string& fallback) {
    if (m_words.empty()) return fallback;
    std::string first = std::move(m_words.front());
    m_words.erase(m_words.begin());
    return first;
}

bool Phrase::flag(std::string_view name) {
    // Removes every repeat of the word, so a flag given twice leaves nothing for finish to refuse.
    return std::erase(m_words, name) > 0;
}

std::optional<std::string> Phrase::option(const std::string& key) {
    // extract takes the option out of the map; for an unknown key the node is empty.
    const auto node = m_options.extract(key);
    return node ? std::optional(node.mapped()) : std::nullopt;
}

double Phrase::number(const std::string& key, double fallback, double least, double most) {
    const auto text = option(key);
    return text ? numberBetween(key, *text, least, most) : fallback;
}

Point Phrase::point(const std::string& key, Point fallback) {
    const auto text = option(key);
    if (!text) return fallback;
    const auto numbers = split(*text, ',');
    if (numbers.size() > 2) throw Mistake(key + "= takes two numbers, not " + quote(*text));
    // split gives at least one piece, so front and back exist. With `5` they are the same piece
    // and the point is 5, 5.
    return {numberBetween(key, numbers.front(), -kFar, kFar),
            numberBetween(key, numbers.back(), -kFar, kFar)};
}

void Phrase::finish() const {
    // Stops at the first kind of leftover, so a line with several reports one of them.
    if (!m_words.empty()) throw Mistake("unknown word or colour " + quote(m_words.front()));
    if (!m_options.empty()) throw Mistake("unknown option " + m_options.begin()->first + '=');
    if (m_size) throw Mistake("a size has no meaning here");
    if (!m_colours.empty()) throw Mistake("a colour has no meaning here");
    if (!m_emoji.empty()) throw Mistake("an emoji has no meaning here");
    if (m_caption) throw Mistake("a caption has no meaning here");
}

Phrase singlePhrase(std::string_view line) {
    std::vector<Phrase> phrases = Phrase::parse(line);
    if (phrases.size() > 1) throw Mistake("only pictures have layers joined by +");
    // parse returns at least one phrase, so front is valid even for an empty line.
    return phrases.front();
}

}  // namespace packer
