// The owned heroes and their formations.

#include "localserver/game/Rules.h"
#include "net/protocol/FormationRecords.h"

namespace localserver {
namespace {

void sendHeroes(Game& game) {
    // The heroes are kept by key, so only the value of each entry goes out.
    game.sendList<MSG_RESP_PLAYER_DATA_HERO>(game.player.heroes,
                                             [](const auto& entry) { return entry.second; });
    game.sendList<MSG_RESP_PLAYER_DATA_HEROGRAPH>(game.player.atlas);
}

/// For the fighters and the juniors alike.
template <class Request>
bool isValidFormation(Game& game, const Request& request) {
    // An id of 0 is an empty place and may repeat, but an owned hero may stand only once: 5, 0, 0,
    // 7 is valid and 5, 0, 5, 7 is not. The index is checked as well, because both callers use it
    // to pick the formation to overwrite.
    std::set<uint32_t> seen;
    return request.index < kFormationCount && std::ranges::all_of(request.onlyIds, [&](uint32_t onlyId) {
               return onlyId == 0 || (findHero(game, onlyId) && seen.insert(onlyId).second);
           });
}

void saveFormation(Game& game, const MSG_REQUEST_FORMATION_HERO& request) {
    const bool valid = isValidFormation(game, request);
    // The formation is replaced as a whole or not at all, so a refused request leaves the saved
    // one as it was.
    if (valid) game.player.base.formations[request.index] = request.onlyIds;
    game.send(MSG_RESP_FORMATION_HERO{{}, valid});
}

void saveJuniors(Game& game, const MSG_REQUEST_EXTRA_JUNIOR_FORMATION& request) {
    MSG_RESP_EXTRA_JUNIOR_FORMATION answer;
    answer.result = isValidFormation(game, request);
    if (answer.granted()) game.player.base.juniorFormations[request.index] = request.onlyIds;
    game.send(answer);
}

}  // namespace

void addHeroFamily(Registry& registry) {
    registry.when<SendLoginData>(sendHeroes);
    registry.on<MSG_REQUEST_FORMATION_HERO>(saveFormation);
    registry.on<MSG_REQUEST_EXTRA_JUNIOR_FORMATION>(saveJuniors);
}

}  // namespace localserver
