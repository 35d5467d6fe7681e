// The game's loop: map, stage list, aid hero, battle, result, and back.
#include <gmock/gmock.h>

#include <algorithm>

#include "adventure/dungeons/CCopyMain.h"
#include "adventure/dungeons/CDropInfo.h"
#include "adventure/dungeons/CDungeonCheckInfo.h"
#include "adventure/dungeons/CDungeon_Normal.h"
#include "adventure/dungeons/CFighterMenu.h"
#include "adventure/dungeons/CopyMap_Normal.h"
#include "adventure/dungeons/DropSlots.h"
#include "adventure/dungeons/StarChestView.h"
#include "adventure/dungeons/WorldSpot.h"
#include "adventure/entry/AidPanel.h"
#include "adventure/entry/AidRow.h"
#include "adventure/entry/CReadyInfo.h"
#include "adventure/entry/CReinSel.h"
#include "battle/view/result/AddYrjpFriend.h"
#include "battle/view/result/CBattleDefeat.h"
#include "battle/view/result/CBattleResult.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "data/tables/CommonTexts.h"
#include "data/tables/Text.h"
#include "engine/effects/Armature.h"
#include "engine/services/Settings.h"
#include "framework/overlay/CStateCenter.h"
#include "home/CMainMenu.h"
#include "home/CTeamDisplay.h"
#include "localserver/families/BattleFamily.h"
#include "localserver/game/Rules.h"
#include "net/protocol/DungeonAnswers.h"
#include "net/protocol/DungeonRequests.h"
#include "shop/gifts/GameQuestion.h"
#include "tests/adventure/AdventureTest.h"
#include "tests/battle/view/BattleViewTest.h"
#include "tests/support/Placement.h"
#include "ui/guide/CGuide.h"
#include "ui/kit/RewardSlot.h"
#include "ui/kit/StarRow.h"
#include "ui/kit/TabBar.h"
#include "ui/pictures/RewardPictures.h"
#include "ui/popups/CTipLayerCenter.h"
#include "ui/widgets/CJXTableView.h"

namespace {

using desktop::Sight;
using localserver::Game;

// These are fixed screen points, and y grows upward. Most tests can tap them as they are, because
// they run at the default screen height. A test with another height has to shift them first.
constexpr Vec2 kWood{200, 275};
// The key under which the first world's claimed star chests are kept, both in the server's player
// data and in the client's getDungeonStarReward.
constexpr uint8_t kWoodWorld = 1;
constexpr Vec2 kCoast{430, 435};
constexpr Vec2 kPeaks{240, 625};
// Left to right, which is also the order in which they can be claimed, so the index decides
// whether a tap is granted: kChests[1] is refused until kChests[0] has been paid.
constexpr std::array kChests{Vec2{410, 710}, Vec2{488, 710}, Vec2{566, 710}};
// Kept well to the right of the hero's picture at x 75: a tap here enters the battle, while one on
// the picture is meant for the hero's details.
constexpr Vec2 kTopAidRow{320, 670};
// A spot of the victory popup used to skip or dismiss a step of its show without pressing OK.
constexpr Vec2 kBareVictoryScreen{320, 600};
// In the ids used here the hundreds match the world: 103 and 104 lie in the first, 202 to 205 in
// the second.
constexpr uint16_t kWreckCove = 203;
constexpr uint16_t kFireflyGlade = 104;
constexpr uint16_t kSweepItem = 30004;
constexpr uint16_t kSeed = 60001;

// Asks the game's own tables for the name, so an expectation follows a change of the text instead
// of repeating it.
std::string nameOf(RewardType type, uint16_t id) {
    return textOf(rewardName(type, id));
}

// The veteran has cleared the first world, and the first two stages of the second.
class StoryTest : public GameTest {
protected:
    // The server's game is changed between launch and log-in, so the client first meets the player
    // with the changes already made. The ASSERT macros return without a value, so this has to stay
    // a void function.
    void openMap(
        const std::function<void(Game&)>& prepare = [](Game&) {}, desktop::Options options = {}) {
        ASSERT_TRUE(launch(std::move(options)));
        server().withGame([&](Game& game) {
            // Only the heroes of the first formation are raised. The result of findHero is used
            // unchecked, so each id in that formation must belong to a hero in the game.
            for (const uint32_t onlyId : game.player.base.formations[0]) {
                findHero(game, onlyId)->level = 200;  // for short fights
            }
            // Runs after the levels are raised, so a test's own changes have the last word.
            prepare(game);
        });
        ASSERT_TRUE(logIn());
        tapPicture("MainBtn_3");
        waitMenu(MenuState::DungeonMaps);
        // From here on the server's counts and last requests cover only what the test itself
        // causes. The refusal test needs this, as it expects an empty list.
        server().forgetRequests();
    }

    // Works only from the map. The half second after the change of state gives the stage list time
    // to settle before its rows are tapped or measured.
    void openWorld(Vec2 world) {
        tap(world);
        waitMenu(MenuState::NormalStages);
        wait(0.5f);
    }

    /// Taps the stage's row that far to the right of the screen's edge.
    void tapRow(std::string_view stage, float x) {
        // A row has no text for its buttons' places, so the height comes from the stage's name: 48
        // points below its middle. The same height serves x 50 for the information, 320 for the
        // row and 545 for the sweep. A stage that is not on the screen makes value() throw, which
        // fails the test.
        tap({x, desktop::findSight(Sight::Kind::Text, stage).value().area.center().y - 48});
    }
    void inform(std::string_view stage) { tapRow(stage, 50); }
    void sweep(std::string_view stage) { tapRow(stage, 545); }

    // Needs the stage list to be open. It returns false instead of asserting, so the caller's
    // ASSERT_TRUE can stop the test itself. The aid hero is whichever stands in the top row.
    bool enter(std::string_view stage) {
        if (!tapText(stage) || !waitMenu(MenuState::AidChoice)) return false;
        tap(kTopAidRow);
        return waitUntil(isAiming, "the player's turn", 30);
    }

    /// Enters Wreck Cove with the aid of a player who is no friend.
    bool enterWithBasil() {
        // Unlike enter, this starts from the map and picks the aid row by its owner's name,
        // because the friend offer after the victory depends on who lent the hero.
        openWorld(kCoast);
        return tapText("Wreck Cove") && waitMenu(MenuState::AidChoice) && tapText("Basil") &&
               waitUntil(isAiming, "the player's turn");
    }

    // The victory screen shows OK only at the end of its show, so this also waits for stars,
    // experience and drops to finish. A level reward holds the button back until it is tapped
    // away.
    bool waitForOk() {
        return waitUntil([] { return timesOnScreen("OK") != 0; }, "the OK button", 20);
    }

    /// Ends the battle with the server's word, without playing it.
    void endBattle(uint16_t dungeonId, uint8_t score) {
        // Pushed without a request from the client. The score is a number of stars or one of the
        // marks kDefeat and kLeft, and the fields not given here keep their defaults. The frames
        // that follow let the client take the message in.
        server().push(MSG_RESP_LEAVE_DUNGEON{{}, dungeonId, score});
        runFrames(3);
    }

    void leaveVictory() {
        waitForOk();
        tapText("OK");
        // The offer appears only after some battles, so it is looked for first. Cancel leaves
        // without sending a friend request.
        if (popups().isShown(PopupKind::AidFriendOffer)) tapText("Cancel");
        waitScene(E_Scene_State::MainMenu);
    }

    /// The next sweep drops exactly these.
    void rigSweep(uint16_t heroId, std::vector<uint16_t> itemIds) {
        // The lambda runs when the answer is sent, after this function has returned, so it must
        // hold copies of both parameters: [=] and not [&].
        server().alter<MSG_RESP_CLEAN_OUT>([=](MSG_RESP_CLEAN_OUT& answer) {
            // Both lists are emptied first, or drops rolled by the server would stay in the places
            // not overwritten below. A hero id of 0 then stands for no hero.
            answer.heroIds = answer.itemIds = {};
            answer.heroIds[0] = heroId;
            // Each piece takes a place of its own, so an id given twice means two pieces. The list
            // must not be longer than the answer's array.
            for (size_t piece = 0; piece < itemIds.size(); ++piece) answer.itemIds[piece] = itemIds[piece];
        });
    }

