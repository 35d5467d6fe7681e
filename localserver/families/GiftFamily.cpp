// The monthly sign-in and the newcomer gift.

#include "localserver/game/Rules.h"
#include "net/protocol/ActivityAnswers.h"

namespace localserver {
namespace {

constexpr uint8_t kCalendarDays = 31;
constexpr std::array kSignInRewards{
    T_Reward{RewardType::Gold, 5000},
    T_Reward{RewardType::Diamonds, 20},
    T_Reward{RewardType::FriendshipPoints, 100},
    T_Reward{RewardType::SoulStones, 50},
    T_Reward{RewardType::Stamina, 30},
};

struct Gifts {
    int64_t lastSignTime = 0;
    uint32_t signedDays = 0;
    MSG_RESP_NEW_PLAYER_GIFT_INFO newcomer;
};

// The veteran has signed in and taken the gifts so far, so that nothing pops up over the home page.
void seedGifts(Game& game) {
    Gifts& gifts = game.state<Gifts>();
    gifts.newcomer.startTime = game.startOfToday();
    if (!game.isVeteran()) return;
    gifts.lastSignTime = game.now();
    gifts.signedDays = 0b1;
    gifts.newcomer.startTime -= 2 * kSecondsPerDay;
    gifts.newcomer.receivedDays = 0b111;
}

void sendSignInCalendar(Game& game) {
    MSG_RESP_MONTHSIGNING_INFO answer{{}, kCalendarDays};
    for (std::size_t day = 0; day < kCalendarDays; ++day) {
        const T_Reward& reward = kSignInRewards[day % kSignInRewards.size()];
        answer.rewardTypes[day] = reward.type;
        answer.amounts[day] = reward.amount;
    }
    answer.lastSignTime = static_cast<uint32_t>(game.state<Gifts>().lastSignTime);
    answer.signedDays = game.state<Gifts>().signedDays;
    game.send(answer);
}

}  // namespace

void addGiftFamily(Registry& registry) {
    registry.when<PlayerCreated>(seedGifts);
    registry.on<MSG_REQUEST_MONTHSIGNING_INFO>(sendSignInCalendar);
    registry.on<MSG_REQUEST_NEW_PLAYER_GIFT_INFO>(
        [](Game& game) { game.send(game.state<Gifts>().newcomer); });
    // TODO: signing in and claiming the newcomer gifts
}

}  // namespace localserver
