/*
 * Drives the hero growth screens through taps, drags and timed waits, and compares what they show
 * with the player's data and with the requests that reached the local server. A check of behaviour
 * usually receives heroes, opens the detail, presses one of its operation buttons and then looks
 * at the request, the records and the texts on screen. A check of layout looks for a text or
 * picture below a screen or popup and compares its position, scale, font and depth. Expected
 * numbers mostly come from the static tables or from HeroNumbers, not from literals. Steps within
 * a test build on one another, so their order matters: old values have to be read before the tap
 * that changes them.
 */
#include <ranges>

#include "data/tables/CStaticDB.h"
#include "engine/effects/Armature.h"
#include "framework/overlay/CStateCenter.h"
#include "heroes/HeroNumbers.h"
#include "heroes/detail/CHeroInfo.h"
#include "heroes/detail/HeroProduce.h"
#include "heroes/detail/HeroSheet.h"
#include "heroes/formation/Fetters.h"
#include "heroes/growth/AdvanceGains.h"
#include "heroes/growth/CHeroAdvance.h"
#include "heroes/growth/CHeroEvolution.h"
#include "heroes/growth/CHeroIntensify.h"
#include "heroes/growth/EvolutionPanel.h"
#include "heroes/growth/HeroRefing.h"
#include "heroes/growth/IntensifyFigures.h"
#include "net/protocol/GrowthRecords.h"
#include "net/protocol/HeroRequests.h"
#include "tests/heroes/HeroScreenTest.h"
#include "tests/support/Placement.h"
#include "ui/dialogs/CCommonTip.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

using localserver::Game;

constexpr uint16_t kEmberPup = 1;  // evolves at level 20 into the hound, for 2000 gold and two embers
constexpr uint16_t kEmberHound = 11;
constexpr uint16_t kEmber = 3;
constexpr uint16_t kUnicorn = 95;

// Steps and checks shared by the growth tests. They act on the screen that is open at the time, so
// each expects the test to have navigated there first.
class GrowthTest : public HeroScreenTest {
protected:
    /// A new pup of that level on the evolution screen, with the embers and the gold given.
    uint32_t openEvolutionOfPup(uint8_t level, int32_t embers, int32_t gold) {
        const uint32_t pup = receiveHero(kEmberPup, level);
        // Adding the difference brings the count to exactly the one wanted, whatever was held
        // before. With 5 embers held and 1 wanted, it adds -4.
        onServer([embers](Game& game) { addItem(game, kEmber, embers - itemCount(game, kEmber)); });
        setBalance(PlayerAttribute::Gold, gold);
        // Level, embers and gold are all in place before the evolution screen opens, so it starts
        // out from the final values.
        openDetail(pup);
        tapPicture("HeroOperation_Evolution.png");
        return pup;
    }

    /// Also closes the box.
    testing::AssertionResult isTold(uint16_t textId, TipType type = TipType::Notice) {
        // The popup is asked for its type only once the box is known to be shown. Of the text only
        // the first 12 characters are looked for, so a difference further on goes unnoticed.
        const bool told = popups().isShown(PopupKind::MessageBox) && popup<CCommonTip>()->getType() == type &&
                          seesText(textOf(TextId{textId}).substr(0, 12));
        // The result is taken before this, as hiding the box removes the text. It is hidden after
        // a failed match too, so the next check cannot mistake this box for its own.
        popups().hide(PopupKind::MessageBox);
        return told ? testing::AssertionSuccess() : testing::AssertionFailure() << "no message " << textId;
    }

    /// Particles and armatures have no size, so the driver does not see them.
    static bool showsEffect(std::string_view name, const Node* node = mainMenu()) {
        // A hidden node ends the search in its branch, whatever its children say: an effect below
        // a hidden parent is not on screen.
        return node->isVisible() && (node->getPictureName() == name ||
                                     std::ranges::any_of(node->getChildren(), [&](const Node* child) {
                                         return showsEffect(name, child);
                                     }));
    }

    /// The hero icons below a node, in drawing order.
    static void collectIcons(const Node* node, std::vector<std::string>& icons) {
        // A node comes before its children and siblings keep their order, so icons in slots come
        // out in the order of the slots. Hidden icons are collected as well.
        if (node->getPictureName().starts_with("Pet/HeroIcon_")) icons.emplace_back(node->getPictureName());
        for (const Node* child : node->getChildren()) collectIcons(child, icons);
    }

    /// Presses Intensify, and checks that the request named the pictured heroes and that only they are gone.
    void intensifyWithThePictured(uint32_t target) {
        // Pictures, heroes, gold and cost are all read before the tap, because a successful
        // request removes the offerings and takes the gold at once.
        std::vector<std::string> pictured;
        collectIcons(mainMenu()->findScreen(MenuState::Intensify), pictured);
        const auto before = player().getHeroes();
        const int gold = player().getGold();
        // The price is one gold for each point of experience offered, so the experience doubles as
        // the expected cost.
        const auto cost = static_cast<int>(list().selection().offeredExp());
        tap({453, 140});

        const auto request = server().last<MSG_REQUEST_DEVOUR_HERO>().value();
        std::vector<std::string> named;
        for (std::size_t i = 0; i < request.count; ++i) {
            const uint32_t id = request.onlyIds[i];
            // By now the offered heroes have left the player's data, so their kind comes from the
            // copy made before the tap. at() throws for an id that was not owned then.
            const auto series = CStaticDB::Instance()->getHeroInfo(before.at(id).baseId)->fetterId;
            named.push_back(formatString("Pet/HeroIcon_%d.png", series));
            EXPECT_FALSE(player().getHeroInfo(id));
        }
        // Comparing vectors checks the order too: the request has to name the heroes in the order
        // in which their icons are drawn.
        EXPECT_EQ(named, pictured);
        // Together with the check of each id, the count shows that no hero beyond the pictured
        // ones was taken.
        EXPECT_EQ(player().getHeroInfoNums(), before.size() - pictured.size());
        EXPECT_EQ(player().getGold(), gold - cost);

        // Levels gained are the new record's level less that of the old copy. From 1 to 4 makes 3,
        // and the hit points announced below are then three times the kind's gain per level.
        const int levels = player().getHeroInfo(target)->level - before.at(target).level;
        // The shield covers the screen while the gains are played and must be gone three seconds
        // after the hit points were announced. A shield left up would block the next round of
        // input.
        EXPECT_TRUE(overlay().isShieldShown());
        EXPECT_TRUE(seesText(formatText(TextId{40804}, levels)));
        waitText(formatText(TextId{40795}, levels * findOwnedHero(target)->kind.hpPerLevel));
        wait(3);
        EXPECT_FALSE(overlay().isShieldShown());
        // Once the gains have played, the total on screen has to agree with the hero's stored
        // numbers.
        EXPECT_TRUE(seesText(std::to_string(HeroNumbers::ofOwned(target).hp)));
    }
};

