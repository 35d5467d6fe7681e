/*
 * Checks the small helpers for time, text, numbers and pictures, mostly by fixed inputs and their
 * expected results. The time test runs on a simulated clock, and the picture test works in a
 * temporary folder and clears the texture cache at its end.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <ctime>
#include <random>

#include "Encrypt/Sol.h"
#include "engine/graphics/Texture.h"
#include "engine/services/Clock.h"
#include "engine/services/Files.h"
#include "engine/services/TemporaryFolder.h"
#include "framework/util/NumberUtil.h"
#include "framework/util/PictureUtil.h"
#include "framework/util/TextUtil.h"
#include "framework/util/TimeUtil.h"
#include "tests/support/Restore.h"

namespace {

using testing::ElementsAre;

TEST(TimeUtil, ReadsTheClockInLocalTime) {
    // The fields count as the C library does: month 11 is December and year 124 is 2024. That is a
    // leap year, so its last day, counted from 0, is 365.
    std::tm newYearsEve{.tm_sec = 58,
                        .tm_min = 59,
                        .tm_hour = 23,
                        .tm_mday = 31,
                        .tm_mon = 11,
                        .tm_year = 124,
                        .tm_isdst = -1};
    const int64_t moment = std::mktime(&newYearsEve);
    const AtExit systemTime([] { engine::Clock::followSystem(); });
    engine::Clock::simulate(moment);
    std::vector<int64_t> readings;
    // The kinds 0 and 9 at either end read as 0.
    for (int kind = 0; kind <= 9; ++kind) readings.push_back(GetCurTime(TimeKind{kind}));
    EXPECT_THAT(readings, ElementsAre(0, 2024, 12, 31, 23, 59, 58, 365, moment, 0));

    // From 23:59:58, 2000 seconds lead to 00:33:18 on the first of January, which is day 0.
    engine::Clock::advance(2000);
    EXPECT_EQ(GetCurTime(TimeKind::DayOfYear), 0);
}

TEST(TimeUtil, ShowsAndSplitsDurations) {
    EXPECT_EQ(GetDisplayTime_Hour(3599), "00:59:59");
    EXPECT_EQ(GetDisplayTime_Hour(360000), "100:00:00");
    EXPECT_EQ(GetDisplayTime_Minute(3723), "62:03");

    const auto split = [](unsigned seconds) {
        // The -1 shows which parts were left unwritten: 59 seconds set neither hours nor minutes,
        // while 3600 set all three, zeros included.
        std::array<short, 3> parts{-1, -1, -1};
        SecTimeToHourTime(parts[0], parts[1], parts[2], seconds);
        return parts;
    };
    EXPECT_THAT(split(59), ElementsAre(-1, -1, 59));
    EXPECT_THAT(split(61), ElementsAre(-1, 1, 1));
    EXPECT_THAT(split(3600), ElementsAre(1, 0, 0));
}

TEST(TextUtil, CutsDelimitedTexts) {
    // The first call takes "12" and its separator off the text. The second finds no separator, so
    // it returns nothing and leaves "34" in place.
    std::string text = "12#34";
    EXPECT_EQ(GetCompartStr(text, "#"), "12");
    EXPECT_EQ(GetCompartStr(text, "#"), "");
    EXPECT_EQ(text, "34");

    std::vector<std::string> parts;
    // A separator at the end still opens a last, empty part, which makes four; an empty text has
    // no parts. In the set below, the repeated "b" counts once.
    EXPECT_EQ(GetSubStr("a,,b,", ',', parts), 4);
    EXPECT_THAT(parts, ElementsAre("a", "", "b", ""));
    EXPECT_EQ(GetSubStr("", ',', parts), 0);
    std::set<std::string> distinct;
    EXPECT_EQ(GetSubStr("b,a,b", ',', distinct), 2);
}

TEST(TextUtil, ReadsVersionFieldsAsLeftAlignedFractions) {
    // The first field counts millions, and the next two fill three digits each from the left:
    // "1.10.3" is 1000000 + 100000 + 300. Thus 1.0.10 comes out below 1.0.9. A fourth field adds
    // nothing, and a result too large stops at INT32_MAX.
    const std::pair<const char*, int> cases[]{{"", 0},
                                              {"2", 2000000},
                                              {"1.5", 1500000},
                                              {"1.2.3.4", 1200300},
                                              {"1.10.3", 1100300},
                                              {"1.0.10", 1000100},
                                              {"1.0.9", 1000900},
                                              {"0.123.456", 123456},
                                              {"x.1", 100000},
                                              {"99999", INT32_MAX}};
    for (const auto& [text, number] : cases) EXPECT_EQ(Version_StrToInt(text), number) << text;
}

TEST(NumberUtil, RoundsAndAbbreviates) {
    // jxceilf rounds away from zero, so -0.5 gives -1, and jxfloorf towards it, so -1.8 gives -1.
    EXPECT_THAT((std::array{jxceilf(-0.5f), jxceilf(1.2f), jxceilf(2), jxfloorf(-1.8f)}),
                ElementsAre(-1, 2, 2, -1));
    EXPECT_EQ(ShowOverflowData(999999), "999999");
    EXPECT_EQ(ShowOverflowData(2500000), "2.50m");
    EXPECT_FALSE(IsFiniteNumber(NAN));
}

TEST(PictureUtil, DeciphersAPictureOnce) {
    const engine::TemporaryFolder folder;
    engine::Files::setFolders(folder.path(), folder.path());
    engine::Image image = engine::Image::filled(16, 8, {});
    std::minstd_rand noise;  // keeps the file well above its 100 plain bytes
    for (engine::Rgba& pixel : image.pixels) pixel = {static_cast<uint8_t>(noise()), 0, 0, 255};
    const std::string path = folder.path() + "hero.png";
    ASSERT_TRUE(image.savePng(path));
    const std::string plain = *engine::Files::read(path);
    std::string stored = plain;
    encipherFile(stored, 100);
    ASSERT_NE(stored, plain);
    engine::Files::replace(path, stored);

    engine::Texture* texture = DecryptImg("hero.png");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getSize().width, 16);
    // With the file emptied, the same pointer can only come from the cache and not from a second
    // reading.
    engine::Files::replace(path, "");
    EXPECT_EQ(DecryptImg("hero.png"), texture);
    EXPECT_EQ(DecryptImg("missing.png"), nullptr);
    engine::TextureCache::clear();
}

}  // namespace
