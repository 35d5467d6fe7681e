/*
 * Reads a script's text into steps and stops at the first fault. parseScript cuts off one line
 * after another, and parseStep finds the line's first word in kSyntax, which says how many numbers
 * and whether a text must follow. The helpers shorten the view they are given, so each call goes
 * on where the last one stopped.
 */
#include "desktop/Script.h"

#include <algorithm>
#include <cmath>

#include "desktop/ParseNumber.h"

namespace desktop {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr float kLargestNumber = 1e6f;

struct Syntax {
    std::string_view name;
    Verb verb;
    size_t numbers = 0;
    bool takesText = false;
};

constexpr Syntax kSyntax[]{
    {"tap", Verb::Tap, 2},
    {"tap-text", Verb::TapText, 0, true},
    {"tap-picture", Verb::TapPicture, 0, true},
    {"hold", Verb::Hold, 3},
    {"drag", Verb::Drag, 4},
    {"type", Verb::Type, 0, true},
    {"back", Verb::Back},
    {"close-popups", Verb::ClosePopups},
    {"follow-guide", Verb::FollowGuide},
    {"fight", Verb::Fight},
    {"background", Verb::Background},
    {"foreground", Verb::Foreground},
    {"wait", Verb::Wait, 1},
    {"wait-scene", Verb::WaitScene, 1},
    {"wait-menu", Verb::WaitMenu, 1},
    {"wait-text", Verb::WaitText, 0, true},
    {"shot", Verb::Shot, 0, true},
    {"dump", Verb::Dump},
    {"tree", Verb::Tree},
    {"tree-all", Verb::TreeAll},
};

std::string_view trimmed(std::string_view text) {
    // For a text of blanks alone the search gives npos, which min turns into the full length. In
    // the next line npos + 1 wraps to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// Cuts off and returns what stands before the first of the separators.
std::string_view takeUntil(std::string_view& text, std::string_view separators) {
    const std::string_view front = text.substr(0, text.find_first_of(separators));
    // The separator goes too: "10 20" returns "10" and leaves "20". Without a separator everything
    // is taken, and min keeps the cut within the text.
    text.remove_prefix(std::min(front.size() + 1, text.size()));
    return front;
}

std::string_view takeWord(std::string_view& text) {
    text = trimmed(text);
    return takeUntil(text, kBlanks);
}

// Returns what is wrong with the line, if anything.
std::string parseStep(std::string_view line, Step& step) {
    const auto* const syntax = std::ranges::find(kSyntax, takeWord(line), &Syntax::name);
    if (syntax == std::end(kSyntax)) return "no such step";

    step.verb = syntax->verb;
    step.numbers.resize(syntax->numbers);
    for (float& number : step.numbers) {
        // from_chars also reads "nan" and "inf". The comparison is negated because any comparison
        // with NaN is false, so NaN is refused as well.
        if (!parseNumber(takeWord(line), number) || !(std::abs(number) <= kLargestNumber)) {
            return "needs " + std::to_string(syntax->numbers) + " number(s)";
        }
    }
    step.text = trimmed(line);
    // Equal means a fault either way: a text is missing, or something is left over, like the 30 in
    // "tap 10 20 30".
    if (step.text.empty() == syntax->takesText)
        return syntax->takesText ? "needs a text" : "has too many words";
    return {};
}

}  // namespace

std::optional<Script> parseScript(std::string_view text, std::string& error) {
    Script script;
    // Blank lines and comments are counted too, so the number in a message is the line's place in
    // the text.
    for (int number = 1; !text.empty(); ++number) {
        std::string_view line = takeUntil(text, "\n");
        line = trimmed(takeUntil(line, "#"));
        if (line.empty()) continue;

        Step& step = script.emplace_back();
        step.source = "line " + std::to_string(number) + ": " + std::string(line);
        if (const std::string fault = parseStep(line, step); !fault.empty()) {
            error = step.source + ": " + fault;
            return std::nullopt;
        }
    }
    return script;
}

}  // namespace desktop
