#pragma once

#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

class CJXLabelFont;

/// Tells that a server cannot be reached or was lost, and offers to reconnect or to log in again. It is shown
/// with its ConnectFailReason, clears away everything else and stays until a button is pressed.
class CConnectFailTip : public Creatable<CConnectFailTip, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::ConnectionFailure;

    bool init() override;
    void setUpdate(bool show, unsigned reason) override;

    /// The network pump reconnects through this too, with `byPlayer` false.
    void OnReConnectBtnClick(bool byPlayer);
    void OnReLoginBtnClick();

private:
    void _setTipContent();
    void _setUIState();

    ConnectFailReason m_reason = ConnectFailReason::None;
    CJXLabelFont* m_cause = nullptr;
    CJXLabelFont* m_advice = nullptr;
};