TEST_F(GrowthTest, ASwipeInTheDetailWalksTheListAndBackReturnsToTheOpener) {
    openList();
    openDetail(order().front());
    // Each row starts from the hero the previous one left. A quick swipe to the left goes from the
    // first hero to the second, a slow drag of 1.5 seconds changes nothing, a quick swipe to the
    // right returns to the first, and another wraps round to the last.
    for (const auto& [fromX, seconds, shown] : {std::tuple{450, 0.25f, order()[1]},
                                                {150, 1.5f, order()[1]},
                                                {150, 0.25f, order()[0]},
                                                {150, 0.25f, order().back()}}) {
        drag({fromX, 700}, {300, 700}, seconds);
        // Gives the swipe time to settle before the name is read and the next drag begins.
        wait(0.6f);
        EXPECT_TRUE(seesText(nameOf(shown)));
    }
    back();
    waitMenu(MenuState::HeroList);

    // A look in the middle of a pick, left by the bottom bar, must not rob the next one of its buttons.
    tapPicture("HeroOperation_Sell.png");
    wait(1);
    // A long press during the pick opens the detail, where a tap would have picked the hero.
    hold({88, 636}, 1);
    waitMenu(MenuState::HeroDetail);
    // The name is only the common beginning of the operation pictures, so none of the buttons may
    // be visible here.
    EXPECT_FALSE(seesPicture("HeroOperation_"));
    tapPicture("MainBtn_1.png");
    // Shows a hero on the screen object that the pick has just used, so anything it kept from that
    // visit would show now.
    existingScreen<CHeroInfo>()->showHeroInfoByOnlyId(player().getCurFormation()[0]);
    EXPECT_TRUE(seesPicture("HeroOperation_Intensify"));
    back();
    // The opener is now the home screen. An opener remembered from the earlier visit would lead
    // back to the list.
    EXPECT_EQ(mainMenu()->getLayerState(), MenuState::Home);
}

TEST_F(GrowthTest, TheDetailsValuesAndFetterNamesStandWhereTheirLayoutSays) {
    const uint32_t tiger = player().getCurFormation()[0];
    openDetail(tiger);
    // The expected texts are worked out from the hero itself, so the test does not depend on which
    // hero stands first in the formation.
    const HeroNumbers numbers = HeroNumbers::ofOwned(tiger);
    const Node* detail = existingScreen<CHeroInfo>();
    // The value labels stand in rows of their own, the fetter names too.
    expectPlaced(detail, {{std::to_string(numbers.hp), {382, 0}, 1, FontStyle::Number20},
                          {std::to_string(numbers.attack), {382, 0}, 1, FontStyle::Number20},
                          {textOf(teamFetters().front().fetter->nameId()), {885, 0}, 1, FontStyle::Text22}});
    // The skill rows' name pictures stand at the rows' heights, 335, 268 and 200.
    for (const auto& [picture, y] :
         {std::pair{"skillname_1.png", 335.0f}, std::pair{"skillname_2.png", 268.0f},
          std::pair{"skillname_3.png", 200.0f}}) {
        const Node* name = findPlaced(detail, picture);
        ASSERT_NE(name, nullptr) << picture;
        // The name's own position counts from its row, so the row's height is added to get the one
        // the layout gives.
        EXPECT_EQ(name->getParent()->getPositionY() + name->getPositionY(), y) << picture;
    }
    const T_SkillInfo* active = CStaticDB::Instance()->getSkillInfo(findOwnedHero(tiger)->kind.ActiveSklID);
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(findLabel<CJXLabelFont>(detail, textOf(active->name))->getColor(), colors::kWhite)
        << "a skill's name is in its style's plain colour";
}

// A hero that moves where it stands does so in place of its still figure, tagged 100.
TEST_F(GrowthTest, AStandingHerosFigureIsTaggedAndStandsWhereTheStillOneWould) {
    constexpr uint16_t kKraken = 200;  // of the top heroes, one whose armature the sample content has
    auto* detail = menuScreen<CHeroInfo>();
    // Shown by its kind, so the player need not own the hero.
    detail->showHeroInfoByBaseId(kKraken, false);
    waitMenu(MenuState::HeroDetail);
    // Looks for the type as well as the tag: a still figure bearing the same tag would not satisfy
    // it.
    const auto* standing = findTagged<Armature>(detail, 100);
    ASSERT_NE(standing, nullptr);
    EXPECT_EQ(standing->getZOrder(), 0);
    EXPECT_EQ(standing->getPosition(), (Vec2{320, 700}));
}

