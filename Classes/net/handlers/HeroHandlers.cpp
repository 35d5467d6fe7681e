/*
 * Applies the answers about drawing heroes, changing a formation, adding to the atlas and updating
 * heroes. For draws and formations the pending request supplies what the answer leaves out. The
 * player's data is changed here through CPlayer, and the screens that exist are then told, except
 * that a draw prepares its screens before the results are applied.
 */
#include "data/player/CPlayer.h"
#include "framework/overlay/WaitId.h"
#include "heroes/formation/CHeroMenu.h"
#include "heroes/summon/CEggTwisted.h"
#include "home/CMainMenu.h"
#include "home/records/CHeroAtlas.h"
#include "net/NetWorker.h"
#include "net/Requests.h"
#include "net/protocol/LoginDataRecords.h"
#include "net/protocol/ShopRecords.h"
#include "shop/store/CShopMain.h"
#include "ui/kit/Feedback.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kFormationRefused{40137};

}  // namespace

void NetWorker::_msg_Function_RespRandom(MessageView message) {
    // The request tells how many eggs and what paid for them: the player may have drawn again since.
    const auto asked = answered<MSG_REQUEST_RANDOM>();
    const auto answer = decode<MSG_RESP_RANDOM>(message);
    if (answer.resultCount() != 0) {
        ShopState& shop = player().shop();
        shop.drawsUntilGuaranteed = answer.drawsUntilGuaranteed;
        // Only a draw known to be free starts the timer, and only when the server gives a time;
        // otherwise the running timer is left as it is.
        if (asked && asked->currency == DrawCurrency::Free && answer.freeDrawSeconds != 0)
            shop.freeDraw.start(answer.freeDrawSeconds);
        // Without a request the egg count is inferred from the results: one result means one egg,
        // and more mean a full draw of kMaxResults.
        const uint8_t eggs = asked                       ? asked->eggCount
                             : answer.resultCount() == 1 ? 1
                                                         : static_cast<uint8_t>(MSG_RESP_RANDOM::kMaxResults);
        if (auto* results = popup<CEggTwisted>())
            results->setDrawCount(eggs, asked ? asked->currency : DrawCurrency::Diamonds);
    }
    if (auto* shop = existingScreen<CShopMain>()) shop->setEggwillOut();
    // Comes last, when the popup already knows its egg count and currency. An answer without
    // results is passed on as well.
    player().respRandomInfo(answer);
}

void NetWorker::_msg_Function_RespFormationHero(MessageView message) {
    // The answer says yes or no; the formation agreed to is the request's.
    const auto asked = answered<MSG_REQUEST_FORMATION_HERO>();
    if (!decode<MSG_RESP_FORMATION_HERO>(message).granted()) {
        showMessage(kFormationRefused);
    } else if (asked) {
        // A copy, made before setFormation() overwrites the stored one, because changeHero() needs
        // the old line-up.
        const Formation before = player().getFormation(asked->index);
        player().setFormation(asked->index, asked->onlyIds.toArray());
        if (auto* formation = existingScreen<CHeroMenu>()) {
            // Set before the menu switches to the formation, so that it already holds when the
            // screen is shown.
            formation->setReloadOnShow(false);
            mainMenu()->setLayerState(MenuState::Formation);
            formation->changeHero(asked->index, before);
        }
    }
    endWait();
}

void NetWorker::_msg_Function_RespAddHeroGraph(MessageView message) {
    const uint16_t atlasId = decode<MSG_RESP_ADD_HEROGRAPH>(message).atlasId;
    // The player's data gets the id as it came, even 0; only the catalogue is kept from refreshing
    // for 0.
    player().addHeroAtlasInfo(atlasId);
    auto* catalogue = existingScreen<CHeroAtlas>();
    if (catalogue && atlasId != 0) catalogue->refreshPetInfo(atlasId);
}

void NetWorker::_msg_Function_RespUpdateHero(MessageView message) {
    player().updateHeroDB(decode<MSG_RESP_UPDATE_HERO>(message));
}