    /// Taps the picture above a drop's name.
    void tapDrop(const std::string& name) {
        tap(desktop::findSight(Sight::Kind::Text, name).value().area.center() + Vec2{0, 60});
    }

    static MenuState menuState() { return mainMenu()->getLayerState(); }
};

TEST_F(StoryTest, TheMapsTabsWorldNamesStarChestsAndSweepsStandAsLaidOut) {
    openMap();
    const auto* maps = existingScreen<CCopyMain>();
    ASSERT_NE(maps, nullptr);
    const auto* tabBar = findChild<TabBar>(maps);
    // An entry gives a text or a picture, its position and scale, and for a text also its style
    // and drawn size.
    expectPlaced(tabBar,
                 {{"Story", {0, 0}, 1, FontStyle::Text26, 26}, {"Elite", {0, 0}, 1, FontStyle::Text26, 26}});
    // A switch greys and shrinks only the tab it leaves: the tab never chosen keeps its first size.
    for (const auto& [tab, story, elite] :
         {std::tuple{MapTab::Elite, 24.f, 26.f}, {MapTab::Normal, 26.f, 24.f}}) {
        SCOPED_TRACE(codeOf(tab));
        // The story tab is chosen at first. Going to Elite leaves Story, which drops to 24, while
        // Elite is still at 26. Going back restores Story to 26 and shrinks Elite to 24. The daily
        // tab is never left, so it stays at 26 in both rounds.
        existingScreen<CCopyMain>()->setCopyType(tab);
        expectPlaced(tabBar, {{"Story", {0, 0}, 1, FontStyle::Text26, story},
                              {"Elite", {0, 0}, 1, FontStyle::Text26, elite},
                              {"Daily", {0, 0}, 1, FontStyle::Text26, 26}});
    }
    // The elite badge is tagged 101, and its count stands a point left of the dot's middle.
    const Node* badge = findPlaced(maps, "NumTipBg.png")->getParent();
    EXPECT_EQ(badge->getTag(), 101);
    EXPECT_EQ(findChild<CJXLabelFont>(badge)->getPosition(), (Vec2{-1, 0}));
    std::vector<int> tabTags;
    for (const Node* tab : findChild<TabBar>(maps)->getChildren()) {
        // The bar may hold other children than its tabs, so only buttons are counted.
        if (dynamic_cast<const CJXButton*>(tab)) tabTags.push_back(tab->getTag());
    }
    std::ranges::sort(tabTags);  // the chosen tab comes to the front
    EXPECT_EQ(tabTags, (std::vector<int>{1, 2, 3}));
    const auto* world = findChild<WorldSpot>(maps);
    ASSERT_NE(world, nullptr);
    // The world's name is drawn at 0.6 of its style's size.
    expectPlaced(world, {{"Whispering Wood", {0, -88}, 1, FontStyle::Text30, 0.6f * 30}});
    EXPECT_EQ(findPlaced(maps, "CopyMapArrow.png")->getZOrder(), 11);
    // Each world's button and figure are tagged with its place on the map, its shadow 100 more; its lock and
    // stars lie over its path and name, which lie over the rest.
    std::vector<const WorldSpot*> worlds;
    // The spots are gathered in the order of their parent's children, and the checks below expect
    // that order to be the worlds' places on the map.
    for (const Node* child : world->getParent()->getChildren()) {
        if (const auto* spot = dynamic_cast<const WorldSpot*>(child)) worlds.push_back(spot);
    }
    // Stops here if fewer were found, since places 0 and 1 are read without a check.
    ASSERT_GE(worlds.size(), 2u);
    for (const int index : {0, 1}) {
        EXPECT_NE(findTagged<CJXButton>(worlds[index], index), nullptr) << index;
        EXPECT_NE(findTagged<Armature>(worlds[index], index), nullptr) << index;
    }
    // The second world has place 1, so its shadow has the tag 1 + 100 = 101.
    const auto* shadow = findTagged<Sprite>(worlds[1], 101);
    ASSERT_NE(shadow, nullptr);
    EXPECT_TRUE(showsPicture(shadow, "CopyMapShadow1.png"));
    EXPECT_EQ(findPlaced(world, "CopyMapLock.png")->getZOrder(), 11);
    EXPECT_EQ(findChild<StarRow>(world)->getZOrder(), 11);
    EXPECT_EQ(findPlaced(world, "Whispering Wood")->getZOrder(), 10);
    // The battle modes behind them are tagged from 1, the odd ones on the friends' plate.
    const CFighterMenu* modes = mainMenu()->getFighterMenu();
    ASSERT_NE(modes, nullptr);
    for (const int mode : {1, 2, 3, 4}) {
        const auto* entry = findTagged<CJXButton>(modes, mode);
        ASSERT_NE(entry, nullptr) << mode;
        EXPECT_TRUE(showsPicture(entry->getSprite(),
                                 mode % 2 == 1 ? "IntercourseFriendBG.png" : "IntercourseUnionBG.png"))
            << mode;
    }

    openWorld(kWood);
    const auto* stages = existingScreen<CDungeon_Normal>();
    ASSERT_NE(stages, nullptr);
    // 3000 and 50 are the amounts on the first two chests, the same gold and diamonds that the
    // claiming test sees paid. The caption of the sweep button is enlarged to 1.25 * 24 = 30.
    expectPlaced(stages, {{"Stars", {73, 35}, 1, FontStyle::Text24},
                          {"3000", {0, -22}, 1, FontStyle::Text18},
                          {"50", {0, -22}, 1, FontStyle::Text18},
                          {"Sweep", {2, 0}, 1, FontStyle::Text24, 1.25f * 24}});
    EXPECT_EQ(findPlaced(stages, "Sweep")->getParent()->getPosition(), (Vec2{227, -10}));
    {
        // A stage's row and information button carry its id, its sweep the id plus 500.
        const Node* sweep = findPlaced(stages, "Sweep")->getParent();
        // The first button beside the sweep is the row itself. For stage 104, for example, the row
        // has the tag 104 and the sweep 604.
        const auto* row = findChild<CJXButton>(sweep->getParent());
        ASSERT_NE(row, nullptr);
        EXPECT_GT(row->getTag(), 0);
        EXPECT_EQ(sweep->getTag(), row->getTag() + 500);
        EXPECT_EQ(findPlaced(row, "CopyInfo_Btn.png")->getTag(), row->getTag());
    }
    {
        const Node* bar = findPlaced(stages, "customsTop_BG.png");
        ASSERT_NE(bar, nullptr);
        expectPlaced(bar, {{"customsTitle_1.png", {130, 80}}, {"5", {20, -49}, 1, FontStyle::Text20}});
        // The star total starts where its box of 300, centred at x 330, does.
        const auto total = std::ranges::find_if(bar->getChildren(), [](const Node* child) {
            // The total changes with the player's stars, so it is found by the slash in it rather
            // than by its whole text.
            const auto* label = dynamic_cast<const CJXLabelFont*>(child);
            return label && label->getString().find('/') != std::string::npos;
        });
        ASSERT_NE(total, bar->getChildren().end());
        // The left edge of the box: 330 - 300 / 2 = 180.
        EXPECT_EQ((*total)->getPosition(), (Vec2{180, 35}));
    }

    // The chests' frames are drawn small, and their rewards by kind: the gold, the diamonds, a hero, an item.
    const auto expectChestScales = [stages](std::array<float, 3> iconScales) {
        // The pointer to the stage list is captured once and used again after the second world is
        // opened, so this relies on one screen being kept and filled anew for each world.
        std::vector<const RewardSlot*> slots;
        const Node* bar = findPlaced(stages, "customsTop_BG.png");
        ASSERT_NE(bar, nullptr);
        for (const Node* child : bar->getChildren()) {
            if (!dynamic_cast<const StarChestView*>(child)) continue;
            slots.push_back(findChild<RewardSlot>(child));
            // The glow is drawn over the rest of its chest, the amount alone above it.
            const auto& parts = child->getChildren();
            // Guards the two reads below, which take the last child as the amount and the one
            // before it as the glow.
            ASSERT_GE(parts.size(), 2u);
            EXPECT_TRUE(parts[parts.size() - 2]->getPictureName().starts_with("FrameAnimat_"));
            EXPECT_EQ(parts.back()->getZOrder(), 2);
        }
        // Must hold before the loop, which indexes both lists by the same chest.
        ASSERT_EQ(slots.size(), iconScales.size());
        for (std::size_t chest = 0; chest < slots.size(); ++chest) {
            SCOPED_TRACE(chest);
            EXPECT_FLOAT_EQ(slots[chest]->getScaleX(), 1);
            EXPECT_FLOAT_EQ(slots[chest]->button()->getScaleX(), 0.7f);
            EXPECT_EQ(slots[chest]->button()->getTag(), static_cast<int>(chest));
            EXPECT_FLOAT_EQ(slots[chest]->icon()->getScaleX(), iconScales[chest]);
            // The frame, 108 points wide in its own space, takes touches 1.2 times as wide.
            const CJXButton* frame = slots[chest]->button();
            // The touch area is 108 * 1.2 = 129.6 wide, so it ends 64.8 from the middle: 60 is
            // inside and 68 outside. The picture alone would end at 54, so the first check fails
            // if the enlargement is lost.
            EXPECT_TRUE(frame->isInBoundingbox(frame->toWorld({60, 0})));
            EXPECT_FALSE(frame->isInBoundingbox(frame->toWorld({68, 0})));
        }
    };
    // Gold and diamonds stand at full size, and the item at 0.9 * 0.8 = 0.72. The coast's first
    // chest holds a hero instead, at 0.8.
    expectChestScales({1, 1, 0.9f * 0.8f});
    back();
    openWorld(kCoast);
    expectChestScales({0.8f, 1, 0.9f * 0.8f});
}

TEST_F(StoryTest, AnAidRowsOwnerAndAdvanceStandAsLaidOut) {
    openMap();
    MSG_AID_DB aid = player().getAidInfos().begin()->second;
    // Two stars' worth of advance is what the row has to show as +2. The changed copy is put back
    // before the list is opened, so the list is built from it.
    aid.heroAdvance = 2 * MSG_HERO_DB::kAdvancePerStar;
    player().addAidInfos(aid);
    openWorld(kWood);
    tapText("The Elder Oak");
    waitMenu(MenuState::AidChoice);
    expectPlaced(existingScreen<CReinSel>(), {{"Basil", {-145, 35}, 1, FontStyle::Outline20, 24},
                                              {"+2", {-241, 36}, 1, FontStyle::Text22},
                                              {"CommonName_BG.png", {-65, 35}, 0.9f},
                                              {"reinSel_titleBG.png", {60, -17}, 0.98f},
                                              {"Power Dash", {-160, -5}, 1, FontStyle::Text22},
                                              {textOf(TextId{40431}), {180, 36}, 1, FontStyle::Text22}});
    // Each row is tagged with its place in the list, and its hero stands at its pictures' own size.
    const Node* row = findPlaced(existingScreen<CReinSel>(), "Basil")->getParent();
    EXPECT_EQ(row->getTag(), 0);
    // The frame and the icon lie at the same point, so both are counted together. One of them
    // scaled or moved would leave a count of 1.
    const auto hero = std::ranges::count_if(row->getChildren(), [](const auto& child) {
        return child->getPosition() == Vec2{-245, 2} && child->getScale() == 1;
    });
    EXPECT_EQ(hero, 2) << "the frame and the icon";
}

TEST_F(StoryTest, AFirstClearAddsTheNextStageAndUsesUpTheAidHero) {
    openMap();
    openWorld(kCoast);
    // The next stage has to be absent first, or seeing it after the victory would prove nothing.
    EXPECT_FALSE(seesText("Sunken Gate"));
    const size_t offers = player().getAidInfos().size();
    // The top row is expected to show the first entry of the client's aid offers, so its key is
    // the owner that the request must name.
    const int64_t firstOwner = player().getAidInfos().begin()->first;

    ASSERT_TRUE(enter("Wreck Cove"));
    const auto request = server().last<MSG_REQUEST_ENTER_DUNGEON>().value();
    EXPECT_EQ(int{request.baseID}, kWreckCove);
    EXPECT_EQ(int{request.replacepos}, 1);
    EXPECT_EQ(int64_t{request.AssUseID}, firstOwner);
    // The offer is gone as soon as the battle has begun, whatever its outcome will be.
    EXPECT_EQ(player().getAidInfos().size(), offers - 1);

    ASSERT_TRUE(fight() && waitForOk());
    // Compares the stars on the screen with the score the client has stored, since the number won
    // depends on how the battle went.
    EXPECT_EQ(timesOnScreen("icon_star.png"), player().getDungeonScore(kWreckCove));
    leaveVictory();
    waitMenu(MenuState::NormalStages);
    wait(1);
    EXPECT_TRUE(seesText("Sunken Gate"));
    EXPECT_EQ(timesOnScreen("icon_customs.png"), 1);
}

TEST_F(StoryTest, AWorldsLastStageReturnsToTheMapAndOpensTheNextWorld) {
    // Leaves only the world's last stage, 205, without a score.
    openMap([](Game& game) { game.player.dungeonScores.insert({{203, 1}, {204, 1}}); });
    // The third world is still locked, so the tap must leave the player on the map.
    tap(kPeaks);
    EXPECT_EQ(menuState(), MenuState::DungeonMaps);
    EXPECT_EQ(CopyMap_Normal::_getNormalCopyScore(2), 1);

    openWorld(kCoast);
    ASSERT_TRUE(enter("Tyrant Reef"));
    // With 2 stars here the world has 3 + 3 + 1 + 1 + 2 = 10 of its 15, exactly the two thirds
    // that raise its state from 1 to 2. One star would give 9 and fall short.
    endBattle(205, 2);
    leaveVictory();
    // The first clear of a world's last stage leads to the map, unlike a replay, which ends on the
    // stage list.
    waitMenu(MenuState::DungeonMaps);
    EXPECT_TRUE(seesText("Elite stage unlocked"));
    EXPECT_EQ(CopyMap_Normal::_getNormalCopyScore(2), 2) << "exactly two thirds of the stars";

    wait(4);
    openWorld(kPeaks);
    EXPECT_TRUE(seesText("Ash Road"));
    // Tyrant Reef belongs to the world just left, so this also checks that the list was filled
    // anew.
    EXPECT_FALSE(seesText("Scorpion Pass") || seesText("Tyrant Reef"));
}

TEST_F(StoryTest, WhileTheAidGuideShowsTheAidHerosPictureOpensNothingAndTheRowStillEntersTheBattle) {
    // A set bit marks a guide as done. Clearing this one alone brings back the aid guide and
    // leaves the others finished, so no other guide gets in the way.
    constexpr uint32_t kAidGuideBit = 1U << 7;
    // At the height of kTopAidRow but on the hero's picture, so the two taps differ only in what
    // they hit within the row.
    constexpr Vec2 kTopAidHero{75, 670};
    openMap([](Game& game) { game.player.base.guideProgress &= ~kAidGuideBit; });
    openWorld(kCoast);
    ASSERT_TRUE(tapText("Wreck Cove"));
    ASSERT_TRUE(waitMenu(MenuState::AidChoice));
    ASSERT_TRUE(popups().isShown(PopupKind::Guide));
    // The area that the last line asks the player to tap. It is empty when the lines end without
    // one.
    const std::optional<Rect> lit = readGuideLines();
    ASSERT_TRUE(lit) << "the guide's lines end in a tap on the row";
    // It lights the top row whole; its arrow covers no text, nor the list's title or its refresh button.
    const std::vector<Rect> rows =
        areasOnScreen([](std::string_view name) { return name == "MinCopyCall_BG.png"; });
    ASSERT_GE(rows.size(), 2U);
    // As y grows upward, the row with the greatest lower edge is the topmost.
    const Rect top = *std::ranges::max_element(rows, {}, &Rect::minY);
    // The common part equals the row only if the row lies wholly inside the lit area.
    EXPECT_EQ(lit->intersection(top), top);
    const std::vector<Sight> covered = underGuideArrow();
    // With no sights to look at, the loop below would pass without checking anything.
    ASSERT_FALSE(covered.empty()) << "the arrow shows";
    for (const Sight& sight : covered) {
        EXPECT_NE(sight.kind, Sight::Kind::Text) << sight.name;
        // Matching the end accepts the picture's name with or without a folder before it.
        EXPECT_FALSE(sight.name.ends_with("btn_21.png") || sight.name.ends_with("btn_Refresh.png"))
            << sight.name;
    }

    // First the tap that must do nothing, then the one that must work. The other way round, the
    // list would already be gone.
    tap(kTopAidHero);
    wait(1);
    EXPECT_EQ(menuState(), MenuState::AidChoice) << "the guide would be left over the hero detail";
    tap(kTopAidRow);
    EXPECT_TRUE(waitUntil(isAiming, "the player's turn", 30));
}

// A tap area that missed the aid card would hold the battle: no other tap gets through.
TEST_F(StoryTest, TheAidHerosGuideEndsInATapOnTheAidCardThatCallsIt) {
    constexpr uint32_t kAidHeroGuideBit = 1U << 8;
    // On a taller screen, where the battle's bar keeps to the bottom edge and the design's middle does not.
    openMap([](Game& game) { game.player.base.guideProgress &= ~kAidHeroGuideBit; }, {.height = 1136});
    // The map keeps to the middle of the screen, so its points rise by half of the extra height:
    // (1136 - 960) / 2 = 88, which puts the coast at y 523.
    constexpr Vec2 kTallerByHalf{0, (1136 - 960) / 2};
    openWorld(kCoast + kTallerByHalf);
    ASSERT_TRUE(tapText("Wreck Cove"));
    ASSERT_TRUE(waitMenu(MenuState::AidChoice));
    ASSERT_TRUE(tapText("Basil"));
    ASSERT_TRUE(waitUntil(isAiming, "the player's turn", 30));
    ASSERT_TRUE(popups().isShown(PopupKind::Guide));
    const std::optional<Rect> area = readGuideLines();
    ASSERT_TRUE(area) << "the guide's line ends in a tap on the aid card";
    // Taken from the screen and not from a constant, as the card's place depends on the screen's
    // height.
    const Rect card = desktop::findSight(Sight::Kind::Picture, "battle_reinFrame.png").value().area;
    EXPECT_TRUE(area->contains(card.origin + card.size.center()));

    // One tap has to do both: close the guide and choose the aid hero for the current turn.
    tap(area->origin + area->size.center());
    EXPECT_FALSE(popups().isShown(PopupKind::Guide));
    EXPECT_TRUE(pveBattle().IsUseAidHeroCur());
}

TEST_F(StoryTest, AReplayEndsOnTheStageListAndKeepsTheBetterScore) {
    openMap();
    openWorld(kWood);
    // The worse score comes second on purpose. If it replaced the 3 stars of the first round, the
    // total would fall from 15/15 to 13/15.
    for (const uint8_t score : {3, 1}) {
        ASSERT_TRUE(enter("Boar Hollow"));
        endBattle(103, score);
        leaveVictory();
        EXPECT_EQ(menuState(), MenuState::NormalStages);
        wait(1);
        EXPECT_TRUE(seesText("15/15"));
    }
}

TEST_F(StoryTest, AFullHeroBagAndThenShortStaminaStopEntryAndSweepWithNothingSent) {
    openMap();
    openWorld(kCoast);
    // Tries both ways into a stage, the row at x 320 and the sweep at 545, and closes each notice
    // with back. Both refusals must come from the client itself, so the server's list of requests
    // has to stay empty.
    const auto expectRefusals = [&](std::string_view reason) {
        for (const float x : {320, 545}) {
            tapRow("Tide Pools", x);
            EXPECT_TRUE(seesText(reason)) << reason;
            back();
        }
        EXPECT_EQ(menuState(), MenuState::NormalStages);
        EXPECT_THAT(server().requestIds(), testing::IsEmpty());
    };
    // One short of the 6 that Tide Pools costs.
    server().withGame([](Game& game) { setAttribute(game, PlayerAttribute::Stamina, 5); });
    runFrames(3);
    expectRefusals("Not enough stamina");

    // Adds heroes until no place is free, so the test holds for any size of the bag.
    server().withGame([](Game& game) {
        while (freeHeroSlots(game) > 0) addHero(game, 1);
    });
    wait(2);
    // The stamina is still 5 here, so both reasons apply. Seeing this one shows that the hero bag
    // is checked before the stamina.
    expectRefusals("no room for more heroes");
}

TEST_F(StoryTest, StarChestsAreClaimedInOrder) {
    openMap();
    openWorld(kWood);
    // The second chest before the first: the client refuses by itself, and no request leaves.
    tap(kChests[1]);
    EXPECT_TRUE(seesText("Claim the chests in order"));
    EXPECT_EQ(server().count(MsgId::RequestDungeonStarReward), 0U);

    // This claim does reach the server and counts as the first request, but its refusal must not
    // mark the chest as received.
    server().refuse(MsgId::RequestDungeonStarReward);
    tap(kChests[0]);
    EXPECT_EQ(timesOnScreen("Receive_Icon.png"), 0);

    const int32_t gold = player().getGold();
    const int32_t diamonds = player().getCredit();
    for (const Vec2 chest : kChests) tap(chest);  // the last is a star out of reach
    wait(3);
    // One refused request and two granted ones. The third chest of the last round sends none.
    EXPECT_EQ(server().count(MsgId::RequestDungeonStarReward), 3U);
    EXPECT_EQ(timesOnScreen("Receive_Icon.png"), 2);
    EXPECT_EQ(player().getGold(), gold + 3000);
    EXPECT_EQ(player().getCredit(), diamonds + 50);
}

// The server pays a world's chests in order, whatever chest the player touched while its answer was late.
TEST_F(StoryTest, AChestAnsweredLateIsTheNextInOrderNotTheOneTouchedLast) {
    openMap();
    openWorld(kWood);
    // The answer comes later than the client is willing to wait, but before the two pauses of this
    // test, 11 and 5, have passed.
    server().delay(MsgId::RequestDungeonStarReward, kLateAnswerMs);
    tap(kChests[0]);
    wait(11);
    // The player can touch the screen again although the answer is still on its way, which is the
    // moment this test needs.
    ASSERT_FALSE(overlay().isWaitShown());
    tap(kChests[1]);
    EXPECT_TRUE(seesText("Claim the chests in order")) << "and nothing is asked";
    wait(5);

    EXPECT_EQ(timesOnScreen("Receive_Icon.png"), 1);
    uint8_t serverStars = 0;
    server().withGame([&](Game& game) {
        const auto& worlds = game.player.base.starRewardWorlds;
        // The worlds and their states are two lists side by side: the place of a world in the
        // first is the place of its state in the second. A world not listed has no chest claimed,
        // so the 0 stands.
        const auto entry = std::ranges::find(worlds, kWoodWorld);
        if (entry != worlds.end()) serverStars = game.player.base.starRewardStates[entry - worlds.begin()];
    });
    EXPECT_GT(serverStars, 0);
    // Had the late answer been credited to the chest touched last, the client's state would differ
    // from the server's.
    EXPECT_EQ(player().getDungeonStarReward(kWoodWorld), serverStars);
}

// An entry answered after the wait has given up and the player has gone back to the stage list starts no
// battle and tells of no refusal; a battle that the server began for it is left there.
class LateEntryTest : public StoryTest, public testing::WithParamInterface<bool> {};

TEST_P(LateEntryTest, AnEntryAnsweredAfterThePlayerHasLeftStartsNothing) {
    // True stands for the case in which the server refuses the entry.
    const bool refused = GetParam();
    openMap();
    openWorld(kCoast);
    server().delay(MsgId::RequestEnterDungeon, kLateAnswerMs);
    ASSERT_TRUE(tapText("Wreck Cove") && waitMenu(MenuState::AidChoice));
    // The stamina is taken away without telling the client. If it knew, it would refuse the entry
    // by itself and no request would be sent.
    if (refused)
        server().withGame(
            [](Game& game) { setAttribute(game, PlayerAttribute::Stamina, 0, localserver::Push::No); });
    tap(kTopAidRow);
    wait(11);
    ASSERT_FALSE(overlay().isWaitShown());
    // Leaves the aid list while the answer is still due. The wait that follows lets it arrive on
    // the stage list.
    back();
    ASSERT_TRUE(waitMenu(MenuState::NormalStages));
    wait(6);
    // Proves that an entry was really asked for. Without it, the checks below would pass for a tap
    // that missed.
    ASSERT_TRUE(server().last<MSG_REQUEST_ENTER_DUNGEON>().has_value());

    EXPECT_EQ(gameManager().getSceneState(), E_Scene_State::MainMenu);
    EXPECT_EQ(menuState(), MenuState::NormalStages);
    EXPECT_FALSE(seesText("You cannot enter Wreck Cove now."));
    // Starts as true, so the test fails if the lambda does not get to run.
    bool battleAtServer = true;
    server().withGame([&](Game& game) { battleAtServer = localserver::currentBattle(game) != nullptr; });
    EXPECT_FALSE(battleAtServer);
}

// Bool gives false and then true: the granted entry first, the refused one second.
INSTANTIATE_TEST_SUITE_P(GrantedOrRefused, LateEntryTest, testing::Bool());

TEST_F(StoryTest, TheInformationPopupShowsOnlyItsOwnStageAndTheBackKeyLeadsHome) {
    openMap();
    openWorld(kWood);
    inform("Boar Hollow");
    wait(0.5f);
    const std::string hero = nameOf(RewardType::Hero, 3);
    EXPECT_EQ(timesOnScreen("500"), 1);
    tapDrop(hero);
    waitMenu(MenuState::HeroDetail);
    // Back from the hero leads to the popup it was opened from. Of the next two, the first closes
    // the popup and the second leaves the stage list.
    back();
    waitText("Stage details");
    wait(1);
    back();
    back();
    waitMenu(MenuState::DungeonMaps);

    openWorld(kCoast);
    // The rows behind the popup show costs as well, so the popup's own 6 can only be found as one
    // more than before.
    const int costsInTheList = timesOnScreen("6");
    inform("Tide Pools");
    wait(0.5f);
    for (const char* own : {"900", "225", "Finish with at least 50% HP", "Win by round 12"}) {
        EXPECT_EQ(timesOnScreen(own), 1) << own;
    }
    EXPECT_EQ(timesOnScreen("6"), costsInTheList + 1);
    // Nothing of the stage looked at before may remain: neither its hero and item nor its amount.
    EXPECT_EQ(timesOnScreen(hero) + timesOnScreen("500") + timesOnScreen(nameOf(RewardType::Item, 23)), 0);
    // An item has no page of its own, so this tap must not change the menu, unlike the one on the
    // hero.
    tapDrop(nameOf(RewardType::Item, 24));
    EXPECT_EQ(menuState(), MenuState::NormalStages);

    tapText("Challenge");
    // Each back undoes one step: the aid list, the stage list, the map. The one after the map
    // leads home.
    for (const MenuState state : {MenuState::AidChoice, MenuState::NormalStages, MenuState::DungeonMaps}) {
        ASSERT_TRUE(waitMenu(state));
        back();
    }
    waitMenu(MenuState::Home);
}

TEST_F(StoryTest, TheStageDetailsDropsCarryTheirIdsAndItsTextsTheirStyles) {
    openMap();
    openWorld(kWood);
    inform("Boar Hollow");
    wait(0.5f);
    const auto* details = popup<CDungeonCheckInfo>();
    ASSERT_NE(details, nullptr);
    // The expected texts and amounts are read from the table by the popup's own id, so the test
    // follows a change of the stage's data.
    const T_DungeonInfo* dungeon = CStaticDB::Instance()->getDungeonInfo(details->getDungeonId());
    ASSERT_NE(dungeon, nullptr);
    const std::vector<T_Reward> drops = possibleDrops(*dungeon);
    const auto* list = findChild<CJXTableView>(details);
    ASSERT_NE(list, nullptr);
    // Without drops the loop would check nothing and still pass.
    ASSERT_FALSE(drops.empty());
    for (size_t key = 0; key < drops.size(); ++key) {
        // The cell's number in the list must be the drop's place in possibleDrops, so the order is
        // tested too.
        const auto* cell = findChild<CJXButton>(list->getCellContent(static_cast<int>(key)));
        ASSERT_NE(cell, nullptr) << key;
        EXPECT_EQ(cell->getTag(), int{drops[key].id}) << key;  // a copy: the record is packed
        EXPECT_EQ(cell->getParent()->getPosition(), (Vec2{53, 85})) << key;
    }
    expectPlaced(details, {{textOf(dungeon->name), {314, 665}, 1, FontStyle::Text30},
                           {std::to_string(dungeon->staminaCost), {558, 665}, 1, FontStyle::Text20},
                           {textOf(TextId{60012}), {140, 24}, 1, FontStyle::Text22},
                           {"Icon_Golds.png", {18, 20}, 0.65f},
                           {std::to_string(dungeon->gold), {50, 20}, 1, FontStyle::Text22},
                           {"Icons_Exp.png", {30, 17}, 0.65f},
                           {std::to_string(dungeon->experience), {70, 20}, 1, FontStyle::Text22}});
}

TEST_F(StoryTest, TheDropPopupShowsOnlyItsOwnDungeon) {
    openMap();
    CDropInfo& drops = *popup<CDropInfo>();
    // The dungeon is set before the popup is shown, so it opens with the right drops.
    drops.setDungeonId(kFireflyGlade);
    drops.setShow(true, 0);
    wait(0.5f);
    const std::string hero = nameOf(RewardType::Hero, 3);
    EXPECT_EQ(timesOnScreen(nameOf(RewardType::Item, 23)), 1) << "two kinds of monster drop it";
    // The grid does not scroll, so any release on the hero opens it, not only one near where it began.
    const Vec2 heroName =
        desktop::findSight(Sight::Kind::Text, nameOf(RewardType::Hero, 4)).value().area.center();
    // The finger is put down and lifted at different points of the same picture, 30 apart across
    // and 15 in height.
    drag(heroName + Vec2{-15, 60}, heroName + Vec2{15, 75});
    ASSERT_TRUE(waitMenu(MenuState::HeroDetail));
    back();
    waitText("Firefly Glade");

    // The popup is still open, so the new id alone has to replace its drops, without showing it
    // again.
    drops.setDungeonId(202);
    EXPECT_EQ(timesOnScreen(hero) + timesOnScreen(nameOf(RewardType::Item, 23)), 0);
    EXPECT_EQ(timesOnScreen(nameOf(RewardType::Item, 22)), 1);
}

TEST_F(StoryTest, ALinkLostInABattleLeadsToTheOfferToResumeAtItsWave) {
    openMap();
    openWorld(kCoast);
    ASSERT_TRUE(enter("Wreck Cove"));
    // Waves count from 0, so this plays on until the second one has begun and the player is to
    // aim. The limit of 1000 turns ends the loop if that never happens, and the next check then
    // fails.
    for (int turn = 0; turn < 1000 && (pveBattle().GetBatch() == 0 || !isAiming()); ++turn) playTurn();
    ASSERT_EQ(int{pveBattle().GetBatch()}, 1);
    // Read after the entry has been paid for, so an equal value later shows that resuming costs
    // nothing.
    const int32_t stamina = player().getManual();

    server().dropLink();
    tapText("Reconnect");
    ASSERT_TRUE(waitText("You left a battle unfinished"));
    tapText("OK");
    waitScene(E_Scene_State::Battle);
    ASSERT_TRUE(waitUntil(isAiming, "the player's turn"));
    EXPECT_EQ(int{pveBattle().GetBatch()}, 1);
    EXPECT_EQ(player().getManual(), stamina);

    ASSERT_TRUE(fight());
    leaveVictory();
    waitText("Sunken Gate");
}

// ---- The result screens

TEST_F(StoryTest, ASweepRunsStarsExperienceLevelUpAndDrops) {
    openMap([](Game& game) {
        game.player.base.level = 20;
        // Ten points short of the next level. The sweep gives 150, so the player rises and 150 -
        // 10 = 140 are left, which the screen shows below against the new level's 1342.
        game.player.base.exp = game.tables().playerLevels().at(20).totalExp - 10;
    });
    openWorld(kWood);
    const int sweepItems = player().getItemNums(kSweepItem);
    // The stage list behind the popup shows the same star pictures, so the popup's own are counted
    // as what is added to these.
    const int starsOfTheList = timesOnScreen("icon_star.png");
    rigSweep(3, {21, 22, 21, 21, 10026, 23, 24, 25, kSeed});
    sweep("Firefly Glade");
    EXPECT_EQ(int{server().last<MSG_REQUEST_CLEAN_OUT>().value().dungeonId}, kFireflyGlade);
    EXPECT_EQ(player().getItemNums(kSweepItem), sweepItems - 1);

    wait(1);
    EXPECT_EQ(timesOnScreen("icon_star.png"), starsOfTheList);
    EXPECT_TRUE(seesText("/1240"));
    wait(3.6f);
    EXPECT_EQ(timesOnScreen("icon_star.png"), starsOfTheList + 3);
    waitText("Level reward");
    wait(3);
    EXPECT_TRUE(seesText("/1342") && seesText("140"));
    EXPECT_EQ(timesOnScreen("OK"), 0) << "the reward waits for a tap";

    tap(kBareVictoryScreen);
    ASSERT_TRUE(waitForOk());
    EXPECT_FALSE(seesText("Level reward"));
    // Item 21 dropped three times but is named once: equal items share a cell.
    EXPECT_EQ(timesOnScreen(nameOf(RewardType::Item, 21)), 1);
    EXPECT_EQ(timesOnScreen(nameOf(RewardType::Hero, 3)), 1);
    // An item that is no fragment shows itself, not a hero numbered after it.
    EXPECT_EQ(timesOnScreen(formatString("PetItem_%d.png", kSeed)), 1);
}

TEST_F(StoryTest, TheVictoryScreenKeepsItsLayout) {
    openMap([](Game& game) {
        game.player.base.level = 20;
        game.player.base.exp = game.tables().playerLevels().at(20).totalExp - 10;
    });
    openWorld(kWood);
    // Two of item 21 and ten of item 22, to get a count of one digit and one of two.
    std::vector<uint16_t> drops{21, 21};
    drops.insert(drops.end(), 10, 22);
    rigSweep(3, drops);
    sweep("Firefly Glade");
    waitText("Level reward");
    // The node is kept and searched again after the reward has been tapped away, so both phases of
    // the screen must share it.
    const Node* content = findPlaced(popup<CBattleResult>(), "RibandBG.png")->getParent();
    expectPlaced(content, {{"CommonBg_3.png", {320, 380}, 2},
                           {textOf(TextId{40481}), {250, 380}, 1, FontStyle::Text30},
                           {"LevelUpIcon.png", {320, 470}}});
    const auto* reward = findChild<RewardSlot>(content);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->getChildByTag(1), reward->button());
    EXPECT_EQ(reward->getChildByTag(2), reward->icon());
    EXPECT_EQ(reward->getChildByTag(3), reward->nameLabel());
    EXPECT_EQ(reward->getChildByTag(4), reward->amountLabel());
    // The amount's position is relative to the reward, so the sum gives its place in the content.
    EXPECT_EQ(reward->getPosition() + reward->amountLabel()->getPosition(), Vec2(350, 274));

