#pragma once

#include <vector>

#include "data/player/PlayerState.h"
#include "net/protocol/ActivityAnswers.h"

class HomeTopButtons;

/// The reward for time spent online: counts down on its button of the home page, and previews or claims the
/// next reward in the reward list.
class OnlineReward {
public:
    explicit OnlineReward(HomeTopButtons& buttons) : m_buttons(buttons) {}

    /// Asks the server for the state, until it has answered once in this login.
    void requestState() const;
    void onState(const MSG_RESP_ONLINE_REWARD_INFO& answer);
    void onClaimAnswer(const MSG_RESP_OBTAIN_ONLINE_REWARD& answer);

    /// Brings the count-down up to date.
    void tick();
    /// Lists the next reward; once it is due, the list's button claims it.
    void open() const;

private:
    void countDown(uint32_t seconds);
    void showTimeLeft();

    HomeTopButtons& m_buttons;
    OncePerLogin m_stateReceived;
    ServerCountdown m_countdown;
    int64_t m_nOnlineLeft = 0;  ///< As shown; 0 once the reward is due.
    std::vector<T_OnlineReward> m_vOnlineReward;
};