TEST_F(GrowthTest, TheDetailsLevelStandsOnItsPlateAndMovesRightForThreeDigits) {
    const uint32_t tiger = player().getCurFormation()[0];
    openDetail(tiger);
    // The search hands out a const pointer, while show() changes the sheet.
    auto* sheet = const_cast<HeroSheet*>(findChild<HeroSheet>(existingScreen<CHeroInfo>()));
    ASSERT_NE(sheet, nullptr);
    const HeroNumbers numbers = HeroNumbers::ofOwned(tiger);
    // A copy, because the loop below changes its level cap and the entry in the static table is
    // shared with everything else that reads it.
    T_HeroInfo kind = *CStaticDB::Instance()->getHeroInfo(player().getHeroInfo(tiger)->baseId);
    struct Case {
        uint8_t level;
        uint16_t cap;
        float rightEdge;
    };
    // The shift depends on the cap and not on the level: 99/99 ends at 359, while 99/100 already
    // ends at 372, 13 points further right, just where 100/100 does.
    for (const Case& shown : {Case{7, 60, 359}, Case{99, 99, 359}, Case{99, 100, 372}, Case{100, 100, 372}}) {
        const std::string text = formatString("%d/%d", shown.level, shown.cap);
        SCOPED_TRACE(text);
        kind.levelCap = shown.cap;
        sheet->show(kind, shown.level, numbers);
        // The sheet has to be drawn once with the new text before its area on screen can be
        // measured.
        runFrames(1);
        const auto level = desktop::findSight(desktop::Sight::Kind::Text, text);
        const auto plate = desktop::findSight(desktop::Sight::Kind::Picture, "heroInfo_lvBG.png");
        const auto lv = desktop::findSight(desktop::Sight::Kind::Picture, "icon_Lv.png");
        ASSERT_TRUE(level && plate && lv);
        EXPECT_NEAR(level->area.maxX(), shown.rightEdge, 1);
        // Wherever the text ends, it may neither run into the level picture on its left nor leave
        // the plate on its right.
        EXPECT_GE(level->area.minX(), lv->area.maxX());
        EXPECT_LE(level->area.maxX(), plate->area.maxX());
    }
}

TEST_F(GrowthTest, TheDetailsBarsFillAtTheirFullMeasureAndGoNoFurther) {
    const uint32_t tiger = player().getCurFormation()[0];
    openDetail(tiger);
    auto* sheet = const_cast<HeroSheet*>(findChild<HeroSheet>(existingScreen<CHeroInfo>()));
    ASSERT_NE(sheet, nullptr);
    const T_HeroInfo& kind = *CStaticDB::Instance()->getHeroInfo(player().getHeroInfo(tiger)->baseId);
    // Shows the hero with three of its numbers replaced and returns the widths at which the bars
    // are drawn. A bar that is not seen counts as -1, which no real width can be.
    const auto barWidths = [&](int hp, int attack, float speed) {
        HeroNumbers numbers = HeroNumbers::ofOwned(tiger);
        numbers.hp = hp;
        numbers.attack = attack;
        numbers.speed = speed;
        sheet->show(kind, 1, numbers);
        wait(1);
        std::vector<float> widths;
        for (int bar = 1; bar <= 3; ++bar) {
            const auto sight =
                desktop::findSight(desktop::Sight::Kind::Picture, formatString("heroInfoPro_%d.png", bar));
            widths.push_back(sight ? sight->area.size.width : -1);
        }
        return widths;
    };
    // These values are the full measures: 10000 hit points, 10000 attack and a speed of 200.
    const std::vector<float> full = barWidths(10000, 10000, 200);
    ASSERT_GT(full[0], 0);
    // Values far beyond the measure, such as 25000 hit points, must give exactly the widths of
    // full bars. Without the limit this bar would be two and a half times as long.
    EXPECT_EQ(barWidths(25000, 90000, 450), full);
    const std::vector<float> half = barWidths(5000, 5000, 100);
    // Half of each measure gives half the width, so the bars grow in proportion. One point is
    // allowed for rounding.
    for (std::size_t bar = 0; bar < full.size(); ++bar) EXPECT_NEAR(half[bar], full[bar] / 2, 1);
}

// The descriptions of skills, talents and fetters are sample texts of ours: each must fit its row unshrunk,
// or it stands visibly smaller than its neighbours.
TEST_F(GrowthTest, EveryHerosDescriptionsFitTheirRowsUnshrunk) {
    openDetail(player().getCurFormation()[0]);
    auto* detail = existingScreen<CHeroInfo>();
    // Keeps the loop from passing with next to nothing to check if the tables were not loaded.
    ASSERT_GT(CStaticDB::Instance()->heroes().size(), 50U);
    for (const auto& [id, hero] : CStaticDB::Instance()->heroes()) {
        // Puts the hero's name into a failure's message, as the loop covers the whole table in a
        // single test.
        SCOPED_TRACE(textOf(hero.name));
        // Going by kind reaches heroes the player does not own, and one detail screen serves for
        // all of them.
        detail->showHeroInfoByBaseId(id);
        runFrames(1);
        expectNoTextShrunk(detail);
    }
}

TEST_F(GrowthTest, TheCatalogueLeadsToAHerosSources) {
    mainMenu()->setLayerState(MenuState::HeroAtlas);
    auto* detail = menuScreen<CHeroInfo>();
    // The mode is set before the hero is shown. In this mode the operation buttons stay away, as
    // the check below demands.
    detail->setShowMode(HeroInfoShowMode::HeroAtlas);
    detail->showHeroInfoByBaseId(kEmberPup);
    EXPECT_FALSE(seesPicture("HeroOperation_"));
    tapPicture("HeroProduceBtn.png");
    EXPECT_TRUE(seesText(" 1-1"));

    // Levels 4 and 5 lie on either side of the condition. At 4 the same tap leaves the popup open
    // and names the level needed; at 5 it closes the popup and leads to the shop.
    setBalance(PlayerAttribute::Level, 4);
    tap({487, 491});  // the summons open later
    EXPECT_TRUE(popups().isShown(PopupKind::HeroSources));
    waitText("Opens at level 5");
    setBalance(PlayerAttribute::Level, 5);
    tap({487, 491});
    EXPECT_FALSE(popups().isShown(PopupKind::HeroSources));
    EXPECT_EQ(mainMenu()->getLayerState(), MenuState::Shop);
}