    tap(kBareVictoryScreen);
    ASSERT_TRUE(waitForOk());
    expectPlaced(content, {{"BattleResult_GoldNumBG.png", {310, 635}},
                           {"获 得 金 币", {230, 640}, 1, FontStyle::Text22},
                           {"BattleResult_ExpNumBG.png", {310, 570}},
                           {"获 得 经 验", {230, 575}, 1, FontStyle::Text22},
                           {"icon_star.png", {320, 710}, 1.8f},
                           {"GetTrophyFont.png", {320, 470}}});
    const Node* bar = findPlaced(content, "ResultPro_ExpBG.png")->getParent();
    const Node* level = findPlaced(content, "icon_Lv.png");
    EXPECT_EQ(bar->getPosition() + level->getPosition(), Vec2(122, 513));
    // The level ends where its box of 300 on (25, 515) ends.
    const Node* levelNumber = findPlaced(bar, std::to_string(player().getLvl()));
    ASSERT_NE(levelNumber, nullptr);
    // The label stands at the middle of its box: 25 + 300 / 2 = 175.
    EXPECT_EQ(bar->getPosition() + levelNumber->getPosition(), Vec2(175, 515));
    EXPECT_EQ(findPlaced(content, textOf(CStaticDB::Instance()->getDungeonInfo(kFireflyGlade)->name))
                  ->getPositionY(),
              780);

