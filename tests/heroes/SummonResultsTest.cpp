/*
 * Feeds made-up draws to the summon results pop-up and checks what its cells show, where they
 * stand and where the buttons lead. The cases hand their results over through present() instead of
 * asking the server for a draw, then wait until enough cells have appeared. After that they walk
 * the node tree below the pop-up, where cellsBelow() counts the SummonCell nodes and cellList()
 * collects them. Indexes into that list are used as indexes into the draw, so the cells must hang
 * in the tree in the order of the results.
 */
#include "data/tables/CStaticDB.h"
#include "heroes/summon/CEggTwisted.h"
#include "heroes/summon/SummonCell.h"
#include "tests/heroes/HeroScreenTest.h"
#include "tests/support/Placement.h"
#include "ui/dialogs/CCommonTip.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr T_EggInfo kPup{1, EggContent::Hero, 1};
constexpr T_EggInfo kUnicorn{95, EggContent::Hero, 1};
constexpr T_EggInfo kEmber{3, EggContent::Item, 1};
// In both pairs here a fragment's item id is its hero's id plus 10000: 95 gives 10095 and 15 gives
// 10015.
constexpr T_EggInfo kUnicornPieces{10095, EggContent::Item, 7};
constexpr T_EggInfo kHare{15, EggContent::Hero, 1};
constexpr T_EggInfo kHarePieces{10015, EggContent::Item, 3};

class SummonResultsTest : public HeroScreenTest {
protected:
    static CEggTwisted& results() { return *popup<CEggTwisted>(); }

    // Some cases call this more than once, so the earlier results are cleared before new ones are
    // added. The pop-up is shown last, once its count and results are complete. The count is
    // narrowed to eight bits, so a draw may hold at most 255 results.
    static void present(const std::vector<T_EggInfo>& drawn) {
        results().setDrawCount(static_cast<uint8_t>(drawn.size()));
        results().clearResults();
        for (const T_EggInfo& result : drawn) results().addItemID(result);
        results().setShow(true);
    }

    /// How many results stand lower than `y`.
    static int cellsBelow(float y, const Node* node = &results()) {
        // The height is the cell's own position within its parent, and a cell exactly at `y` is
        // not counted.
        int count = dynamic_cast<const SummonCell*>(node) && node->getPositionY() < y ? 1 : 0;
        for (const Node* child : node->getChildren()) count += cellsBelow(y, child);
        return count;
    }
    static int cells() { return cellsBelow(960); }

    /// The results' cells, in the order of the results.
    static std::vector<const SummonCell*> cellList(const Node* node = &results()) {
        // A node comes before its children and siblings keep their order, which is what makes
        // shown[8] the ninth result.
        std::vector<const SummonCell*> found;
        if (const auto* cell = dynamic_cast<const SummonCell*>(node)) found.push_back(cell);
        for (const Node* child : node->getChildren())
            std::ranges::copy(cellList(child), std::back_inserter(found));
        return found;
    }
    /// The small stars beneath a cell's picture.
    static std::size_t starsOf(const SummonCell* cell) { return cell->picture()->getChildren().size(); }
};

TEST_F(SummonResultsTest, ASkippedTenDrawShowsEachResultOnceAndFeaturesThreeAtMost) {
    // The unicorns stand at 0, 2, 5 and 6, one more than can be featured, so the one at index 6
    // must appear as a plain cell.
    present({kUnicorn, kPup, kUnicorn, kEmber, kUnicornPieces, kUnicorn, kUnicorn, kPup, kPup, kPup});
    waitUntil([] { return cells() == 3; }, "three results");
    tap({320, 600});
    EXPECT_EQ(cells(), 10);
    // The figure is absent right after the skip and must be there once the presentation has had
    // three seconds to settle.
    EXPECT_FALSE(seesText("2680"));
    wait(3);
    EXPECT_EQ(cells(), 10);
    EXPECT_EQ(cellsBelow(400), 3);
    EXPECT_TRUE(seesText("2680"));
    EXPECT_FALSE(seesTextOf(40489));
    const auto shown = cellList();
    const std::size_t unicornStars = CStaticDB::Instance()->getHeroStarByBaseId(kUnicorn.id);
    // Star counts are compared with the hero table, not with fixed numbers, so a change to a
    // hero's data does not break the case.
    EXPECT_EQ(starsOf(shown[1]), CStaticDB::Instance()->getHeroStarByBaseId(kPup.id));
    EXPECT_EQ(starsOf(shown[3]), 0U) << "an item has no stars";
    EXPECT_EQ(starsOf(shown[4]), unicornStars) << "a fragment shows its hero's";
    EXPECT_EQ(starsOf(shown[6]), unicornStars) << "the fourth fine hero is not featured";

    tapText("Close");
    tap({320, 790});  // hidden, it must not take this for a skip
    EXPECT_EQ(cells(), 0);
}

