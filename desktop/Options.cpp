/*
 * Turns the command line into Options by way of one table, whose rows pair each option with the
 * function that checks and stores its value. parseOptions takes options off the front until none
 * is left or one fails, and a failure yields an error text and no Options at all. An option given
 * twice is applied twice, so the last value stands. usageText prints the same table, so a new row
 * is parsed and explained without further code.
 */
#include "desktop/Options.h"

#include <algorithm>

#include "desktop/ParseNumber.h"

namespace desktop {
namespace {

constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 8192;

struct Option {
    std::string_view name;
    std::string_view valueName;  // empty for a switch
    std::string_view meaning;
    bool (*apply)(Options&, std::string_view value);  // false for a bad value
};

// The field is a template argument, so each use is a plain function that fits the apply pointer.
// The value is ignored.
template <bool Options::*Field>
bool switchOn(Options& options, std::string_view) {
    options.*Field = true;
    return true;
}

template <std::string Options::*Field>
bool storeText(Options& options, std::string_view value) {
    // Stored before it is checked. That does no harm, because parseOptions discards the whole
    // Options when a value is refused.
    options.*Field = value;
    return !value.empty();
}

bool storePlayer(Options& options, std::string_view value) {
    // Any word but "new" clears the flag, and only "veteran" is then accepted.
    options.newPlayer = value == "new";
    return options.newPlayer || value == "veteran";
}

bool storeSize(Options& options, std::string_view value) {
    const auto parseSide = [](std::string_view text, int& side) {
        return parseNumber(text, side) && side >= kSmallestSide && side <= kLargestSide;
    };
    // "800x600" splits at index 3 into width 800 and height 600. Both limits are inclusive, so
    // "100x8192" passes and "99x600" fails.
    const size_t cross = value.find('x');
    return cross != std::string_view::npos && parseSide(value.substr(0, cross), options.width) &&
           parseSide(value.substr(cross + 1), options.height);
}

bool storeSeed(Options& options, std::string_view value) {
    // emplace first gives the seed a value for parseNumber to write into, so the seed is set even
    // when parsing fails; the error then discards it.
    return parseNumber(value, options.seed.emplace());
}

bool storeMonkeyFrames(Options& options, std::string_view value) {
    return parseNumber(value, options.monkeyFrames);
}

// scripts/play reads this table to check a command line before it builds: an option's name, value and
// meaning stay on the line it starts on (scripts.mistakes fails otherwise).
constexpr Option kOptions[]{
    {"--player", "veteran|new", "who the local server logs in (default: veteran)", storePlayer},
    {"--battle-test", "", "go straight into the offline battle", switchOn<&Options::battleTest>},
    {"--servers", "URL", "no local server: fetch the address list from URL", storeText<&Options::serversUrl>},
    {"--serve", "", "run only the local server and print that URL", switchOn<&Options::serveOnly>},
    {"--content", "DIR", "the packaged files", storeText<&Options::contentFolder>},
    {"--save-dir", "DIR", "the writable folder", storeText<&Options::saveFolder>},
    {"--size", "WxH", "the window size (default: 640x960)", storeSize},
    {"--seed", "N", "the random seed, in place of the clock's", storeSeed},
    {"--headless", "", "no display or sound; with the local server, simulated time",
     switchOn<&Options::headless>},
    {"--script", "FILE", "play the steps in FILE, then exit", storeText<&Options::scriptFile>},
    {"--shots", "DIR", "where the script's shots go (default: here; scripts/play gives build/shots)",
     storeText<&Options::shotsFolder>},
    {"--monkey", "FRAMES", "random input for that many frames, after the script; fails if it cannot get home",
     storeMonkeyFrames},
    {"--trace", "", "print each message at the local server", switchOn<&Options::trace>},
    {"--verbose", "", "print the whole log, not only errors", switchOn<&Options::verbose>},
    {"--help", "", "print this text", switchOn<&Options::help>},
};

// Takes one option, with its value, off the front of the arguments. Returns what is wrong, if anything.
std::string takeOption(std::span<const std::string_view>& arguments, Options& options) {
    // The arguments must not be empty, which the loop in parseOptions ensures.
    const std::string name(arguments.front());
    const auto* const option = std::ranges::find(kOptions, name, &Option::name);
    if (option == std::end(kOptions)) return "unknown option " + name;

    const size_t words = option->valueName.empty() ? 1 : 2;
    const std::string wanted = name + " needs " + std::string(option->valueName);
    if (arguments.size() < words) return wanted;
    // For a switch words is 1, so the value is the option's own name, which switchOn ignores.
    // Otherwise the next word is taken whatever it looks like: "--save-dir --headless" names a
    // folder called "--headless".
    const std::string value(arguments[words - 1]);
    // Shortens the caller's span, which is what brings the loop in parseOptions to its end.
    arguments = arguments.subspan(words);
    return option->apply(options, value) ? "" : wanted + ", not \"" + value + '"';
}

}  // namespace

std::optional<Options> parseOptions(std::span<const std::string_view> arguments, std::string& error) {
    Options options;
    error.clear();
    while (!arguments.empty() && error.empty()) error = takeOption(arguments, options);
    // Checked after all options are read, so their order on the command line does not matter.
    if (error.empty() && options.serveOnly && !options.serversUrl.empty()) {
        error = "--serve and --servers exclude each other";
    }
    return error.empty() ? std::optional(options) : std::nullopt;
}

std::string usageText() {
    constexpr size_t kMeaningColumn = 24;
    std::string text = "Usage: pandemora [options]\n\n";
    for (const Option& option : kOptions) {
        std::string line = "  " + std::string(option.name) + ' ' + std::string(option.valueName);
        // Pads a short line and would cut a long one. The longest, "--player veteran|new" with its
        // indent, takes 22 of the 24 columns, so a longer option needs a wider column.
        line.resize(kMeaningColumn, ' ');
        text += line.append(option.meaning) + '\n';
    }
    return text + "\nThe mouse is the finger and Escape the back key.\n";
}

}  // namespace desktop
