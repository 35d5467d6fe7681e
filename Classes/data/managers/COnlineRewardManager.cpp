/*
 * Sends the two online-reward requests behind a wait, and keeps the state, the seconds left and
 * the rewards from whichever answer comes.
 */
#include "data/managers/COnlineRewardManager.h"

#include "net/Requests.h"

void COnlineRewardManager::RequestOnlineRewardInfo() {
    sendAndWait(MSG_REQUEST_ONLINE_REWARD_INFO{});
}

void COnlineRewardManager::RequestObtainOnlineReward() {
    sendAndWait(MSG_REQUEST_OBTAIN_ONLINE_REWARD{});
}

// Both answers are instances of one template, so a single body replaces the whole state and ends
// the wait.
template <MsgId Id>
void COnlineRewardManager::store(const OnlineRewardResponse<Id>& answer) {
    const auto rewards = answer.rewards();
    m_state = answer.state;
    m_secondsLeft = answer.secondsLeft;
    m_rewards.assign(rewards.begin(), rewards.end());
    endWait();
}

void COnlineRewardManager::RespOnlineRewardInfo(const MSG_RESP_ONLINE_REWARD_INFO& answer) {
    store(answer);
}

void COnlineRewardManager::RespObtainOnlineReward(const MSG_RESP_OBTAIN_ONLINE_REWARD& answer) {
    store(answer);
}
