/*
 * Keeps the achievement values and claimed steps that the server sends, and works out from them
 * how many rewards can be claimed. Values from the full list and from single pushes take the same
 * path, which also copies some of them into the shop and activity state. Completed ids are only
 * stored at first. They become a last claimed step per series once `setCompleteAchiMark` runs, and
 * `achieveTipInfo` relies on those steps, so it has to come later. The daily login rewards are
 * tracked apart, as a bit mask with a count of those still waiting.
 */
#include <algorithm>

#include "data/Lookup.h"
#include "data/managers/CFriendsManager.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "framework/CGameManager.h"
#include "home/CMainMenu.h"
#include "home/CTeamDisplay.h"
#include "shop/achievements/CAchiAndRewardMain.h"
#include "shop/achievements/CAchievement.h"
#include "shop/recharge/GameRecharge.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

/// The series whose progress the client measures itself. The server counts all others.
enum class Series : int32_t {
    // Compared with the `mark` of achievement table rows, so these numbers must stay in step with
    // that table.
    PlayerLevel = 1,
    ChargedCredit = 2,
    ClearedDungeons = 3,
    Stars = 5,
    Friends = 6,
    LoginDays = 7,
    HeroKinds = 18,
};

constexpr int kLoginRewardDays = 7;

void refreshTabBadge(AchievementPage page) {
    if (auto* screen = existingScreen<CAchiAndRewardMain>()) screen->refreshTipInfo(page);
}

}  // namespace

// ---- Values

void CPlayer::SaveAchievement(const MSG_RESP_PLAYER_DATA_ACHIEVEMENT& answer) {
    for (const AchievementEntry& entry : answer.values()) storeAchievementValue(entry);

    gameManager().session().achievementsChanged = true;
    const auto completed = answer.completedIds();
    // Replaces the earlier ids but leaves the steps alone, as deriving them needs the achievement
    // table.
    m_completedAchievements.assign(completed.begin(), completed.end());
    if (std::any_of(completed.begin(), completed.end(), isFirstRechargeAchievement)) {
        m_activities.firstRechargeClaimed = true;
    }
}

void CPlayer::UpdateAchievement(const MSG_RESP_ACHIEVEMENT_UPDATE& push) {
    storeAchievementValue(push.entry);
    if (AchievementValue{push.entry.id} != AchievementValue::GoodsBoughtOnce) return;
    if (auto* recharge = popup<GameRecharge>()) recharge->refreshDoubleMark();
}

void CPlayer::storeAchievementValue(const AchievementEntry& entry) {
    const int32_t value = entry.value;
    m_achievementValues[uint16_t{entry.id}] = value;
    gameManager().session().achievementsChanged = true;

    // The server also uses achievement values to carry state that the screens change ahead of it.
    switch (AchievementValue{entry.id}) {
        case AchievementValue::DrawCounter:
            // The result runs from 1 to `kDrawsPerGuarantee` and is never 0: a counter at an exact
            // multiple starts a full round again. If a round were 10 draws, a counter of 23 would
            // leave 7. A negative counter is taken as 0.
            m_shop.drawsUntilGuaranteed = kDrawsPerGuarantee - std::max(value, 0) % kDrawsPerGuarantee;
            break;
        case AchievementValue::OpenServerClaims:
            m_activities.openServerClaims = static_cast<uint32_t>(value);
            break;
        case AchievementValue::WelfareClaimedToday: m_activities.welfareClaimedToday = value != 0; break;
        case AchievementValue::GrowthPlan: m_activities.growthPlan = static_cast<uint32_t>(value); break;
        case AchievementValue::RechargedToday: setCurDaySumCash(value); break;
        default: break;
    }
}

int32_t CPlayer::getAchieveValue(uint16_t id) const {
    return valueIn(m_achievementValues, id);
}

