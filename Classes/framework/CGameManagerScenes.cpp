// The one scene: building it, switching its screens, and starting over.

#include "battle/view/BTPropUIMg.h"
#include "battle/view/CBattleUI.h"
#include "framework/CGameManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/firstrun/CInitSelPet.h"
#include "framework/loading/CLoading.h"
#include "framework/loading/CUICacheManager.h"
#include "framework/login/CDownXML.h"
#include "framework/login/CModeSel.h"
#include "framework/overlay/CStateCenter.h"
#include "framework/patch/CCurlResDown.h"
#include "framework/platform/PlatformManager.h"
#include "framework/startup/CGameLogo.h"
#include "framework/startup/LaunchState.h"
#include "home/CMainMenu.h"
#include "ui/layout/CJXResolution.h"
#include "ui/popups/CTipLayerCenter.h"
#include "ui/widgets/CJXScreenMask.h"

namespace {

constexpr int kScreenZ = 0;
constexpr int kOverlayZ = 1;  // the pop-up host and, in front of it, the overlay
constexpr int kMaskZ = 2;

}  // namespace

// The state's number becomes the child tag, which is how screenOf finds the screen again. A new
// screen starts hidden and waits for enterScene to show it.
void CGameManager::addScreen(CJXUpdateLayer* screen, E_Scene_State state) {
    if (!screen) return;
    screen->setShow(false);
    m_layers.scene->addChild(screen, kScreenZ, static_cast<int>(state));
}

// Returns the screen so that the caller can keep a handle to it. The template is defined in this
// source file, so only code here can instantiate it.
template <class Screen>
Screen* CGameManager::addCentredScreen(Screen* screen, E_Scene_State state) {
    addScreen(screen, state);
    CJXResolution::Instance()->centerMainLayer(screen);
    return screen;
}

// Null when no screen has been added for the state, for example StartingPet before
// createInitSelPet has run; callers must check.
CJXUpdateLayer* CGameManager::screenOf(E_Scene_State state) const {
    return m_layers.scene->getChildByTag<CJXUpdateLayer>(static_cast<int>(state));
}

bool CGameManager::_initScene() {
    Scene* scene = Scene::create();
    // Stored before any screen is created, because addScreen reaches the scene through this
    // handle.
    m_layers.scene = scene;

    m_layers.modeSel = addCentredScreen(CModeSel::create(), E_Scene_State::LoginMode);
    m_layers.downXml = addCentredScreen(CDownXML::create(), E_Scene_State::GameInfo);
    m_layers.logo = addCentredScreen(CGameLogo::create(CGameLogo::Mode::Normal), E_Scene_State::Logo);
    // No handle is kept for the loading screen; it is reached only by its tag.
    addCentredScreen(CLoading::create(), E_Scene_State::Loading);
    m_layers.resourceUpdate = addCentredScreen(CCurlResDown::create(), E_Scene_State::ResourceUpdate);

    // The pop-up host and the overlay share one z value, so the order of these two calls is what
    // puts the overlay in front.
    m_layers.popups = scene->addChild(CTipLayerCenter::create(), kOverlayZ);
    m_layers.overlay = scene->addChild(CStateCenter::create(), kOverlayZ);
    m_layers.mask = scene->addChild(CJXScreenMask::create(), kMaskZ);
    // A failure here returns before the scene has been handed to the director.
    if (!m_layers.popups || !m_layers.overlay || !m_layers.mask) return false;
    m_layers.overlay->setVisible(false);

    platform().RunInitScene();
    replaceScene(scene);
    return true;
}

void CGameManager::replaceScene(Scene* scene) {
    // The old scene runs to the end of the frame; emptied, it calls nothing that is gone by then.
    if (Scene* running = Director::getRunningScene()) running->removeAllChildren();
    Director::runScene(scene);
}

// While the screens change, m_sceneState still holds the old state, or None after a battle, since
// removeBattleUI resets it. Code that asks getSceneState() from within setShow must expect that.
// Passing None hides the current screen and shows no other.
bool CGameManager::runScene(E_Scene_State state) {
    if (state == m_sceneState) return false;
    leaveScene();
    if (state != E_Scene_State::None) enterScene(state);
    m_sceneState = state;
    return true;
}

void CGameManager::leaveScene() {
    // The battle layer is removed, not hidden, so the next battle needs a new one from
    // _createBattleLayer.
    if (m_sceneState == E_Scene_State::Battle) {
        m_layers.popups->hide(PopupKind::Plot);
        removeBattleUI();
        return;
    }
    if (m_sceneState == E_Scene_State::Loading) CUICacheManager::Instance()->delCache(CacheGroup::General);

    CJXUpdateLayer* screen = screenOf(m_sceneState);
    if (!screen) return;
    screen->setShow(false);
    // This screen is dropped after use. Clearing the handle lets createInitSelPet build another
    // one.
    if (m_sceneState == E_Scene_State::StartingPet) {
        screen->removeFromParent();
        m_layers.startingPet.reset();
    }
}

