/*
 * Drives the hero list screen with simulated taps, drags and frames, and checks its order, its
 * picks, the requests that reach the local server and the layout of its parts. A test opens the
 * list in some state, acts on it, then compares the hero order, the selection and the visible
 * texts with the player's data. The tests share the starting bag of 60 heroes, four of them in
 * service, and many expected sizes count from there. Some tests change the player directly without
 * having the heroes listed anew, so that the screen's order is out of date when the next action
 * comes. Expected positions and tags are written out as numbers, so a change of layout has to be
 * matched here.
 */
#include <ranges>

#include "data/tables/CStaticDB.h"
#include "heroes/list/HeroFragmentList.h"
#include "heroes/list/HeroOrder.h"
#include "heroes/list/PickPanel.h"
#include "heroes/list/PickRules.h"
#include "net/protocol/HeroRequests.h"
#include "tests/data/tables/TableText.h"
#include "tests/heroes/HeroScreenTest.h"
#include "tests/support/Placement.h"
#include "ui/kit/Badge.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

using Ids = std::vector<uint32_t>;

constexpr uint16_t kEmberPup = 1;    // one star
constexpr uint16_t kPuddleFrog = 2;  // one star
constexpr uint16_t kBlazeLion = 26;  // four stars
constexpr uint16_t kUnicorn = 95;    // five stars
constexpr uint16_t kCopperPiggy = 96;
constexpr uint16_t kWiseGateau = 101;  // an exp hero of three stars
// A fragment's item number is its hero's number plus 10000: hero 95 has fragment 10095. The layout
// test of the fragment row goes the other way with itemId - 10000.
constexpr uint16_t kUnicornFragment = 10095;

// Adds helpers that read the list's selection and rows directly, on top of the taps and lookups
// that the base fixture supplies.
class HeroListTest : public HeroScreenTest {
protected:
    // Returns a copy in the selection's own order, so a test can keep the picks and compare them
    // after a tap or a sale has changed the selection.
    static Ids selected() { return {list().selection().ids().begin(), list().selection().ids().end()}; }

    /// Every row that reaches into the view names the hero of its place in the order.
    static testing::AssertionResult rowsShowTheirHeroes() {
        // In the hero table a key is the place in the order, so row k must show the name of
        // order()[k]. The fragment table differs: its keys are item numbers, and this check does
        // not fit it.
        const CJXTableView* rows = shownList(&list());
        const Rect view = rows->getVisibleContentRect();
        for (const CJXTableView::Key key : rows->getKeys()) {
            const Node* cell = rows->getCellContent(key);
            // The cell's height above the lower edge of the visible part, which moves with the
            // scroll.
            const float bottom = cell->getPositionY() - view.origin.y;
            // Skips rows wholly outside the view, where a stale or empty cell does no harm. With
            // rows 150 high, a bottom at -150 is skipped, while one at -149 still shows a sliver
            // and is checked.
            if (bottom <= -cell->getContentSize().height || bottom >= view.size.height) continue;
            if (!says(cell, nameOf(order()[key]))) return testing::AssertionFailure() << "row " << key;
        }
        return testing::AssertionSuccess();
    }

    // Searches the node and its children in depth for exactly this text, so "6" does not match
    // "6/40". A hidden node ends the search below it, since nothing under it can be seen.
    static bool says(const Node* node, std::string_view text) {
        return node->isVisible() &&
               (node->getShownText() == text ||
                std::ranges::any_of(node->getChildren(), [&](Node* child) { return says(child, text); }));
    }

    // Flings towards one end until the scroll stands exactly at the given value. The comparison is
    // exact, so this is for the ends, 0 and 1, where the table comes to rest; 30 flings are the
    // limit.
    void flingUntil(float scrollPercent) {
        const bool down = scrollPercent > 0;
        for (int fling = 0; fling < 30 && shownList(&list())->getScrollPercent() != scrollPercent; ++fling) {
            drag({300, down ? 220.0f : 740.0f}, {300, down ? 740.0f : 220.0f}, 0.05f);
            // Checks the rows after each single frame, because a row that is filled too late would
            // be blank only while the list is still moving.
            for (int frame = 0; frame < 60; ++frame) {
                runFrames(1);
                // A failed ASSERT returns from this helper alone; the calling test goes on after
                // it.
                ASSERT_TRUE(rowsShowTheirHeroes());
            }
        }
        EXPECT_EQ(shownList(&list())->getScrollPercent(), scrollPercent);
    }

    // The sell button belongs to the browsing list, so that list has to be open first.
    void openSelling() {
        openList();
        tapPicture("HeroOperation_Sell.png");
        wait(1);
    }
    // Presses the panel's OK by its place. The confirming popup has an "OK" of its own, which the
    // tests press by its text.
    void pressOk() { tap({540, 722}); }
};

TEST_F(HeroListTest, FlingingLeavesNoBlankRowAndEachRowOpensItsHero) {
    openList();
    ASSERT_EQ(order().size(), 60U);
    flingUntil(1);
    flingUntil(0);

    // Jumps in both directions replace all or many of the visible rows at once, where a fling
    // brings them in one after another.
    for (const float jump : {0.9f, 0.2f, 1.0f, 0.55f}) {
        shownList(&list())->setScrollPercent(jump);
        runFrames(1);
        EXPECT_TRUE(rowsShowTheirHeroes()) << jump;
    }
    receiveHero(kUnicorn);
    EXPECT_TRUE(rowsShowTheirHeroes());

    // The hero received above makes 61 rows, so 60 is the last valid place. Dividing by 60 scrolls
    // to the row's share of the way: 60 gives 1, the very end, and 5 gives about 0.08.
    for (const int row : {60, 34, 5}) {
        CJXTableView* rows = shownList(&list());
        rows->setScrollPercent(static_cast<float>(row) / 60);
        runFrames(1);
        const uint32_t hero = order()[row];
        // The point is in the cell's own coordinates and is turned into a screen position, so the
        // tap hits the row wherever the scroll has left it.
        tap(rows->getCellContent(row)->toWorld({92, 82}));
        ASSERT_TRUE(waitMenu(MenuState::HeroDetail));
        EXPECT_TRUE(seesText(nameOf(hero))) << row;
        back();
        ASSERT_TRUE(waitMenu(MenuState::HeroList));
    }

    // Paging between heroes wraps round at both ends, and a hero that is not in the order gives 0.
    EXPECT_EQ(list().getNextHeroID(order().back()), order().front());
    EXPECT_EQ(list().getUpHeroID(order().front()), order().back());
    EXPECT_EQ(list().getNextHeroID(9999), 0U);
}