TEST_F(GrowthTest, AHerosSourcesStandWhereTheirLayoutSays) {
    mainMenu()->setLayerState(MenuState::HeroAtlas);
    auto* detail = menuScreen<CHeroInfo>();
    detail->setShowMode(HeroInfoShowMode::HeroAtlas);
    detail->showHeroInfoByBaseId(kEmberPup);
    tapPicture("HeroProduceBtn.png");
    const Node* sources = popup<HeroProduce>();
    const std::string name = textOf(CStaticDB::Instance()->getHeroInfo(kEmberPup)->name);
    const std::string caption = textOf(TextId{40942});
    // A hero's fragments are an item whose id is the hero's base id plus a fixed offset, so the
    // pup with id 1 has the item right after the offset.
    const std::string owned = std::to_string(player().getItemNums(kEmberPup + kHeroFragmentIdOffset));
    expectPlaced(sources, {{name, {300, 790}, 1, FontStyle::Text34},
                           {caption, {340, 740}, 1, FontStyle::Text34},
                           {owned, {530, 740}, 1, FontStyle::Text34}});
    // Each stands centred on its place.
    for (const std::string& text : {name, caption, owned})
        EXPECT_FLOAT_EQ(findPlaced(sources, text)->getChildren().front()->getAnchorPoint().x, 0.5f) << text;

    // The story stage, then the summons.
    const CJXTableView* cells = shownList(sources);
    ASSERT_NE(cells, nullptr);
    for (const int index : {0, 1}) {
        SCOPED_TRACE(index);
        const Node* cell = cells->getCellContent(index);
        expectPlaced(cell, {{"HeroProduceCell.png", {314, 45}}, {"btn_6.png", {480, 53}}});
        // The button's tag is the index of its row, which tells the two otherwise equal buttons
        // apart.
        EXPECT_EQ(findPlaced(cell, "btn_6.png")->getTag(), index);
        const auto* title = cell->getChildByTag<CJXLabelFont>(102);
        const auto* hint = cell->getChildByTag<CJXLabelFont>(103);
        ASSERT_NE(title, nullptr);
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(title->getPosition(), (Vec2{250, 65}));
        // boxLeft counts from the label's position, which is the middle of its box. The title at x
        // 250 thus begins at 100, and the hint at 290 with half of 400 to its left begins at 90.
        EXPECT_FLOAT_EQ(boxLeft(title), -150) << "a box of 300, its text at the left";
        EXPECT_EQ(hint->getPosition(), (Vec2{290, 35}));
        EXPECT_FLOAT_EQ(boxLeft(hint), -200) << "a box of 400, its text at the left";
        EXPECT_EQ(title->getStyle(), FontStyle::Text22);
        EXPECT_EQ(hint->getStyle(), FontStyle::Text22);
        EXPECT_EQ(title->getColor(), colors::kWhite);
        EXPECT_NE(cell->getChildByTag(101), nullptr);
    }
}

TEST_F(GrowthTest, IntensifyingTwiceOffersExactlyThePicturedHeroes) {
    const uint32_t target = receiveHero(kUnicorn);
    // Raised to level 25 and kept for the second round, in which it is picked by hand.
    const uint32_t byHand = receiveHero(kEmberHound, 25);
    openDetail(target);
    tapPicture("HeroOperation_Intensify.png");
    tapText("Auto add");
    intensifyWithThePictured(target);
    EXPECT_TRUE(server().last<MSG_REQUEST_DEVOUR_HERO>()->autoPicked);

    tapText("Auto add");
    // Makes room for the hero picked by hand, since the automatic pick may have filled the slots.
    tap({73, 695});  // takes the first offering out
    // Had the automatic pick taken this hero, the tap in the grid would not be what adds it, and
    // the round would prove nothing about picking by hand.
    ASSERT_FALSE(list().selection().contains(byHand));
    tap({550, 485});
    waitMenu(MenuState::HeroList);
    tapInGrid(byHand);
    // Leaving the list by the back button keeps the pick, which the second round then sends along
    // with the automatic ones.
    back();
    waitMenu(MenuState::Intensify);
    intensifyWithThePictured(target);
    EXPECT_FALSE(player().getHeroInfo(byHand));

    // The way back leads to the detail from which the screen was opened, although the list was
    // visited in between.
    back();
    EXPECT_EQ(mainMenu()->getLayerState(), MenuState::HeroDetail);
}

TEST_F(GrowthTest, TheIntensifiedFightAndItsGainStandWhereTheLayoutSays) {
    const uint32_t tiger = player().getCurFormation()[0];
    openDetail(tiger);
    tapPicture("HeroOperation_Intensify.png");
    tapText("Auto add");
    const auto* figures = findChild<IntensifyFigures>(existingScreen<CHeroIntensify>());
    ASSERT_NE(figures, nullptr);
    const HeroNumbers numbers = HeroNumbers::ofOwned(tiger);
    expectPlaced(figures, {{std::to_string(numbers.fight), {295, 446}, 1, FontStyle::Text24},
                           {std::to_string(numbers.hp), {243, 330}, 1, FontStyle::Text24},
                           {std::to_string(numbers.attack), {545, 330}, 1, FontStyle::Text24},
                           {numbers.speedText(), {243, 285}, 1, FontStyle::Text24}});
    // The levels stand in boxes of 250 at x 233 and 701, which begin just after their pictures.
    const auto* level = findLabel<CJXLabelFont>(existingScreen<CHeroIntensify>(),
                                                std::to_string(findOwnedHero(tiger)->record.level));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getPosition(), (Vec2{233, 395}));
    // The box is 250 wide around x 233, so its left edge lies at 233 - 125 = 108.
    EXPECT_NEAR(level->getShownBox().minX() + level->getPositionX(), 108, 1);
    // The gain ends where its box of 250 at x 320 does, at the plate's end.
    const auto gain = std::ranges::find_if(figures->getChildren(), [](const Node* child) {
        const auto* label = dynamic_cast<const CJXLabelFont*>(child);
        return label && label->getString().starts_with("+") && label->getPositionY() == 446;
    });
    ASSERT_NE(gain, figures->getChildren().end());
    EXPECT_EQ((*gain)->getPosition(), (Vec2{320, 446}));
    // Right edge of the box: 320 + 125 = 445. Here the drawn area is measured, since the position
    // alone does not tell at which end the text stands.
    EXPECT_NEAR((*gain)->getChildren().front()->getClippedWorldRect().maxX(), 445, 1);
    // The offering slots are tagged by their number, in columns of three.
    for (int slot = 0; slot < 6; ++slot) {
        const auto* frame = findTagged<CJXButton>(existingScreen<CHeroIntensify>(), slot);
        ASSERT_NE(frame, nullptr) << slot;
        // Whole division gives the column and the remainder the row. Slot 4 is in the second
        // column and second row, at 73 + 477 = 550 and 720 - 105 = 615.
        EXPECT_EQ(frame->getPosition(), (Vec2{73.0f + 477 * (slot / 3), 720.0f - 105 * (slot % 3)}));
    }
}

