/*
 * Explains a failed or lost connection and leads the player back through one of two buttons.
 * Showing it does more than set the texts: it closes other tips, marks the link as down, takes
 * away the waiting display and records in the session where the player was. That record is made
 * before either button can change the scene. Reconnecting then resumes the login at the stage it
 * had reached.
 */
#include "ui/dialogs/CConnectFailTip.h"

#include "framework/CGameManager.h"
#include "framework/login/CDownXML.h"
#include "framework/login/CMidAddressManager.h"
#include "framework/overlay/CStateCenter.h"
#include "framework/platform/PlatformManager.h"
#include "home/CMainMenu.h"
#include "host/HostBridge.h"
#include "ui/Kit.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kReconnect{40928};
constexpr TextId kLogInAgain{40929};

struct Explanation {
    ConnectFailReason reason;
    TextId cause;
    TextId advice;
};
constexpr std::array kExplanations{
    Explanation{ConnectFailReason::LinkLost, TextId{40921}, TextId{40922}},
    Explanation{ConnectFailReason::MiddleServer, TextId{40921}, TextId{40922}},
    Explanation{ConnectFailReason::LoginError1, TextId{40923}, TextId{40926}},
    Explanation{ConnectFailReason::LoginError2, TextId{40924}, TextId{40926}},
    Explanation{ConnectFailReason::LoginError3, TextId{40925}, TextId{40927}},
};

// Reads the current scene, so it must run before a reconnect switches to another one. In scenes
// other than battle and the main menu, or while the menu does not exist, the earlier resume mode
// stays.
void noteWhereToResume() {
    CGameManager& game = gameManager();
    if (game.getSceneState() == E_Scene_State::Battle) {
        game.session().resumeMode = ResumeMode::Battle;
    } else if (game.getSceneState() == E_Scene_State::MainMenu && mainMenu()) {
        const bool atHome = mainMenu()->getLayerState() == MenuState::Home;
        game.session().resumeMode = atHome ? ResumeMode::HomePage : ResumeMode::MenuScreen;
    }
}

// Picks up at the first stage that is not done. Without a finished middle server login it connects
// there; from another scene it goes to GameInfo; already in GameInfo, it only shows the login
// again, as there is no scene to change. The sequence numbers restart in each case, before
// anything is sent.
void restartLogin() {
    CGameManager& game = gameManager();
    game.restartSeqID();
    if (!CMidAddressManager::Instance()->isLoginDone()) {
        CMidAddressManager::Instance()->ConnectMidServer();
    } else if (game.getSceneState() != E_Scene_State::GameInfo) {
        game.runScene(E_Scene_State::GameInfo);
    } else if (CDownXML* login = game.getDownXML()) {
        login->setUpdate(true, 0);
    }
}

}  // namespace

bool CConnectFailTip::init() {
    logInfo("CConnectFailTip::init");
    if (!CJXUpdateLayer::init()) return false;

    addShield(this);
    Sprite* panel = addPicture(addCenterLayer(this), "new_ui/ReConnectTipBg.png", {320, 480});
    m_cause = addLabel(panel, FontStyle::Text26, "", {400, 180});
    m_advice = addLabel(panel, FontStyle::Text26, "", {400, 140});

    // Silent: the handlers click, also when the network pump reconnects through one.
    const auto addAnswer = [panel](TextId caption, Vec2 at, std::function<void()> onClick) {
        addButton(panel, "new_ui/btn_6.png", at,
                  {.caption = caption,
                   .captionAt = {2, 0},
                   .font = FontStyle::Text26,
                   .onClick = std::move(onClick),
                   .silent = true});
    };
    addAnswer(kReconnect, {300, 60}, [this] { OnReConnectBtnClick(true); });
    addAnswer(kLogInAgain, {490, 60}, [this] { OnReLoginBtnClick(); });
    return true;
}

void CConnectFailTip::setUpdate(bool show, unsigned reason) {
    if (!show) return;
    // The popup argument carries the reason as a plain number. It is kept because the reconnect
    // button needs it later.
    m_reason = static_cast<ConnectFailReason>(reason);
    _setTipContent();
    _setUIState();
}

void CConnectFailTip::_setTipContent() {
    const auto found = std::ranges::find(kExplanations, m_reason, &Explanation::reason);
    // A reason without an entry in the table leaves the texts of the previous showing.
    if (found == kExplanations.end()) return;
    m_cause->setString(found->cause);
    m_advice->setString(found->advice);
}

void CConnectFailTip::_setUIState() {
    popups().closeAllTip();
    overlay().setLinkUp(false);
    overlay().setWaitShow(false);
    overlay().setShieldShow(false);
    if (CMainMenu* menu = mainMenu()) menu->onLinkLost();
    noteWhereToResume();
}

void CConnectFailTip::OnReConnectBtnClick(bool byPlayer) {
    playClick();
    // Hidden first, since an attempt that fails at once shows the dialog again.
    setShow(false);
    // The short way goes straight to the middle server and does not restart the sequence numbers.
    // A reconnect by the network pump takes the full path even for this reason; that path also
    // begins at the middle server while its login is not done.
    if (byPlayer && m_reason == ConnectFailReason::MiddleServer) {
        CMidAddressManager::Instance()->ConnectMidServer();
    } else {
        restartLogin();
    }
}

void CConnectFailTip::OnReLoginBtnClick() {
    playClick();
    setShow(false);
    // Where the host offers no logout, logging in again means closing the game.
    if (hostOffersLogout()) {
        platform().Logout();
    } else {
        platform().CloseGame();
    }
}
