#include "data/player/CPlayer.h"
#include "framework/overlay/WaitId.h"
#include "heroes/formation/CHeroMenu.h"
#include "home/CMainMenu.h"
#include "home/records/CHeroAtlas.h"
#include "net/NetWorker.h"
#include "net/protocol/LoginDataRecords.h"
#include "shop/store/CShopMain.h"
#include "ui/kit/Feedback.h"

namespace {

constexpr TextId kFormationRefused{40137};

}  // namespace

void NetWorker::_msg_Function_RespRandom(MessageView message) {
    const auto answer = decode<MSG_RESP_RANDOM>(message);
    if (auto* shop = existingScreen<CShopMain>()) shop->setEggwillOut(answer.drawsUntilGuaranteed);
    player().respRandomInfo(answer);
}

void NetWorker::_msg_Function_RespFormationHero(MessageView message) {
    if (decode<MSG_RESP_FORMATION_HERO>(message).granted()) {
        player().refreshFormation();
        if (auto* formation = existingScreen<CHeroMenu>()) {
            formation->setReloadOnShow(false);
            mainMenu()->setLayerState(MenuState::Formation);
            formation->changeHero();
        }
    } else {
        player().clearTmpFormation();
        showMessage(kFormationRefused);
    }
    endWait();
}

void NetWorker::_msg_Function_RespAddHeroGraph(MessageView message) {
    const uint16_t atlasId = decode<MSG_RESP_ADD_HEROGRAPH>(message).atlasId;
    player().addHeroAtlasInfo(atlasId);
    auto* catalogue = existingScreen<CHeroAtlas>();
    if (catalogue && atlasId != 0) catalogue->refreshPetInfo(atlasId);
}

void NetWorker::_msg_Function_RespUpdateHero(MessageView message) {
    player().updateHeroDB(decode<MSG_RESP_UPDATE_HERO>(message));
}
