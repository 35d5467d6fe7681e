// The rewards for time spent online, one after another each day.

#include "localserver/game/Rules.h"
#include "net/protocol/ActivityAnswers.h"

namespace localserver {
namespace {

// The waits add up: with each reward claimed at once, they come after 60, 360 and 1260 seconds.
struct Step {
    int64_t seconds;  // after the one before
    T_Reward reward;
};

constexpr std::array kSteps{
    Step{60, {RewardType::Gold, 2000}},
    Step{300, {RewardType::Stamina, 10}},
    Step{900, {RewardType::Diamonds, 20}},
};

// The numbers of both enums are sent to the client as the answer's state, so they must not be
// changed.
enum class Progress : uint8_t { Counting = 0, Claimable = 1, AllClaimed = 2 };
enum class ClaimResult : uint8_t { Granted = 1, AllClaimed = 2, TooEarly = 3 };

struct OnlineTime {
    // Index into kSteps. One past the last means that all are claimed, and then kSteps must not be
    // read with it.
    std::size_t step = 0;
    int64_t stepStartTime = 0;
};

// Needs a step that is still open. For the 300 second step begun at 1000, it gives 200 at 1100,
// and 0 from 1300 on.
uint32_t secondsLeft(Game& game) {
    const OnlineTime& time = game.state<OnlineTime>();
    return static_cast<uint32_t>(
        std::max<int64_t>(0, time.stepStartTime + kSteps[time.step].seconds - game.now()));
}

Progress progressOf(Game& game) {
    // Must come first, since secondsLeft reads the step's row.
    if (game.state<OnlineTime>().step == kSteps.size()) return Progress::AllClaimed;
    return secondsLeft(game) == 0 ? Progress::Claimable : Progress::Counting;
}

// Used for both the question and the claim. The claim has run by the time this is entered, so the
// reward shown is the next one. Once all are claimed, time and reward keep their defaults.
template <class Answer>
void sendWithNextReward(Game& game, uint8_t state) {
    Answer answer{{}, state};
    if (progressOf(game) != Progress::AllClaimed) {
        answer.secondsLeft = secondsLeft(game);
        answer.entries.append(answer.count, kSteps[game.state<OnlineTime>().step].reward);
    }
    game.send(answer);
}

ClaimResult claim(Game& game) {
    if (progressOf(game) == Progress::AllClaimed) return ClaimResult::AllClaimed;
    if (progressOf(game) == Progress::Counting) return ClaimResult::TooEarly;
    OnlineTime& time = game.state<OnlineTime>();
    grant(game, kSteps[time.step].reward);
    // The next wait starts with the claim, not when the reward fell due, so claiming late delays
    // the rest.
    time = {time.step + 1, game.now()};
    // The step has already moved on, so taking the last reward answers AllClaimed although it was
    // granted.
    return time.step == kSteps.size() ? ClaimResult::AllClaimed : ClaimResult::Granted;
}

// Also runs on a new day, when rewards not yet claimed are lost and the first wait begins again.
void startOver(Game& game) {
    game.state<OnlineTime>() = {.stepStartTime = game.now()};
}

}  // namespace

void addOnlineRewardFamily(Registry& registry) {
    registry.when<PlayerCreated>(startOver);
    registry.when<NewDay>(startOver);
    registry.on<MSG_REQUEST_ONLINE_REWARD_INFO>(
        [](Game& game) { sendWithNextReward<MSG_RESP_ONLINE_REWARD_INFO>(game, codeOf(progressOf(game))); });
    registry.on<MSG_REQUEST_OBTAIN_ONLINE_REWARD>(
        [](Game& game) { sendWithNextReward<MSG_RESP_OBTAIN_ONLINE_REWARD>(game, codeOf(claim(game))); });
}

}  // namespace localserver
