#pragma once

#include <vector>

#include "framework/Singleton.h"
#include "net/protocol/ActivityAnswers.h"

/// Asks for the reward for time spent online and can hold its state. In play the answers go to the home
/// page, which keeps its own.
class COnlineRewardManager : public Singleton<COnlineRewardManager, Lifetime::Login> {
public:
    void RequestOnlineRewardInfo();
    void RequestObtainOnlineReward();
    void RespOnlineRewardInfo(const MSG_RESP_ONLINE_REWARD_INFO& answer);
    void RespObtainOnlineReward(const MSG_RESP_OBTAIN_ONLINE_REWARD& answer);

    uint8_t getState() const { return m_state; }
    uint32_t getSecondsLeft() const { return m_secondsLeft; }
    const std::vector<T_OnlineReward>& getRewards() const { return m_rewards; }

private:
    static constexpr uint8_t kInitialState = 3;

    template <MsgId Id>
    void store(const OnlineRewardResponse<Id>& answer);

    uint8_t m_state = kInitialState;
    uint32_t m_secondsLeft = 0;
    std::vector<T_OnlineReward> m_rewards;
};
