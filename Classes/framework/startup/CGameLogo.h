#pragma once

#include "ui/widgets/CJXUpdateLayer.h"

/// Shows the publisher's and the studio's logo, then leads on to the login. In re-login mode it is
/// the only thing on screen between the old game manager and the new one.
class CGameLogo : public Creatable<CGameLogo, CJXUpdateLayer> {
public:
    enum class Mode { Normal, ReLogin };

    bool init(Mode mode);
    void setUpdate(bool show, unsigned arg) override;

    /// The platform SDK is ready.
    void callFinishInitSDK();

private:
    void _runCompany();
    void _runLoadingBar();

    Mode m_mode = Mode::Normal;
    Sprite* m_logo = nullptr;
};
