// Using what is in the bag.

#include "localserver/game/Rules.h"
#include "net/protocol/ShopRecords.h"

namespace localserver {
namespace {

using enum RewardType;

struct Use {
    std::vector<ItemCount> takes;  // using any of them takes all: a chest and its key
    std::vector<T_Reward> gives;
};

const std::array kUses{
    Use{{{30001, 1}}, {{Stamina, 50}}},
    Use{{{30005, 1}}, {{Diamonds, 30}}},
    Use{{{30006, 1}}, {{Hero, 1, 123}}},
    Use{{{30002, 1}, {50001, 1}}, {{Gold, 3000}, {FriendshipPoints, 20}}},
    Use{{{30008, 1}, {50002, 1}}, {{Gold, 8000}, {SoulStones, 30}, {Item, 1, 2}}},
    Use{{{30009, 1}, {50003, 1}}, {{Gold, 20000}, {GodJade, 40}, {Item, 1, 13}}},
};

void useItem(Game& game, const MSG_REQUEST_ITEM_USE& request) {
    const uint16_t itemId = request.itemId;
    // Either half of a pair finds the same use: 30002 and 50001 both lead to the one that pays
    // 3000 gold.
    const auto use = std::ranges::find_if(kUses, [itemId](const Use& each) {
        return std::ranges::count(each.takes, itemId, &ItemCount::itemId) > 0;
    });
    MSG_RESP_ITEM_USE answer;
    // Everything listed must be there, so a chest without its key gives nothing. The answer then
    // goes out without an item id.
    if (use != kUses.end() && takeItems(game, use->takes)) {
        grantAll(game, use->gives);
        answer.itemId = itemId;
        answer.groupCount = 1;
        // All rewards go into one group, in the order of the table.
        for (const T_Reward& reward : use->gives) answer.groups[0].append(answer.groupSizes[0], reward);
    }
    game.send(answer);
}

}  // namespace

void addItemUseFamily(Registry& registry) {
    registry.on<MSG_REQUEST_ITEM_USE>(useItem);
}

}  // namespace localserver
