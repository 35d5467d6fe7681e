#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