    EXPECT_EQ(findPlaced(content, "BattleResult_ExpNumBG.png")->getTag(), 101);
    EXPECT_EQ(findPlaced(content, "获 得 经 验")->getTag(), 201);
    EXPECT_EQ(findPlaced(content, "Share")->getPosition(), Vec2(0, 2));
    // The cells are drawn at 0.9; their names keep their style's size on the screen.
    constexpr float kNameSize = 18 / 0.9f;
    // The name is set at 18 / 0.9 = 20, which the cell's scale brings back to 18.
    expectPlaced(findPlaced(content, "PetItem_21.png")->getParent(),
                 {{nameOf(RewardType::Item, 21), {5, -60}, 1, FontStyle::Text18, kNameSize},
                  {"2", {25, -26}, 1, FontStyle::Number22}});
    // A count of two digits starts further left, to stay on its frame.
    expectPlaced(findPlaced(content, "PetItem_22.png")->getParent(),
                 {{"10", {15, -26}, 1, FontStyle::Number22}});
    expectPlaced(findPlaced(content, "HeroIcon_3.png")->getParent(),
                 {{nameOf(RewardType::Hero, 3), {8, -60}, 1, FontStyle::Text18, kNameSize}});

    // Each drop's button carries the item or the hero it shows.
    for (const auto& [icon, id] :
         {std::pair{"PetItem_21.png", 21}, {"PetItem_22.png", 22}, {"HeroIcon_3.png", 3}}) {
        const auto* drop = dynamic_cast<const RewardSlot*>(findPlaced(content, icon)->getParent());
        ASSERT_NE(drop, nullptr) << icon;
        EXPECT_EQ(drop->button()->getTag(), id) << icon;
    }
    // An item stands on the plate, under the frame of its quality.
    const Node* rune = findPlaced(content, "PetItem_21.png")->getParent();
    const auto* plate = dynamic_cast<const CJXButton*>(findPlaced(rune, "ActiveAwardItemBG.png"));
    const Node* quality = findPlaced(rune, "HeroIconFrame_2.png");
    ASSERT_TRUE(plate && quality);
    EXPECT_EQ(plate->getTag(), 21);
    // Children are drawn in order, so the smaller index of the plate puts it beneath the frame.
    EXPECT_LT(std::ranges::find(rune->getChildren(), plate) - rune->getChildren().begin(),
              std::ranges::find(rune->getChildren(), quality) - rune->getChildren().begin());

