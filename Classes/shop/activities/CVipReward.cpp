/*
 * Shows the daily gift of the player's VIP level and claims it. openSelf shows the page at once
 * when m_shownLevel matches the player's level; otherwise it asks the server, and
 * respVipRewardInfo fills and shows it. m_gift holds the rewards on display and feeds the popup
 * after a claim, so showGift replaces both together.
 */
#include "shop/activities/CVipReward.h"

#include "data/managers/CVipManager.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "home/CMainMenu.h"
#include "net/Requests.h"
#include "shop/activities/ActivityParts.h"
#include "shop/activities/CActivitiesMain.h"
#include "ui/dialogs/CCommonReward.h"

namespace {

constexpr TextId kVipGiftTitle{40727};

std::vector<T_Reward> rewardsOf(const MSG_RESP_VIP_REWARD_INFO& info) {
    const auto rewards = info.rewards();
    return {rewards.begin(), rewards.end()};
}

}  // namespace

bool CVipReward::init() {
    logInfo("CVipReward::init");
    if (!MenuScreen::init()) return false;
    addTitleLayer(this, "TextIcon_21.png", 331);
    addRechargeButton(this);

    Sprite* panel = addDailyRewardPanel(this, "TextIcon_4.png", 102);
    Vec2 at{96, 266};
    // The slots are made once, at x 96, 209, 322, 435 and 548, and reused for each gift.
    for (RewardSlot*& slot : m_slots) {
        slot = addRewardSlot(panel, at,
                             {.amountAt = {37, -30},  // the end of a box of 150 centred at -38
                              .amountFont = FontStyle::Text20,
                              .bubble = true,
                              .frame = {.tagged = true},
                              .heroEvent = TouchEvent::UpInside,  // the gift does not scroll
                              .nameAt = {5, -61},
                              .nameWidth = 100,  // slots stand 113 points apart
                              .onHeroClick = showOfferedHero,
                              .source = RewardSource::Vip});
        at.x += 113;
    }
    m_claim = addButton(panel, "new_ui/btn_19.png", {535, 147},
                        {.caption = texts::kClaimReward,
                         .disabledPicture = "new_ui/btn_31.png",
                         .onClick = [this] { requObtainVipReward(); },
                         .pressedPicture = "new_ui/btn_31.png"});
    return true;
}

void CVipReward::openSelf() {
    const T_VipInfo* vip = playerVip();
    // m_shownLevel is empty until the first good answer and then equals no level, so the first
    // opening goes to the server.
    if (vip && vip->level == m_shownLevel) return setShow(true);
    m_gift.clear();
    CMainMenu::RequVipRewardInfo(true);
}

void CVipReward::respVipRewardInfo(const MSG_RESP_VIP_REWARD_INFO& answer) {
    if (answer.result == 0 || answer.rewards().empty()) return showScreenTip(texts::kRewardFailed);
    const T_VipInfo* vip = playerVip();
    // A player without VIP data is recorded as level 0, for which _checkVipLv hides the claim
    // button.
    m_shownLevel = vip ? vip->level : 0;
    showGift(rewardsOf(answer));
    _checkVipLv();
    setShow(true);
}

void CVipReward::refrshVIPRewardByPayCredit() {
    const T_VipInfo* vip = playerVip();
    // m_shownLevel is left on the old level. After a rise from 3 to 4 the table's gift for 4
    // appears, but 4 still differs from 3, so the next openSelf asks the server.
    if (!vip || vip->level == m_shownLevel) return;
    const T_VipDBRewardInfo* row = CStaticDB::Instance()->getVIPRewardByVIPLv(vip->level);
    if (!row) return;
    showGift(row->rewards);
    m_claim->setVisible(!m_gift.empty());
}

void CVipReward::showGift(std::span<const T_Reward> rewards) {
    m_gift.assign(rewards.begin(), rewards.end());
    for (size_t index = 0; index < m_slots.size(); ++index) {
        // Hidden first, so that a shorter gift leaves no rewards of the last one: with three
        // rewards, slots 3 and 4 stay hidden. Rewards past the fifth are kept in m_gift but have
        // no slot.
        m_slots[index]->setVisible(false);
        if (index < m_gift.size()) m_slots[index]->show(m_gift[index]);
    }
}

void CVipReward::_checkVipLv() {
    const bool claimed = player().activities().vipRewardClaimed;
    m_claim->setVisible(m_shownLevel != 0);
    captionOf(m_claim)->setString(claimed ? texts::kClaimed : texts::kClaimReward);
    m_claim->setStateEnabled(!claimed);
}

void CVipReward::requObtainVipReward() {
    if (player().activities().vipRewardClaimed || !requireHeroSlots(rewardsOf(player().getVIPInfo()))) return;
    sendAndWait(MSG_REQUEST_OBTAIN_VIP_REWARD{});
}

void CVipReward::respObtainVipReward(const MSG_RESP_OBTAIN_VIP_REWARD& answer) {
    if (answer.result == 0) return showScreenTip(texts::kRewardFailed);
    // The button is redrawn from the claimed flag in the player data, so that flag has to be set
    // before this handler runs.
    _checkVipLv();
    showRewards(RewardSource::Vip, kVipGiftTitle, m_gift);
    existingScreen<CActivitiesMain>()->setTipShow();
}