TEST_F(SummonResultsTest, AFragmentInTheGridShowsItsHerosStarsAtTheirSizeBeneathItsFrame) {
    // The ninth result stands in the last column, against the right edge.
    present({kHare, kPup, kPup, kPup, kPup, kPup, kPup, kPup, kHarePieces, kPup});
    waitUntil([] { return cells() == 10; }, "ten results");
    const auto starsOn = [](const SummonCell* cell) {
        std::vector<Rect> stars;
        // The stars hang below different pictures, so only their boxes in world coordinates can be
        // compared.
        for (const Node* star : cell->picture()->getChildren()) stars.push_back(star->getWorldBoundingBox());
        return stars;
    };
    const auto shown = cellList();
    const std::vector<Rect> hero = starsOn(shown[0]);
    const std::vector<Rect> fragment = starsOn(shown[8]);
    // The loop below indexes both lists with the same i, so a difference in length has to end the
    // test here.
    ASSERT_EQ(fragment.size(), hero.size());
    // The cell holds the icon, then its quality frame.
    const Rect frame = shown[8]->getChildren()[1]->getWorldBoundingBox();
    for (std::size_t i = 0; i < fragment.size(); ++i) {
        // Heights grow upwards: the top of a star may pass the frame's lower edge by half a point
        // at most.
        EXPECT_LE(fragment[i].maxY(), frame.minY() + 0.5f) << "star " << i << " under the frame";
        EXPECT_NEAR(fragment[i].size.width, hero[i].size.width, 0.5) << "star " << i;
        // The two cells stand in different columns, so each star is measured from the first star
        // of its own row.
        EXPECT_NEAR(fragment[i].minX() - fragment[0].minX(), hero[i].minX() - hero[0].minX(), 0.5)
            << "star " << i;
        EXPECT_LE(fragment[i].maxX(), 640) << "star " << i;
    }
    // The count stands in a box of 300 x 30 at (125 * 4 - 30, 860), right-aligned, as the cell's (575, 890).
    const auto* count = dynamic_cast<const CJXLabelFont*>(shown[8]->getChildren().back());
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(shown[8]->getPosition() + count->getPosition(), (Vec2{470, 860}));
    // Half of the 300-point box is 150, so the count ends at 470 + 150 = 620.
    EXPECT_FLOAT_EQ(boxRight(count), 150);
}

TEST_F(SummonResultsTest, TheDrawAgainButtonAndTheSmallStarsStandWhereTheirLayoutsSay) {
    present({kPup});
    waitText("Fire Pup");
    const Node* again = findPlaced(&results(), "btn_30.png");
    ASSERT_NE(again, nullptr);
    expectPlaced(again, {{textOf(TextId{40488}), {-45, 0}, 1, FontStyle::Text26},
                         {"Icon_Diamonds.png", {0, 0}, 0.4f},  // small enough to clear the caption
                         {"280", {50, 0}, 1, FontStyle::Number28}});
    // The price is centred on its place, as the caption is.
    EXPECT_FLOAT_EQ(findPlaced(again, "280")->getChildren().front()->getAnchorPoint().x, 0.5f);
    tapText("Close");

    present({kPup, kPup, kPup, kPup, kPup, kPup, kPup, kPup, kPup, kHarePieces});
    waitUntil([] { return cells() == 10; }, "ten results");
    // The first cell is a hero and the last a fragment, so both kinds are checked for stars tagged
    // 0, 1, 2 and so on.
    for (const SummonCell* cell : {cellList().front(), cellList().back()}) {
        const auto& stars = cell->picture()->getChildren();
        // Without a star the loop would check nothing and still pass.
        ASSERT_FALSE(stars.empty());
        for (std::size_t i = 0; i < stars.size(); ++i) EXPECT_EQ(stars[i]->getTag(), static_cast<int>(i));
    }
}

TEST_F(SummonResultsTest, ASingleFragmentLeadsToItsHeroAndItsNoticeDoesNotStay) {
    server().withGame([](localserver::Game& game) { addItem(game, kUnicornPieces.id, 200); });
    // Gives the server's change time to reach the client before the pop-up is set up.
    runFrames(3);
    results().setPatchBtnshow(kUnicornPieces.id);
    present({kUnicornPieces});
    waitText(textOf(TextId{40889}));
    tapText("Details");
    EXPECT_EQ(mainMenu()->getLayerState(), MenuState::HeroDetail);
    EXPECT_TRUE(seesText("Unicorn"));

    // The same pop-up is used again for a hero, and the fragment's notice from the draw before
    // must be gone.
    present({kPup});
    waitText("Fire Pup");
    EXPECT_FALSE(seesTextOf(40889));
    tapText("Close");

    present({kPup, kPup, kPup, kUnicorn});
    // Nothing is tapped here: the pop-up has to hide by itself and leave the first battle's tip
    // behind.
    waitUntil([] { return !results().isVisible(); }, "the end of a first team's presentation");
    EXPECT_EQ(popup<CCommonTip>()->getType(), TipType::FirstBattle);
}

}  // namespace
