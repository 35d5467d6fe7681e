#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/services/Log.h"
#include "framework/patch/PatchList.h"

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

// Stored as "SmallVersion", 99999999999 once came back as 1215752191, and so on at every check.
TEST(PatchList, RefusesAPatchNumberThatDoesNotFit) {
    std::vector<std::string> log;
    engine::setLogSink([&](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    const PatchList list = PatchList::parse(
        "1.0.3.99999999999 http://h/big.zip x 1\n"
        "1.0.3.18446744073709551623 http://h/wrapping.zip x 1\n"
        "1.0.3.2147483647 http://h/largest.zip x 1\n",
        "1.0.3", 0);
    engine::setLogSink({});

    EXPECT_THAT(list.pending, testing::ElementsAre(testing::Key(2147483647)));
    EXPECT_EQ(list.highestNumber, 2147483647);
    EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("1.0.3.99999999999"),
                                          testing::HasSubstr("1.0.3.18446744073709551623")));
}