// Only shows what already exists: without a screen for the state, the music, overlay and mask
// still change. Moving between two menu screens does not restart the music, because PlayBGMusic
// ignores the id that is already current.
void CGameManager::enterScene(E_Scene_State state) {
    const bool battle = state == E_Scene_State::Battle;
    const bool logo = state == E_Scene_State::Logo;

    if (CJXUpdateLayer* screen = screenOf(state)) screen->setShow(true);
    AudioManager::Instance()->PlayBGMusic(battle ? MusicID::BattleMusic : MusicID::MenuMusic);
    m_layers.overlay->setVisible(!logo);
    m_layers.mask->setVisible(!logo);
    if (!logo) m_layers.mask->setMaskVisible(battle);
}

void CGameManager::runBattleLoadingScene() {
    // A battle that follows another at once must not start behind the old one's layer.
    if (m_layers.battle) removeBattleUI();
    // The layer must exist before runScene looks it up by tag. The removal above also set the
    // state to None; were it still Battle, runScene would return false and the new layer would
    // stay hidden.
    _createBattleLayer();
    runScene(E_Scene_State::Battle);
}

void CGameManager::_createBattleLayer() {
    m_layers.battle = addCentredScreen(CBattleUI::create(), E_Scene_State::Battle);
}

// Works without a layer too. It ends only the view: m_battle, the battle object itself, is left as
// it is.
void CGameManager::removeBattleUI() {
    BTPropUIMg::Instance()->clearWithCleanup(false);
    m_layers.overlay->unregisterNumJumpEft(NumJumpKind::Battle);
    m_layers.overlay->unregisterNumJumpEft(NumJumpKind::HeroHealth);
    if (m_layers.battle) m_layers.battle->removeFromParent();
    m_layers.battle.reset();
    Scheduler::setTimeScale(1);
    CUICacheManager::Instance()->delCache(CacheGroup::Battle);
    m_sceneState = E_Scene_State::None;
}

void CGameManager::createInitSelPet() {
    if (m_battleTest || m_layers.startingPet) return;
    m_layers.startingPet = CInitSelPet::create();
    addScreen(m_layers.startingPet, E_Scene_State::StartingPet);
}

// The order matters. The tips are closed while the old layers still exist, because replaceScene
// empties the running scene. Ending the login comes last, because it deletes this object and no
// member may be used after it.
void CGameManager::reLogin() {
    if (!m_layers.overlay) return;  // already on the way through the re-login logo
    m_layers.overlay->stopFloatingTips();
    m_layers.overlay->setLinkUp(false);
    m_layers.popups->closeAllTip();
    // A logout can come in the middle of a sped-up battle.
    Scheduler::setTimeScale(1);

    CUICacheManager::Instance()->addCache(CacheGroup::General);
    g_iReLogin = true;
    // Kept in a local only, as m_layers goes away with this manager while the logo scene runs on.
    Scene* scene = Scene::create();
    CJXResolution::Instance()->centerMainLayer(scene->addChild(CGameLogo::create(CGameLogo::Mode::ReLogin)));
    replaceScene(scene);
    CUICacheManager::Instance()->delCache(CacheGroup::General);
    // The next login may be another player's: whatever lives for this one goes, this manager with it.
    engine::lifetimes::end(Lifetime::Login);
}

bool CGameManager::autoReConnect() {
    // Taken before anything changes, because leaving the battle resets m_sceneState.
    const bool inBattle = m_sceneState == E_Scene_State::Battle;
    if (!inBattle && m_sceneState != E_Scene_State::MainMenu) return false;

    m_layers.overlay->setLinkUp(false);
    m_layers.overlay->setWaitShow(false);
    m_layers.overlay->setShieldShow(false);
    m_layers.popups->closeAllTip();
    m_layers.popups->hide(PopupKind::MessageBox);

    CMainMenu* menu = m_layers.mainMenu;
    // A missing menu counts as the home page. The menu's state is read before onLinkLost is
    // called. A link lost on the hero list gives MenuScreen; one lost in a battle gives Battle,
    // whatever the menu shows.
    const bool onHomePage = !menu || menu->getLayerState() == MenuState::Home;
    m_session.resumeMode = inBattle     ? ResumeMode::Battle
                           : onHomePage ? ResumeMode::HomePage
                                        : ResumeMode::MenuScreen;
    if (menu) menu->onLinkLost();

    runScene(E_Scene_State::GameInfo);
    return true;
}
