// Intensifying, evolving, advancing and refining heroes.

#include "data/tables/rows/HeroTraining.h"
#include "localserver/families/TaskFamily.h"
#include "localserver/game/Rules.h"
#include "net/protocol/GrowthRecords.h"
#include "net/protocol/HeroAnswers.h"
#include "net/protocol/HeroRequests.h"

namespace localserver {
namespace {

/// Null when the hero is not owned.
const T_HeroInfo* kindOf(Game& game, uint32_t onlyId) {
    const MSG_HERO_DB* hero = findHero(game, onlyId);
    return hero ? game.tables().getHeroInfo(hero->baseId) : nullptr;
}

// Shared by all the ways to use up a hero here. The hero must be owned, have a known kind and
// stand in no formation, so no formation is left naming a hero that is gone.
bool canBeGivenUp(Game& game, uint32_t onlyId) {
    return kindOf(game, onlyId) && !isInFormation(game, onlyId);
}

/// Each id once, in rising order.
template <class Request>
std::set<uint32_t> namedBy(const Request& request) {
    std::set<uint32_t> ids;
    // The count comes from the request, so it is held to the size of the array. As a set, a hero
    // named twice is still worth only one.
    for (std::size_t i = 0; i < std::min<std::size_t>(request.count, request.onlyIds.size()); ++i) {
        ids.insert(request.onlyIds[i]);
    }
    return ids;
}

/// Takes both, or neither.
bool payWithItems(Game& game, PlayerAttribute currency, int32_t price, std::span<const ItemCount> items) {
    // The currency is tested first and taken last, so a player who is short of it does not lose
    // the items.
    return canPay(game, currency, price) && takeItems(game, items) && pay(game, currency, price);
}

// Works in two halves. Everything that can refuse comes first, up to the payment, and only then
// are the target raised and the offerings removed.
void intensify(Game& game, const MSG_REQUEST_DEVOUR_HERO& request) {
    MSG_RESP_DEVOUR_HERO answer;
    const T_HeroInfo* kind = kindOf(game, request.targetOnlyId);
    MSG_HERO_DB* target = findHero(game, request.targetOnlyId);
    const std::set<uint32_t> offerings = namedBy(request);
    // A kind implies an owned hero, so target is not null once the first test has passed.
    if (!kind || target->level >= kind->levelCap || offerings.empty()) return game.send(answer);

    uint32_t exp = 0;
    for (const uint32_t id : offerings) {
        // One unfit offering refuses the whole request, whereas refine skips it. The target cannot
        // be offered to itself.
        if (id == target->onlyId || !canBeGivenUp(game, id)) return game.send(answer);
        const MSG_HERO_DB* offering = findHero(game, id);
        // The running total goes in and comes back with this offering's worth added, counted from
        // its kind, level and experience.
        exp = withOffering(exp, game.tables(), *kindOf(game, id), {offering->level, offering->exp});
    }
    // Each point of experience costs one gold.
    if (!pay(game, PlayerAttribute::Gold, static_cast<int32_t>(exp))) return game.send(answer);

    const HeroProgress reached = withExperience(game.tables(), *kind, {target->level, target->exp}, exp);
    answer.targetOnlyId = target->onlyId;
    answer.level = target->level = reached.level;
    answer.exp = target->exp = reached.exp;
    game.announce(DeedDone{Deed::IntensifyHero});
    for (const uint32_t id : offerings) {
        removeHero(game, id);
        answer.entries.append(answer.count, id);
    }
    game.send(answer);
    game.announce(DeedDone{Deed::IntensifyHero});
}

void evolve(Game& game, const MSG_REQUEST_EVOLUTION_HERO& request) {
    const T_HeroInfo* kind = kindOf(game, request.onlyId);
    MSG_HERO_DB* hero = findHero(game, request.onlyId);
    // Only a hero at its kind's level cap can evolve, and only if the kind has a next form.
    const bool ready = kind && kind->evolvesInto != 0 && hero->level >= kind->levelCap;
    if (!ready || !payWithItems(game, PlayerAttribute::Gold, kind->evolutionGold, kind->evolutionMaterials)) {
        return game.send(MSG_RESP_EVOLUTION_HERO{});
    }
    // The hero keeps its onlyId and only the kind behind it changes, so formations that name it
    // still hold.
    hero->baseId = kind->evolvesInto;
    addToAtlas(game, hero->baseId);
    game.send(MSG_RESP_EVOLUTION_HERO{{}, *hero});
}

// The target must be owned, which advance has checked. The duplicate's own kind is looked up only
// after canBeGivenUp has shown that there is one.
bool isDuplicateOf(Game& game, uint32_t onlyId, uint32_t target) {
    return onlyId != target && canBeGivenUp(game, onlyId) &&
           kindOf(game, onlyId)->fetterId == kindOf(game, target)->fetterId;
}

void advance(Game& game, const MSG_REQUEST_ADVANCE_HERO& request) {
    const T_HeroInfo* kind = kindOf(game, request.targetOnlyId);
    MSG_HERO_DB* hero = findHero(game, request.targetOnlyId);
    // Without a kind there may be no hero either, so it is read only in the first branch.
    const auto step =
        kind ? advanceStepAfter(game.tables(), *kind, hero->stars(), hero->stage()) : std::nullopt;
    // The duplicate is checked before payWithItems, which already takes the price. It is given up
    // only after that has succeeded.
    if (!step || (step->needsDuplicate && !isDuplicateOf(game, request.duplicateOnlyId, hero->onlyId)) ||
        !payWithItems(game, step->costsSoulStones() ? PlayerAttribute::SoulStones : PlayerAttribute::Gold,
                      step->cost.amount, step->materials)) {
        return game.send(MSG_RESP_ADVANCE_HERO{});
    }
    if (step->needsDuplicate) removeHero(game, request.duplicateOnlyId);
    hero->advance = MSG_HERO_DB::advanceOf(step->stars, step->stage);
    game.send(MSG_RESP_ADVANCE_HERO{{}, MSG_RESP_ADVANCE_HERO::kAdvanced, step->stars, step->stage});
}

void refine(Game& game, const MSG_REQUEST_SACRIFICE_HERO& request) {
    MSG_RESP_SACRIFICE_HERO answer;
    int32_t jade = 0;
    for (const uint32_t id : namedBy(request)) {
        const bool taken = canBeGivenUp(game, id);
        // Each named hero gets an entry, with 0 for one that was not taken, so the client can tell
        // them apart.
        answer.entries.append(answer.count, taken ? id : 0);
        if (!taken) continue;
        // Has to come before the removal, since kindOf finds only owned heroes.
        jade += kindOf(game, id)->refineGodJade;
        removeHero(game, id);
    }
    game.send(answer);
    if (jade > 0) earn(game, PlayerAttribute::GodJade, jade);
}

}  // namespace

void addGrowthFamily(Registry& registry) {
    registry.on<MSG_REQUEST_DEVOUR_HERO>(intensify);
    registry.on<MSG_REQUEST_EVOLUTION_HERO>(evolve);
    registry.on<MSG_REQUEST_ADVANCE_HERO>(advance);
    registry.on<MSG_REQUEST_SACRIFICE_HERO>(refine);
}

}  // namespace localserver
