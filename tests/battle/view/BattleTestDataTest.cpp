/*
 * Builds a dungeon message from three small hand-written tables and checks the props of both its
 * waves. A prop or monster can carry further props, which are listed with their master's id.
 */
#include <gtest/gtest.h>

#include "battle/view/BattleTestData.h"
#include "data/tables/rows/StaticTables.h"
#include "tests/data/tables/TableText.h"

namespace {

TEST(BattleTestDataTest, CarriedPropsFollowTheirMastersUntilTheWaveIsFull) {
    StaticTables tables;
    tables.loadText(E_StaticDB_Type::Prop, tableRow({{0, "1"}, {21, "2:10:20,2:30:40"}}));
    tables.loadText(E_StaticDB_Type::Monster, tableRow({{0, "7"}, {14, "3:50:60"}}));
    tables.loadText(E_StaticDB_Type::Dungeon,
                    tableRow({{0, "9"}, {6, "7:1:1:1#7:1:1:1,7:2:2:1"}, {13, "1:1:1,1:2:2,1:3:3#1:4:4"}}));
    const MSG_RESP_DUNGEON_INFO info = makeTestDungeonInfo(tables, 9);

    // As id, base id and master's id.
    using Props = std::vector<std::array<uint32_t, 3>>;
    const auto propsOf = [&](size_t wave) {
        Props props;
        for (const MSG_DUNGEON_PROP_DB prop : info.props[wave]) {
            if (prop.ID != 0) props.push_back({prop.ID, prop.BaseID, prop.MasterID});
        }
        return props;
    };
    // Prop 1 carries two props of base 2, so three of them would need nine places. The wave holds
    // eight: the last carried prop and the one of monster 7 are left out.
    EXPECT_EQ(
        propsOf(0),
        (Props{{1, 1, 0}, {2, 2, 1}, {3, 2, 1}, {4, 1, 0}, {5, 2, 4}, {6, 2, 4}, {7, 1, 0}, {8, 2, 7}}));
    // Ids start at 6 here, for props and monsters separately. Master 6 is therefore the prop for
    // ids 7 and 8, but the first monster for id 9.
    EXPECT_EQ(propsOf(1), (Props{{6, 1, 0}, {7, 2, 6}, {8, 2, 6}, {9, 3, 6}, {10, 3, 7}}));
    EXPECT_EQ(uint32_t{info.monsterIds[1][1]}, 7);
}

}  // namespace