TEST_F(HeroListTest, OrderFollowsSectionsThenValuesAndKeepsKindsTogether) {
    // Braces evaluate from left to right, so added[0] is the first hero received and added[2] the
    // last.
    const Ids added{receiveHero(kEmberPup, 99), receiveHero(kPuddleFrog, 99), receiveHero(kEmberPup, 99)};
    const Ids byLevel = HeroOrder::of(HeroListState::Browse, {HeroSortKey::Level}, {});
    // The four heroes in service come first whatever their level. The three of level 99 follow:
    // the frog, then the two pups side by side, the later one before the earlier, though the frog
    // was received between them.
    EXPECT_TRUE(std::ranges::all_of(std::span(byLevel).first(4), isInService));
    EXPECT_EQ(Ids(byLevel.begin() + 4, byLevel.begin() + 7), (Ids{added[1], added[2], added[0]}));

    // Walks the sort keys by number from 0 up to OfferedExp, so a key placed after that one would
    // not be covered.
    for (int key = 0; key <= codeOf(HeroSortKey::OfferedExp); ++key) {
        const HeroSortId forward{static_cast<HeroSortKey>(key)};
        const auto value = [&](uint32_t id) { return HeroOrder::_getSortValue(id, forward); };
        // The Inert state has no section for heroes in service, so the whole list must be sorted
        // by value. In Browse the four at the front could break that.
        const Ids descending = HeroOrder::of(HeroListState::Inert, forward, {});
        const Ids ascending = HeroOrder::of(HeroListState::Inert, {forward.key, true}, {});
        // Both directions are measured with the forward value, so the descending list must fall
        // and the ascending one rise on the same scale.
        EXPECT_TRUE(std::ranges::is_sorted(descending, std::greater{}, value)) << key;
        EXPECT_TRUE(std::ranges::is_sorted(ascending, std::less{}, value)) << key;
        // If all heroes had the same value, both checks above would hold for any order. Different
        // values at the two fronts show that the key does sort.
        EXPECT_NE(value(descending.front()), value(ascending.front())) << key;
    }

    // The last argument hides heroes: 60 to start with and 3 added, less the hidden one, leave 62.
    // Experience heroes lead and gold heroes close the list, ahead of any comparison by level.
    const Ids offerings = HeroOrder::of(HeroListState::IntensifyOfferings, {HeroSortKey::Level}, {added[0]});
    EXPECT_TRUE(findOwnedHero(offerings.front())->isExpHero());
    EXPECT_TRUE(findOwnedHero(offerings.back())->isGoldHero());
    EXPECT_EQ(offerings.size(), 62U);
}

