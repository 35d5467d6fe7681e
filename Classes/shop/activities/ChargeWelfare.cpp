/*
 * Runs the recharge event in which each day has its own gift, earned by that day's recharge. The
 * manager supplies the period and the gifts, and today(), counted from the start time, picks the
 * gift for the panel, the claim and the reward popup. init builds the strip of days, today's panel
 * and the period; a timer then updates the time left and hides the panel outside the period, while
 * RefreshReciveBtn chooses between claiming and topping up.
 */
#include "shop/activities/ChargeWelfare.h"

#include "data/managers/MarketActManager.h"
#include "data/player/CPlayer.h"
#include "framework/util/NumberUtil.h"
#include "framework/util/TimeUtil.h"
#include "net/Requests.h"
#include "shop/activities/ActivityParts.h"
#include "ui/dialogs/CCommonReward.h"
#include "ui/icons/ItemIconFrame.h"

namespace {

constexpr TextId kPeriod{40930};  // %s: start date, start time, end date, end time

const MarketActManager& offers() {
    return *MarketActManager::Instance();
}

// Days count from 0 on the starting day, matching the index into the gift list; labels add 1.
int64_t today() {
    return serverDaysSince(offers().getWelfareStartTime());
}

/// Null for a day outside the period.
const T_CHARGE_WELFARE_GIFT* giftOf(int64_t day) {
    const auto& days = offers().getChargeWelFare();
    // The lower bound matters before the start, when the day can be negative. With seven gifts,
    // days 0 to 6 have one, and -1 and 7 give null.
    return day >= 0 && day < std::ssize(days) ? &days[day] : nullptr;
}

RewardList rewardsOf(int64_t day) {
    RewardList rewards;
    if (const T_CHARGE_WELFARE_GIFT* gift = giftOf(day)) {
        // Just the first rewardCount entries are filled. A day without a gift gives an empty list,
        // which callers can pass on without a check of their own.
        for (size_t index = 0; index < gift->rewardCount; ++index) rewards.push_back(gift->rewards.at(index));
    }
    return rewards;
}

std::string dateOf(int64_t time) {
    using enum TimeKind;
    return formatString("%04d-%02d-%02d", timeField(time, Year), timeField(time, Month),
                        timeField(time, Day));
}

std::string clockOf(int64_t time) {
    return formatString("%02d:%02d", timeField(time, TimeKind::Hour), timeField(time, TimeKind::Minute));
}

}  // namespace

bool ChargeWelfare::init() {
    logInfo("ChargeWelfare::init");
    if (!MenuScreen::init()) return false;
    Layer* banner = addBannerLayer(this);
    addPicture(banner, "Skin/ChargeWelfareBoss.png", {170, 500}, {.z = -1});
    addPicture(banner, "TextIcon_38.png", {331, 740});
    buildDayStrip();
    buildToday();
    buildPeriod();
    // Called once directly, as the timer first fires after a second. It uses m_todayLayer and
    // m_timeLeft, so buildToday and buildPeriod have to come first.
    _leftActiveTime();
    schedule("timeLeft", 1, [this] { _leftActiveTime(); });
    return true;
}

void ChargeWelfare::buildDayStrip() {
    Layer* layer = addCenterLayer(this, kPinBottom);
    addPicture(layer, "ActivitiesInfosButBg.png", {320, 90});
    Sprite* strip = addPicture(layer, "GrowthPlanCellBG.png", {320, 190});
    CJXTableView* list = addList(
        strip, {73, 14}, {.cell = {140, 115}, .horizontal = true, .snaps = false, .view = {490, 115}});
    fillList(list, offers().getChargeWelFare().size(), _creatInfo);
    addPicture(strip, "ArrowIcon.png", {50, 70}, {.rotation = -90});
    addPicture(strip, "ArrowIcon.png", {592, 70}, {.rotation = 90});
    addPicture(layer, "TextIcon_44.png", {320, 260});
    addPicture(layer, "TextIcon_43.png", {550, 120});
}

void ChargeWelfare::_creatInfo(Node* cell, int day) {
    // The day is captured by value, because the click comes long after this call has returned.
    addButton(cell, "ItemIconBG.png", {58, 55},
              {.inList = true, .onClick = [day] { OnLookGiftBtnClicked(day); }, .scale = 0.9f, .tag = day});
    addPicture(cell, "ChargeSeeBtn.png", {58, 55});
    addPicture(cell, "TextIcon_45.png", {58, 30});
    addLabel(cell, FontStyle::Text24, day + 1, {58, 30});
}

