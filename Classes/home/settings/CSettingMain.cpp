/*
 * Lays out the settings options as a grid of buttons and carries out the one that is tapped. An
 * option's code decides its place, its picture and its tag, and buttonOf later finds the button by
 * that tag. init adds all the buttons first and then hides or moves some according to the
 * downloaded game info and the player's record. A tap goes through OnOptionPetBtnClicked, which
 * opens a popup or calls the platform.
 */
#include "home/settings/CSettingMain.h"

#include "data/player/CPlayer.h"
#include "engine/services/Settings.h"
#include "framework/CGameManager.h"
#include "framework/login/CDownXML.h"
#include "framework/patch/PatchList.h"
#include "framework/platform/PlatformManager.h"
#include "home/FeatureLevels.h"
#include "home/settings/CSetting_Sound.h"
#include "host/HostBridge.h"
#include "net/Requests.h"
#include "net/protocol/PaymentRecords.h"
#include "shop/gifts/GameQuestion.h"
#include "ui/Kit.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kSound{40503};
constexpr TextId kLogOut{40554};
constexpr TextId kQuitGame{40115};
constexpr TextId kGiftCode{40813};
constexpr TextId kMoveServer{40736};
constexpr TextId kQuestionnaire{40734};
constexpr TextId kNotice{40107};
constexpr TextId kAlreadyAnswered{40741};

constexpr Rgb kCaptionColor{254, 222, 163};
constexpr Rgb kVersionColor{250, 215, 0};
constexpr int kOptionsPerRow = 3;

// Asked both when the screen is built and again on a tap, because the questionnaire may be
// answered while the button is still visible.
bool isQuestionnaireAnswered() {
    return player().getAchieveValue(AchievementValue::QuestionnaireAnswered) != 0;
}

void openSoundSettings() {
    // The battle flag is cleared before the popup is shown, so a value left from another use does
    // not carry over.
    if (auto* switches = popup<CSetting_Sound>()) switches->setEnterBattle(false);
    popups().show(PopupKind::SoundSettings);
}

// The answer to the token request opens the platform's view.
void moveServer() {
    // Without a token request there is no answer to wait for, so the view is opened directly.
    platform().IsReGetMSToken() ? sendAndWait(MSG_REQUEST_CSA_TOKEN{}) : platform().OpenMoveServerUI();
}

void openQuestionnaire() {
    // The level is checked first, so a player below it never gets as far as the tip about having
    // answered.
    if (!requireLevel(kQuestionnaireLevel)) return;
    if (isQuestionnaireAnswered()) return showScreenTip(kAlreadyAnswered);
    popups().show(PopupKind::Questionnaire);
    if (auto* questionnaire = popup<GameQuestion>()) questionnaire->setOpenedFromSettings(true);
}

void openNotice() {
    const std::string& notice = gameManager().getDownXML()->getNotice();
    // With an empty notice the tap does nothing, rather than opening a blank popup.
    if (!notice.empty()) popups().openNotice(notice, NoticeKind::Information);
}

}  // namespace

bool CSettingMain::init() {
    logInfo("CSettingMain::init");
    if (!MenuScreen::init()) return false;

    m_centerLayer = addCenterLayer(this, kPinTop, {320, 469});
    addOption(Option::Sound, kSound);
    addOption(Option::Leave, hostOffersLogout() ? kLogOut : kQuitGame);
    addOption(Option::GiftCode, kGiftCode);
    addOption(Option::MoveServer, kMoveServer);
    addOption(Option::Questionnaire, kQuestionnaire);
    addOption(Option::Notice, kNotice);
    // This has to follow the addOption calls, since buttonOf looks among the children already
    // added. The questionnaire moves into the hidden button's place so that no gap is left there.
    if (!gameManager().getDownXML()->getGameInfo().adMobileSupport) {
        buttonOf(Option::MoveServer)->setVisible(false);
        buttonOf(Option::Questionnaire)->setPosition(buttonOf(Option::MoveServer)->getPosition());
    }
    if (isQuestionnaireAnswered()) closeQuetionBtn();

    // The second part is the stored small version, or kNoPatchNumber if none has been stored.
    const std::string version =
        formatString("Ver: %s:%s", g_strVer, Settings::getString(kSmallVersionKey, kNoPatchNumber));
    addLabel(this, FontStyle::Text20, version, {450, 200},
             {.align = HAlign::Right, .box = {300, 50}, .color = kVersionColor, .pin = kPinBottom});
    addBackButton(
        this, [this] { OnBackBtnClicked(); }, TouchEvent::Click);
    return true;
}

// Codes count from 1 and fill the grid row by row. Code 5 has index 4, so it lands in column 1 of
// row 1, at x = 150 + 170 = 320 and y = 665 - 170 = 495. A new code therefore also needs a picture
// with its number.
void CSettingMain::addOption(Option option, TextId caption) {
    const int index = codeOf(option) - 1;
    const Vec2 place{static_cast<float>(150 + 170 * (index % kOptionsPerRow)),
                     static_cast<float>(665 - 170 * (index / kOptionsPerRow))};
    CJXButton* button =
        addButton(m_centerLayer, formatString("new_ui/SetIcons_%d.png", option), place,
                  {.onClick = [option] { OnOptionPetBtnClicked(option); }, .tag = codeOf(option)});
    SetBtnTxt(button, caption, FontStyle::Text24, {0, -80}, kCaptionColor);
}

Node* CSettingMain::buttonOf(Option option) const {
    return m_centerLayer->getChildByTag(codeOf(option));
}

void CSettingMain::closeQuetionBtn() {
    buttonOf(Option::Questionnaire)->setVisible(false);
}

void CSettingMain::OnOptionPetBtnClicked(Option option) {
    switch (option) {
        case Option::Sound: return openSoundSettings();
        // Uses the same test that chose the caption in init, so that the button does what it says.
        case Option::Leave: return hostOffersLogout() ? platform().Logout() : platform().CloseGame();
        case Option::GiftCode: return popups().show(PopupKind::GiftCode);
        case Option::MoveServer: return moveServer();
        case Option::Questionnaire: return openQuestionnaire();
        case Option::Notice: return openNotice();
    }
}