    const Node* cell = findPlaced(content, "PetItem_21.png")->getParent()->getParent();
    EXPECT_EQ(cell->getContentSize().height, 120);
    EXPECT_EQ(findPlaced(content, "PetItem_21.png")->getParent()->getPosition(), Vec2(160, 62));
}

TEST_F(StoryTest, ADungeonGiftMultipliesTheGoldOfTheStagesItNamesInAVictoryAndASweep) {
    constexpr uint16_t kBoarHollow = 103;
    constexpr int32_t kGold = 50;
    openMap();
    openWorld(kWood);

    // The gold comes to the client as 50 in each case, and the gift's factor is 2. A list without
    // the swept or won stage leaves it at 50. A list naming that stage twice doubles it twice: 50
    // * 2 * 2 = 200.
    struct Case {
        bool swept;
        std::vector<uint16_t> listed;  // empty: every story stage
        int32_t expectedGold;
    };
    for (const auto& [swept, listed, expectedGold] : {
             Case{false, {}, 2 * kGold},
             Case{false, {kFireflyGlade, kBoarHollow, kFireflyGlade}, 4 * kGold},  // once per listing
             Case{false, {kBoarHollow}, kGold},
             Case{true, {}, 2 * kGold},
             Case{true, {kBoarHollow}, kGold},
         }) {
        // Runs from a minute ago to an hour ahead on the server's clock, so the gift is in force
        // during the whole test.
        T_Dungeon_Gift_Info activity{.startTime = player().getServerTime() - 60,
                                     .endTime = player().getServerTime() + 3600,
                                     .count = 1};
        T_DungeonGiftInfo& gift = activity.entries[0];
        // Only the gold has a factor other than 1, so a change in the result can come from nothing
        // else.
        gift = {.battleKind = codeOf(DungeonKind::Story),
                .listedOnly = static_cast<uint8_t>(!listed.empty()),
                .goldFactor = 2,
                .heroFactor = 1,
                .itemFactor = 1,
                .godJadeFactor = 1,
                .expFactor = 1};
        for (uint8_t place = 0; const uint16_t dungeonId : listed) gift.dungeonIds.append(place, dungeonId);
        player().setDungonGiftInfo(activity);
        player().dungeonGift().open = true;

        if (swept) {
            // Fixes the gold in the sweep's answer, so that both ways start from the same amount.
            server().alter<MSG_RESP_CLEAN_OUT>([](MSG_RESP_CLEAN_OUT& answer) { answer.gold = kGold; });
            sweep("Firefly Glade");
        } else {
            server().push(MSG_RESP_LEAVE_DUNGEON{{}, kFireflyGlade, 3, 0, kGold});
        }
        runFrames(3);
        ASSERT_TRUE(popups().isShown(PopupKind::Victory));
        EXPECT_EQ(popup<CBattleResult>()->getGoldNum(), expectedGold) << swept << " " << listed.size();
        // Hidden directly instead of through its button, which leaves the stage list ready for the
        // next case.
        popups().hide(PopupKind::Victory);
        waitMenu(MenuState::NormalStages);
    }
}