TEST_F(HeroListTest, AHeroWhoseKindTheTableLacksKeepsItsLevelAndOwnStats) {
    constexpr uint16_t kUnlistedKind = 999;
    const uint32_t stranger = receiveHero(kUnlistedKind, 250);
    const auto value = [&](HeroSortKey key, bool reversed) {
        return HeroOrder::_getSortValue(stranger, {key, reversed});
    };
    EXPECT_EQ(value(HeroSortKey::Level, false), 250U);
    // A reversed key is sorted by 999'999 less the value: 999'999 - 250 = 999'749. The lower value
    // thus gets the larger number and comes first.
    EXPECT_EQ(value(HeroSortKey::Level, true), 999'749U);
    // Its stats are 0, which a reversed order puts first.
    EXPECT_EQ(value(HeroSortKey::Fight, true), 999'999U);
    EXPECT_EQ(value(HeroSortKey::Speed, true), 999'999U);
    EXPECT_EQ(value(HeroSortKey::Quality, false), 0U);
    // A number that no hero has gives 0 even when reversed, unlike an owned hero with a stat of 0,
    // which gives 999'999. Adding 1 to the newest hero's number yields one not yet given out.
    EXPECT_EQ(HeroOrder::_getSortValue(stranger + 1, {HeroSortKey::Level, true}), 0U);
    EXPECT_EQ(HeroOrder::of(HeroListState::Inert, {HeroSortKey::Level}, {}).front(), stranger);
}

TEST_F(HeroListTest, EachStateHidesWhatCannotBePicked) {
    // The captain stands in the first place of the current formation, so it is in service in all
    // the cases below.
    const uint32_t captain = player().getCurFormation()[0];
    // Of a kind the table lacks: never picked, and the walk goes on past it.
    const uint32_t stranger = receiveHero(999);
    // Of the captain's kind but not in service, which separates the rules about the kind from
    // those about the single hero.
    const uint32_t captainsTwin = receiveHero(findOwnedHero(captain)->kind.ID);
    const uint32_t pup = receiveHero(kEmberPup);    // of a series that fights already
    const uint32_t lion = receiveHero(kBlazeLion);  // a partner of the captain
    const uint32_t cappedUnicorn = receiveHero(kUnicorn, 60);
    const uint32_t gateau = receiveHero(kWiseGateau);
    const Ids heroes{captain, stranger, captainsTwin, pup, lion, cappedUnicorn, gateau};

    using enum HeroListState;
    // Each case gives the heroes that stay listed. The twin can be offered to the captain, but the
    // captain, being in service, cannot be offered to the twin, so that case is empty. When the
    // captain is replaced, its twin may take the place, while the pup stays hidden because its
    // series fights already.
    const std::pair<PickContext, Ids> cases[]{
        {{Sell}, {captainsTwin, pup, lion, cappedUnicorn, gateau}},
        {{Refine}, {captain, captainsTwin, lion, cappedUnicorn}},
        {{AdvanceTarget}, {lion, cappedUnicorn}},
        {{AdvanceOffering, captain}, {captainsTwin}},
        {{AdvanceOffering, captainsTwin}, {}},
        {{EvolutionTarget}, {captain, captainsTwin, pup}},
        {{JuniorHero}, {lion}},
        {{FormationChange, captain}, {captain, captainsTwin, lion, cappedUnicorn}},
    };
    for (const auto& [pick, expected] : cases) {
        Ids listed = heroes;
        // The hidden set is worked out once, when the lambda is made, and not again for each hero.
        // Erasing keeps the rest in the order of the list above, which the expected lists follow.
        std::erase_if(listed, [hidden = hiddenHeroes(pick)](uint32_t id) { return hidden.contains(id); });
        // The plus widens the state's code to int, so that a char-sized code is printed as a
        // number.
        EXPECT_EQ(listed, expected) << "state " << +codeOf(pick.state);
    }
    // The unicorn of level 60 is hidden only as a target for experience; the cases above still
    // list it for selling, refining and advancing.
    EXPECT_TRUE(hiddenHeroes({IntensifyTarget}).contains(cappedUnicorn));
    EXPECT_FALSE(hiddenHeroes({IntensifyTarget}).contains(lion));
}

TEST_F(HeroListTest, TheFetterPickMarksTheReplacedHeroOnlyAsACurrentJunior) {
    const uint32_t captain = player().getCurFormation()[0];
    const uint32_t junior = receiveHero(kEmberPup);
    const uint32_t otherJunior = receiveHero(kPuddleFrog);
    const uint32_t idle = receiveHero(kBlazeLion);
    const std::size_t formation = player().getCurHeroFormation();
    // Places 8 and 9 hold juniors. Both are filled so that the junior being replaced can be told
    // from one that merely serves.
    player().setJuniorFormaiton(formation, 8, junior);
    player().setJuniorFormaiton(formation, 9, otherJunior);

    using enum HeroListState;
    // Each case holds the pick with the hero to be replaced, the hero whose mark is asked for, and
    // the expected picture. In the junior pick the target mark goes only to a hero that is a
    // junior now: the captain keeps the team mark and the idle hero has none. The formation pick
    // marks the replaced hero even when it is idle.
    const std::tuple<PickContext, uint32_t, std::string_view> cases[]{
        {{JuniorHero, junior}, junior, "new_03/FormationTargetIcon.png"},
        {{JuniorHero, junior}, otherJunior, "new_03/FatterIcon.png"},
        {{JuniorHero, captain}, captain, "new_03/InTeamIcon.png"},
        {{JuniorHero, idle}, idle, ""},
        {{FormationChange, idle}, idle, "new_03/FormationTargetIcon.png"},
    };
    for (const auto& [pick, hero, mark] : cases) {
        EXPECT_EQ(statusMarkOf(hero, pick), mark) << "state " << +codeOf(pick.state) << ", hero " << hero;
    }
}

TEST_F(HeroListTest, TheOfferingPanelShowsTheExperienceThatTheIntensifyCharges) {
    const CStaticDB& tables = *CStaticDB::Instance();
    const auto base = static_cast<uint32_t>(tables.getHeroInfo(kEmberPup)->offeredExp);
    HeroSelection selection;
    selection.add(receiveHero(kEmberPup));
    // The third argument is the experience on top of level 2, chosen so that the total comes to
    // 1000, of which 0.8 is 800.
    selection.add(receiveHero(kEmberPup, 2, 1000 - tables.getHeroLvlTotalExp(1, 2)));
    // Nobody owns this hero: it must add nothing to the sum, and ownedIds() must leave it out, or
    // the loop below would tap a hero that is not in the grid.
    selection.add(9999);
    // A trained offering passes on 0.8 of its experience and nothing of its base value.
    EXPECT_EQ(selection.offeredExp(), base + 800);

    list().open(HeroListState::IntensifyOfferings);
    for (const uint32_t id : selection.ownedIds()) tapInGrid(id);
    EXPECT_TRUE(seesText(std::to_string(base + 800)));
    // This sum would appear if the trained pup passed on its base value as well.
    EXPECT_FALSE(seesText(std::to_string(2 * base + 800)));
}

// Picks belong to heroes and not to grid cells, so they must survive a change of the order.
TEST_F(HeroListTest, ARefillKeepsThePickedHeroesAndNotThePickedCells) {
    list().open(HeroListState::IntensifyOfferings);
    const Ids picked{order()[6], order()[8]};
    for (const uint32_t id : picked) tapInGrid(id);

    receiveHero(kWiseGateau);  // goes to the front, and moves every other hero on by a cell
    // Makes sure that the cells did move; otherwise the next check would also pass with picks tied
    // to cells.
    ASSERT_NE(order()[6], picked[0]);
    EXPECT_TRUE(std::ranges::is_permutation(selected(), picked));

    player().delHeroInfo(picked[0]);
    // Removing the hero from the player does not touch the list. This call fills it anew and drops
    // the pick whose hero is gone, so the count falls from two to one.
    list().initListInfo();
    EXPECT_EQ(selected(), Ids{picked[1]});
    EXPECT_TRUE(seesText("1/6"));
    // A second tap takes the last pick back. A tick still in sight would have been left on a cell
    // that now shows another hero.
    tapInGrid(picked[1]);
    EXPECT_FALSE(seesPicture("Tick_Icon.png"));
}

TEST_F(HeroListTest, ARequestNamesNoHeroThatHasGoneSinceThePick) {
    list().open(HeroListState::Refine);
    Ids picked;
    // Copies the first three heroes not in service, as the order itself may change later while
    // these numbers are still needed.
    std::ranges::copy(order() | std::views::filter(std::not_fn(isInService)) | std::views::take(3),
                      std::back_inserter(picked));
    for (const uint32_t id : picked) tapInGrid(id);
    std::ranges::sort(picked);  // the order of a request

    // Nothing has listed the heroes anew since.
    player().delHeroInfo(picked[0]);
    // Three heroes are still picked here, one of them gone. The request must carry the other two.
    list().sendRefingMsg();
    runFrames(3);
    const auto request = server().last<MSG_REQUEST_SACRIFICE_HERO>();
    ASSERT_TRUE(request);
    // The message holds an array of fixed size, of which only the first count entries have a
    // meaning.
    const auto named = request->counted(request->onlyIds, request->count);
    EXPECT_EQ(Ids(named.begin(), named.end()), Ids(picked.begin() + 1, picked.end()));

    // Now the only picked hero disappears. With nobody left to name, no request may go out, so the
    // server's count stays at the one from before.
    const uint32_t last = *std::ranges::find_if(order(), std::not_fn(isInService));
    tapInGrid(last);
    player().delHeroInfo(last);
    list().sendRefingMsg();
    runFrames(3);
    EXPECT_EQ(server().count(MsgId::RequestSacrificeHero), 1U);
}

// The automatic pick walks the order from the front and ends at the first hero that is gone,
// instead of passing over it.
TEST_F(HeroListTest, AutomaticPicksStopAtAHeroThatHasGoneSinceTheOrderWasMade) {
    for (int piggy = 0; piggy < 3; ++piggy) receiveHero(kCopperPiggy);
    openSelling();
    Ids piggies;  // which lead the order and are always picked
    std::ranges::copy(order() | std::views::filter(std::not_fn(isInService)) | std::views::take(3),
                      std::back_inserter(piggies));
    ASSERT_TRUE(std::ranges::all_of(piggies, [](uint32_t id) { return findOwnedHero(id)->isGoldHero(); }));

    // Nothing has listed the heroes anew since.
    player().delHeroInfo(piggies[2]);
    // With all heroes present this would fill 12 places. The missing third hero ends the walk
    // after two.
    tapText("Auto");
    piggies.pop_back();
    std::ranges::sort(piggies);
    Ids picked = selected();
    std::ranges::sort(picked);
    EXPECT_EQ(picked, piggies);
    EXPECT_TRUE(seesText("2/12"));

    // Opening the list in another state makes a new order, without the hero removed above.
    list().open(HeroListState::Refine);
    Ids offered;
    std::ranges::copy(order() | std::views::filter(std::not_fn(isInService)) | std::views::take(3),
                      std::back_inserter(offered));
    ASSERT_EQ(offered.size(), 3U);
    // With the middle one of three gone, only the first is picked. The third still exists but lies
    // beyond the gap.
    player().delHeroInfo(offered[1]);
    list().ExtrangeGroup();
    EXPECT_EQ(selected(), Ids{offered[0]});
}

TEST_F(HeroListTest, SellingNamesThePickedHeroesAndPaysForThem) {
    const uint32_t lion = receiveHero(kBlazeLion);
    const uint32_t piggy = receiveHero(kCopperPiggy);
    openSelling();
    // 60 heroes and the 2 received, less the 4 in service, which cannot be sold.
    EXPECT_EQ(order().size(), 58U);
    // OK answers a click: a drag that ends on it is no press.
    drag({515, 722}, {565, 722});
    EXPECT_FALSE(seesTextOf(40555));
    // Nothing is picked yet, so OK brings up a message and no question about a sale.
    pressOk();
    EXPECT_TRUE(seesTextOf(40555));
    back();

    tapText("Auto");
    EXPECT_TRUE(seesText("12/12"));
    EXPECT_TRUE(list().selection().contains(piggy));
    // A thirteenth pick is refused with a message. Taking back the piggy afterwards makes room for
    // the lion, so the selection is full again at 12.
    tapInGrid(lion);
    EXPECT_TRUE(seesText("at most 12"));
    back();
    tapInGrid(piggy);
    tapInGrid(lion);

    // Picks and price are read before the sale, because the sale empties the selection.
    const Ids picked = selected();
    const int32_t goldAfter = player().getGold() + static_cast<int32_t>(list().selection().sellPrice());
    pressOk();
    EXPECT_TRUE(seesTextOf(40210));
    // The first OK only asks. The request goes out once the popup is confirmed as well.
    EXPECT_EQ(server().count(MsgId::RequestSellHero), 0U);
    tapText("OK");

    const auto request = server().last<MSG_REQUEST_SELL_HERO>();
    ASSERT_TRUE(request);
    const auto named = request->counted(request->onlyIds, request->count);
    EXPECT_EQ(Ids(named.begin(), named.end()), picked);
    EXPECT_EQ(player().getGold(), goldAfter);
    // 58 less the 12 sold. The piggy is still there, since its pick was taken back.
    EXPECT_EQ(order().size(), 46U);
    EXPECT_TRUE(isListed(piggy));
    EXPECT_TRUE(seesText("0/12"));

    // Leaving the sale returns to browsing in the same list, whose rows must then match the new
    // order.
    back();
    EXPECT_EQ(list().getHeroListState(), HeroListState::Browse);
    EXPECT_TRUE(rowsShowTheirHeroes());
}

TEST_F(HeroListTest, TheStarFilterCountsOnlyOnceConfirmed) {
    const Vec2 autoButton{400, 722};
    // The taps toggle the choices for one, two and five stars. From the starting set of 1 and 2
    // this leaves only 5, so the second use depends on Cancel having kept the old set.
    const auto tickOnlyFiveStars = [&] {
        hold(autoButton, 1);
        for (const Vec2 choice : {Vec2{150, 550}, Vec2{325, 550}, Vec2{325, 490}}) tap(choice);
    };
    openSelling();
    tickOnlyFiveStars();
    tapText("Cancel");
    EXPECT_EQ(list().getAutoStars(), (std::set<uint8_t>{1, 2}));

    tickOnlyFiveStars();
    // Confirms the choice, which also makes the picks anew with it.
    tap({460, 415});
    EXPECT_TRUE(list().isHaveGoodHero());
    for (const uint32_t id : selected()) {
        // Gold heroes are picked whatever their stars, so the filter does not bind them.
        EXPECT_TRUE(findOwnedHero(id)->kind.Star == 5 || findOwnedHero(id)->isGoldHero());
    }
}

TEST_F(HeroListTest, TheStarChoicesCentreTheirStarsWhereTheirLayoutSays) {
    openSelling();
    hold({400, 722}, 1);
    const Node* popup = popups().find(PopupKind::AutoSelect);
    ASSERT_TRUE(popup && popup->isVisible());
    // Star k of a choice of n stars stands at 10 - 12.5 n + 25 k on the choice's button, tagged n - 1.
    for (const auto& [choice, tag] : {std::pair{Vec2{150, 550}, 0}, {Vec2{325, 490}, 4}}) {
        const Node* layer = findPlaced(popup, "PromptFrame_BG.png")->getParent();
        // The button has no text to search for, so it is found by its position among the children
        // of the popup's frame.
        const auto button = std::ranges::find_if(
            layer->getChildren(), [choice](const Node* child) { return child->getPosition() == choice; });
        ASSERT_NE(button, layer->getChildren().end());
        EXPECT_EQ((*button)->getTag(), tag);
        const auto* stars = findChild<StarRow>(*button);
        ASSERT_NE(stars, nullptr);
        const Node* first = stars->getChildren().front();
        // Only visible stars count, as a row may hold more than it shows.
        const float count = static_cast<float>(
            std::ranges::count_if(stars->getChildren(), [](const Node* star) { return star->isVisible(); }));
        // The first star has k = 0, so it stands at -2.5 for a single star and at -52.5 for five.
        EXPECT_FLOAT_EQ(stars->getPositionX() + first->getPositionX(), 10 - 12.5f * count);
    }
}

TEST_F(HeroListTest, BuyingSlotsAddsCellsUntilTheLimit) {
    openSelling();
    CJXTableView* grid = shownList(&list());
    // Five cells make a row: 100 slots fill 20 rows, and two more make 22. Each purchase of 5
    // slots adds one row, giving 23 and then 24.
    ASSERT_EQ(grid->getCellCount(), 22);  // 100 slots, the add cell's row and the spacer
    tapPicture("AddBtn.png");
    const auto offer = desktop::findSight(desktop::Sight::Kind::Text, "105 slots");
    EXPECT_TRUE(offer && offer->name.starts_with("Spend")) << (offer ? offer->name : "no offer");
    tapText("OK");
    EXPECT_TRUE(seesText("/105"));
    EXPECT_EQ(grid->getCellCount(), 23);
    // The grid grows in place and keeps its scroll: at the top it stays at 0, and further down,
    // bought from the end, it stays at 1.
    EXPECT_EQ(grid->getScrollPercent(), 0);

    wait(3);
    grid->setScrollPercent(1);
    tapPicture("AddHero_BG.png");
    tapText("OK");
    EXPECT_EQ(grid->getCellCount(), 24);
    EXPECT_EQ(grid->getScrollPercent(), 1);

    wait(3);
    // At 150 slots the button answers with a message.
    player().setHeroCashGrid(150);
    tapPicture("AddBtn.png");
    EXPECT_TRUE(seesTextOf(40208));
}

TEST_F(HeroListTest, AFragmentRowAndTheSellPanelStandWhereTheirLayoutsSay) {
    openList();
    tapText("Fragments");
    // Fragment rows are keyed by item number, so the first key gives both the row and the item
    // whose counts are expected.
    const auto itemId = static_cast<uint16_t>(shownList(&list())->getKeys().front());
    const Node* row = shownList(&list())->getCellContent(itemId);
    const std::string count =
        formatString("%d/%d", player().getItemNums(itemId), HeroFragmentList::piecesNeeded(itemId));
    expectPlaced(row, {{"MonthCardNameBG.png", {250, 70}},
                       {"VipProgressIconBG.png", {300, 30}, 0.85f},
                       {count, {300, 30}, 1, FontStyle::Number28},
                       {"btn_6.png", {536, 60}, 0.9f},
                       // A shade wider than its button allows, the caption shrinks.
                       {textOf(texts::kCompose), {0, 2}, 1, FontStyle::Text30, 29.36f}});
    // The name stands in its box of 300 at x 320; the frame is tagged with the hero, the count 1000, the
    // compose button with the row.
    const auto* name = findLabel<CJXLabelFont>(row, textOf(CStaticDB::Instance()->getItemInfo(itemId)->name));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getPosition(), (Vec2{320, 70}));
    EXPECT_FLOAT_EQ(boxLeft(name), -150);
    EXPECT_NE(findTagged<CJXButton>(row, itemId - 10000), nullptr);
    EXPECT_EQ(findTagged<CJXLabelFont>(row, 1000), findLabel<CJXLabelFont>(row, count));
    EXPECT_EQ(findTagged<CJXButton>(row, itemId), findPlaced(row, "btn_6.png"));
    // The caption ends before the bar, the stars before the compose button.
    const Rect caption =
        findPlaced(row, textOf(texts::kProgress))->getChildren().front()->getWorldBoundingBox();
    EXPECT_LT(caption.maxX(), findPlaced(row, "VipProgressIconBG.png")->getWorldBoundingBox().minX());
    const auto* stars = findChild<StarRow>(row);
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->getPosition(), (Vec2{340, 72}));
    EXPECT_FLOAT_EQ(stars->getChildren()[1]->getPositionX() - stars->getChildren()[0]->getPositionX(), 30);
    const auto* compose = dynamic_cast<const CJXButton*>(findPlaced(row, "btn_6.png"));
    ASSERT_NE(compose, nullptr);
    EXPECT_EQ(stars->getChildren().size(), 5U) << "the first row is a hero of five stars";
    // Allows half a point of overlap between the last star and the button's picture.
    EXPECT_LE(stars->getChildren().back()->getWorldBoundingBox().maxX(),
              compose->getSprite()->getWorldBoundingBox().minX() + 0.5f);

    tap({178, 780});  // the heroes tab
    tapPicture("HeroOperation_Sell.png");
    const auto* panel = findChild<PickPanel>(&list());
    ASSERT_NE(panel, nullptr);
    expectPlaced(panel, {{"0/12", {350, 740}, 1, FontStyle::Text24},
                         {"btn_5.png", {540, 736}, 0.9f},
                         {textOf(TextId{40009}), {110, 180}, 1, FontStyle::Text24},
                         {"0", {320, 180}, 1, FontStyle::Number32}});
    // The price is in the plain colour of its style.
    EXPECT_EQ(findLabel<CJXLabelFont>(panel, "0")->getColor(), colors::kWhite);
}

TEST_F(HeroListTest, ThePickBarsCountBarAndGridCellsStandWhereTheirLayoutsSay) {
    openSelling();
    expectPlaced(&list(),
                 {{textOf(TextId{40052}), {115, 740}, 1, FontStyle::Text22},
                  {"HeroListTitle_BG.png", {167, 740}},
                  {formatString("/%d", player().getHeroGrids()), {675, 165}, 1, FontStyle::Number30}});
    const auto* autoSelect = dynamic_cast<const CJXButton*>(findPlaced(&list(), "btn_6.png"));
    ASSERT_NE(autoSelect, nullptr);
    EXPECT_EQ(autoSelect->getPosition(), (Vec2{404, 736}));
    // The add button takes touches half as far again beside it, but not above it.
    const auto* add = dynamic_cast<const CJXButton*>(findPlaced(&list(), "AddBtn.png"));
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->getTag(), 100);
    const Rect addBox = add->getSprite()->getWorldBoundingBox();
    // The picture reaches 0.5 of its width from the centre, and half as far again is 0.75. A point
    // at 0.7 beside it is therefore a hit, while 0.7 of the height above it is a miss.
    EXPECT_TRUE(add->isInBoundingbox(addBox.center() + Vec2{addBox.size.width * 0.7f, 0}));
    EXPECT_FALSE(add->isInBoundingbox(addBox.center() + Vec2{0, addBox.size.height * 0.7f}));

    // Any cell: they are laid out alike.
    const auto* level = dynamic_cast<const CJXLabelFont*>(
        findPlaced(shownList(&list()), formatString("Lv%d", findOwnedHero(order().front())->record.level)));
    ASSERT_NE(level, nullptr);
    // The skill icon carries the level, the attribute and the value, and shrinks them with it.
    const Node* skill = level->getParent();
    EXPECT_EQ(skill->getPosition(), (Vec2{39, -38}));
    // Positions and sizes under the icon count half in the cell: the level's 45 points to the left
    // come to 22.5, and its style of 32 looks like 16.
    EXPECT_FLOAT_EQ(skill->getScale(), 0.5f);
    EXPECT_EQ(level->getPosition(), (Vec2{-45, 30}));
    EXPECT_EQ(level->getStyle(), FontStyle::Text32);
    const auto* attribute = findTagged<Sprite>(skill, 2);
    ASSERT_NE(attribute, nullptr);
    EXPECT_EQ(attribute->getPosition(), (Vec2{-127, 185}));
    EXPECT_FLOAT_EQ(attribute->getScale(), 1.5f);
    const auto* value = findTagged<CJXLabelFont>(skill, 10);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->getPosition(), (Vec2{-50, 176}));
    EXPECT_FALSE(value->isVisible()) << "sorted by the default key, which the cells do not show";
    // The parts of a cell carry their tags, those of the frame, the icon and the skill by the column.
    const Node* firstRow = shownList(&list())->getCellContent(0);
    for (int column = 0; column < 5; ++column) {
        // Tags repeat inside a cell, and the type asked for tells the parts apart: 10 is the skill
        // sprite of the first column and also the label of the sort value.
        const auto* frame = findTagged<Sprite>(firstRow, 120 + column);
        ASSERT_NE(frame, nullptr);
        // The columns are 116 apart, so their centres stand at 66, 182, 298, 414 and 530.
        EXPECT_EQ(frame->getParent()->getPositionX(), 66.0f + 116 * static_cast<float>(column));
        EXPECT_NE(findTagged<CJXButton>(frame->getParent(), column), nullptr);
        EXPECT_NE(findTagged<Sprite>(frame->getParent(), 10 + column), nullptr);
    }
    EXPECT_EQ(findTagged<CJXLabelFont>(firstRow, 1), findLabel<CJXLabelFont>(firstRow, level->getString()));
    for (const int tag : {2, 20, 30, 80}) EXPECT_NE(findTagged<Sprite>(firstRow, tag), nullptr) << tag;
    for (const int tag : {10, 50}) EXPECT_NE(findTagged<CJXLabelFont>(firstRow, tag), nullptr) << tag;
    // The add cell stands 5 points above the heroes.
    const Node* addFrame = findPlaced(shownList(&list()), "AddHero_BG.png");
    ASSERT_NE(addFrame, nullptr);
    EXPECT_EQ(addFrame->getParent()->getParent()->getPositionY(), 77);
    // The count bar stands lower while selling, and its add button is tagged 100.
    const auto* addSlots =
        findTagged<CJXButton>(findPlaced(&list(), "HeroListBaseNum_BG.png")->getParent(), 100);
    ASSERT_NE(addSlots, nullptr);
    EXPECT_EQ(addSlots->getParent()->getPositionY(), 17);

    back();
    // The button found before is looked at again: the count bar is moved on leaving the sale, not
    // built anew.
    EXPECT_EQ(addSlots->getParent()->getPositionY(), 20);
    // Both tabs' captions stand at their style's size, the chosen one as the other; the chosen tab stands at
    // (178, 795), the other at (318, 788).
    for (const auto& [tab, at] :
         {std::pair{TextId{40306}, Vec2{178, 795}}, std::pair{TextId{40460}, Vec2{318, 788}}}) {
        const auto* caption = findLabel<CJXLabelFont>(&list(), textOf(tab));
        ASSERT_NE(caption, nullptr);
        EXPECT_FLOAT_EQ(caption->getFontSize(), 24);
        const Node* tabButton = caption->getParent();
        // The place is split between the button and its parent, so only the sum of both can be
        // compared with the layout.
        EXPECT_EQ(tabButton->getParent()->getPosition() + tabButton->getPosition(), at) << textOf(tab);
    }
    tapPicture("MainBtn_2.png");
    waitMenu(MenuState::Formation);
    tapPicture("ChangeHeroBtn.png");
    waitMenu(MenuState::HeroList);
    expectPlaced(&list(), {{textOf(TextId{40307}), {115, 740}, 1, FontStyle::Text22}});
    // The same picture serves the automatic pick while selling and the sort button here, so it is
    // the state of the list that decides which one is found.
    const auto* sort = dynamic_cast<const CJXButton*>(findPlaced(&list(), "btn_6.png"));
    ASSERT_NE(sort, nullptr);
    EXPECT_EQ(sort->getPosition(), (Vec2{534, 736}));
    // The sort menu opens on a click, also one released just beside the button.
    const Rect sortBox = sort->getSprite()->getWorldBoundingBox();
    const Vec2 edge = sortBox.center() + Vec2{sortBox.size.width / 2, 0};
    // Presses 4 points inside the right edge and releases 12 points outside it, which must still
    // count as a click.
    drag(edge - Vec2{4, 0}, edge + Vec2{12, 0});
    EXPECT_TRUE(popups().isShown(PopupKind::SortMenu));
}

