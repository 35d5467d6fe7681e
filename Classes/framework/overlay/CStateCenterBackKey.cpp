// The back key. Whatever is in front gets it; when nothing is left to close, it offers to quit.

#include "battle/sim/PveBattle.h"
#include "framework/CGameManager.h"
#include "framework/overlay/CStateCenter.h"
#include "framework/overlay/CStateCenter_ExitGame.h"
#include "home/CMainMenu.h"
#include "host/HostBridge.h"
#include "net/protocol/DungeonRequests.h"
#include "ui/Kit.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kCannotLeaveTutorial{40859};
constexpr TextId kStopAutoBattleFirst{40760};
constexpr TextId kAskLeaveBattle{40116};
constexpr TextId kLeaveBattleTitle{40188};

// The scene state is checked along with the pointer, so a tutorial battle object held outside the
// battle scene does not block the key. A cartoon popup blocks it in any scene.
bool isInOpening() {
    const PveBattle* battle = gameManager().getPveBattle();
    const bool inBattle = gameManager().getSceneState() == E_Scene_State::Battle;
    return (inBattle && battle && battle->isTutorial()) || popups().isShown(PopupKind::Cartoon);
}

}  // namespace

void CStateCenter::onKeyReleased(Key key) {
    if (key != Key::Back) return;
    if (isInOpening()) {
        setScreenTip(textOf(kCannotLeaveTutorial), colors::kRed);
    } else {
        _backEvent();
    }
}

// Decides by priority: a pending wait swallows the key, an open exit dialog closes, and only then
// is quitting offered or the key passed into the game.
void CStateCenter::_backEvent() {
    const E_Scene_State state = gameManager().getSceneState();
    const bool inGame = state == E_Scene_State::MainMenu || state == E_Scene_State::Battle;
    // A wait holds the key back only in the main menu and in battle; in the remaining scenes the
    // player can still quit while a request is pending.
    if (state == E_Scene_State::StartingPet || (inGame && isWaitShown())) return;

    // Tested before the quit offers, so a second press takes the dialog away instead of showing it
    // again.
    if (isExitDialogShown()) {
        m_exitDialog->setShow(false);
    } else if (!inGame || popups().isShown(PopupKind::ConnectionFailure)) {
        offerToQuit();
    } else {
        backInGame();
    }
}

void CStateCenter::backInGame() {
    // A guide keeps the key from everything behind it. Otherwise onBackKey() offers it to the
    // popups, and true means that it was used up.
    if (popups().isShown(PopupKind::Guide) || popups().onBackKey()) return;

    if (gameManager().getSceneState() == E_Scene_State::Battle) {
        backInBattle();
    } else if (!mainMenu() || !mainMenu()->onBackKey()) {
        offerToQuit();
    }
}

void CStateCenter::backInBattle() {
    const PveBattle* battle = gameManager().getPveBattle();
    // Without a battle object the question about leaving is still asked, so the key is never dead
    // in the battle scene.
    if (battle && battle->IsAutoBattle()) {
        setScreenTip(textOf(kStopAutoBattleFirst), colors::kGreen);
    } else {
        popups().openCommonTip(textOf(kAskLeaveBattle), textOf(kLeaveBattleTitle), TipType::LeaveBattle);
    }
}

void CStateCenter::offerToQuit() {
    // A host with its own exit view only gets a message, and the game's dialog stays closed.
    if (hostHasExitView()) {
        SynCallEventMsg("ExitView");
    } else {
        OpenGameExitScene();
    }
}

void CStateCenter::OpenGameExitScene() {
    m_exitDialog->setShow(true);
}

bool CStateCenter::isExitDialogShown() const {
    return m_exitDialog->isVisible();
}
