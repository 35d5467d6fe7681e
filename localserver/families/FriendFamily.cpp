// Friends, applications and gifts. The other players say yes to every application, a few seconds after it.
#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <vector>

#include "localserver/families/TaskFamily.h"
#include "localserver/game/Events.h"
#include "localserver/game/Game.h"
#include "localserver/game/Neighbours.h"
#include "localserver/game/Rules.h"
#include "net/protocol/FriendRecords.h"

namespace localserver {
namespace {

constexpr size_t kVeteransFriends = 12;
constexpr size_t kVeteransApplicants = 3;
constexpr int32_t kGiftStamina = 2;
constexpr int32_t kGiversFriendship = 10;
constexpr uint32_t kFirstGiftIndex = 1001;
// In seconds before now: two minutes, 25 minutes, three hours and two days. The length of this
// list also limits how many gifts seedCircle makes.
constexpr std::array kGiftAges{120, 1500, 3 * 3600, 2 * kSecondsPerDay};
// How long another player takes to say yes. The news then does not fall on what the request itself leads
// to, such as the notice of what a victory opens.
constexpr int64_t kSecondsToAnswer = 10;

// The state that all handlers here share. An id is in friends at most once, which befriend
// ensures, and givenToday and gifts concern the two directions of giving: what the player has sent
// and what waits to be opened.
struct Circle {
    std::vector<int64_t> friends;
    std::vector<int64_t> applicants;
    std::set<int64_t> givenToday;
    std::vector<T_FriendGift> gifts;
    /// Whom the player has asked, and when each says yes.
    std::map<int64_t, int64_t> asked;

