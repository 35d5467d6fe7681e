/*
 * Builds the quit dialog once and fills in its title and question each time it is shown. OK tells
 * the host that the game is closing and then has the platform close it; Cancel only hides the
 * dialog, which can be shown again.
 */
#include "framework/overlay/CStateCenter_ExitGame.h"

#include "data/tables/CommonTexts.h"
#include "framework/platform/PlatformManager.h"
#include "host/HostBridge.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kQuitTitle{40115};
constexpr TextId kAskQuit{40189};
constexpr FontStyle kFont = FontStyle::Text26;

}  // namespace

bool CStateCenter_ExitGame::init() {
    logInfo("CStateCenter_ExitGame::init");
    // Goes first, because the labels and buttons below are attached to the base frame's
    // m_centerLayer.
    if (!CMidTipFrame::init()) return false;

    m_title = addLabel(m_centerLayer, kFont, "", {322, 625});
    m_message = addLabel(m_centerLayer, kFont, "", {320, 435},
                         {.align = HAlign::Center, .box = {500, 300}, .valign = VAlign::Top});
    addButton(
        m_centerLayer, "new_ui/btn_6.png", {200, 420},
        {.caption = texts::kOk, .captionAt = {2, 0}, .font = kFont, .onClick = [this] { OnSureBtnClick(); }});
    addButton(m_centerLayer, "new_ui/btn_5.png", {445, 420},
              {.caption = texts::kCancel, .captionAt = {2, 0}, .font = kFont, .onClick = [this] {
                   OnCancelBtnClick();
               }});
    return true;
}

void CStateCenter_ExitGame::setUpdate(bool show, unsigned) {
    if (!show) return;
    // Not in init: a patch can replace the texts after the overlay is built.
    m_title->setString(kQuitTitle);
    m_message->setString(kAskQuit);
}

void CStateCenter_ExitGame::OnSureBtnClick() {
    // The host's message is sent before the close, after which no further code can be counted on
    // to run.
    SynCallEventMsg("CloseGame");
    platform().CloseGame();
}

void CStateCenter_ExitGame::OnCancelBtnClick() {
    setShow(false);
}
