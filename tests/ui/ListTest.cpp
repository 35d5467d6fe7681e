/*
 * Drives a scrolling list with simulated touches and checks where it comes to rest, which cell a
 * tap reaches and how cells follow their keys. Each test gets a new list whose buttons write their
 * row number into a trace, and takeTrace returns that trace and empties it. A release only starts
 * a fling or a snap, so resting places are read after time has been played on. Offsets rise toward
 * the end of the list, so the top is the most negative one.
 */
#include "tests/ui/KitTest.h"

namespace {

using Keys = CJXTableView::Keys;

/// Twenty rows of 100 in a view from y 200 to 650, so that the offset runs from -1550 to 0.
class KitList : public KitTest {
protected:
    // The view's height less that of the rows: 450 - 20 * 100.
    static constexpr float kTop = -1550;

    void SetUp() override {
        KitTest::SetUp();
        m_list = addList(scene(), {0, 200}, {.cell = {640, 100}, .view = {640, 450}});
        fill(20);
    }

    void fill(size_t rows) {
        fillList(m_list, rows, [this](Node* cell, int row) {
            addButton(cell, "new_ui/btn_6.png", {320, 50},
                      {.inList = true, .onClick = note(std::to_string(row))});
        });
    }

    float restingOffset() {
        play(5);
        return m_list->getContentOffset().y;
    }

