#pragma once

#include "adventure/dungeons/CDungeon_Active.h"
#include "home/CMainMenu.h"
#include "localserver/game/Rules.h"
#include "tests/battle/view/BattleViewTest.h"
#include "tests/support/Placement.h"
#include "ui/popups/CTipLayerCenter.h"

/// The first stage of the Treasure Vault, an active world that opens every day.
inline constexpr uint16_t kFirstVaultStage = 20001;
/// Longer than the wait indicator waits, shorter than the link's quiet step.
inline constexpr int kLateAnswerMs = 15'000;

// For the modes that lead from the home page into a battle.
class AdventureTest : public HomeTest {
protected:
    void push(PlayerAttribute kind, int32_t value) {
        server().withGame([&](localserver::Game& game) { setAttribute(game, kind, value); });
        runFrames(3);
    }

    /// Leaves the battle that is being entered to the automatic player, and waits for its result.
    void fightAutomatically(PopupKind result = PopupKind::Victory) {
        waitScene(E_Scene_State::Battle);
        waitUntil(isAiming, "the player's turn");
        tapPicture("AutoBattle_0.png");
        ASSERT_TRUE(waitUntil([result] { return popups().isShown(result); }, "the battle's result"));
        wait(5);
        back();
        waitScene(E_Scene_State::MainMenu);
        wait(2);
    }

    /// Accepts the offer in the message box.
    void confirmPurchase() {
        tapText("OK");
        waitText("Purchase complete");
        tapText("OK");
    }

    /// The answer to what `ask` sends goes out half-way and the link drops. Reconnect brings the player back
    /// to the screen that was open.
    void loseTheAnswer(MsgId answer, const std::function<void()>& ask) {
        server().cutOff(answer);
        ask();
        ASSERT_TRUE(waitText(kLinkLost));
        ASSERT_TRUE(tapText("Reconnect"));
        ASSERT_TRUE(waitScene(E_Scene_State::MainMenu));
        wait(1);
        closePopups();
    }

    void goHome() {
        tapPicture("MainBtn_1.png");
        waitMenu(MenuState::Home);
    }

    void openTower() {
        tapPicture("HomeBuildBtn_1.png");
        waitMenu(MenuState::Tower);
    }

    /// Taps the figure under the one arrow on the tower screen.
    void tapMarkedFigure() {
        const auto sights = desktop::lookAtScreen();
        ASSERT_EQ(std::ranges::count(sights, "ArrowIcon.png", &desktop::Sight::name), 1);
        tap(desktop::findSight(desktop::Sight::Kind::Picture, "ArrowIcon.png")->area.center() - Vec2{0, 70});
        ASSERT_TRUE(popups().isShown(PopupKind::TowerEntry));
    }

    /// A tab of the dungeon screen.
    void openTab(std::string_view caption) {
        tapPicture("MainBtn_3");
        waitMenu(MenuState::DungeonMaps);
        tapText(caption);
    }

    void openVault() {
        openTab("Daily");
        tapText("Treasure Vault");
        waitMenu(MenuState::ActiveStages);
    }

    /// Whether the row of that dungeon of the active world shown shows the attempts.
    static bool activeStageShows(uint16_t dungeonId, std::string_view attempts) {
        const auto* row = findTagged<engine::Node>(existingScreen<CDungeon_Active>(), dungeonId);
        return row && findPlaced(row, attempts) != nullptr;
    }

    /// The button that offers more attempts at that dungeon of the active world shown.
    void tapBuyMoreOf(uint16_t dungeonId) {
        constexpr int kBuyButtonTagOffset = 100;
        const auto* button =
            findTagged<engine::Node>(existingScreen<CDungeon_Active>(), dungeonId + kBuyButtonTagOffset);
        ASSERT_NE(button, nullptr) << dungeonId;
        tap(button->toWorld(button->getContentCenter()));
    }
};
