#include "framework/startup/CGameLogo.h"

#include "framework/CGameManager.h"
#include "framework/platform/PlatformManager.h"
#include "framework/startup/LaunchState.h"
#include "ui/Kit.h"
#include "ui/layout/CJXResolution.h"

namespace {

constexpr auto kPublisherLogo = "Image/Koravel_Logo.png";
constexpr auto kStudioLogo = "Image/Jaxtor_Logo.png";
constexpr float kSecondsPerLogo = 1.0f;

}  // namespace

bool CGameLogo::init(Mode mode) {
    logInfo("CGameLogo::init");
    if (!CJXUpdateLayer::init()) return false;
    m_mode = mode;
    if (mode == Mode::ReLogin) scheduleOnce("leave", kSecondsPerLogo, [this] { _runLoadingBar(); });

    // This layer is centred on the screen; the white is moved back so that it covers all of it.
    addChildAt(ColorLayer::create(colors::kWhite.withAlpha(kOpaque)),
               -CJXResolution::Instance()->getOffset());

    // After a re-login the publisher has had its turn, on the logo that bridged it.
    const bool publisherFirst = !g_iReLogin || mode == Mode::ReLogin;
    m_logo = addPicture(this, publisherFirst ? kPublisherLogo : kStudioLogo, {320, 480});
    return true;
}

void CGameLogo::setUpdate(bool show, unsigned) {
    if (show && m_mode == Mode::Normal) scheduleOnce("studio", kSecondsPerLogo, [this] { _runCompany(); });
}

void CGameLogo::_runCompany() {
    SetSpriteDisplayFrameWithTexName(m_logo, kStudioLogo);
    scheduleOnce("leave", kSecondsPerLogo, [this] { _runLoadingBar(); });
}

void CGameLogo::_runLoadingBar() {
    if (g_iReLogin) {
        callFinishInitSDK();
        return;
    }
    gameManager().runScene(E_Scene_State::None);
    platform().InitSDK();
}

void CGameLogo::callFinishInitSDK() {
    if (m_mode == Mode::Normal) {
        gameManager().runScene(E_Scene_State::LoginMode);
        return;
    }
    CJXResolution::Instance()->init();
    gameManager().init();
}
