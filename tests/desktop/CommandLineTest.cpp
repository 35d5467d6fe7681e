/*
 * Feeds words and script text straight to parseOptions and parseScript and checks both the parsed
 * result and the message left in the error string. The two parsers share a convention: a result
 * that tests false means refusal, and the string passed by reference then says what was wrong. No
 * game is launched.
 */
#include <gmock/gmock.h>

#include "desktop/Options.h"
#include "desktop/Script.h"

namespace desktop {
namespace {

using Words = std::vector<std::string_view>;

TEST(OptionsTest, ValuesAndSwitchesAreRead) {
    std::string error;
    const auto options =
        parseOptions(Words{"--player", "new", "--size", "1080x2400", "--headless", "--seed", "0"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->newPlayer && options->headless);
    EXPECT_EQ(std::pair(options->width, options->height), std::pair(1080, 2400));
    EXPECT_EQ(options->seed, 0U);
}

TEST(OptionsTest, AMistakeIsNamed) {
    // The whole message is compared, so wording and quotes count; -1 has to be refused, not
    // wrapped round to a large seed.
    const std::pair<Words, const char*> cases[]{
        {{"--fast"}, "unknown option --fast"},
        {{"--script"}, "--script needs FILE"},
        {{"--player", "old"}, "--player needs veteran|new, not \"old\""},
        {{"--size", "640"}, "--size needs WxH, not \"640\""},
        {{"--seed", "-1"}, "--seed needs N, not \"-1\""},
        {{"--serve", "--servers", "x"}, "--serve and --servers exclude each other"},
    };
    for (const auto& [words, expected] : cases) {
        std::string error;
        EXPECT_FALSE(parseOptions(words, error));
        EXPECT_EQ(error, expected);
    }
}

TEST(ScriptTest, StepsKeepTheirTextsAndLines) {
    std::string error;
    const auto script = parseScript("# a route\n\n  drag 1 2.5 -3 4  # pull\r\ntap-text Buy 10 eggs", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->size(), 2U);
    EXPECT_THAT((*script)[0].numbers, testing::ElementsAre(1, 2.5f, -3, 4));
    EXPECT_EQ((*script)[1].text, "Buy 10 eggs");
    EXPECT_EQ((*script)[1].source, "line 4: tap-text Buy 10 eggs");
}

TEST(ScriptTest, ABadLineIsRefusedBeforeAnythingIsPlayed) {
    for (const char* line : {"jump", "tap 1", "tap 1 x", "wait nan", "back now", "wait-text"}) {
        std::string error;
        EXPECT_FALSE(parseScript(std::string("back\n") + line, error)) << line;
        EXPECT_THAT(error, testing::StartsWith("line 2: "));
    }
}

}  // namespace
}  // namespace desktop