TEST_F(GrowthTest, AHeroArrivingWhileOfferingsWaitTakesThemOutOfTheSlotsToo) {
    const uint32_t target = receiveHero(kUnicorn);
    openDetail(target);
    tapPicture("HeroOperation_Intensify.png");
    tapText("Auto add");
    // Without offerings waiting, the checks after the arrival would pass without proving anything.
    ASSERT_FALSE(list().selection().empty());

    receiveHero(kEmberPup);  // the list is filled anew, and forgets the offerings
    EXPECT_TRUE(list().selection().empty());
    std::vector<std::string> pictured;
    // The icons are checked apart from the selection, as a slot could go on showing a hero that is
    // no longer offered.
    collectIcons(mainMenu()->findScreen(MenuState::Intensify), pictured);
    EXPECT_TRUE(pictured.empty());
    EXPECT_TRUE(seesText("Auto add"));
}

TEST_F(GrowthTest, TheEvolvedHerosPanelStandsWhereItsLayoutSays) {
    const uint32_t tiger = player().getCurFormation()[0];
    openDetail(tiger);
    tapPicture("HeroOperation_Evolution.png");
    waitMenu(MenuState::Evolution);
    // The right panel mixes the two kinds: its level reads the present cap over the next one, and
    // its hit points are those of the next kind at the present cap with the hero's own advance.
    const T_HeroInfo& now = findOwnedHero(tiger)->kind;
    const T_HeroInfo& next = *CStaticDB::Instance()->getHeroInfo(now.evolvesInto);
    const Node* layer = findChild<EvolutionPanel>(existingScreen<CHeroEvolution>())->getParent();
    // Both panels lie in the same layer and share a type. Searching from the back finds the one
    // added last, which is the right one.
    const auto right = std::ranges::find_if(
        layer->getChildren() | std::views::reverse,
        [](const Node* child) { return dynamic_cast<const EvolutionPanel*>(child) != nullptr; });
    // The columns of the right panel do not all lie the same distance from those of the left one.
    expectPlaced(
        *right,
        {{CreateAtkTypeIcon(next.ID)->getPictureName(), {523, 643}, 1.3f},
         {formatString("%d/%d", now.levelCap, next.levelCap), {445, 570}, 1, FontStyle::Text20},
         {textOf(TextId{40812}), {369, 530}, 1, FontStyle::Text22},
         {textOf(TextId{40044}), {370, 494}, 1, FontStyle::Text22},
         {std::to_string(HeroNumbers::ofKind(next.ID, now.levelCap, findOwnedHero(tiger)->record.advance).hp),
          {600, 495},
          1,
          FontStyle::Number28},
         {textOf(TextId{40181}), {388, 386}, 1, FontStyle::Text18},
         {textOf(TextId{40409}), {388, 323}, 1, FontStyle::Text18},
         {textOf(CStaticDB::Instance()->getSkillInfo(next.PassiveSklID)->name),
          {683, 386},
          1,
          FontStyle::Text18}});
    // Each value starts at the left end of its box of 300, as the names do at that of one of 500.
    const auto* hp = findLabel<CJXLabelFont>(
        *right,
        std::to_string(HeroNumbers::ofKind(next.ID, now.levelCap, findOwnedHero(tiger)->record.advance).hp));
    ASSERT_NE(hp, nullptr);
    // The value stands at x 600 in a box of 300, so it begins at 600 - 150 = 450.
    EXPECT_NEAR(hp->getShownBox().minX() + hp->getPositionX(), 450, 1);
}

/// The nodes below `root` in the order in which they are drawn: children sorted by depth, those behind first.
void collectDrawn(const Node* node, std::vector<const Node*>& drawn) {
    const auto& children = node->getChildren();
    auto child = children.begin();
    // Children with a depth below zero are drawn before the node itself, the others after it. With
    // depths -1, 0 and 2 the order is the first child, the node, then the other two. This relies
    // on the children being sorted already.
    for (; child != children.end() && (*child)->getZOrder() < 0; ++child) collectDrawn(*child, drawn);
    drawn.push_back(node);
    for (; child != children.end(); ++child) collectDrawn(*child, drawn);
}