TEST_F(StoryTest, ATapSkipsTheExperienceAndItsFinalNumbersStay) {
    openMap([](Game& game) { game.player.base.exp = 1000; });
    openWorld(kWood);
    rigSweep(0, {});
    // Such a leftover must not appear among the drops of the sweep, which has none and so has to
    // say that nothing was found.
    popup<CBattleResult>()->addItem(21);  // as from a battle that was cut off
    sweep("Firefly Glade");
    wait(3.4f);
    tap(kBareVictoryScreen);
    // 1000 + 150 = 1150. It is checked after each of 40 frames, because a count still running
    // after the tap would overwrite the final number a little later.
    for (int frame = 0; frame < 40; ++frame, runFrames(1)) ASSERT_EQ(timesOnScreen("1150"), 1) << frame;
    EXPECT_TRUE(seesText("Nothing found"));
}

TEST_F(StoryTest, TheVictoryScreenWaitsDuringALookAtADroppedHero) {
    openMap();
    openWorld(kWood);
    const std::string hero = nameOf(RewardType::Hero, 3);
    rigSweep(3, {});
    sweep("Firefly Glade");
    ASSERT_TRUE(waitForOk());
    tapDrop(hero);
    waitMenu(MenuState::HeroDetail);
    wait(1);
    // The popup was set aside for the hero's details, so after back it has to stand as before,
    // with its drops and its button.
    back();
    wait(1);
    EXPECT_TRUE(popups().isShown(PopupKind::Victory));
    EXPECT_EQ(timesOnScreen("OK"), 1);
    EXPECT_EQ(menuState(), MenuState::NormalStages);

    // A player who never comes back to it gets a fresh screen for the next victory.
    tapDrop(hero);
    waitMenu(MenuState::HeroDetail);
    // Leaves through the main menu instead of going back, so the waiting popup is never returned
    // to.
    tapPicture("MainBtn_3");
    waitMenu(MenuState::DungeonMaps);
    openWorld(kWood);
    rigSweep(0, {});
    sweep("Firefly Glade");
    ASSERT_TRUE(waitForOk());
    EXPECT_TRUE(seesText("Nothing found"));
    // The old hero must not come back along with the new result.
    EXPECT_EQ(timesOnScreen(hero), 0);
}

