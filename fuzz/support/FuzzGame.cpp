#include "fuzz/support/FuzzGame.h"

#include <cstdio>
#include <cstdlib>
#include <set>

#include "battle/sim/PveBattle.h"
#include "battle/view/BattleView.h"
#include "battle/view/CBattleUI.h"
#include "data/player/CPlayer.h"
#include "desktop/GameRun.h"
#include "engine/app/Director.h"
#include "engine/services/Log.h"
#include "framework/CGameManager.h"
#include "framework/overlay/CStateCenter.h"
#include "localserver/LocalServer.h"
#include "localserver/families/GiftFamily.h"
#include "net/NetWorker.h"
#include "net/Requests.h"
#include "net/protocol/DungeonRequests.h"
#include "ui/popups/CTipLayerCenter.h"

namespace fuzzing {
namespace {

/// A story stage that is open to the veteran.
constexpr uint16_t kStage = 104;

bool isAiming() {
    const CBattleUI* layer = gameManager().getBattleUI();
    return layer && layer->isLoaded() && pveBattle().GetState() == kPveStateHeroAtkReady;
}

/// Seconds of game time that an input's consequences get to settle on a screen that a target can go on from.
constexpr float kPatienceToComeBack = 3;

/// Game time for a reconnection, which logs in again through the local server, to come home.
constexpr float kPatienceToReconnect = 30;

/// Past the login a lost link leaves the game on the dialog that offers to reconnect, where whatever an
/// input brings meets a game that waits for the player.
bool isLinkLost() {
    return gameManager().getTipLayerCenter() && popups().isShown(PopupKind::ConnectionFailure);
}

bool isAtRest() {
    const E_Scene_State scene = gameManager().getSceneState();
    return scene == E_Scene_State::LoginMode || scene == E_Scene_State::MainMenu;
}

bool isHomeWithLink() {
    return gameManager().getSceneState() == E_Scene_State::MainMenu && !isLinkLost() &&
           overlay().isLinkUp() && !overlay().isWaitShown();
}

}  // namespace

FuzzGame& FuzzGame::in(GameState state, LostLink lostLink) {
    // Never destroyed: at the process's exit the game's singletons may have gone before it.
    static FuzzGame* const game = new FuzzGame(state, lostLink);
    if (game->isLaunched() && (game->isInState() || game->goBack())) return *game;
    if (!game->launchInState()) {
        std::fputs("the game could not be brought into the state that this target needs\n", stderr);
        std::_Exit(1);
    }
    return *game;
}

void FuzzGame::dispatch(MessageView message) {
    const MsgId id = headOf(message).id;
    if (NetWorker::Instance()->hasHandler(id)) noteReached(id);
    NetWorker::Instance()->_call_Msg_Function(id, message);
}

void FuzzGame::noteReached(MsgId id) {
    static std::set<MsgId> entered;
    if (entered.insert(id).second) {
        std::fprintf(stderr, "fuzz game: handler of %u entered, %zu so far\n", static_cast<unsigned>(id),
                     entered.size());
    }
}

bool FuzzGame::isInState() const {
    if (engine::Director::isEndRequested()) return false;
    if (m_lostLink == LostLink::Reconnected && isLinkLost()) return false;
    switch (m_state) {
        case GameState::LoginScreen: return gameManager().getSceneState() == E_Scene_State::LoginMode;
        case GameState::Home: return gameManager().getSceneState() == E_Scene_State::MainMenu;
        case GameState::Battle:
            return gameManager().getSceneState() == E_Scene_State::Battle && gameManager().getBattleUI();
    }
    return false;
}

bool FuzzGame::launchInState() {
    std::fputs("fuzz game: launching\n", stderr);
    desktop::Options options;
    options.headless = true;
    if (!launch(options)) return false;
    // Or the sign-in would greet the veteran again after every battle.
    run().server()->withGame(localserver::forgoTodaysGifts);
    const bool reached = waitScene(E_Scene_State::LoginMode) && goOn();
    // What hostile input makes the game log would only slow the fuzzing down.
    engine::setLogSink([](engine::LogLevel, std::string_view) {});
    return reached;
}

bool FuzzGame::goBack() {
    if (engine::Director::isEndRequested()) return false;
    m_quiet = true;
    const bool linkUp = m_lostLink == LostLink::Kept || !isLinkLost() || reconnect();
    const bool reached = linkUp && waitUntil(isAtRest, "rest", kPatienceToComeBack) && goOn();
    m_quiet = false;
    return reached;
}

bool FuzzGame::reconnect() {
    // The dialog waits for the touch, and the login that it starts ends on the home page.
    return tapText("Reconnect") && waitUntil(isHomeWithLink, "a reconnection", kPatienceToReconnect);
}

bool FuzzGame::goOn() {
    const bool atLogin = gameManager().getSceneState() == E_Scene_State::LoginMode;
    switch (m_state) {
        case GameState::LoginScreen:
            // The handlers are registered when the login begins, and stay so after a return here.
            return atLogin && NetWorker::Instance()->Init();
        case GameState::Home: return (atLogin ? logIn() : closePopups()) && isInState();
        case GameState::Battle: return (atLogin ? logIn() : closePopups()) && enterBattle(*this);
    }
    return false;
}

const std::vector<MsgId>& handledIds() {
    static const std::vector<MsgId> ids = [] {
        std::vector<MsgId> handled;
        for (uint32_t code = 0; code <= UINT16_MAX; ++code) {
            if (NetWorker::Instance()->hasHandler(MsgId{static_cast<uint16_t>(code)}))
                handled.push_back(MsgId{static_cast<uint16_t>(code)});
        }
        return handled;
    }();
    return ids;
}

std::size_t takeMessage(std::span<const uint8_t> input, MessageBytes& message) {
    if (input.size() < sizeof(MSG_HEAD)) return 0;
    std::size_t length = headOf(input).length;
    if (!isMessageLength(length) || length > input.size()) length = std::min(input.size(), kMaxMessageSize);
    message.assign(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(length));
    writeHead(message, {static_cast<uint16_t>(length), headOf(message).id});
    return length;
}

bool enterBattle(desktop::Driver& driver) {
    player().battle().dungeonId = kStage;
    pveBattle().SetAidPos(kNoAidPosition);
    sendAndWait(MSG_REQUEST_ENTER_DUNGEON{{}, kStage, kNoAidPosition, 0});
    driver.wait(1);
    return driver.waitUntil(isAiming, "the player's turn");
}

void FuzzGame::reportFailure(const std::string& message) {
    if (m_quiet) return;
    std::fprintf(stderr, "fuzz game: %s\n", message.c_str());
}

}  // namespace fuzzing
