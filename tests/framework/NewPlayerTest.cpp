/*
 * Plays through what a new player meets: the opening cartoon, the summary, the tutorial battle
 * with its lessons, the choice of a pet, the entry of a name and the guides for newly opened
 * functions. The tests act through taps, drags and typing, then read the game's state, the
 * requests counted by the test server and the pictures on the screen. Most steps need the one
 * before, since a lesson lets only its own tap through, so followGuide() or readGuideLines() must
 * bring each lesson to its end before the test goes on. Later stages are reached by opening their
 * cartoon or guide directly.
 */
#include <algorithm>

#include "battle/sim/PveBattle.h"
#include "battle/view/BattleView.h"
#include "battle/view/CBattleMenu.h"
#include "data/player/CPlayer.h"
#include "data/tables/Text.h"
#include "desktop/Sights.h"
#include "framework/CGameManager.h"
#include "framework/firstrun/CCartoon.h"
#include "framework/firstrun/CInitName.h"
#include "framework/firstrun/CInitSelPet.h"
#include "framework/firstrun/PetCarousel.h"
#include "home/CMainMenu.h"
#include "net/protocol/TaskRecords.h"
#include "tests/battle/view/BattleViewTest.h"
#include "tests/support/Placement.h"
#include "ui/guide/CGuide.h"
#include "ui/guide/CNewFuncOpen.h"
#include "ui/popups/CTipLayerCenter.h"
#include "ui/widgets/JXEditBox.h"

namespace {

constexpr Vec2 kAnywhere{320, 500};

bool isSummaryShown() {
    return popups().isShown(PopupKind::StorySummary);
}

class NewPlayerTest : public GameTest {
protected:
    // Starts as a new player and returns only when the cartoon is up, because the tests begin by
    // tapping its skip button.
    void SetUp() override {
        desktop::Options options;
        options.newPlayer = true;
        ASSERT_TRUE(launch(options) && touchToLogIn());
        ASSERT_TRUE(waitUntil([] { return popups().isShown(PopupKind::Cartoon); }, "the cartoon"));
    }