TEST_F(HeroListTest, ABrowsedRowsIconsStandWhereTheirLayoutSays) {
    openList();
    wait(1);
    // The captain's row, among the first ten: a gold or exp hero has no friend skill to show.
    const uint32_t captain = player().getCurFormation()[0];
    const auto row = std::ranges::find(order(), captain) - order().begin();
    ASSERT_LT(row, 10);
    const uint16_t kind = findOwnedHero(captain)->kind.ID;
    // The expected pictures come from icons made for the captain's kind, so the check follows the
    // tables instead of fixed file names.
    const std::string skill{CreateFreSkillIcon(kind)->getPictureName()};
    const std::string attribute{CreateAttributeIcon(kind)->getPictureName()};
    const Node* cell = shownList(&list())->getCellContent(static_cast<int>(row));
    expectPlaced(cell, {{skill, {35, 128}, 0.6f},
                        {attribute, {36, 38}},
                        {"CommonName_BG.png", {263, 109}},
                        {textOf(TextId{40386}), {178, 73}, 1, FontStyle::Text20},
                        {textOf(TextId{40878}), {188, 45}, 1, FontStyle::Text20}});
    const auto* level = findLabel<CJXLabelFont>(cell, std::to_string(findOwnedHero(captain)->record.level));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getColor(), colors::kWhite) << "in its style's plain colour";
    // The shortcuts are tagged 100 (intensify) and 200 (advance).
    for (const auto& [tag, x] : {std::pair{100, 413.0f}, std::pair{200, 532.0f}}) {
        const auto* shortcut = findTagged<CJXButton>(cell, tag);
        ASSERT_NE(shortcut, nullptr) << tag;
        EXPECT_EQ(shortcut->getPosition(), (Vec2{x, 56}));
        EXPECT_FLOAT_EQ(shortcut->getScale(), 0.75f);
    }
}

