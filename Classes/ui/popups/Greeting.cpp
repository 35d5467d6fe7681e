/*
 * Picks one of three greetings per call and leaves the showing to the pop-up host; missing game
 * information counts as having no notice.
 */
#include "ui/popups/Greeting.h"

#include "data/player/CPlayer.h"
#include "framework/CGameManager.h"
#include "framework/login/CDownXML.h"
#include "ui/popups/CTipLayerCenter.h"

void greetPlayer() {
    const CDownXML* gameInfo = gameManager().getDownXML();
    if (!player().hasName()) {
        popups().checkPlayerName();
    } else if (gameInfo && !gameInfo->getNotice().empty()) {
        popups().openNotice(gameInfo->getNotice(), NoticeKind::Information);
    } else {
        popups().checkMonthSign();
    }
}
