#include "framework/loading/CLoading.h"

#include "data/player/CPlayer.h"
#include "framework/CGameManager.h"
#include "framework/platform/PlatformManager.h"
#include "home/CMainMenu.h"
#include "net/protocol/DungeonRequests.h"
#include "ui/Kit.h"
#include "ui/guide/CGuide.h"
#include "ui/popups/CTipLayerCenter.h"
#include "ui/popups/Greeting.h"

namespace {

constexpr TextId kOfferKeptBattle{40291};

void showHomePage() {
    if (CMainMenu* menu = mainMenu()) menu->setLayerState(MenuState::Home);
    gameManager().runScene(E_Scene_State::MainMenu);
}

void resume(ResumeMode mode) {
    switch (mode) {
        case ResumeMode::HomePage:
            showHomePage();
            greetPlayer();
            break;
        case ResumeMode::MenuScreen:
            gameManager().runScene(E_Scene_State::MainMenu);
            popups().checkMonthSign();
            break;
        case ResumeMode::Battle:
            showHomePage();
            if (player().getKeptBattle().exists()) {
                popups().openCommonTip(textOf(kOfferKeptBattle), "", TipType::ResumeBattle);
            }
            break;
    }
}

void enterGame() {
    if (player().getDungeonScore(kFirstDungeonId) == 0) {
        popups().openCartoon(CartoonKind::BeforeFirstBattle);
    } else if (!player().isFirstTaskFinished()) {
        gameManager().createInitSelPet();
        gameManager().runScene(E_Scene_State::StartingPet);
    } else {
        resume(gameManager().session().resumeMode);
    }
}

}  // namespace

bool CLoading::init() {
    logInfo("CLoading::init");
    if (!CLogoFrame::init()) return false;

    const Vec2 barPosition{320, 60};
    addPicture(this, "new_ui/LoadingBack.png", barPosition);
    m_bar = addProgressBar(this, "new_ui/LoadingBar.png", barPosition);
    m_percentage = addLabel(this, FontStyle::Number34, "", barPosition, {.color = colors::kGreen});
    return true;
}

void CLoading::setUpdate(bool show, unsigned) {
    if (show) {
        scheduleUpdate();
    } else {
        unscheduleUpdate();
    }
}

void CLoading::update(float) {
    float progress = 0;
    const bool done = gameManager().Load(progress);
    showProgress(progress);
    if (done) finish();
}

void CLoading::showProgress(float progress) {
    const float percent = std::min(progress, 1.0f) * 100;
    m_bar->setPercentage(percent);
    m_percentage->setString(formatString("%.0f%%", percent));
}

void CLoading::finish() {
    player().setCurFetterID();
    CMainMenu::RequestEmail();
    if (CGuide* guide = popup<CGuide>()) guide->stop();

    enterGame();

    unscheduleUpdate();
    platform().CheckPayOrders();
    platform().SetCrashUserInfo(std::to_string(player().getUserID()));
}