    bool has(int64_t userId) const { return std::ranges::count(friends, userId) != 0; }
};

// Every second neighbour is a friend, so that aid and rank lists show both kinds.
void seedCircle(Game& game) {
    // A new player who is no veteran starts with an empty circle.
    if (!game.isVeteran()) return;
    Circle& circle = game.state<Circle>();
    const auto& cards = neighbours(game);
    for (size_t index = 0; index < cards.size(); ++index) {
        const int64_t userId = cards[index].userId;
        // Neighbours 0, 2, 4 and so on become friends until there are twelve, and 1, 3 and 5 fill
        // the three places for applicants. Those left over are neither.
        if (index % 2 == 0 && circle.friends.size() < kVeteransFriends) {
            circle.friends.push_back(userId);
        } else if (circle.applicants.size() < kVeteransApplicants) {
            circle.applicants.push_back(userId);
        }
    }
    // Friend 0 sends gift 1001, friend 1 gift 1002, and so on up to 1004. The second condition
    // ends the loop early when there are fewer friends than ages.
    for (uint32_t index = 0; index < kGiftAges.size() && index < circle.friends.size(); ++index) {
        circle.gifts.push_back({.index = kFirstGiftIndex + index,
                                .sendTime = static_cast<uint32_t>(game.now() - kGiftAges[index]),
                                .senderId = circle.friends[index],
                                .amount = kGiftStamina});
    }
}

void sendCircle(Game& game) {
    const Circle& circle = game.state<Circle>();
    MSG_RESP_PLAYER_DATA_FRIEND lists;
    for (const int64_t userId : circle.friends) {
        // The flag is written to the slot that the id on the next line is about to take, so it has
        // to come before the append.
        lists.givenToday[lists.friendCount] = circle.givenToday.contains(userId);
        lists.friendList.append(lists.friendCount, userId);
    }
    for (const int64_t userId : circle.applicants) lists.applicantList.append(lists.applicantCount, userId);
    game.send(lists);
    game.sendList<MSG_RESP_PLAYER_DATA_FRIEND_GIFT>(circle.gifts);
}

// The one way into the friend list after seeding, both for applicants the player accepts and for
// players who accept the player's own application.
void befriend(Game& game, int64_t userId) {
    Circle& circle = game.state<Circle>();
    // The player may have said yes to one whose answer to the player's own application is still to come.
    if (circle.has(userId)) return;
    // Someone who applied to the player and was also asked by the player must not stay on as an
    // applicant once a friend.
    std::erase(circle.applicants, userId);
    circle.friends.push_back(userId);
    game.send(MSG_RESP_FRIEND_UPDATE{{}, ListChange::Add, userId});
}

void apply(Game& game, const MSG_REQUEST_FRIEND_ADD& request) {
    const auto card = cardOf(game, request.name.view());
    // An unknown name and the player's own name are refused alike.
    if (!card || card->userId == ownCard(game).userId)
        return game.send(MSG_RESP_FRIEND_ADD{{}, FriendAddResult::Failed});
    Circle& circle = game.state<Circle>();
    if (circle.has(card->userId)) return game.send(MSG_RESP_FRIEND_ADD{{}, FriendAddResult::AlreadyFriends});
    if (circle.asked.contains(card->userId))
        return game.send(MSG_RESP_FRIEND_ADD{{}, FriendAddResult::AlreadyAsked});
    game.send(MSG_RESP_FRIEND_ADD{{}, FriendAddResult::Sent});
    // An application sent at 1000 falls due at 1010. Until then the entry also makes apply answer
    // AlreadyAsked.
    circle.asked.emplace(card->userId, game.now() + kSecondsToAnswer);
}

// Runs as time passes and turns each application that is due into a friendship.
void answerApplications(Game& game) {
    std::map<int64_t, int64_t>& asked = game.state<Circle>().asked;
    for (auto application = asked.begin(); application != asked.end();) {
        if (application->second > game.now()) {
            ++application;
            continue;
        }
        // The id is copied first because the erase destroys the entry. The erase returns the next
        // one, which keeps the loop going without touching an invalid iterator.
        const int64_t userId = application->first;
        application = asked.erase(application);
        befriend(game, userId);
    }
}

// Only someone on the applicant list can be accepted. For any other id nothing changes and nothing
// is sent.
void accept(Game& game, const MSG_REQUEST_FRIEND_AGREE& request) {
    if (std::ranges::count(game.state<Circle>().applicants, int64_t{request.applicantId}) != 0) {
        befriend(game, request.applicantId);
    }
}

void reject(Game& game, const MSG_REQUEST_FRIEND_REJECT& request) {
    std::erase(game.state<Circle>().applicants, int64_t{request.applicantId});
}

void unfriend(Game& game, const MSG_REQUEST_FRIEND_DEL& request) {
    Circle& circle = game.state<Circle>();
    std::erase(circle.friends, int64_t{request.friendId});
    // Unopened gifts go with the friend who sent them. The id stays in givenToday, so ending and
    // renewing a friendship does not allow a second gift on the same day.
    std::erase_if(circle.gifts, [&](const T_FriendGift& gift) { return gift.senderId == request.friendId; });
}

void give(Game& game, const MSG_REQUEST_FRIEND_GIFT& request) {
    Circle& circle = game.state<Circle>();
    const int64_t friendId = request.friendId;
    // The insert reports false when the id is already there, which makes a second gift on one day
    // fail. Friendship is tested first so that a stranger's id is never recorded.
    const bool given = circle.has(friendId) && circle.givenToday.insert(friendId).second;
    game.send(MSG_RESP_FRIEND_GIFT{{{}, given}, friendId});
    if (!given) return;
    earn(game, PlayerAttribute::FriendshipPoints, kGiversFriendship);
    game.announce(DeedDone{Deed::SendGift});
}

// Opens one gift for both receive and receiveAll. At the daily limit it refuses and leaves the
// gift in place, to be opened on another day.
bool openGift(Game& game, uint32_t giftIndex) {
    auto& gifts = game.state<Circle>().gifts;
    const auto gift =
        std::ranges::find_if(gifts, [=](const T_FriendGift& g) { return g.index == giftIndex; });
    if (gift == gifts.end() || game.player.base.giftsReceivedToday >= kDailyGiftLimit) return false;
    // The amount is read before the gift is erased, since the iterator is invalid afterwards.
    earn(game, PlayerAttribute::Stamina, gift->amount);
    ++game.player.base.giftsReceivedToday;
    gifts.erase(gift);
    return true;
}

void receive(Game& game, const MSG_REQUEST_FRIEND_RECEIVE_GIFT& request) {
    game.send(MSG_RESP_FRIEND_RECEIVE_GIFT{{{}, openGift(game, request.giftIndex)}, request.giftIndex});
}

void receiveAll(Game& game, const MSG_REQUEST_FRIEND_RECEIVE_ALL_GIFT&) {
    MSG_RESP_FRIEND_RECEIVE_ALL_GIFT answer;
    // Loops over a copy because openGift erases from the real list, which would invalidate the
    // loop's iterators. Once the limit is reached the remaining gifts fail one by one and stay out
    // of the answer.
    for (const T_FriendGift& gift : std::vector(game.state<Circle>().gifts)) {
        if (openGift(game, gift.index)) answer.entries.append(answer.count, uint32_t{gift.index});
    }
    game.send(answer);
}

}  // namespace

void addFriendFamily(Registry& registry) {
    registry.when<PlayerCreated>(seedCircle);
    registry.when<SendLoginData>(sendCircle);
    registry.when<TimePassed>(answerApplications);
    registry.when<NewDay>([](Game& game) {
        game.state<Circle>().givenToday.clear();
        game.player.base.giftsReceivedToday = 0;
    });
    registry.on<MSG_REQUEST_FRIEND_ADD>(apply);
    registry.on<MSG_REQUEST_FRIEND_AGREE>(accept);
    registry.on<MSG_REQUEST_FRIEND_REJECT>(reject);
    registry.on<MSG_REQUEST_FRIEND_DEL>(unfriend);
    registry.on<MSG_REQUEST_FRIEND_GIFT>(give);
    registry.on<MSG_REQUEST_FRIEND_RECEIVE_GIFT>(receive);
    registry.on<MSG_REQUEST_FRIEND_RECEIVE_ALL_GIFT>(receiveAll);
}

}  // namespace localserver
