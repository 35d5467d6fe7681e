// Fallen heroes are bought back: each revive of a battle costs one step more than the last.

#include "localserver/game/Rules.h"
#include "net/protocol/ReviveRecords.h"

namespace localserver {
namespace {

constexpr int32_t kGoldStep = 5000;
constexpr int32_t kDiamondStep = 10;

void revive(Game& game, const MSG_REQUEST_HERO_REVIVE& request) {
    const T_VipInfo vip = vipOf(game);
    const int32_t count = request.revivesBought + 1;
    const bool sold =
        request.paidInGold
            ? count <= vip.goldRevives && pay(game, PlayerAttribute::Gold, count * kGoldStep)
            : count <= vip.creditRevives && pay(game, PlayerAttribute::Diamonds, count * kDiamondStep);
    game.send(MSG_RESP_HERO_REVIVE{{}, sold});
}

}  // namespace

void addReviveFamily(Registry& registry) {
    registry.on<MSG_REQUEST_HERO_REVIVE>(revive);
}

}  // namespace localserver
