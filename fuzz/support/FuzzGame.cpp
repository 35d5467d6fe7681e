#include "fuzz/support/FuzzGame.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "battle/sim/PveBattle.h"
#include "battle/view/BattleView.h"
#include "battle/view/CBattleUI.h"
#include "data/player/CPlayer.h"
#include "desktop/GameRun.h"
#include "engine/app/Director.h"
#include "engine/services/Log.h"
#include "framework/CGameManager.h"
#include "localserver/LocalServer.h"
#include "localserver/families/GiftFamily.h"
#include "net/NetWorker.h"
#include "net/Requests.h"
#include "net/protocol/DungeonRequests.h"

namespace fuzzing {
namespace {

/// A story stage of the veteran's, cleared, with a single wave at its start.
constexpr uint16_t kStage = 104;

bool isAiming() {
    const CBattleUI* layer = gameManager().getBattleUI();
    return layer && layer->isLoaded() && pveBattle().GetState() == kPveStateHeroAtkReady;
}

}  // namespace

FuzzGame& FuzzGame::in(GameState state) {
    static std::unique_ptr<FuzzGame> game;
    if (!game) game.reset(new FuzzGame(state));
    if (game->isLaunched() && game->isInState()) return *game;
    if (!game->reach()) {
        std::fputs("the game could not be brought into the state that this target needs\n", stderr);
        std::_Exit(1);
    }
    return *game;
}

void FuzzGame::dispatch(MessageView message) {
    NetWorker::Instance()->_call_Msg_Function(headOf(message).id, message);
}

bool FuzzGame::isInState() const {
    if (engine::Director::isEndRequested()) return false;
    switch (m_state) {
        case GameState::LoginScreen: return gameManager().getSceneState() == E_Scene_State::LoginMode;
        case GameState::Home: return gameManager().getSceneState() == E_Scene_State::MainMenu;
        case GameState::Battle:
            return gameManager().getSceneState() == E_Scene_State::Battle && gameManager().getBattleUI();
    }
    return false;
}

bool FuzzGame::reach() {
    desktop::Options options;
    options.headless = true;
    if (!launch(options)) return false;
    // Or the sign-in would greet the veteran again after every battle.
    if (m_state != GameState::LoginScreen) run().server()->withGame(localserver::forgoTodaysGifts);
    bool reached = false;
    switch (m_state) {
        case GameState::LoginScreen: reached = waitScene(E_Scene_State::LoginMode); break;
        case GameState::Home: reached = logIn(); break;
        case GameState::Battle: reached = logIn() && enterBattle(*this); break;
    }
    // What hostile input makes the game log would only slow the fuzzing down.
    engine::setLogSink([](engine::LogLevel, std::string_view) {});
    return reached;
}

bool enterBattle(desktop::Driver& driver) {
    player().battle().dungeonId = kStage;
    pveBattle().SetAidPos(kNoAidPosition);
    sendAndWait(MSG_REQUEST_ENTER_DUNGEON{{}, kStage, kNoAidPosition, 0});
    driver.wait(1);
    return driver.waitUntil(isAiming, "the player's turn");
}

void FuzzGame::reportFailure(const std::string& message) {
    std::fprintf(stderr, "fuzz game: %s\n", message.c_str());
}

}  // namespace fuzzing