void ChargeWelfare::buildToday() {
    m_todayLayer = addCenterLayer(this);
    m_todayLayer->setZOrder(1);
    Sprite* panel = addPicture(m_todayLayer, "ChargeGiftCellBG.png", {380, 550});
    addPicture(panel, "TextIcon_42.png", {260, 170});
    for (const Vec2 at : {Vec2{267, 612}, Vec2{145, 424}}) {
        addPicture(m_todayLayer, "Icon_Diamonds.png", at, {.scale = 0.5f});
    }
    addLabel(m_todayLayer, FontStyle::Number32, today() + 1, {510, 612});
    m_progress = addLabel(m_todayLayer, FontStyle::Text24, "", {315, 420},
                          {.box = {300, 50}, .valign = VAlign::Center});
    m_claim = addButton(m_todayLayer, "ChaWelReciveBtn.png", {420, 410},
                        {.disabledPicture = "UnChaWelReciveBtn.png",
                         .onClick = OnReciveBtnClicked,
                         .pressedPicture = "UnChaWelReciveBtn.png"});
    // Sits on the same spot as the claim button; RefreshReciveBtn shows one of the two.
    m_topUp = addTopUpButton(m_todayLayer, {420, 410});

    const T_CHARGE_WELFARE_GIFT* gift = giftOf(today());
    // The claim widgets are made above this return, so RefreshReciveBtn can use them even on a day
    // without a gift.
    if (!gift) return;
    const RewardList rewards = rewardsOf(today());
    CJXTableView* list = addList(
        panel, {30, 28}, {.cell = {140, 140}, .horizontal = true, .snaps = false, .view = {465, 140}});
    // The callback borrows the local rewards by reference, so it may run only before this method
    // returns.
    fillList(list, rewards.size(), [&](Node* cell, int index) { _createViewContent(cell, rewards[index]); });
    addLabel(m_todayLayer, FontStyle::Number32, int32_t{gift->requiredRecharge}, {310, 612});
    addPicture(m_todayLayer, "TextIcon_39.png", {70, 420});
}

void ChargeWelfare::_createViewContent(Node* cell, const T_Reward& reward) {
    ItemIconFrame* icon = addNode(cell, ItemIconFrame::create(), {58, 75});
    icon->refresh(reward.type, reward.id, reward.amount);
    CJXButton* button = icon->getButton();
    // Lets a drag that starts on an icon reach the list beneath, which could not be scrolled from
    // there otherwise.
    button->setSwallowsTouches(false);

    // The button carries what it shows: the hero, the hero of a fragment, or the item.
    const uint16_t id = reward.id;
    // Item ids and hero ids are told apart by the reward type, so the fragment test is made for
    // items alone. A fragment opens the hero it belongs to, other items get a bubble, and further
    // types get no handler here.
    if (reward.type == RewardType::Hero) {
        button->setScale(0.9f);
        button->setTag(id);
        setOnClick(
            button, [id] { showOfferedHero(id); }, TouchEvent::Click);
    } else if (reward.type == RewardType::Item && isHeroFragment(id)) {
        button->setTag(heroOfFragment(id));
        setOnClick(
            button, [id] { showOfferedHero(heroOfFragment(id)); }, TouchEvent::Click);
    } else if (reward.type == RewardType::Item) {
        button->setTag(id);
        attachItemBubble(button, id);
    }
}

void ChargeWelfare::buildPeriod() {
    const int64_t start = offers().getWelfareStartTime();
    const int64_t end = offers().getWelfareEndTime();
    Layer* layer = addCenterLayer(this);
    layer->setZOrder(1);
    addPicture(layer, "TextIcon_40.png", {70, 340});
    addLabel(layer, FontStyle::Text24,
             formatText(kPeriod, dateOf(start), clockOf(start), dateOf(end), clockOf(end)), {350, 340},
             {.maxWidth = 440});
    addPicture(layer, "TextIcon_41.png", {70, 305});
    m_timeLeft = addLabel(layer, FontStyle::Text24, "", {184, 305});
}

void ChargeWelfare::setUpdate(bool show, unsigned arg) {
    MenuScreen::setUpdate(show, arg);
    if (show) RefreshReciveBtn();
}

void ChargeWelfare::RefreshReciveBtn() {
    const T_CHARGE_WELFARE_GIFT* gift = giftOf(today());
    // Without a gift the requirement is 0, which avoids reading a null gift and leaves the top-up
    // button hidden.
    const int32_t required = gift ? gift->requiredRecharge : 0;
    const int32_t recharged = player().getCurDaySumCash();
    // With 100 required, a recharge of 30 shows 30/100 and the top-up button; from 100 on the
    // claim button takes its place, disabled once today's gift is claimed.
    m_topUp->setVisible(recharged < required);
    m_claim->setVisible(recharged >= required);
    m_claim->setStateEnabled(!player().activities().welfareClaimedToday);
    m_progress->setString(formatString("%d/%d", recharged, required));
}

void ChargeWelfare::_leftActiveTime() {
    const int64_t now = player().getServerTime();
    const int64_t end = offers().getWelfareEndTime();
    // Both ends belong to the period: at the very end time the panel is still shown, with 0 left.
    const bool running = offers().getWelfareStartTime() <= now && now <= end;
    m_todayLayer->setVisible(running);
    // The difference is 64 bits wide and is clamped rather than cut, so a far end time cannot turn
    // negative. Outside the period the display stays at 0.
    m_timeLeft->setString(GetDisplayTime_Hour(running ? clampedTo32(end - now) : 0));
}

void ChargeWelfare::OnLookGiftBtnClicked(int day) {
    // The strip opens the gift of whichever day is tapped, past or still to come; a day without
    // rewards opens nothing.
    const RewardList rewards = rewardsOf(day);
    if (!rewards.empty()) showRewards(RewardSource::General, texts::kRewardsTitle, rewards);
}

void ChargeWelfare::OnReciveBtnClicked() {
    if (requireHeroSlots(rewardsOf(today()))) sendAndWait(MSG_REQUEST_OBTAIN_CHARGE_WELFARE{});
}

void ChargeWelfare::RespReciveAward() {
    showReceived(rewardsOf(today()));
    // The button's state comes from welfareClaimedToday, which must be set before this runs for
    // the button to turn disabled.
    RefreshReciveBtn();
}
