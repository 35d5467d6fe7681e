/*
 * Keeps the server's activity answers in the player's state. The switch push records which
 * activities are open, and the other setters store details such as sign-in rewards or claimed
 * flags. The dungeon gift is fed by two messages: its open flag comes from the switches, its times
 * and entries from its own info, so neither setter touches the other's part.
 */
#include <algorithm>

#include "data/player/CPlayer.h"

void CPlayer::setActiveState(const MSG_RESP_ACTIVITIES_STATE& push) {
    m_activitySwitches = push;
    // The switches must be stored before this line, because getActiveState reads them; an index
    // past their end counts as closed.
    m_dungeonGift.open = getActiveState(MSG_RESP_ACTIVITIES_STATE::kDungeonGift);
}

bool CPlayer::getActiveState(uint8_t activityIndex) const {
    return activityIndex < m_activitySwitches.open.size() && m_activitySwitches.open[activityIndex] != 0;
}

void CPlayer::setMonthSigningInfo(const MSG_RESP_MONTHSIGNING_INFO& answer) {
    // The clamp bounds the copies into fixed arrays below. Slots past days keep their older
    // contents, so readers must stop at m_monthSigning.days.
    const std::size_t days = std::min<std::size_t>(answer.days, MSG_RESP_MONTHSIGNING_INFO::kMaxDays);
    m_monthSigning.days = static_cast<uint8_t>(days);
    std::copy_n(answer.rewardTypes.begin(), days, m_monthSigning.rewardTypes.begin());
    std::copy_n(answer.doubleFromVip.begin(), days, m_monthSigning.doubleFromVip.begin());
    std::copy_n(answer.amounts.begin(), days, m_monthSigning.amounts.begin());
    std::copy_n(answer.rewardIds.begin(), days, m_monthSigning.rewardIds.begin());
    m_monthSigning.lastSignTime = answer.lastSignTime;
    m_monthSigning.lastSignFurther = answer.lastSignFurther;
    m_monthSigning.signedDays = answer.signedDays;
}

void CPlayer::setCutPeachInfo(const MSG_RESP_CUT_PEACH_INFO& answer) {
    m_cutPeach = answer;
    m_activities.peachPlayed = answer.played != 0;
}

void CPlayer::setVIPInfo(const MSG_RESP_VIP_REWARD_INFO& answer) {
    m_vipReward = answer;
    m_activities.vipRewardClaimed = answer.claimed != 0;
}

void CPlayer::setDungonGiftInfo(const T_Dungeon_Gift_Info& activity) {
    m_dungeonGift.startTime = activity.startTime;
    m_dungeonGift.endTime = activity.endTime;
    m_dungeonGift.byBattleKind.clear();
    const std::size_t count = std::min<std::size_t>(activity.count, activity.entries.size());
    for (const T_DungeonGiftInfo& gift : std::span(activity.entries.begin(), count)) {
        // If two entries share a battle kind, the later one wins.
        m_dungeonGift.byBattleKind[gift.battleKind] = gift;
    }
}
