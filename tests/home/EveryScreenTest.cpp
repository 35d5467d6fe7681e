#include "data/tables/rows/Codes.h"
#include "framework/CGameManager.h"
#include "home/CMainMenu.h"
#include "tests/support/GameTest.h"
#include "ui/popups/CTipLayerCenter.h"
#include "ui/popups/PopupCatalogue.h"

namespace {

using EveryScreenTest = GameTest;

constexpr auto kQuitQuestion = "Do you want to leave";

TEST_F(EveryScreenTest, ANewPlayerHasEveryPopUp) {
    desktop::Options options;
    options.newPlayer = true;
    ASSERT_TRUE(launch(options) && touchToLogIn());
    ASSERT_TRUE(waitUntil([] { return popups().isShown(PopupKind::Cartoon); }, "the cartoon"));
    for (auto kind = codeOf(PopupKind::SortMenu); kind <= codeOf(PopupKind::ConnectionFailure); ++kind) {
        EXPECT_TRUE(popups().find(static_cast<PopupKind>(kind))) << "pop-up " << +kind;
    }
    back();
    wait(0.5f);
    EXPECT_TRUE(popups().isShown(PopupKind::Cartoon)) << "the opening cannot be left";
    EXPECT_FALSE(seesText(kQuitQuestion));
}

TEST_F(EveryScreenTest, EveryMenuScreenOpensAndCanBeLeft) {
    ASSERT_TRUE(launch() && logIn());
    for (uint8_t code = codeOf(MenuState::Shop); code <= codeOf(MenuState::Tower); ++code) {
        const MenuState state{code};
        if (state == MenuState::SocialReserved) continue;
        SCOPED_TRACE(+code);
        mainMenu()->setLayerState(state);
        wait(1);
        // Without a chosen world, the active stages send the player to the map.
        if (state != MenuState::ActiveStages) {
            EXPECT_EQ(mainMenu()->getLayerState(), state);
        }
        ASSERT_TRUE(closePopups());
        tapPicture("MainBtn_1.png");
        ASSERT_TRUE(waitMenu(MenuState::Home) && closePopups());
    }
}

// A few screens go back only on a click, a release near where the touch began; the others on any release on
// the button.
TEST_F(EveryScreenTest, TheBackButtonAnswersASlideOnlyWhereItTakesAnyRelease) {
    ASSERT_TRUE(launch() && logIn());
    for (const auto& [state, leavesOnASlide] : {std::pair{MenuState::HeroList, false},
                                                {MenuState::Intensify, false},
                                                {MenuState::HeroAtlas, false},
                                                {MenuState::BossDamageRanks, false},
                                                {MenuState::Settings, false},
                                                {MenuState::Mail, true}}) {
        SCOPED_TRACE(+codeOf(state));
        mainMenu()->setLayerState(state);
        ASSERT_TRUE(waitMenu(state) && closePopups());
        const auto back = desktop::findSight(desktop::Sight::Kind::Picture, "btn_return.png");
        ASSERT_TRUE(back.has_value());
        const engine::Vec2 at = back->area.center();
        drag(at + engine::Vec2{-15, 0}, at + engine::Vec2{15, 0});
        wait(0.5f);
        EXPECT_EQ(mainMenu()->getLayerState() != state, leavesOnASlide);
        if (mainMenu()->getLayerState() == state) tap(at);
        wait(0.5f);
        EXPECT_NE(mainMenu()->getLayerState(), state);
        ASSERT_TRUE(closePopups());
    }
}

TEST_F(EveryScreenTest, RefiningNamesItselfAndTheEventListKeepsTheTitleItFinds) {
    // The top bar's title sits at the top of the screen.
    constexpr float kTopBarFloor = 850;
    const auto titled = [](std::string_view title) {
        const auto shown = desktop::findSight(desktop::Sight::Kind::Text, title);
        return shown && shown->area.center().y > kTopBarFloor;
    };
    ASSERT_TRUE(launch() && logIn());
    for (const auto& [state, title] :
         {std::pair{MenuState::Refining, "Refining"}, {MenuState::ActivitySelection, "Home"}}) {
        SCOPED_TRACE(title);
        mainMenu()->setLayerState(state);
        wait(1);
        ASSERT_TRUE(closePopups());
        EXPECT_TRUE(titled(title));
        tapPicture("MainBtn_1.png");
        ASSERT_TRUE(waitMenu(MenuState::Home) && closePopups());
    }
}

// What the back key does to each pop-up when it is the only one open on the home page: most close, a few
// press their own OK or close button, which closes them too, and those that must be answered stay.
TEST_F(EveryScreenTest, TheBackKeyAnswersEveryPopUp) {
    ASSERT_TRUE(launch() && logIn());
    constexpr std::array kStays{
        PopupKind::NameEntry, PopupKind::Guide,     PopupKind::EvolutionEffect, PopupKind::StorySummary,
        PopupKind::Plot,      PopupKind::Spotlight, PopupKind::GiftCode,        PopupKind::ConnectionFailure};
    for (const PopupEntry& entry : popupCatalogue()) {
        if (!popups().find(entry.kind)) continue;  // made only for a new player
        SCOPED_TRACE(+codeOf(entry.kind));
        popups().show(entry.kind);
        wait(0.5f);
        if (!popups().isShown(entry.kind)) continue;  // has nothing to show the veteran
        back();
        wait(0.5f);
        const bool stays = std::ranges::find(kStays, entry.kind) != kStays.end();
        EXPECT_EQ(popups().isShown(entry.kind), stays);
        // Over a lost link there is nothing to go back to, so the key offers to quit.
        EXPECT_EQ(seesText(kQuitQuestion), entry.kind == PopupKind::ConnectionFailure);
        if (seesText(kQuitQuestion)) back();
        popups().hide(entry.kind);
        ASSERT_TRUE(closePopups());
        if (gameManager().getSceneState() != E_Scene_State::MainMenu ||
            mainMenu()->getLayerState() != MenuState::Home) {
            ASSERT_TRUE(waitScene(E_Scene_State::MainMenu));
            tapPicture("MainBtn_1.png");
            ASSERT_TRUE(waitMenu(MenuState::Home) && closePopups());
        }
    }
}

}  // namespace