    CJXTableView* m_list = nullptr;
};

TEST_F(KitList, ADragThatBeginsOnAButtonScrollsAndClicksNothing) {
    // With snapping on, the list would move on from -1320 to the edge of a row, and the distance
    // of the drag could not be checked.
    m_list->setSnapToCells(false);
    tap({320, 600});
    EXPECT_EQ(takeTrace(), "0");

    drag({320, 300}, {0, 230});
    EXPECT_NEAR(restingOffset(), kTop + 230, 0.1);
    EXPECT_EQ(takeTrace(), "");
}

// The slot scrolls along with the finger, so that a drag begun on it ends inside it.
TEST_F(KitList, AHeroInAListOpensOnAClickAndNotAtTheEndOfADrag) {
    constexpr uint16_t kHare = 15;
    m_list->setSnapToCells(false);
    uint16_t opened = 0;
    addRewardSlot(m_list->getCellContent(0), {100, 50}, {.onHeroClick = [&](uint16_t id) { opened = id; }})
        ->show(RewardType::Hero, kHare, 1);

    drag({100, 600}, {0, 40});
    EXPECT_NEAR(restingOffset(), kTop + 40, 0.1);
    EXPECT_EQ(opened, 0);
    tap({100, 640});
    EXPECT_EQ(opened, kHare);
}

TEST_F(KitList, WhatIsScrolledOutOfViewIsClippedAndRefusesTaps) {
    // Row 4's button reaches from y 171 to 229, and the view ends at 200.
    const Sprite* picture = static_cast<CJXButton*>(m_list->getCellContent(4)->getChildren()[0])->getSprite();
    EXPECT_EQ(picture->getClippedWorldRect().minY(), 200);
    // 190 hits the hidden part of row 4's button, and 100 the middle of row 5's, which is wholly
    // out of view.
    tap({320, 190});
    tap({320, 100});
    EXPECT_EQ(takeTrace(), "");
    tap({320, 210});
    EXPECT_EQ(takeTrace(), "4");
}

TEST_F(KitList, AFlingRunsOnAndEndsOnACellOrAtTheEnd) {
    drag({100, 250}, {0, 200}, /*fling=*/true);
    const float offset = restingOffset();
    EXPECT_GT(offset, kTop + 500);
    // remainder goes to the nearest multiple, so an offset slightly to either side of a row's edge
    // gives a value near 0, where fmod could give one near -100.
    EXPECT_NEAR(std::remainder(offset, 100), 0, 0.1);

    for (int again = 0; again < 3; ++again) drag({100, 210}, {0, 420}, /*fling=*/true);
    EXPECT_NEAR(restingOffset(), 0, 0.1);
    EXPECT_FLOAT_EQ(m_list->getScrollPercent(), 1);
}

TEST_F(KitList, SnapsAheadUnlessJustPastAnEdge) {
    struct Case {
        float releasedAt;
        float motion;
        float restsAt;
    };
    // From -150 the direction decides between -200 and -100. At -120 and -180 the list is only 20
    // past an edge and goes back to it, against its motion. From -1545 the next edge would be
    // -1600, but the list ends at -1550.
    for (const Case each : {Case{-150, -1, -200}, Case{-150, 1, -100}, Case{-120, -1, -100},
                            Case{-180, 1, -200}, Case{-1545, -1, kTop}}) {
        // The last step is too short to fling, but gives the direction.
        m_list->setContentOffset({0, each.releasedAt - 11 * each.motion});
        press({100, 400});
        moveTo({100, 400 + 10 * each.motion});
        moveTo({100, 400 + 11 * each.motion});
        release({100, 400 + 11 * each.motion});
        EXPECT_NEAR(restingOffset(), each.restsAt, 0.1) << each.releasedAt << " moving " << each.motion;
    }
}

// The touch that stops a fling takes its motion away: lifted without moving, the list snaps as after none.
TEST_F(KitList, ATouchThatStopsAFlingSnapsAsAfterNoMotion) {
    // -442.95 is nearer to -400, and an upward motion left over from the fling would lead there
    // too, so resting at -500 shows that neither counts.
    for (const auto& [stoppedAt, restsAt] : {std::pair{-442.95f, -500.0f}, std::pair{-150.0f, -200.0f}}) {
        m_list->setContentOffset({0, kTop});
        drag({100, 250}, {0, 200}, /*fling=*/true);
        play(kFrame);
        press({100, 400});
        m_list->setContentOffset({0, stoppedAt});
        release({100, 400});
        EXPECT_NEAR(restingOffset(), restsAt, 0.1) << stoppedAt;
    }
}

TEST_F(KitList, AShortListStaysAtTheTop) {
    fill(2);
    for (const float by : {120, -120}) {
        drag({100, 400}, {0, by}, /*fling=*/true);
        // Two rows fill 200 of the 450, so the offset that holds them at the top is 250, and a
        // drag either way comes back to it.
        EXPECT_NEAR(restingOffset(), 250, 0.1);
    }
    EXPECT_EQ(m_list->getScrollPercent(), 0);
}

TEST_F(KitList, CellsFollowTheirKeysAndOnlyANewCountScrollsBack) {
    m_list->setViewSize({640, 100});
    m_list->updateContent({1, 2, 3});
    const CJXLayer* third = m_list->getCellContent(3);
    m_list->setScrollPercent(0.5f);
    Keys added;
    Keys removed;

    m_list->updateContentWithResponse({3, 1, 2}, added, removed);
    EXPECT_TRUE(added.empty() && removed.empty());
    EXPECT_EQ(m_list->getCellContent(3), third);
    EXPECT_EQ(third->getPositionY(), 200);
    EXPECT_FLOAT_EQ(m_list->getScrollPercent(), 0.5f);

    m_list->updateContentWithResponse({1, 4}, added, removed);
    EXPECT_THAT(added, ElementsAre(4));
    EXPECT_THAT(removed, ElementsAre(2, 3));
    EXPECT_EQ(m_list->getScrollPercent(), 0);

    // Each call must fail: 4 is there already, and 9 is no key to insert after or to delete.
    EXPECT_FALSE(m_list->push_back(4) || m_list->insertContent(9, 5) || m_list->deleteContent(9));
    // insertContent puts 5 after the key 1, not at index 1: 7 1 4 becomes 7 1 5 4, and then the 4
    // goes.
    EXPECT_TRUE(m_list->push_front(7) && m_list->insertContent(1, 5) && m_list->deleteContent(4));
    EXPECT_THAT(m_list->getKeys(), ElementsAre(7, 1, 5));
    EXPECT_EQ(m_list->getCellContent(5)->getPositionY(), 0);
}

TEST_F(KitList, ACellBroughtIntoViewShowsWholeAndTheViewOpensOnARow) {
    struct Case {
        int row;
        float offset;  ///< after the row before, from the top
    };
    // Row 6 shows whole, above it rows 3 to 5 whole, and nothing of row 2; the last row can only end the
    // list; a row above the view comes in at the top.
    for (const Case& each : {Case{6, kTop + 300}, Case{19, 0}, Case{2, kTop + 200}, Case{0, kTop}}) {
        // Each case starts from the offset the one before left, so their order matters. For row 6
        // a scroll of 250 would be enough, but it would cut row 2 in half, so the view goes on to
        // 300.
        scrollCellIntoView(m_list, each.row);
        EXPECT_FLOAT_EQ(m_list->getContentOffset().y, each.offset) << each.row;
    }
}

TEST_F(KitList, ARowScrollsSidewaysAndReportsIt) {
    CJXTableView* row =
        addList(scene(), {0, 700}, {.cell = {100, 100}, .horizontal = true, .view = {400, 100}});
    row->updateContent({0, 1, 2, 3, 4, 5, 6, 7});
    row->setScrollCallback(note("s"));
    play(0.1f);
    EXPECT_EQ(takeTrace(), "");

    // Eight cells of 100 in a view of 400 leave a range of 400, so -200 is half of it. The 30
    // upward must have no effect.
    drag({350, 750}, {-200, 30});
    play(1);
    EXPECT_THAT(row->getContentOffset(), IsAt(-200, 0));
    EXPECT_NEAR(row->getScrollPercent(), 0.5, 0.01);
    EXPECT_NE(takeTrace(), "");
}

TEST_F(KitList, CellsSlideInToTheirPlaces) {
    slideCellsIn(m_list);
    play(0.2f);
    EXPECT_THAT(m_list->getCellContent(0)->getPosition(), IsAt(0, 1900));
    EXPECT_GT(m_list->getCellContent(19)->getPositionX(), 300);
}

TEST_F(KitList, ThePageBarOffersOnlyPagesThatExist) {
    PageBar* bar = addPageBar(
        scene(),
        {.labelAt = {320, 100}, .nextAt = {500, 100}, .onTurn = note("t"), .previousAt = {100, 100}});
    EXPECT_THAT(textsIn(bar), ElementsAre("1/1"));

    bar->setEntryCount(11);
    tap({100, 100});
    tap({500, 100});
    tap({500, 100});
    EXPECT_EQ(takeTrace(), "t");
    EXPECT_THAT(textsIn(bar), ElementsAre(textOf(texts::kPreviousPage), "2/2"));
    // Entries count from 0 and a page holds ten, so the second page begins at 10 and has one of
    // the eleven.
    EXPECT_EQ(bar->paging().firstEntry(), 10);
    EXPECT_EQ(bar->paging().entriesOnPage(), 1);

    bar->setEntryCount(10);
    EXPECT_THAT(textsIn(bar), ElementsAre("1/1"));
}

}  // namespace