TEST_F(HeroListTest, ComposingUpdatesRowsBadgeAndHeroes) {
    // The compose button of the top row. After each composing the tap goes to whichever fragment
    // then leads the list.
    const Vec2 firstCompose{543, 680};
    server().withGame([](localserver::Game& game) { addItem(game, kUnicornFragment, 41); });  // 81 of 40
    openList();
    tapText("Fragments");
    const CJXTableView* rows = shownList(&list());
    ASSERT_EQ(rows->getKeys().front(), kUnicornFragment);

    // A refused request must cost nothing: the first successful composing below still starts from
    // 81 and leaves 41.
    server().refuse(MsgId::RequestFusion);
    tap(firstCompose);
    EXPECT_TRUE(seesTextOf(40462));
    back();

    const auto compose = [&] {
        tap(firstCompose);
        EXPECT_TRUE(popups().isShown(PopupKind::RewardList));
        wait(1);
        tapText("OK");
    };
    compose();
    EXPECT_TRUE(seesText("41/40"));
    // The badge counts the fragments that suffice for a hero. 41 of 40 still suffices, so it stays
    // at 6; after the next composing 1 of 40 does not, and it falls to 5.
    EXPECT_TRUE(says(&list(), "6"));
    compose();
    EXPECT_TRUE(says(rows->getCellContent(kUnicornFragment), "1/40"));
    EXPECT_TRUE(says(&list(), "5"));
    // The unicorn's row no longer leads, so this is another fragment. Its key is kept because the
    // next composing uses up its pieces, and a row without pieces disappears.
    const CJXTableView::Key usedUp = rows->getKeys().front();
    compose();
    EXPECT_EQ(rows->getCellContent(usedUp), nullptr);

    tap({178, 780});
    // The 60 heroes and the three composed.
    EXPECT_EQ(order().size(), 63U);
    EXPECT_TRUE(rowsShowTheirHeroes());
}

