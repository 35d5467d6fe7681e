// The answers to intensifying, evolving, advancing and refining.

#include "data/player/CPlayer.h"
#include "framework/overlay/WaitId.h"
#include "heroes/growth/CHeroAdvance.h"
#include "heroes/list/CHeroList.h"
#include "home/CMainMenu.h"
#include "net/NetWorker.h"
#include "net/protocol/GrowthRecords.h"
#include "ui/kit/Feedback.h"

namespace {

constexpr TextId kStageReached{40712};
constexpr TextId kStarReached{40713};
constexpr TextId kStageRefused{40266};
constexpr TextId kStarRefused{40267};
constexpr TextId kGodJadeGained{40234};  // %d

}  // namespace

void NetWorker::_msg_Function_RespEvolutionHero(MessageView message) {
    player().evolutionHero(decode<MSG_RESP_EVOLUTION_HERO>(message));
}

void NetWorker::_msg_Function_RespDevourHero(MessageView message) {
    player().intensifyHero(decode<MSG_RESP_DEVOUR_HERO>(message));
}

void NetWorker::_msg_Function_Advance_Hero(MessageView message) {
    endWait();
    auto* screen = existingScreen<CHeroAdvance>();
    if (!screen) return;

    const auto answer = decode<MSG_RESP_ADVANCE_HERO>(message);
    if (answer.result == MSG_RESP_ADVANCE_HERO::kAdvanced) {
        player().setHeroToTopInfo(screen->getTarget(), answer.stars, answer.stage);
        screen->respAdvanceInfo();
        showScreenTip(answer.stage == 0 ? kStarReached : kStageReached);
    } else if (const MSG_HERO_DB* hero = player().getHeroInfo(screen->getTarget())) {
        showMessage(hero->stage() < kLastAdvanceStage ? kStageRefused : kStarRefused);
    }
}

void NetWorker::_msg_Function_Sacrifice_Hero(MessageView message) {
    const auto answer = decode<MSG_RESP_SACRIFICE_HERO>(message);
    const auto* list = existingScreen<CHeroList>();
    if (list && std::ranges::any_of(answer.onlyIds(), [](uint32_t onlyId) { return onlyId != 0; })) {
        showSuccess(formatText(kGodJadeGained, list->getTemplesStone()));
    }
    player().SacrificeHero(answer);
}

// The game never asks to foster a hero, but a server may still answer.

void NetWorker::_msg_Function_Foster_Hero(MessageView) {
    endWait();
}

void NetWorker::_msg_Function_Foster_Sure(MessageView) {}