/// Whether every shown node of the one picture is drawn after every shown node of the other.
testing::AssertionResult isDrawnOver(const Node* root, std::string_view upper, std::string_view lower) {
    std::vector<const Node*> drawn;
    collectDrawn(root, drawn);
    // -1 means not found. A picture that is missing makes the check fail, where a bare comparison
    // of the two indices could let it pass.
    std::ptrdiff_t firstUpper = -1;
    std::ptrdiff_t lastLower = -1;
    for (std::ptrdiff_t i = 0; i < std::ssize(drawn); ++i) {
        if (!drawn[i]->isVisible()) continue;
        // The first node of the upper picture and the last of the lower decide for all the rest.
        // With the upper at 5 and 8 and the lower at 2 and 4, 5 > 4 holds; another lower one at 6
        // would break it.
        if (showsPicture(drawn[i], upper) && firstUpper < 0) firstUpper = i;
        if (showsPicture(drawn[i], lower)) lastLower = i;
    }
    if (firstUpper >= 0 && lastLower >= 0 && firstUpper > lastLower) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << upper << " at " << firstUpper << ", " << lower << " at " << lastLower;
}

TEST_F(GrowthTest, EvolvingTakesTheLevelTheMaterialsAndTheGold) {
    // Each of the three is one short: level 19 of 20, one ember of two, 1999 gold of 2000. The
    // presses below report the level first, then the embers, then the gold, as each lack is made
    // good in turn.
    const uint32_t pup = openEvolutionOfPup(19, 1, 1999);
    const auto pressEvolve = [this] { tap({500, 170}); };

    pressEvolve();
    EXPECT_TRUE(isTold(40146, TipType::IntensifyBeforeEvolution));
    changeHero(pup, [](MSG_HERO_DB& hero) { hero.level = 20; });
    pressEvolve();
    EXPECT_TRUE(isTold(40562, TipType::GoActiveDungeons));
    onServer([](Game& game) { addItem(game, kEmber, 1); });
    pressEvolve();
    EXPECT_TRUE(isTold(40351, TipType::GoMoneyTree));
    // All three refusals come from the client itself: no request may have gone out so far.
    EXPECT_EQ(server().count(MsgId::RequestEvolutionHero), 0U);

    setBalance(PlayerAttribute::Gold, 2000);
    pressEvolve();
    EXPECT_EQ(findOwnedHero(pup)->kind.ID, kEmberHound);
    // 2000 gold less 2000 and two embers less two leave 0 + 0.
    EXPECT_EQ(player().getGold() + player().getItemNums(kEmber), 0);
    // The new numbers appear only after a while, so the speed is waited for and not checked at
    // once.
    waitText(HeroNumbers::ofKind(kEmberHound, 20, 0).speedText());
    wait(2);
    // The pup's hit points stay on show beside the new ones, for comparison.
    EXPECT_TRUE(seesText(std::to_string(HeroNumbers::ofKind(kEmberPup, 20, 0).hp)));
    // The numbers start at the left edges of their boxes of 300 at x 300 and 570; the captions stand a point
    // below their rows, at y 394, 339 and 284.
    const Node* result = popups().find(PopupKind::EvolutionResult);
    const Node* speed = findPlaced(result, HeroNumbers::ofKind(kEmberHound, 20, 0).speedText());
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->getParent()->getPosition() + speed->getPosition(), (Vec2{570, 285}));
    EXPECT_FLOAT_EQ(boxLeft(speed), -150);
    const Node* speedCaption = findPlaced(result, textOf(texts::kSpeed));
    EXPECT_EQ(speedCaption->getParent()->getPosition() + speedCaption->getPosition(), (Vec2{80, 284}));
    EXPECT_EQ(speedCaption->getTag(), 102);
    EXPECT_EQ(findPlaced(result, "EvolutionSuccess.png")->getZOrder(), 0)
        << "beneath the figure and the rays";
    const std::string figure =
        formatString("PetDisplayIcon_%d.png", CStaticDB::Instance()->getHeroInfo(kEmberHound)->fetterId);
    ASSERT_NE(findPlaced(result, figure), nullptr);
    EXPECT_EQ(findPlaced(result, figure)->getZOrder(), 2)
        << "over the banner and the rays, beneath the flash";
    // Depths order only nodes under the same parent, so the real drawing order is checked as well.
    EXPECT_TRUE(isDrawnOver(result, figure, "EvolutionSuccess.png"));

    tap({100, 690});  // over a hero of the list, which must not open
    EXPECT_FALSE(popups().isShown(PopupKind::EvolutionResult));
    EXPECT_EQ(mainMenu()->getLayerState(), MenuState::HeroList);

    // The effect is shown on its own here. It has to close by itself within 3.5 seconds and leave
    // a message behind.
    popups().show(PopupKind::EvolutionEffect);
    wait(3.5f);
    EXPECT_FALSE(popups().isShown(PopupKind::EvolutionEffect));
    EXPECT_TRUE(isTold(40162));
}

TEST_F(GrowthTest, TheEvolutionResultLeavesTheFiguresOfAHeroThatHasGoneBlank) {
    const uint32_t pup = openEvolutionOfPup(20, 2, 2000);
    tap({500, 170});
    ASSERT_TRUE(popups().isShown(PopupKind::EvolutionResult));

    // The hero goes after the popup has opened but before the new figures are filled in, so the
    // popup later looks for a hero that no longer exists.
    player().delHeroInfo(pup);
    // Longer than the figures take to appear, so their absence below means that they stay blank
    // and not that they are late.
    wait(6);
    EXPECT_TRUE(popups().isShown(PopupKind::EvolutionResult));
    EXPECT_TRUE(seesText(std::to_string(HeroNumbers::ofKind(kEmberPup, 20, 0).hp)));
    EXPECT_FALSE(seesText(std::to_string(HeroNumbers::ofKind(kEmberHound, 20, 0).hp)));
    EXPECT_FALSE(seesText(HeroNumbers::ofKind(kEmberHound, 20, 0).speedText()));
}

