/*
 * Passes a screen's coming and going on to the main menu and leads its Back button home; with no
 * menu, those calls are skipped.
 */
#include "home/MenuScreen.h"

#include "framework/audio/Sound.h"
#include "home/CMainMenu.h"

void MenuScreen::setUpdate(bool show, unsigned /*arg*/) {
    if (show) setShowAction(true);
}

void MenuScreen::setShowAction(bool show) {
    CMainMenu* menu = mainMenu();
    if (!menu) return;
    if (show) {
        menu->closeLayerChgShield();
    } else {
        menu->setLayerShow();
    }
}

void MenuScreen::OnBackBtnClicked() {
    playClick();
    if (CMainMenu* menu = mainMenu()) menu->setLayerState(MenuState::Home);
}
