/*
 * Feeds small tab-separated sources to a packer and checks the packed tables or the problems it
 * lists. Sources are added first, because references between tables, such as an item's name
 * pointing at a text, are judged over everything added.
 */
#include <gmock/gmock.h>

#include "content/packer/tables/TablePacker.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(TablePacker, PutsNamedColumnsInTheirPlaces) {
    TablePacker packer;
    // The comment, the blank line and the CR before the line end vanish, while the written-out \n
    // becomes a real line feed inside the cell. That is why packed rows end in a CR.
    packer.addSource("mapresume", "a", "# comment\nid\ttext\n\n7\ttwo\\nlines\r\n");
    // Columns go by name, not by position: quality 4 lands in the seventh place, gaps are filled
    // with _, and note is dropped. The second row has only an id, so nothing follows its 3. Name 7
    // is accepted because mapresume holds text 7.
    packer.addSource("item", "b", "quality\tnote\tid\tname\n4\tignored\t2\t7\n\t\t3\n");
    packer.addSource("weak_show", "c", "id\tposition\tposition\n0\t1:2\t3:4\n");
    packer.addSource("back_skill", "d", "id\n2\n");
    packer.addSource("skill", "e", "id\n1\n");
    EXPECT_THAT(packer.problems(), IsEmpty());

    auto files = packer.plainFiles();
    EXPECT_EQ(files.size(), 32u + 6u);
    EXPECT_EQ(files["data/mapresume.csv"], "7\ttwo\nlines\r");
    EXPECT_EQ(files["data/item.csv"], "2\t7\t_\t_\t_\t_\t4\r3\r");
    EXPECT_EQ(files["data/weak_show.csv"], "0\t1:2\t3:4\r");
    EXPECT_EQ(files["data/skill.csv"], "1\r");
    // This table takes in the rows of skill ahead of its own, while skill.csv stays without the 2.
    EXPECT_EQ(files["data/back_skill.csv"], "1\r2\r");
}

TEST(TablePacker, RefusesAnIdGivenInTwoSources) {
    TablePacker packer;
    packer.addSource("mapresume", "shop.tsv", "id\ttext\n7\tBuy\n");
    packer.addSource("mapresume", "mail.tsv", "id\ttext\n6\tRead\n7\tDelete\n");
    // Lines are counted with the header as 1, so the second 7 is at mail.tsv:3 and the first at
    // shop.tsv:2.
    EXPECT_THAT(packer.problems(), ElementsAre(AllOf(HasSubstr("mail.tsv:3"), HasSubstr("shop.tsv:2"))));
}

TEST(TablePacker, RefusesFaultySources) {
    const struct {
        const char *table, *source, *problem;
    } cases[]{
        {"heroes", "id\n1\n", "no table"},
        {"back_item", "id\n1\n", "no table"},
        {"item", "id\tcolour\n", "no column \"colour\""},
        {"item", "id\tkind\tkind\n", "twice"},
        {"item", "id\n1\t2\n", "more cells"},
        {"mapresume", "id\ttext\n7 Buy\n", "not an id"},
        {"item", "id\tname\n1\t9\n", "item 1 points at missing text 9"},
        {"hero", "id\tfriendSkill\n1\t9\n", "hero 1 points at missing skill 9"},
        {"back_dungeon", "id\tmonsters\n1\t#9:0:0:1\n", "dungeon 1 points at missing monster 9"},
        {"world_boss3", "ranks\trewards\n1:3\t1:500:0,4:1:9\n", "missing item 9"},
        {"achievement", "id\tmark\tcondition\n1\t3\t3:9:5\n2\t4\t4:8:5\n",
         "achievement 1 points at missing world 9"},
    };
    for (const auto& [table, source, problem] : cases) {
        TablePacker packer;
        packer.addSource(table, "source", source);
        // Exactly one problem may be listed. In the achievement case row 2 has mark 4 and names 8,
        // and must therefore pass, while row 1 with mark 3 is refused for its 9.
        EXPECT_THAT(packer.problems(), ElementsAre(HasSubstr(problem)));
    }
}

}  // namespace