    // Plays turns until a hero aims in the given wave. The wave is checked before each turn, so
    // nothing is played when it has already come. After 400 turns it gives up and returns false,
    // which also happens when the wave is already past.
    bool playUntilWave(uint8_t wave) {
        for (int turn = 0; turn < 400; ++turn) {
            if (isAiming() && pveBattle().GetBatch() == wave) return true;
            playTurn();
        }
        return false;
    }
};

TEST_F(NewPlayerTest, TheTutorialBringsItsHeroesInAndRefusesTheWrongAngle) {
    for (int page = 0; page < 3; ++page) tap(kAnywhere);
    EXPECT_TRUE(popups().isShown(PopupKind::Cartoon)) << "a page cannot be turned while it plays";
    tapPicture("SkipBtn.png");
    wait(4);
    EXPECT_TRUE(isSummaryShown());
    // Four seconds after the skip the summary still holds the battle back.
    EXPECT_NE(gameManager().getSceneState(), E_Scene_State::Battle);

    ASSERT_TRUE(playUntilWave(0));
    EXPECT_EQ(server().count(MsgId::RequestEnterDungeon), 1U);
    // The tutorial begins with one hero, so the other three cards must be dimmed until their
    // heroes join.
    EXPECT_EQ(pveBattle().GetLiveHeroNum(), 1);
    const CBattleMenu& menu = *battleLayer().getBattleMenu();
    EXPECT_FALSE(menu.isHeroCardDimmed(0));
    for (const uint8_t waiting : {1, 2, 3}) EXPECT_TRUE(menu.isHeroCardDimmed(waiting)) << int{waiting};

    // The lesson shows the aim arrow as its finger drags; a tap on the hero meanwhile launches nothing.
    ASSERT_TRUE(followGuide());
    const Sprite* aimArrow = battleLayer().getAimArrow();
    ASSERT_TRUE(waitUntil([&] { return aimArrow->isVisible(); }, "the lesson's arrow"));
    // Done while the lesson's finger is dragging: the hero keeps aiming, the round stays 1 and the
    // guide stays open.
    tap(toVec(attackingHero().GetPosition()));
    wait(1);
    EXPECT_TRUE(isAiming());
    EXPECT_EQ(pveBattle().GetRound(), 1);
    EXPECT_TRUE(popups().isShown(PopupKind::Guide));

    ASSERT_TRUE(playUntilWave(1) && followGuide());
    // All through the companion lesson's drag, its step labels stand clear of both pieces.
    int labelsSeen = 0;
    int piecesCovered = 0;
    // Forty looks a tenth of a second apart, about four seconds in all. The wait stands in the
    // loop's own step so that time also passes after a look that finds no label and goes on early.
    for (int glance = 0; glance < 40; ++glance, wait(0.1f)) {
        const std::vector<desktop::Sight> sights = desktop::lookAtScreen();
        const auto label = std::ranges::find_if(sights, [](const desktop::Sight& sight) {
            return sight.name.ends_with("FingerDialogFrame.png");
        });
        if (label == sights.end()) continue;
        ++labelsSeen;
        for (const desktop::Sight& piece : sights) {
            if (piece.name.starts_with("PetBubble_") && label->area.intersects(piece.area)) ++piecesCovered;
        }
    }
    // Without enough looks at a label, the zero below would prove nothing.
    EXPECT_GT(labelsSeen, 10);
    EXPECT_EQ(piecesCovered, 0);
    EXPECT_EQ(pveBattle().GetLiveHeroNum(), 2);
    EXPECT_FALSE(menu.isHeroCardDimmed(1));
    EXPECT_TRUE(menu.isHeroCardDimmed(2));
    // A drag in the wrong direction must not launch, so the hero still aims afterwards and the
    // lesson's line is still there.
    drag(kAnywhere, kAnywhere - Vec2{0, 150});
    EXPECT_TRUE(isAiming());
    EXPECT_TRUE(seesText("A friend has come"));

    ASSERT_TRUE(playUntilWave(2));
    // The first companion has left by the third wave and counts as dead, while the second has
    // taken its place.
    EXPECT_TRUE(pveBattle().GetHero(1)->IsDead());
    EXPECT_FALSE(pveBattle().GetHero(2)->IsDead());

    // A companion that has left shows nowhere on the field, not even as a grave.
    const auto isOnField = [](uint8_t slot) {
        // The piece is found by the picture of the hero's base id, and only below the battle
        // layer, so the cards in the menu do not count.
        const std::string piece = formatString("PetIcon_%d.png", pveBattle().GetHero(slot)->GetBaseID());
        return findPlaced(&battleLayer(), piece) != nullptr;
    };
    EXPECT_FALSE(isOnField(1));
    EXPECT_TRUE(isOnField(2));
    ASSERT_TRUE(playUntilWave(3));
    EXPECT_FALSE(isOnField(1));
    EXPECT_FALSE(isOnField(2));

    // The unique-skill lesson lights the whole card of the hero it teaches; its arrow lies on no other card.
    const std::optional<Rect> lit = readGuideLines();
    // Reads the lesson's lines to their end without making its last tap, so that the lit area and
    // the arrow can still be measured.
    ASSERT_TRUE(lit) << "the lesson ends in a tap on the hero's card";
    const std::vector<Rect> cards =
        areasOnScreen([](std::string_view name) { return name.ends_with("battle_heroFrame.png"); });
    ASSERT_EQ(cards.size(), 4U);
    // An intersection equal to the card means that the card lies wholly inside the lit area.
    EXPECT_EQ(lit->intersection(cards[0]), cards[0]);
    const Rect arrow = desktop::findSight(desktop::Sight::Kind::Picture, "GuideArrow.png").value().area;
    EXPECT_NEAR(arrow.center().x, lit->center().x, 1) << "the arrow stands over the card's middle";
    // Heights grow upwards, so the arrow's lowest point is compared with the highest of the lit
    // area.
    EXPECT_NEAR(arrow.minY(), lit->maxY(), 16)
        << "the arrow's tip is at the card's upper edge, but for its bobbing";
    for (size_t other = 1; other < cards.size(); ++other) {
        EXPECT_FALSE(lit->intersects(cards[other])) << other;
        EXPECT_FALSE(arrow.intersects(cards[other])) << other;
    }

    ASSERT_TRUE(fight());
    // One request to leave and a score other than zero show that the battle was ended and counted.
    EXPECT_EQ(server().count(MsgId::RequestLeaveDungeon), 1U);
    EXPECT_NE(player().getDungeonScore(kTutorialDungeon), 0);
}

TEST_F(NewPlayerTest, TheCartoonPlaysOnItsOwnBlackLayer) {
    const auto& children = popup<CCartoon>()->getChildren();
    // The cast picks out the colour layers among the children, and the order of 0 tells this one
    // from any other.
    const auto black = std::ranges::find_if(children, [](const engine::Node* child) {
        return dynamic_cast<const engine::ColorLayer*>(child) && child->getZOrder() == 0;
    });
    ASSERT_NE(black, children.end());
    EXPECT_EQ((*black)->getColor(), colors::kBlack);
    EXPECT_EQ((*black)->getOpacity(), kOpaque);
    EXPECT_TRUE((*black)->isVisible());
}

TEST_F(NewPlayerTest, AnAnswerThatComesAfterTheSummaryStartsTheBattleItself) {
    // Holds the answer back for longer than the summary lasts, so the summary ends with no battle
    // to start.
    server().delay(MsgId::RequestDungeonInfo, 7000);
    tapPicture("SkipBtn.png");
    ASSERT_TRUE(waitUntil([] { return !isSummaryShown(); }, "the summary's end"));
    wait(1);
    EXPECT_NE(gameManager().getSceneState(), E_Scene_State::Battle);
    // No tap on the summary is left to start the battle here; the late answer has to do it.
    ASSERT_TRUE(playUntilWave(0));
    EXPECT_EQ(pveBattle().GetLiveMonsterNum(), 2);
}

TEST_F(NewPlayerTest, ASummaryStartsNoBattleAfterARefusal) {
    server().refuse(MsgId::RequestEnterDungeon);
    tapPicture("SkipBtn.png");
    // Long enough for the summary to come and go, so a battle that it would start must have begun
    // by now.
    wait(12);
    EXPECT_FALSE(isSummaryShown());
    EXPECT_NE(gameManager().getSceneState(), E_Scene_State::Battle);
}

TEST_F(NewPlayerTest, ThePetsTurnBySwipesAndOnlyASoundNameIsSent) {
    // Opens the cartoon that follows the first battle, which leads to the choice of a pet without
    // a battle being played.
    popups().openCartoon(CartoonKind::AfterFirstBattle);
    tapPicture("SkipBtn.png");
    ASSERT_TRUE(waitScene(E_Scene_State::StartingPet) && followGuide());

    const auto swipeLeft = [this] {
        // A swipe of 100 points in a tenth of a second; the index is read at once, while the pets
        // are still turning.
        drag({400, 650}, {300, 650}, 0.1f);
        return gameManager().getInitSelPet()->getCurrentPetIndex();
    };
    EXPECT_EQ(swipeLeft(), 2);
    EXPECT_EQ(swipeLeft(), 2) << "the turn is still running";
    wait(1);
    // The turn after index 2 comes to 0, so the carousel goes round and has no end.
    EXPECT_EQ(swipeLeft(), 0);

    tapText("OK");
    ASSERT_TRUE(waitMenu(MenuState::Home) && followGuide());
    const auto submit = [this](std::string_view name) {
        tapPicture("DiceIcon.png");
        tap({320, 490});
        type(name);
        tapText("OK");
    };
    // The first name is refused for its full stop and the second for its length. Seven of these
    // characters are too many and the six sent below are accepted, so the limit lies between them.
    for (const auto& [name, refusal] : {std::pair{"a.b", TextId{40167}}, {"七七七七七七七", TextId{40168}}}) {
        submit(name);
        EXPECT_TRUE(waitText(textOf(refusal)));
    }
    // Both names were refused before anything was sent.
    EXPECT_EQ(server().count(MsgId::RequestPlayerName), 0U);
    submit("六六六六六六");
    EXPECT_EQ(player().getName(), "六六六六六六");
}

TEST_F(NewPlayerTest, TheNameBoxLiesInsideItsField) {
    popups().openCartoon(CartoonKind::AfterFirstBattle);
    tapPicture("SkipBtn.png");
    ASSERT_TRUE(waitScene(E_Scene_State::StartingPet) && followGuide());
    tapText("OK");
    ASSERT_TRUE(waitMenu(MenuState::Home) && followGuide());
    ASSERT_TRUE(waitUntil([] { return popups().isShown(PopupKind::NameEntry); }, "the name entry"));

    const engine::Node* field = findPlaced(popup<CInitName>(), "FreSearchBg.png");
    const auto* box = findChild<JXEditBox>(field);
    ASSERT_TRUE(field && box);
    // Measured within the field, so the box moves along with it.
    EXPECT_EQ(box->getPosition(), (Vec2{0, 7}));
    const Rect outer = field->getWorldBoundingBox();
    const Rect inner = box->getWorldBoundingBox();
    // Compared in world coordinates, because the box and its field have different parents.
    EXPECT_GE(inner.minX(), outer.minX());
    EXPECT_LE(inner.maxX(), outer.maxX());
    EXPECT_NEAR(inner.center().y, outer.center().y, 1);
}

using StartingPetTest = HomeTest;

TEST_F(StartingPetTest, TheCarouselTagsItsPlacesAndPetsUnderItsArrows) {
    const Handle<CInitSelPet> screen{CInitSelPet::create()};
    const auto* carousel = findChild<PetCarousel>(screen.get());
    ASSERT_NE(carousel, nullptr);
    // Places are tagged from 0 but their pictures are numbered from 1: place 0 shows
    // SelPetBgColor_1.jpg.
    for (int place = 0; place < 3; ++place) {
        const auto* background = findTagged<engine::Sprite>(carousel, place);
        ASSERT_NE(background, nullptr) << place;
        EXPECT_TRUE(showsPicture(background, formatString("SelPetBgColor_%d.jpg", place + 1))) << place;
    }
    for (const uint16_t pet : kStartingPets) {
        // The pets' tags begin above 100, which keeps them apart from the places' tags 0 to 2
        // under the same parent.
        const auto* figure = findTagged<engine::Sprite>(carousel, pet + 100);
        ASSERT_NE(figure, nullptr) << pet;
        EXPECT_TRUE(showsPicture(figure, formatString("PetSel_%d.png", pet))) << pet;
    }
    for (const std::string_view arrow : {"ArrowLeft.png", "ArrowRight.png"}) {
        EXPECT_EQ(findPlaced(screen.get(), arrow)->getZOrder(), 4) << arrow;
    }
}

class GuideTest : public HomeTest {
protected:
    static constexpr uint16_t kFormationGuide = 5;
    static constexpr uint16_t kShopGuide = 7;
    static constexpr uint16_t kRefiningGuide = 12;  // level 13, the one notice of two lines

