/*
 * Runs the loading work from the frame update and, once it is done, picks where the player goes
 * next. setUpdate() switches the updates on, update() calls the game manager's Load() and shows
 * the progress, and finish() leads through enterGame() to the cartoon, the pet choice or resume().
 * Only resume() sends a battle result that was left over from a lost link.
 */
#include "framework/loading/CLoading.h"

#include "data/player/CPlayer.h"
#include "framework/CGameManager.h"
#include "framework/platform/PlatformManager.h"
#include "home/CMainMenu.h"
#include "net/NetWorker.h"
#include "net/Requests.h"
#include "net/protocol/BattleRecords.h"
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

/// A battle whose result went unanswered before the link was lost is settled now instead of being offered
/// again: the server holds the battle until it hears the result, and settles only the battle it holds, so
/// asking twice never pays twice. The victory or defeat screen follows as after the battle.
bool settleUnansweredBattle() {
    const std::optional<MessageBytes> result = NetWorker::Instance()->unanswered(MsgId::RequestLeaveDungeon);
    if (!result) return false;
    const auto leave = decode<MSG_REQUEST_LEAVE_DUNGEON>(*result);
    // Without this the battle being settled would stay on record as one to resume; a kept battle
    // in another dungeon is left alone.
    if (player().getKeptBattle().progress.dungeonId == leave.dungeonId) player().clearKeepDungeonInfo();
    sendAndWait(leave);
    return true;
}

void resume(ResumeMode mode) {
    // Done before the mode is looked at, so that a waiting result is sent in each mode; only
    // Battle uses the answer, to hold back its offer.
    const bool settling = settleUnansweredBattle();
    switch (mode) {
        case ResumeMode::HomePage:
            showHomePage();
            greetPlayer();
            break;
        case ResumeMode::MenuScreen:
            gameManager().runScene(E_Scene_State::MainMenu);
            if (CMainMenu* menu = mainMenu()) menu->resetConnectLayer();
            popups().checkMonthSign();
            break;
        case ResumeMode::Battle:
            showHomePage();
            if (!settling && player().getKeptBattle().exists()) {
                popups().openCommonTip(textOf(kOfferKeptBattle), "", TipType::ResumeBattle);
            }
            break;
    }
}

void enterGame() {
    // A new player can meet both conditions, and the score is tested first so that the cartoon
    // comes before the pet choice.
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
    // Capped because the progress can pass 1 when a step takes more than its weight: 1.2 shows as
    // 100%, and 0.456 as 46%.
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
