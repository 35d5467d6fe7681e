#pragma once

#include "home/MenuState.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// Base of the main menu's screens: it plays their part in a switch of screens. Each screen names its state
/// in `static constexpr MenuState kState`.
class MenuScreen : public CJXUpdateLayer {
public:
    /// Runs setShowAction(true) when the screen shows. An override must do so too, or touch stays blocked.
    void setUpdate(bool show, unsigned arg) override;

    /// Tells the main menu that the screen has come in or gone out. A screen that animates calls this
    /// version when its animation ends.
    void setShowAction(bool show) override;

    /// The screen stayed open while the link was lost, and the player's data has come again since: it shows
    /// the server's figures now, as answers lost with the old link may have changed them. By default it
    /// refreshes as it does on showing.
    virtual void refreshAfterReconnect() { setUpdate(true, 0); }

    /// The screen's Back button. By default it clicks and returns to the home page.
    virtual void OnBackBtnClicked();
};
