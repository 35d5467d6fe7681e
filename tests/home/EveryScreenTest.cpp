#include "data/tables/rows/Codes.h"
#include "framework/CGameManager.h"
#include "home/CMainMenu.h"
#include "tests/support/GameTest.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

using EveryScreenTest = GameTest;

TEST_F(EveryScreenTest, ANewPlayerHasEveryPopUp) {
    desktop::Options options;
    options.newPlayer = true;
    ASSERT_TRUE(launch(options) && touchToLogIn());
    ASSERT_TRUE(waitUntil([] { return popups().isShown(PopupKind::Cartoon); }, "the cartoon"));
    for (auto kind = codeOf(PopupKind::SortMenu); kind <= codeOf(PopupKind::ConnectionFailure); ++kind) {
        EXPECT_TRUE(popups().find(static_cast<PopupKind>(kind))) << "pop-up " << +kind;
    }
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

}  // namespace