int32_t CPlayer::getAchievementProgress(const T_AchievementInfo& step) const {
    const auto worldId = static_cast<uint16_t>(step.conditionParam);
    switch (Series{step.mark}) {
        case Series::PlayerLevel: return m_level;
        case Series::ChargedCredit: return m_chargedCredit;
        case Series::ClearedDungeons: return getWouldScore(worldId, WorldScore::ClearedDungeons);
        case Series::Stars: return getWouldScore(worldId, WorldScore::Stars);
        case Series::Friends: return static_cast<int32_t>(CFriendsManager::Instance()->getFriendCount());
        case Series::LoginDays: return m_totalLoginDays;
        case Series::HeroKinds: return static_cast<int32_t>(m_atlas.size());
    }
    // A mark without a case above ends here, where the series mark doubles as the id of the
    // server's value.
    return getAchieveValue(static_cast<uint16_t>(step.mark));
}

// ---- Claimed steps

void CPlayer::UpdateCompleteAchievement(const MSG_RESP_ACHIEVEMENT_COMPLETE& answer) {
    // Badges keep their old count until `achieveTipInfo` runs again.
    markCompleted(answer.achievementId);
}

// Can be repeated without harm, since `markCompleted` never lowers a step.
void CPlayer::setCompleteAchiMark() {
    for (const uint16_t id : m_completedAchievements) markCompleted(id);
}

void CPlayer::markCompleted(uint16_t achievementId) {
    const T_AchievementInfo* row = CStaticDB::Instance()->getAchievementInfo(achievementId);
    if (!row) return;
    // The highest step counts, in whatever order the server lists them.
    uint16_t& step = m_completedSteps[static_cast<uint16_t>(row->mark)];
    // If steps 3 and then 1 of a series arrive, 3 stays.
    step = std::max<uint16_t>(step, row->subMark);
}

uint16_t CPlayer::getCompletedStep(uint16_t mark) const {
    return valueIn(m_completedSteps, mark);
}

// ---- The achievements page and the badges

void CPlayer::initAchievement() const {
    CAchievement* page = achievementsPage();
    if (!page) return;
    for (const auto& [id, value] : m_achievementValues) page->refreshCurValue(id, value);
}

void CPlayer::refreshCompleteAchievement() const {
    CAchievement* page = achievementsPage();
    if (!page) return;
    for (const auto& [mark, step] : m_completedSteps) page->refreshCurInfo(mark, step, false);
}

void CPlayer::achieveTipInfo() {
    const CStaticDB& tables = *CStaticDB::Instance();
    m_claimableAchievements = 0;
    for (const uint16_t mark : tables.getAchievementMark()) {
        // Only the step after the last claimed one is looked at, so a series adds at most 1 even
        // when its progress already meets later targets. With nothing claimed, that is step 1.
        const T_AchievementInfo* next = tables.getAchievementInfoByMark(mark, getCompletedStep(mark) + 1);
        if (next && getAchievementProgress(*next) >= next->target) ++m_claimableAchievements;
    }
    if (auto* home = existingScreen<CTeamDisplay>()) home->setAchiTipShow();
    refreshTabBadge(AchievementPage::Achievements);
}

// ---- The daily login

bool CPlayer::isLoginDayClaimed(int day) const {
    // Day n is bit n and bit 0 stays unused: a mask of 6 means days 1 and 2 are claimed. The range
    // check comes first because shifting by a negative or too large day is undefined.
    return day >= 1 && day <= kLoginRewardDays && (m_claimedLoginDays >> day & 1) != 0;
}

void CPlayer::setLoginDayClaimed(int day) {
    if (day >= 1 && day <= kLoginRewardDays) m_claimedLoginDays |= 1u << day;
}

void CPlayer::dailyLogTipInfo(bool claimed) {
    if (claimed) {
        // The count is unsigned, so going below 0 would wrap to 255.
        if (m_pendingLoginRewards > 0) --m_pendingLoginRewards;
        refreshTabBadge(AchievementPage::DailyRewards);
        if (auto* home = existingScreen<CTeamDisplay>()) home->setDailyTipShow();
        return;
    }
    m_pendingLoginRewards = 0;
    // After 3 days in a row with day 1 claimed, 2 rewards wait. A streak of 9 is cut to 7 days.
    for (int day = 1; day <= std::min(m_consecutiveLoginDays, kLoginRewardDays); ++day) {
        if (!isLoginDayClaimed(day)) ++m_pendingLoginRewards;
    }
}