TEST_F(GrowthTest, TheAdvanceDemandsAndGainsStandWhereTheirLayoutsSay) {
    const uint32_t target = receiveHero(kUnicorn);
    changeHero(target, [](MSG_HERO_DB& hero) { hero.advance = 109; });  // the next step takes a duplicate
    openDetail(target);
    tapPicture("HeroOperation_Advance.png");
    waitMenu(MenuState::Advance);
    const Node* screen = existingScreen<CHeroAdvance>();
    expectPlaced(screen, {{textOf(TextId{40709}), {320, 257}, 1, FontStyle::Text24}});
    // Each material's slot carries its item as its tag, the duplicate's slot its place among them.
    const Node* duplicate = findPlaced(screen, "AddHero_BG.png")->getParent();
    // The duplicate's slot is known by its background picture; its siblings are the slots of the
    // materials.
    const auto& slots = duplicate->getParent()->getChildren();
    ASSERT_GT(slots.size(), 1U);
    for (size_t index = 0; index < slots.size(); ++index) {
        if (slots[index] == duplicate) {
            EXPECT_EQ(duplicate->getTag(), static_cast<int>(index));
        } else {
            EXPECT_NE(CStaticDB::Instance()->getItemInfo(static_cast<uint16_t>(slots[index]->getTag())),
                      nullptr)
                << index;
        }
    }
    const auto* gains = findChild<AdvanceGains>(screen);
    expectPlaced(gains, {{"heroInfo_AttributeBG.png", {-38, 1}, 1.35f}});
    // The gains start at the left edges of their boxes of 300 at x 152.
    const auto* hpGain = dynamic_cast<const CJXLabelFont*>(
        findPlaced(gains, "attributeName_1.png")->getParent()->getChildren().back());
    // The gain is taken as the last child of the row that holds the name picture, so a node added
    // after it would have to be allowed for here.
    ASSERT_NE(hpGain, nullptr);
    EXPECT_EQ(hpGain->getPosition(), (Vec2{152, 0}));
    EXPECT_FLOAT_EQ(boxLeft(hpGain), -150);
    // The price stands to the right of its box's middle, clear of the coin.
    const Node* cost = findPlaced(screen, textOf(TextId{40269}));
    ASSERT_NE(cost, nullptr);
    const auto* price = dynamic_cast<const CJXLabelFont*>(cost->getParent()->getChildren().back());
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->getPosition(), (Vec2{160, 19}));

    // The lights of the stages shine over the stage buttons, their circles and the gains panel.
    for (const std::string_view below :
         {"AdvenceTrainBtn_1.png", "TrainMoveCircle.png", "AttUpInfoBg.png", "TrainLine_8.png"}) {
        EXPECT_TRUE(isDrawnOver(screen, "Train.plist", below));
    }
    // The duplicate's status begins at the left edge of its box of 200.
    auto* advance = menuScreen<CHeroAdvance>();
    // The first pass of the loop needs another hero of the same series, as only then does the
    // status read "Choose".
    ASSERT_GT(player().getCommonHeroNum(target), 0U);
    for (const auto& [status, at] : {std::pair{"Choose", 63.0f}, std::pair{"None", 58.0f}}) {
        const Node* label = findPlaced(screen, status);
        ASSERT_NE(label, nullptr) << status;
        EXPECT_EQ(label->getPosition(), (Vec2{at, -30})) << status;
        EXPECT_FLOAT_EQ(boxLeft(label), -100) << status;
        // The ids are gathered first and removed afterwards, since removing a hero while walking
        // the map would invalidate the walk.
        std::vector<uint32_t> others;
        for (const auto& [onlyId, hero] : player().getHeroes()) {
            if (onlyId != target && seriesOf(onlyId) == seriesOf(target)) others.push_back(onlyId);
        }
        for (const uint32_t other : others) player().delHeroInfo(other);
        // Setting the target again refreshes the status. With the other heroes of the series gone,
        // the second pass finds "None" in place of "Choose".
        advance->setTatgetID(target);
    }
}

TEST_F(GrowthTest, TheDetailsAdvanceButtonActsForAHeroOfThreeStarsAsTheRowsDoes) {
    constexpr uint16_t kThreeStars = 16;
    // Guards the premise: if the table gave this hero another number of stars, the test would no
    // longer cover its case.
    ASSERT_EQ(CStaticDB::Instance()->getHeroInfo(kThreeStars)->Star, 3);
    openDetail(receiveHero(kThreeStars));
    tapPicture("HeroOperation_Advance.png");
    EXPECT_TRUE(waitMenu(MenuState::Advance));
}

TEST_F(GrowthTest, AdvancingRemovesTheDuplicateOnlyOnSuccess) {
    const uint32_t target = receiveHero(kUnicorn);
    const uint32_t duplicate = receiveHero(kUnicorn);
    changeHero(target, [](MSG_HERO_DB& hero) { hero.advance = 109; });
    openDetail(target);
    tapPicture("HeroOperation_Advance.png");
    const auto confirm = [this] { tap({526, 148}); };
    // Without a chosen duplicate the press brings only a message, even though a fitting hero is
    // owned.
    confirm();
    EXPECT_TRUE(isTold(40710));

    tapText("Choose");
    tapInGrid(duplicate);
    waitMenu(MenuState::Advance);
    EXPECT_TRUE(showsEffect("Particle/Train.plist"));
    // Only the next request is refused; the same press further down goes through.
    server().refuse(MsgId::RequestAdvanceHero);
    confirm();
    EXPECT_TRUE(isTold(40267));
    // The chosen hero must survive the refusal, so it may be removed only once the server has
    // agreed.
    EXPECT_TRUE(player().getHeroInfo(duplicate));

    confirm();
    EXPECT_TRUE(isDrawnOver(existingScreen<CHeroAdvance>(), "HeroAdvance_2.plist", "AttUpInfoBg.png"));
    EXPECT_FALSE(player().getHeroInfo(duplicate));
    // From 109, the end of the first star, the step leads to the second star.
    EXPECT_EQ(player().getHeroInfo(target)->stars(), 2);
    tap({189, 346});  // the first stage of the new star
    EXPECT_EQ(player().getHeroInfo(target)->stage(), 1);
    // A step between stages needs no duplicate, and the request says so with an id of 0. The id
    // chosen for the star before must not be sent again.
    EXPECT_EQ(uint32_t{server().last<MSG_REQUEST_ADVANCE_HERO>()->duplicateOnlyId}, 0U);

    // At 509 no step is left. Opened again, the screen shows a notice and no longer has the
    // button.
    changeHero(target, [](MSG_HERO_DB& hero) { hero.advance = 509; });
    back();
    tapPicture("HeroOperation_Advance.png");
    EXPECT_TRUE(seesTextOf(40492));
    EXPECT_FALSE(seesPicture("btn_6.png"));
}