TEST_F(StoryTest, AGrantedFriendRequestGoesOnWithWhatFollowsAVictory) {
    openMap();
    ASSERT_TRUE(enterWithBasil());
    // Marks the questionnaire as not offered yet, so that it is due after this victory.
    Settings::setInt(GameQuestion::offeredKey(), 0);
    endBattle(kWreckCove, 1);
    waitForOk();
    tapText("OK");
    ASSERT_TRUE(waitText("Send a friend request?"));
    wait(1);
    // The questionnaire has to wait while the friend offer is open, as only one of them may be
    // shown.
    EXPECT_FALSE(popups().isShown(PopupKind::Questionnaire));

    tapText("OK");
    // The answer to the offer sends exactly one request, and what was waiting behind it then
    // appears.
    EXPECT_EQ(server().count(MsgId::RequestFriendAdd), 1U);
    EXPECT_TRUE(popups().isShown(PopupKind::Questionnaire));
}

TEST_F(StoryTest, TheFriendOfferKeepsItsLayout) {
    openMap();
    ASSERT_TRUE(enterWithBasil());
    endBattle(kWreckCove, 1);
    waitForOk();
    tapText("OK");
    ASSERT_TRUE(waitText("Send a friend request?"));
    const Node* layer = findPlaced(popup<AddYrjpFriend>(), "PromptFrame_BG.png")->getParent();
    expectPlaced(layer, {{"Add friend", {320, 625}, 1, FontStyle::Text25},
                         {"Basil", {240, 570}, 1, FontStyle::Outline24, 24 * 1.2f},
                         {"PlayerLvBG.png", {150, 400}},
                         {"FightIcon.png", {405, 570}}});
    expectPlaced(findPlaced(layer, "btn_6.png"), {{"OK", {0, 2}, 1, FontStyle::Text25}});
    // The level ends at the right edge of its box of 300 at x 40.
    const auto level = std::ranges::find_if(layer->getChildren(), [](const Node* child) {
        // The label holds the level, which depends on the player who lent the hero, so it is found
        // by its place.
        return dynamic_cast<const CJXLabelFont*>(child) && child->getPosition() == Vec2{40, 400};
    });
    ASSERT_NE(level, layer->getChildren().end()) << desktop::describeTree(*layer);
    EXPECT_FLOAT_EQ(boxRight(*level), 150);
    // The name is drawn in its box, not from the position on.
    const Node* name = findPlaced(layer, "Basil")->getChildren().front()->getChildren().front();
    // The inner node carries the size of the text's box, so its width is that of the box and not
    // of the name.
    EXPECT_EQ(name->getContentSize().width, 300) << desktop::describeTree(*name);
    const Node* frame = findPlaced(layer, "CommonBg_3.png");
    for (const Node* child : layer->getChildren()) {
        // Picks out the hero's pictures over the frame, whose names depend on the hero. The frame
        // itself and the level's plate stand in the same column at other heights or are checked
        // above, so they are left out.
        if (child->getPosition().x == 150 && child != frame && !child->getPictureName().empty() &&
            !showsPicture(child, "PlayerLvBG.png")) {
            EXPECT_EQ(child->getPositionY(), 490) << child->getPictureName();
        }
    }
}

