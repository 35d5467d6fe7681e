/*
 * Turns a pattern with lists in braces into its names, then fits other texts to each name.
 * Expansion::of multiplies the lists out and records in each expansion which item was chosen, out
 * of how many, along with the variables. apply later uses that record: substitute fills in the `$`
 * names and follow picks the item or number that matches the name's position in a list.
 */
#include "content/packer/source/Expansion.h"

#include <cctype>
#include <cmath>

#include "content/packer/source/Text.h"

namespace packer {
namespace {

// Limits the numbers in one range as well as the names from one pattern.
constexpr size_t kMostNames = 2000;

/// A text cut around its first pair of braces.
struct Braces {
    std::string before;
    std::string inside;
    std::string after;
};

std::optional<Braces> firstBraces(const std::string& text) {
    const size_t open = text.find('{');
    const size_t close = text.find('}');
    if (open == std::string::npos && close == std::string::npos) return std::nullopt;
    // A missing `{` is npos, the largest size_t, so `close < open` also catches a lone `}`.
    if (close == std::string::npos || close < open) throw Mistake("braces do not match");
    return Braces{text.substr(0, open), text.substr(open + 1, close - open - 1), text.substr(close + 1)};
}

/// The two numbers of `FIRST<mark>LAST`.
std::optional<std::pair<double, double>> toSpan(const std::string& text, std::string_view mark) {
    // Without the mark, or with something other than a number beside it, the answer is nullopt and
    // callers treat the text as plain items: `a..b` is one item.
    const size_t at = text.find(mark);
    if (at == std::string::npos) return std::nullopt;
    const auto first = toNumber(text.substr(0, at));
    const auto last = toNumber(text.substr(at + mark.size()));
    if (!first || !last) return std::nullopt;
    return std::pair{*first, *last};
}

/// The items of `a,b,1..3`. A range that starts with a padded number, `01..12`, keeps its width.
std::vector<std::string> listItems(const std::string& list) {
    std::vector<std::string> items;
    for (const std::string& item : split(list, ',')) {
        const auto range = toSpan(item, "..");
        if (!range) {
            items.push_back(item);
            continue;
        }
        const double steps = range->second - range->first;
        // At most 2000 numbers pass, since a range includes its first: 1..2000 has 1999 steps. A
        // fractional rest is dropped, so 1..2.5 gives 1 and 2.
        if (steps < 0 || steps >= kMostNames)
            throw Mistake("the range " + item + " is backwards or too long");
        // In `01..12` the first dot is at 2, so 1 becomes `01`. The min below keeps the
        // subtraction from wrapping when a number outgrows the width, as 100 does in `08..100`.
        const size_t width = item.starts_with('0') ? item.find('.') : 0;
        for (int step = 0; step <= steps; ++step) {
            const std::string number = toText(range->first + step);
            items.push_back(std::string(width - std::min(width, number.size()), '0') + number);
        }
    }
    return items;
}

}  // namespace

std::vector<Expansion> Expansion::of(const std::string& pattern, const Variables& variables) {
    // One empty expansion to start from, so a pattern without braces still gives one name.
    std::vector<Expansion> expansions(1);
    expansions[0].m_variables = variables;
    std::string rest = pattern;
    while (const auto braces = firstBraces(rest)) {
        const auto items = listItems(braces->inside);
        // Checked before the copies are made. A list has at least one item, an empty one for `{}`,
        // so the product never falls to zero.
        if (expansions.size() * items.size() > kMostNames) throw Mistake("too many names on one line");
        std::vector<Expansion> longer;
        for (const Expansion& shorter : expansions) {
            // The last list changes fastest: `{1..2}_{a,b}` gives 1_a, 1_b, 2_a, 2_b.
            for (size_t index = 0; index < items.size(); ++index) {
                Expansion& next = longer.emplace_back(shorter);
                next.m_name += braces->before + items[index];
                next.m_choices.push_back({index, items.size()});
                // The size is taken after the push, so the first list is `$1`. It replaces a
                // caller's variable of the same name.
                next.m_variables[std::to_string(next.m_choices.size())] = items[index];
            }
        }
        expansions = std::move(longer);
        rest = braces->after;
    }
    // Variables wait until all lists are cut. A name can thus use `$2` ahead of its second list,
    // and braces in a variable's value do not multiply the names.
    for (Expansion& expansion : expansions) expansion.m_name = expansion.substitute(expansion.m_name + rest);
    return expansions;
}

std::string Expansion::apply(const std::string& text) const {
    std::string done;
    // Here variables go in before the braces are read, so a list can contain them: with `$1` as 4,
    // `{0~$1}` becomes `{0~4}`.
    std::string rest = substitute(text);
    while (const auto braces = firstBraces(rest)) {
        done += braces->before + follow(braces->inside);
        rest = braces->after;
    }
    return done + rest;
}

std::string Expansion::substitute(const std::string& text) const {
    // isdigit and isalpha are undefined for negative values, which the bytes of UTF-8 text can be
    // as plain char. Reading at text.size() yields a null character, which ends a name.
    const auto letterAt = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
    std::string result;
    for (size_t at = 0; at < text.size();) {
        if (text[at] != '$') {
            result += text[at++];
            continue;
        }
        const size_t start = ++at;
        if (text[at] == '$') {
            result += text[at++];
            continue;
        }
        // A number is one digit long, so `$12` is `$1` followed by a 2. A name runs on through
        // letters, so `$id_2` ends before the underscore.
        if (std::isdigit(letterAt(at))) {
            ++at;
        } else {
            while (std::isalpha(letterAt(at))) ++at;
        }
        const std::string name = text.substr(start, at - start);
        const auto variable = m_variables.find(name);
        if (variable == m_variables.end())
            throw Mistake('$' + name + " has no value here ($$ is a dollar sign)");
        result += variable->second;
    }
    return result;
}

std::string Expansion::follow(std::string list) const {
    size_t leader = 0;
    if (list.size() > 1 && list[1] == ':' && list[0] >= '1' && list[0] <= '9') {
        leader = list[0] - '1';
        list.erase(0, 2);
    }
    if (leader >= m_choices.size()) throw Mistake('{' + list + "} has no list in the name to follow");
    const auto [index, count] = m_choices[leader];

    if (const auto span = toSpan(list, "~")) {
        // With three names `{0~90}` gives 0, 45 and 90. A single name gets the first number, which
        // also avoids dividing by zero.
        const double share = count > 1 ? static_cast<double>(index) / static_cast<double>(count - 1) : 0;
        return toText(std::lerp(span->first, span->second, share));
    }
    const auto items = listItems(list);
    if (items.size() > count) {
        throw Mistake('{' + list + "} has " + std::to_string(items.size()) + " items for " +
                      std::to_string(count) + " names");
    }
    // Fewer items than names start over: `{a,b}` over four names gives a, b, a, b. More items were
    // refused above, as some would never be reached.
    return items[index % items.size()];
}

}  // namespace packer