TEST_F(HeroListTest, TheFragmentBadgeWidensForTwoDigits) {
    // The dot's drawn width, and where its number stands across the tab.
    const auto badgeLooks = [](const char* count) {
        const Badge* badge = findChild<Badge>(&list());
        EXPECT_TRUE(badge && badge->isVisible());
        const auto* label = badge ? findLabel<CJXLabelFont>(badge, count) : nullptr;
        // Zeros make the comparisons fail with a readable number where a missing label would
        // otherwise be dereferenced.
        if (!label) return std::pair{0.0f, 0.0f};
        const Node* tab = badge->getParent();
        // The difference of two screen positions gives the place across the tab, wherever the tab
        // itself stands.
        const float countX = badge->toWorld(label->getPosition()).x - tab->toWorld({}).x;
        return std::pair{badge->getChildren().front()->getWorldBoundingBox().size.width, countX};
    };
    openList();
    EXPECT_TRUE(says(&list(), "6"));
    EXPECT_EQ(findLabel<CJXLabelFont>(findChild<Badge>(&list()), "6")->getStyle(), FontStyle::Number20);
    const auto [narrow, narrowX] = badgeLooks("6");
    // The dot is drawn at a scale of 0.95: 22 wide becomes 20.9 for one digit, and 32 becomes 30.4
    // for two.
    EXPECT_NEAR(narrow, 22 * 0.95f, 0.01f);
    EXPECT_NEAR(narrowX, 69, 0.01f);

    server().withGame([](localserver::Game& game) {
        for (const uint16_t fragment :
             {10015, 10026, 10027, 10045, 10050, 10055, 10060, 10071, 10085, 10093, 10095, 10125, 10200}) {
            addItem(game, fragment, 40);
        }
    });
    runFrames(3);
    // The badge is counted anew on this call, after the frames that let the server's items arrive.
    list().refreshHeroPatchView();
    EXPECT_TRUE(says(&list(), "13"));
    const auto [wide, wideX] = badgeLooks("13");
    EXPECT_NEAR(wide, 32 * 0.95f, 0.01f);
    EXPECT_NEAR(wideX, 66, 0.01f);
}