TEST_F(StoryTest, TheDefeatScreenKeepsItsLayout) {
    openMap();
    openWorld(kCoast);
    ASSERT_TRUE(enter("Wreck Cove"));
    endBattle(kWreckCove, MSG_RESP_LEAVE_DUNGEON::kDefeat);
    wait(2);
    const Node* content = findPlaced(popup<CBattleDefeat>(), "DefeatColorBG.png")->getParent();
    expectPlaced(content, {{"Coral Coast", {320, 831}, 1, FontStyle::Text30},
                           {"DefeatTitle_0.png", {210, 891}},
                           {"DefeatTitle_3.png", {420, 891}},
                           {"Make your heroes stronger, then try again.", {445, 636}, 1, FontStyle::Text22},
                           {"DefeatChange_0.png", {140, 471}},
                           {"DefeatChange_2.png", {520, 471}}});
    // Measured from the label's own position, so the box begins at 445 - 375 = 70.
    EXPECT_FLOAT_EQ(boxLeft(findPlaced(content, "Make your heroes stronger, then try again.")), -375);
    expectPlaced(findPlaced(content, "btn_6.png"), {{"OK", {0, 2}, 1, FontStyle::Text25}});
    for (const int tag : {2, 3, 5})
        EXPECT_NE(dynamic_cast<const CJXButton*>(content->getChildByTag(tag)), nullptr);
}

TEST_F(StoryTest, ALeftBattleReturnsToTheHomePageWithoutAResult) {
    openMap();
    openWorld(kCoast);
    ASSERT_TRUE(enter("Wreck Cove"));
    endBattle(kWreckCove, MSG_RESP_LEAVE_DUNGEON::kLeft);
    ASSERT_TRUE(waitScene(E_Scene_State::MainMenu));
    EXPECT_EQ(menuState(), MenuState::Home);
    EXPECT_FALSE(popups().isShown(PopupKind::Victory) || popups().isShown(PopupKind::Defeat));
    // A battle that was left counts as not cleared, so no score may be stored for it.
    EXPECT_EQ(player().getDungeonScore(kWreckCove), 0);
}

TEST_F(StoryTest, ADefeatOffersItsShortcutsByLevelAndForgetsItsDrops) {
    openMap([](Game& game) { game.player.base.level = 19; });
    // Each round starts from the map, so the steps between the calls have to lead back there.
    const auto lose = [&] {
        openWorld(kCoast);
        ASSERT_TRUE(enter("Wreck Cove"));
        // As if picked up during the battle. The defeat must clear it, or the next victory would
        // show it.
        popup<CBattleResult>()->addItem(21);
        endBattle(kWreckCove, MSG_RESP_LEAVE_DUNGEON::kDefeat);
        wait(2);
        EXPECT_TRUE(seesText("Coral Coast"));
        EXPECT_EQ(popup<CBattleResult>()->getItemsNum(), 0);
    };
    lose();
    tapText("OK");
    waitMenu(MenuState::DungeonMaps);
    EXPECT_EQ(player().getDungeonScore(kWreckCove), 0);

    lose();
    tapPicture("DefeatChange_2.png");
    // Floating tips rise on the overlay's pace, so this one may wait its turn.
    EXPECT_TRUE(waitText("Opens at level 20"));
    EXPECT_NE(menuState(), MenuState::HeroList);
    back();
    wait(1);
    back();
    waitMenu(MenuState::DungeonMaps);

    lose();
    // This shortcut has no such limit at level 19 and opens the hero list.
    tapPicture("DefeatChange_1.png");
    waitMenu(MenuState::HeroList);
}

}  // namespace

// No road shows the team's view before a battle, but it is built, and stands as laid out.
using ReadyViewTest = HomeTest;

TEST_F(ReadyViewTest, TheTeamAndTheAidHeroStandAsLaidOut) {
    CReadyInfo* ready = mainMenu()->getReadyInfo();
    ready->setVisible(true);
    ready->setUpdate(true, 0);
    const MSG_AID_DB aid = player().getAidInfos().begin()->second;
    // Fills the panel from the same offer that the expectations below are built from.
    ready->refreshReinInfo(aid);

    const Node* team = findPlaced(ready, "CommonBg_14.png");
    EXPECT_EQ(team->getPosition(), Vec2(320, 665));
    // Walks along the slots at x 150, 270, 390 and 510. For the third, (390 - 150) / 120 gives the
    // tag 2.
    float x = 150;
    for (const Node* child : team->getChildren()) {
        if (!dynamic_cast<const CJXButton*>(child)) continue;
        EXPECT_EQ(child->getPosition(), Vec2(x, 91));
        EXPECT_EQ(child->getTag(), static_cast<int>((x - 150) / 120)) << "tagged with its slot";
        x += 120;
    }
    // Since x moves on once for each button, this holds only if there are exactly four.
    EXPECT_EQ(x, 150 + 4 * 120);
    expectPlaced(team, {{"FighterBg.png", {439, 168}},
                        {textOf(texts::kFightValue), {370, 168}, 1, FontStyle::Text26}});
    // The fighting strength is found as the last child, so nothing may be added to the team's view
    // after it.
    const auto* fight = dynamic_cast<const CJXLabelFont*>(team->getChildren().back());
    ASSERT_NE(fight, nullptr);
    EXPECT_EQ(fight->getPosition(), Vec2(580, 166));
    EXPECT_EQ(fight->getStyle(), FontStyle::Number34);
    EXPECT_EQ(fight->getChildren().front()->getContentSize().width, 300);

    const Node* panel = findChild<AidPanel>(ready)->getChildren().front();
    expectPlaced(panel, {{"AttributeIconBall_1.png", {50, 190}, 0.75f},
                         {"FriendSkillIcon_1.png", {135, 115}, 0.75f},
                         {"Spr_2.png", {222, 138}},
                         {aid.name.str(), {345, 190}, 1, FontStyle::Outline22, 26},
                         {std::to_string(aid.heroLevel), {115, 58}, 1, FontStyle::Number34},
                         {textOf(texts::kHp), {350, 182}, 1, FontStyle::Text24},
                         {textOf(texts::kSpeed), {350, 112}, 1, FontStyle::Text24},
                         {textOf(TextId{40457}), {282, 56}, 1, FontStyle::Text22},
                         {std::to_string(aidCostOf(aid)), {370, 55}, 1, FontStyle::Number32}});
    // Beside each stat's caption an empty value, which would end at x 560.
    std::vector<float> values;
    for (Node* child : panel->getChildren()) {
        auto* label = dynamic_cast<CJXLabelFont*>(child);
        // An empty label cannot be found by its text. Being empty and in this style sets the stat
        // values apart from their captions.
        if (!label || !label->getString().empty() || label->getStyle() != FontStyle::Text24) continue;
        EXPECT_EQ(label->getPositionX(), 560);
        label->setString("1234");
        // An empty text has no edge to measure, so a number is put in for a moment. Its right edge
        // at 0 means that it ends at the label's own position, x 560.
        EXPECT_NEAR(boxRight(label), 0, 0.5);
        label->setString("");
        values.push_back(label->getPositionY());
    }
    // Also proves that there are three such labels, from top to bottom and 35 points apart.
    EXPECT_THAT(values, testing::ElementsAre(182, 147, 112));
    const Node* frame = findPlaced(panel, formatString("HeroIcon_%d.png", aid.heroBaseId))->getParent();
    EXPECT_EQ(frame->getPosition(), Vec2(92, 154));
    EXPECT_FLOAT_EQ(frame->getScale(), 1.2f);
    // The name is drawn in its box, not from the position on.
    EXPECT_EQ(
        findPlaced(panel, aid.name.str())->getChildren().front()->getChildren().front()->getContentSize(),
        Size(300, 60));
}
