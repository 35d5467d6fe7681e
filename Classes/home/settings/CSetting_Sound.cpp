/*
 * Builds the pop-up with the music and effects switches and the one or two buttons below them. The
 * player object holds both settings: a tap changes the value there, acts on the audio manager and
 * then redraws both switches from what is stored. init() leaves the pop-up in its form for use
 * outside battle, and setEnterBattle() changes the buttons when a battle can be left.
 */
#include "home/settings/CSetting_Sound.h"

#include "battle/sim/PveBattle.h"
#include "data/player/CPlayer.h"
#include "framework/CGameManager.h"
#include "framework/audio/AudioManager.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kTitle{40043};
constexpr TextId kMusic{40102};
constexpr TextId kEffects{40103};
constexpr TextId kContinue{40543};
constexpr TextId kLeaveBattle{40188};
constexpr TextId kConfirmLeaving{40116};
// Finds the caption among the button's children when setEnterBattle() changes its text.
constexpr int kOkCaptionTag = 101;

/// The dungeons before it teach the game, and cannot be left.
constexpr uint16_t kFirstLeavableDungeon = 5;

std::string_view switchPicture(bool on) {
    return on ? "new_ui/SwitchBtn_1.png" : "new_ui/SwitchBtn_2.png";
}

void switchMusic(bool on) {
    player().setOpenSound(on);
    if (!on) return AudioManager::Instance()->StopBGMusic();
    // The switch works in the menu and in battle, so the track to start follows the scene.
    const bool inBattle = gameManager().getSceneState() == E_Scene_State::Battle;
    AudioManager::Instance()->PlayBGMusic(inBattle ? MusicID::BattleMusic : MusicID::MenuMusic);
}

void switchEffects(bool on) {
    player().setOpenAudioEffect(on);
    if (!on) AudioManager::Instance()->StopAllEffects();
}

}  // namespace

bool CSetting_Sound::init() {
    if (!CMidTipFrame::init()) return false;

    addLabel(m_centerLayer, FontStyle::Text26, kTitle, {322, 655});
    m_musicSwitch = addSwitch(Switch::Music, kMusic);
    m_effectsSwitch = addSwitch(Switch::Effects, kEffects);
    m_okButton = addButton(
        m_centerLayer, "new_ui/btn_6.png", {},
        {.caption = texts::kOk, .font = FontStyle::Text22, .onClick = [this] { OnSureBtnClicked(); }});
    m_leaveButton = addButton(m_centerLayer, "new_ui/btn_5.png", {185, 365},
                              {.caption = kLeaveBattle, .font = FontStyle::Text22, .onClick = [this] {
                                   OnExitBattleBtnClicked();
                               }});
    captionOf(m_okButton)->setTag(kOkCaptionTag);
    // Both buttons and the caption's tag must exist by now, since setEnterBattle() uses them
    // without a check.
    setEnterBattle(false);
    _initSoundSwitchState();
    return true;
}

CJXButton* CSetting_Sound::addSwitch(Switch which, TextId caption) {
    // Rows run downwards: Music, 0, has its button at y 562, and Effects, 1, at 562 - 103 = 459.
    const auto row = static_cast<float>(which);
    addPicture(m_centerLayer, "btn_7.png", {320, 565 - 100 * row}, {.scale = 0.75});
    addLabel(m_centerLayer, FontStyle::Text32, caption, {180, 567 - 100 * row});
    return addButton(m_centerLayer, switchPicture(true), {475, 562 - 103 * row},
                     {.onClick = [this, which] { OnSwitchBtnClicked(which); },
                      .tag = static_cast<int>(which) + 1,
                      .touchRange = 1.5});
}

void CSetting_Sound::_initSoundSwitchState() {
    setPicture(m_musicSwitch, switchPicture(player().isOpenSound()));
    setPicture(m_effectsSwitch, switchPicture(player().isOpenAudioEffect()));
}

void CSetting_Sound::setEnterBattle(bool inBattle) {
    const PveBattle* battle = gameManager().getPveBattle();
    // The caller's flag is not enough: without a battle object, or with a base ID of 4, the leave
    // button stays hidden, while 5 shows it.
    const bool canLeave = inBattle && battle && battle->GetBaseID() >= kFirstLeavableDungeon;
    m_okButton->setPosition(canLeave ? Vec2{455, 364} : Vec2{320, 370});
    m_okButton->getChildByTag<CJXLabelFont>(kOkCaptionTag)->setString(canLeave ? kContinue : texts::kOk);
    m_leaveButton->setVisible(canLeave);
}

void CSetting_Sound::OnSwitchBtnClicked(Switch which) {
    which == Switch::Music ? switchMusic(!player().isOpenSound())
                           : switchEffects(!player().isOpenAudioEffect());
    _initSoundSwitchState();
}

void CSetting_Sound::OnSureBtnClicked() {
    setShow(false, 0);
}

void CSetting_Sound::OnExitBattleBtnClicked() {
    // This only asks. The pop-up closes at once, whatever the answer will be.
    showMessage(kConfirmLeaving, TipType::LeaveBattle, kLeaveBattle);
    setShow(false, 0);
}
