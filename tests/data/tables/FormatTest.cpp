/*
 * Checks formatString against printf's rules, then where it goes further: wide numbers and formats
 * that do not match their arguments.
 */
#include <gtest/gtest.h>

#include "data/tables/rows/Codes.h"
#include "data/tables/rows/Format.h"

namespace {

TEST(Format, FillsPlaceholdersAsPrintfDoes) {
    EXPECT_EQ(formatString("%s: %d/%u", "Gold", -3, uint8_t{200}), "Gold: -3/200");
    // The width in %03d counts the minus sign, so -7 becomes -07.
    EXPECT_EQ(formatString("%.2d:%02d:%03d|%4d|%-4d|%+d", 5, 7, -7, 12, 12, 12), "05:07:-07|  12|12  |+12");
    EXPECT_EQ(formatString("%.2f %f %.1f", 2.345f, 0.5, 3), "2.35 0.500000 3.0");
    EXPECT_EQ(formatString("%02x%X %.2s %d%%", 10, 255, std::string("abc"), Element::Wood), "0aFF ab 3%");
}

TEST(Format, PrintsWideNumbersInFull) {
    // 9007199254740993 is 2^53 + 1, which a detour through double would round.
    EXPECT_EQ(formatString("%I64d %lld %d", int64_t{9007199254740993}, INT64_MIN, UINT64_MAX),
              "9007199254740993 -9223372036854775808 18446744073709551615");
}

TEST(Format, SurvivesAFormatThatDoesNotFitItsArguments) {
    EXPECT_EQ(formatString("%s and %d", 12, "twelve"), "12 and twelve");
    EXPECT_EQ(formatString("%d%s%d", 1), "1");
    EXPECT_EQ(formatString("none", 1, 2), "none");
    // Placeholders it does not know stay as text and use up no argument.
    EXPECT_EQ(formatString("%n %*d 20% slower %d %", 4), "%n %*d 20% slower 4 %");
    EXPECT_EQ(formatString("%s", static_cast<const char*>(nullptr)), "");
    EXPECT_LT(formatString("%999999999999999999999d%.99999f", 1, 1e308).size(), 500u);
}

}  // namespace