TEST_F(HeroListTest, AFragmentOfAHeroOfNoKnownQualityIsStillListed) {
    constexpr uint16_t kStrayFragment = 10900;  // of a hero that the table lacks
    constexpr uint16_t kSixStarFragment = 10901;
    CStaticDB& tables = *CStaticDB::Instance();
    // Gives hero 901 a row with six stars, while 900 gets none. The two fragments thus stand for a
    // quality above the usual five and for a hero without any.
    tables.loadText(E_StaticDB_Type::Hero, tableRow({{0, "901"}, {2, "6"}, {31, "95"}}));  // drawn as 95
    for (const uint16_t fragment : {kStrayFragment, kSixStarFragment}) {
        const std::string id = std::to_string(fragment);
        tables.loadText(E_StaticDB_Type::Item, tableRow({{0, id}, {4, "2"}}));
        // The third column names the fragment and the number of pieces needed, here 30, joined by
        // a colon.
        tables.loadText(E_StaticDB_Type::Fusion, tableRow({{0, id}, {2, id + ":30"}}));
        player().setItemNums(fragment, 1, 0);
    }
    openList();
    tapText("Fragments");
    const CJXTableView::Keys keys = shownList(&list())->getKeys();
    // The six-star fragment must appear exactly once, neither dropped nor listed under two
    // qualities. The one without a hero goes to the very end.
    EXPECT_EQ(std::ranges::count(keys, kSixStarFragment), 1);
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(keys.back(), kStrayFragment);
}

TEST_F(HeroListTest, AFullBagLeadsFromComposingToSelling) {
    // With so few slots the 60 heroes more than fill the bag, so composing has no room for
    // another.
    player().setHeroCashGrid(10);
    openList();
    tapText("Fragments");
    tapText("Compose");
    // The full bag is noticed before anything is sent; the popup that comes instead leads to the
    // sale.
    EXPECT_EQ(server().count(MsgId::RequestFusion), 0U);
    tapText("Sell");
    wait(1);
    EXPECT_TRUE(seesText("0/12"));
    // Arriving by this way must leave the sale fully working, so a pick is tried as well.
    tapInGrid(order()[0]);
    EXPECT_EQ(selected(), Ids{order()[0]});

    // The next pick must not inherit the button that sells.
    list().open(HeroListState::AdvanceOffering);
    EXPECT_FALSE(seesText("OK"));
}

}  // namespace
