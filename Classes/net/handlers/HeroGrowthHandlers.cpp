// The answers to intensifying, evolving, advancing and refining.

#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "framework/overlay/WaitId.h"
#include "heroes/OwnedHero.h"
#include "heroes/growth/CHeroAdvance.h"
#include "heroes/list/CHeroList.h"
#include "home/CMainMenu.h"
#include "net/NetWorker.h"
#include "net/Requests.h"
#include "net/protocol/GrowthRecords.h"
#include "net/protocol/HeroRequests.h"
#include "ui/kit/Feedback.h"

namespace {

constexpr TextId kStageReached{40712};
constexpr TextId kStarReached{40713};
constexpr TextId kStageRefused{40266};
constexpr TextId kStarRefused{40267};
constexpr TextId kGodJadeGained{40234};  // %d

/// Settles the request that a hero's answer names, or the oldest when it names none (a refusal).
template <WireMessage Request>
void settleNamedHero(uint32_t named, uint32_t (*heroOf)(const Request&)) {
    if (named == 0) {
        answered<Request>();
    } else {
        answered<Request>([&](const Request& asked) { return heroOf(asked) == named; });
    }
}

/// Whether the hero's next step takes a duplicate, as the server decides when it grants the step.
bool nextStepTakesDuplicate(uint32_t onlyId) {
    const auto hero = findOwnedHero(onlyId);
    const auto step = hero ? advanceStepAfter(*CStaticDB::Instance(), hero->kind, hero->record.stars(),
                                              hero->record.stage())
                           : std::nullopt;
    return step && step->needsDuplicate;
}

}  // namespace

void NetWorker::_msg_Function_RespEvolutionHero(MessageView message) {
    const auto answer = decode<MSG_RESP_EVOLUTION_HERO>(message);
    settleNamedHero<MSG_REQUEST_EVOLUTION_HERO>(answer.hero.onlyId,
                                                [](const auto& asked) { return uint32_t{asked.onlyId}; });
    player().evolutionHero(answer);
}

void NetWorker::_msg_Function_RespDevourHero(MessageView message) {
    const auto answer = decode<MSG_RESP_DEVOUR_HERO>(message);
    settleNamedHero<MSG_REQUEST_DEVOUR_HERO>(answer.targetOnlyId,
                                             [](const auto& asked) { return uint32_t{asked.targetOnlyId}; });
    player().intensifyHero(answer);
}

void NetWorker::_msg_Function_Advance_Hero(MessageView message) {
    endWait();
    // The answer names neither the hero nor the duplicate: the request it settles does.
    const auto asked = answered<MSG_REQUEST_ADVANCE_HERO>();
    if (!asked) return;

    const auto answer = decode<MSG_RESP_ADVANCE_HERO>(message);
    const uint32_t target = asked->targetOnlyId;
    if (answer.result == MSG_RESP_ADVANCE_HERO::kAdvanced) {
        if (nextStepTakesDuplicate(target)) player().delHeroInfo(asked->duplicateOnlyId);
        player().setHeroToTopInfo(target, answer.stars, answer.stage);
        if (auto* screen = existingScreen<CHeroAdvance>()) screen->respAdvanceInfo(target);
        showScreenTip(answer.stage == 0 ? kStarReached : kStageReached);
    } else if (const MSG_HERO_DB* hero = player().getHeroInfo(target)) {
        showMessage(hero->stage() < kLastAdvanceStage ? kStageRefused : kStarRefused);
    }
}

void NetWorker::_msg_Function_Sacrifice_Hero(MessageView message) {
    const auto answer = decode<MSG_RESP_SACRIFICE_HERO>(message);
    answered<MSG_REQUEST_SACRIFICE_HERO>();
    // The answer names the heroes taken, which are still the player's until it is applied.
    int godJade = 0;
    for (const uint32_t onlyId : answer.onlyIds()) {
        if (const auto hero = findOwnedHero(onlyId)) godJade += hero->kind.refineGodJade;
    }
    if (godJade > 0 && existingScreen<CHeroList>()) showSuccess(formatText(kGodJadeGained, godJade));
    player().SacrificeHero(answer);
}

// The game never asks to foster a hero, but a server may still answer.

void NetWorker::_msg_Function_Foster_Hero(MessageView) {
    endWait();
}

void NetWorker::_msg_Function_Foster_Sure(MessageView) {}