TEST_F(GrowthTest, RefiningRollsTheGodJadeAndARefusalDoesNotLookLikeIt) {
    openList();
    tapPicture("HeroOperation_Refing.png");
    // The tap lets the game pick the heroes, and the button asks for the refining. A confirmation
    // does not appear every time, so it is answered only when it is there.
    const auto refineSome = [this] {
        tap({108, 155});
        tapPicture("NormalRefingbtn.png");
        if (popups().isShown(PopupKind::MessageBox)) tapText("OK");
    };
    const std::size_t heroes = player().getHeroInfoNums();
    const int jade = player().getGodJade();

    server().refuse(MsgId::RequestSacrificeHero);
    refineSome();
    wait(0.3f);
    EXPECT_FALSE(seesText("God jade +"));
    EXPECT_EQ(player().getHeroInfoNums(), heroes);
    wait(4);

    // A copy, needed because the refined heroes are gone from the player's data by the time their
    // jade is added up.
    const auto before = player().getHeroes();
    refineSome();
    EXPECT_TRUE(showsEffect("xianji_1"));
    // The automatic pick fills every place, so exactly the greatest number allowed has gone.
    EXPECT_EQ(player().getHeroInfoNums(), heroes - HeroSelection::kMaxRefined);
    const auto refined = server().last<MSG_REQUEST_SACRIFICE_HERO>().value();
    int gained = 0;
    for (std::size_t i = 0; i < refined.count; ++i) {
        // The jade expected is the sum of what the table gives for each hero named in the request.
        gained += CStaticDB::Instance()->getHeroInfo(before.at(refined.onlyIds[i]).baseId)->refineGodJade;
    }
    EXPECT_EQ(player().getGodJade(), jade + gained);
    const std::string total = std::to_string(player().getGodJade());
    // The player's data already holds the new total, but the label rolls up to it, so it must not
    // be readable yet. Both the gain and the total are waited for below.
    EXPECT_FALSE(seesText(total));
    waitText(formatText(TextId{40234}, gained));
    waitText(total);
    EXPECT_TRUE(seesPicture("DesbalRefingbtn.png"));
    const Node* totalLabel = findPlaced(existingScreen<HeroRefing>(), total);
    EXPECT_EQ(totalLabel->getZOrder(), 2) << "over its bar";
    EXPECT_EQ(totalLabel->getPosition(), (Vec2{450, 835}));
    // Half of 130 to the left of x 450 puts the start of the number at 385.
    EXPECT_FLOAT_EQ(boxLeft(totalLabel), -65) << "at the left edge of its box of 130";
}

TEST_F(GrowthTest, TheRefiningTablesAndTheirSlotsStandWhereTheirLayoutSays) {
    openList();
    tapPicture("HeroOperation_Refing.png");
    tap({108, 155});  // the automatic pick fills every slot
    struct Table {
        Vec2 at;
        float scale;
        Vec2 slotAt;
    };
    constexpr std::array<Table, 5> kTables{{{{320, 350}, 0.8f, {130, 210}},
                                            {{120, 500}, 0.72f, {130, 205}},
                                            {{520, 500}, 0.72f, {130, 205}},
                                            {{170, 670}, 0.64f, {135, 200}},
                                            {{470, 670}, 0.64f, {135, 200}}}};
    for (int slot = 1; slot <= 5; ++slot) {
        SCOPED_TRACE(slot);
        // The slots are tagged from 1, while the array counts from 0, hence the slot - 1 below.
        const auto* hero = findTagged<CJXButton>(existingScreen<HeroRefing>(), slot);
        ASSERT_NE(hero, nullptr);
        const Table& table = kTables[slot - 1];
        // The slot's position counts from its table and is not affected by the table's scale.
        EXPECT_EQ(hero->getPosition(), table.slotAt);
        EXPECT_FLOAT_EQ(hero->getScale(), 0.7f);
        EXPECT_TRUE(showsPicture(hero->getParent(), "SmallTable.png"));
        EXPECT_FLOAT_EQ(hero->getParent()->getScale(), table.scale);
        EXPECT_EQ(hero->getParent()->getPositionX(), table.at.x);
        const auto* flash = findTagged<Sprite>(hero->getParent(), 2);
        ASSERT_NE(flash, nullptr);
        EXPECT_TRUE(showsPicture(flash, "TableFlash.png"));
        EXPECT_TRUE(flash->isVisible());
        // Five stars in a row 20 apart beneath the slot, as many shown as the hero has.
        std::vector<const Node*> stars;
        for (const Node* child : hero->getParent()->getChildren()) {
            if (showsPicture(child, "RefingHeroStar.png")) stars.push_back(child);
        }
        // All five star nodes exist whatever the hero has; those beyond its number are merely
        // hidden.
        ASSERT_EQ(stars.size(), 5U);
        EXPECT_EQ(stars[0]->getPosition(), table.slotAt + Vec2(-30, -80));
        // Four steps of 20 from -30 lead to 50, so checking the first and the last star fixes the
        // whole row.
        EXPECT_EQ(stars[4]->getPosition(), table.slotAt + Vec2(50, -80));
        EXPECT_EQ(stars[0]->getZOrder(), 100);
        EXPECT_TRUE(stars[0]->isVisible());
    }
}

}  // namespace