    // Shows the notice of one newly opened function. The progress is set back first, because a
    // guide that is already finished does not run again, and the list is emptied so that no other
    // notice comes before this one.
    void offer(uint16_t guideId) {
        player().setGuidePrg(0);
        popup<CNewFuncOpen>()->clearGuideIDs();
        popup<CNewFuncOpen>()->addGuideID(guideId);
        popups().show(PopupKind::NewFunction);
    }
};

TEST_F(GuideTest, OnlyATapInsideTheHoleGetsThrough) {
    offer(kShopGuide);
    tapText("Go!");
    // The server hears that the guide is finished as soon as the notice is accepted, before the
    // lesson itself is played.
    EXPECT_EQ(server().count(MsgId::RequestGuideFinished), 1U);
    tap(kAnywhere);
    tapPicture("MainBtn_2.png");
    back();
    // A tap beside the hole, a tap on another menu button and the back key have all been
    // swallowed.
    EXPECT_EQ(mainMenu()->getLayerState(), MenuState::Home);

    ASSERT_TRUE(followGuide());
    EXPECT_TRUE(waitMenu(MenuState::Shop));
    popups().openGuide(kShopGuide);
    // A finished guide can be asked for again but does not start.
    EXPECT_FALSE(popup<CGuide>()->isRunning());
}

TEST_F(GuideTest, ANoticesPanelAndLinesStandWhereTheLayoutSays) {
    offer(kRefiningGuide);
    // The panel is reached through its background picture, whose parent it is.
    const engine::Node* panel = findPlaced(popup<CNewFuncOpen>(), "NewFuncBg.png")->getParent();
    EXPECT_EQ(panel->getPosition(), (Vec2{320, 480}));
    EXPECT_EQ(panel->getAnchorPoint(), anchors::kCenter);
    EXPECT_EQ(panel->getContentSize(), (Size{411, 278}));

    const std::string first = textOf(TextId{40839});
    const std::string middle = textOf(TextId{40840});
    expectPlaced(panel,
                 {
                     {.what = "OpenNewFuncText.png", .at = {130, 205}},
                     {.what = first, .at = {460, 205}, .style = FontStyle::Text28},
                     // Too long for the panel at its style's size, it shrinks.
                     {.what = middle, .at = {460, 160}, .style = FontStyle::Text28, .fontSize = 22.880005f},
                 });
    // Each text begins at the left edge of its box of 500.
    EXPECT_FLOAT_EQ(boxLeft(findPlaced(panel, first)), -250);
    // Half of the 500 lies to the left of the middle. The smaller font does not move that edge, so
    // both lines begin at the same place.
    EXPECT_FLOAT_EQ(boxLeft(findPlaced(panel, middle)), -250);
}

// The character's frame waits hidden until a guide speaks.
TEST_F(GuideTest, TheCharactersFrameShowsOnlyWithALine) {
    // Looks only at the guide's direct children and gives null when none shows the frame, which
    // the test rules out before it asks about visibility.
    const auto frameIn = [](const Node* guide) {
        const auto frame = std::ranges::find_if(guide->getChildren(), [](const Node* child) {
            return showsPicture(child, "GuideResumeFrame.png");
        });
        return frame == guide->getChildren().end() ? nullptr : *frame;
    };
    // Created but never opened, so it has had no line to show.
    const Handle<CGuide> fresh{CGuide::create()};
    ASSERT_NE(frameIn(fresh.get()), nullptr);
    EXPECT_FALSE(frameIn(fresh.get())->isVisible());

    player().setGuidePrg(0);
    popups().openGuide(kShopGuide);
    EXPECT_TRUE(frameIn(popup<CGuide>())->isVisible());
}

// The formation's lesson lights the last slot of the team; its arrow covers no text, the team's power among
// them.
TEST_F(GuideTest, TheFormationsLessonPointsAtASlotAndCoversNothingElse) {
    offer(kFormationGuide);
    tapText("Go!");
    // The first of two lit places. It is tapped at its centre by hand, since following the guide
    // to its end would also use up the tap on the slot that is measured below.
    const std::optional<Rect> teamButton = readGuideLines();
    ASSERT_TRUE(teamButton);
    tap(teamButton->center());
    ASSERT_TRUE(waitText("Bonds"));
    const std::optional<Rect> lit = readGuideLines();
    ASSERT_TRUE(lit) << "the lesson ends in a tap on a slot";

    const std::vector<Rect> slots =
        areasOnScreen([](std::string_view name) { return name.starts_with("HeroIconFrame_"); });
    ASSERT_EQ(slots.size(), 4U);
    // The last of the four slots lies wholly in the light, and the one before it stays outside.
    EXPECT_EQ(lit->intersection(slots[3]), slots[3]);
    EXPECT_FALSE(lit->intersects(slots[2]));
    const Rect bonds = desktop::findSight(desktop::Sight::Kind::Picture, "btn_23.png").value().area;
    EXPECT_FALSE(lit->intersects(bonds));
    const std::vector<desktop::Sight> covered = underGuideArrow();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(covered.empty()) << "the arrow shows";
    for (const desktop::Sight& sight : covered) {
        EXPECT_NE(sight.kind, desktop::Sight::Kind::Text) << sight.name;
        EXPECT_FALSE(sight.name.ends_with("btn_23.png")) << sight.name;
    }
    // A power of one more digit would still stand clear of it.
    const Rect plate = desktop::findSight(desktop::Sight::Kind::Picture, "TotalFightBG.png").value().area;
    const std::vector<desktop::Sight> sights = desktop::lookAtScreen();
    const auto power = std::ranges::find_if(sights, [&](const desktop::Sight& sight) {
        // The power's number is not known beforehand, so it is found as the text whose middle lies
        // on the power's plate.
        return sight.kind == desktop::Sight::Kind::Text && plate.contains(sight.area.center());
    });
    ASSERT_NE(power, sights.end());
    // The average width of one character: a power of four digits that is 60 points wide gives 15,
    // and the arrow must then begin at least 15 points to the right of it.
    const float digit = power->area.size.width / static_cast<float>(power->name.size());
    const Rect arrow = desktop::findSight(desktop::Sight::Kind::Picture, "GuideArrow.png").value().area;
    EXPECT_GE(arrow.minX() - power->area.maxX(), digit) << power->name;
}

TEST_F(GuideTest, AnyNoticeButTheFirstCanBeSkipped) {
    offer(kShopGuide);
    tapPicture("btn_close.png");
    // Closing the notice counts as finishing its guide, so no lesson opens afterwards.
    EXPECT_TRUE(popup<CGuide>()->isGuideFinished(kShopGuide));
    EXPECT_FALSE(popups().isShown(PopupKind::Guide));

    offer(kFormationGuide);
    EXPECT_FALSE(seesPicture("btn_close.png"));
}

}  // namespace
