/*
 * Gives texts of patch lists to PatchList::parse and checks which patches stay pending, under
 * which number, and which number counts as the highest. The first test mixes lines to keep with
 * lines to skip; the second goes through numbers and sizes at and beyond the limits of 32 bits.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/services/Log.h"
#include "framework/patch/PatchList.h"

using testing::_;
using testing::FieldsAre;
using testing::Pair;

TEST(PatchList, HoldsTheNewerPatchesOfThisVersionInOrder) {
    const PatchList list = PatchList::parse(
        "#httpurl http://base/ \n"
        "1.0.3.10 http://h/10.zip x 5 \n"
        "1.0.3.7 http://h/7.zip sum 20480\n"
        "1.0.3.6 http://h/6.zip x 1\n"
        "1.0.2.99 http://h/other.zip x 1\n"
        "nonsense\n"
        "1.0.3.11 http://h/unfinished.zip x 1",
        "1.0.3", 6);

    EXPECT_THAT(list.pending,
                testing::ElementsAre(Pair(7, FieldsAre("1.0.3.7", "http://h/7.zip", "sum", 20480)),
                                     Pair(10, FieldsAre("1.0.3.10", "http://h/10.zip", "x", 0))));
    EXPECT_EQ(list.highestNumber, 10);
    EXPECT_EQ(list.baseAddress, "http://base/");
}

// Stored as "SmallVersion", 99999999999 once came back as 1215752191, and so on at every check; a sign or
// a blank before the digits wrapped them ("-4294967291" was patch 5), "1e3" was patch 1, and a size beyond
// 32 bits became negative.
TEST(PatchList, RefusesAPatchNumberOrSizeThatIsNotDigitsAloneOrDoesNotFit) {
    // The second number is 2^64 + 7 and would wrap to 7; the one after the tab is 2^64 + 5. The
    // size 2147483648 is one more than 32 signed bits hold.
    const char* const refused[] = {
        "1.0.3.99999999999 http://h/big.zip x 1\n",
        "1.0.3.18446744073709551623 http://h/wrapping.zip x 1\n",
        "1.0.3.-4294967291 http://h/negative.zip x 1\n",
        "1.0.3.-9223372036854775807 http://h/negative.zip x 1\n",
        "1.0.3.\t18446744073709551621 http://h/tab.zip x 1\n",
        "1.0.3.+5 http://h/plus.zip x 1\n",
        "1.0.3.1e3 http://h/exponent.zip x 1\n",
        "1.0.3. http://h/none.zip x 1\n",
        "1.0.3.8 http://h/large.zip x 9223372036854775807\n",
        "1.0.3.9 http://h/large.zip x 2147483648\n",
        "1.0.3.10 http://h/negative.zip x -5\n",
        "1.0.3.11 http://h/words.zip x 20kb\n",
    };
    // Each line is parsed alone and must log exactly one message, so no refusal can hide behind
    // another.
    for (const char* line : refused) {
        std::vector<std::string> log;
        engine::setLogSink([&](engine::LogLevel, std::string_view text) { log.emplace_back(text); });
        const PatchList list = PatchList::parse(line, "1.0.3", 0);
        engine::setLogSink({});
        EXPECT_THAT(list.pending, testing::IsEmpty()) << line;
        EXPECT_EQ(list.highestNumber, 0) << line;
        EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("out of range"))) << line;
    }

    // Both limits themselves are accepted. Leading zeros are too: 007 becomes patch 7, though its
    // version text keeps them, and the carriage return after the size does no harm.
    const PatchList list = PatchList::parse(
        "1.0.3.2147483647 http://h/largest.zip x 2147483647\n"
        "1.0.3.007 http://h/seven.zip x 0\r\n",
        "1.0.3", 0);
    EXPECT_THAT(list.pending,
                testing::ElementsAre(Pair(7, FieldsAre("1.0.3.007", "http://h/seven.zip", "x", 0)),
                                     Pair(2147483647, FieldsAre(_, _, _, 2147483647))));
    EXPECT_EQ(list.highestNumber, 2147483647);
}
