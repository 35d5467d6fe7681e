#pragma once

#include "home/CMainMenu.h"
#include "localserver/game/Rules.h"
#include "tests/battle/view/BattleViewTest.h"
#include "ui/popups/CTipLayerCenter.h"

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
};
