// The activity switches and the market activities: open-server days, recharge tiers, recharge welfare and the
// growth plan.

#include "localserver/families/AchievementFamily.h"
#include "localserver/families/PaymentFamily.h"
#include "localserver/game/Rules.h"
#include "net/protocol/ActivityAnswers.h"
#include "net/protocol/ActivityClaims.h"

namespace localserver {
namespace {

using enum RewardType;
using Gift = std::array<T_Reward, 3>;

/// The length of the open-server period and of the welfare, which begin together.
constexpr int kDays = 7;

// The threshold is compared with all the cash the player has ever paid, as counted in the base
// record; claiming a tier spends none of it.
struct Tier {
    float threshold;
    Gift gift;
};
/// A tier's id is its index + 1.
constexpr std::array<Tier, ChargeGiftActivity::kMaxTiers> kTiers{{
    {30, {{{Gold, 20000}, {Item, 5, 30004}, {Item, 2, 30001}}}},
    {100, {{{Gold, 50000}, {Item, 3, 13}, {Hero, 1, 26}}}},
    {300, {{{Diamonds, 300}, {Item, 5, 2}, {Item, 1, 30008}}}},
    {530, {{{Diamonds, 500}, {Item, 10, 13}, {Hero, 1, 95}}}},
    {1000, {{{Diamonds, 1000}, {Item, 1, 30009}, {Hero, 1, 125}}}},
}};

// The same position in each list belongs to one step: the first asks for level 10 and gives 300
// diamonds, the last asks for level 60 and gives 2000.
const MSG_RESP_GROWTHPLAN_INFO kGrowthPlan{
    {}, 5, {1, 2, 3, 4, 5}, {10, 20, 30, 45, 60}, {300, 500, 800, 1200, 2000}};

// Only the start and the recharge tiers are kept here. The claims of the opening days, the welfare
// and the growth plan are kept as achievement values.
struct Market {
    int64_t startTime = 0;
    // Bit n stands for the tier at index n, so the tier with id 3 is bit 2.
    uint32_t claimedTiers = 0;
};

// Days count from 0. Day 0 gives 5000 gold, 20 diamonds and 2 of item 30004; day 5 gives 30000,
// 120 and 7. On the last day, 6, a hero takes the place of the item.
Gift openServerGift(int day) {
    const T_Reward prize = day == kDays - 1 ? T_Reward{Hero, 1, 95} : T_Reward{Item, 2 + day, 30004};
    return {{{Gold, 5000 * (day + 1)}, {Diamonds, 20 * (day + 1)}, prize}};
}

Gift welfareGift(int day) {
    return {{{Gold, 10000 * (day + 1)}, {Item, day + 1, 13}, {Item, 1, 30002}}};
}

// Day 0 asks for 6 and day 6 for 42, each to be recharged within that one day.
int32_t welfareRequirement(int day) {
    return 6 * (day + 1);
}

/// From 0; none once the period is over.
std::optional<int> today(Game& game) {
    // Whole days since the start: 30 hours after it the day is 1. The start is a midnight, so the
    // day changes with the calendar and not at the hour the player joined.
    const int64_t day = (game.now() - game.state<Market>().startTime) / kSecondsPerDay;
    return day >= 0 && day < kDays ? std::optional(static_cast<int>(day)) : std::nullopt;
}

/// Sets a bit of a value. False when it was set already.
bool setOnce(Game& game, AchievementValue id, int bit) {
    // The shift binds tighter than the or. With 5 stored and bit 1 asked for, 7 is written and the
    // answer is true; asked again, 7 stays and the answer is false.
    const int32_t before = achievementValue(game, id);
    setAchievementValue(game, id, before | 1 << bit);
    return (before >> bit & 1) == 0;
}

void openMarket(Game& game) {
    // The veteran comes on the second day, took the first day's opening gift, and has recharged enough for
    // its welfare.
    game.state<Market>().startTime = game.startOfToday() - (game.isVeteran() ? kSecondsPerDay : 0);
    if (!game.isVeteran()) return;
    setOnce(game, AchievementValue::OpenServerClaims, 0);
    // Day 1 asks for 12. The claim flag stays unset, so the veteran can collect today's welfare at
    // once.
    setAchievementValue(game, AchievementValue::RechargedToday, welfareRequirement(1));
}

void describeDays(MSG_RESP_ACTIVITIES_INFO& info, int64_t startTime) {
    info.openServer.dayCount = info.welfareDayCount = kDays;
    info.openServer.startTime = info.welfareStartTime = startTime;
    // The end is the last second that still belongs to the period, hence the 1 taken off.
    info.welfareEndTime = startTime + kDays * kSecondsPerDay - 1;
    for (int day = 0; day < kDays; ++day) {
        T_CHARGE_WELFARE_GIFT& welfare = info.welfareEntries[day];
        welfare.requiredRecharge = welfareRequirement(day);
        // The count doubles as the next free place, so this must fill a fresh message; a second
        // call on the same one would append.
        for (const T_Reward& reward : welfareGift(day)) welfare.rewards.set(welfare.rewardCount++, reward);
        std::ranges::copy(openServerGift(day), info.openServer.days[day].begin());
    }
}

// The rewards of all tiers lie in one flat list, three to a tier, so those of the tier at index 1
// are at 3 to 5. The order must stay that of the tier ids.
void describeTiers(ChargeGiftActivity& activity, uint32_t claimedTiers) {
    activity.claimedTiers = claimedTiers;
    std::size_t rewardCount = 0;
    for (const Tier& tier : kTiers) {
        const uint8_t index = activity.tierCount++;
        activity.tierIds[index] = index + 1;
        activity.thresholds[index] = tier.threshold;
        for (const T_Reward& reward : tier.gift) activity.rewards.set(rewardCount++, reward);
    }
}

void sendActivities(Game& game) {
    MSG_RESP_ACTIVITIES_STATE switches;
    // This opens the switches below kDungeonGift; that one and those after it keep their default.
    std::fill_n(switches.open.begin(), MSG_RESP_ACTIVITIES_STATE::kDungeonGift, 1);
    game.send(switches);

    MSG_RESP_ACTIVITIES_INFO info;
    describeDays(info, game.state<Market>().startTime);
    describeTiers(info.chargeGift, game.state<Market>().claimedTiers);
    game.send(info);
}

void claimOpenServerDay(Game& game) {
    const std::optional<int> day = today(game);
    // setOnce comes last because it records the claim as it tests it. Only today's gift can be
    // claimed, so a day that was missed is lost.
    const bool granted = day && setOnce(game, AchievementValue::OpenServerClaims, *day);
    if (granted) grantAll(game, openServerGift(*day));
    game.send(MSG_RESP_OPEN_SRV_AWRARD_RECEIVE{{}, granted});
}

void claimTier(Game& game, const MSG_REQUEST_OBTAIN_SUM_CHARGE_GIFT& request) {
    uint32_t& claimed = game.state<Market>().claimedTiers;
    // Ids start at 1. An id of 0 wraps round to a huge index, which the size check refuses before
    // the table is read.
    const std::size_t index = request.tierId - 1u;
    const bool granted = index < kTiers.size() && game.player.base.cash >= kTiers[index].threshold &&
                         (claimed >> index & 1) == 0;
    if (granted) {
        claimed |= 1u << index;
        grantAll(game, kTiers[index].gift);
    }
    game.send(MSG_RESP_OBTAIN_SUM_CHARGE_GIFT{{}, granted});
}

void claimWelfare(Game& game) {
    const std::optional<int> day = today(game);
    // The requirement is tested before setOnce, so asking too early does not use up the day's
    // claim. One bit is enough, since resetWelfare clears it each new day.
    const bool granted =
        day && achievementValue(game, AchievementValue::RechargedToday) >= welfareRequirement(*day) &&
        setOnce(game, AchievementValue::WelfareClaimedToday, 0);
    if (granted) grantAll(game, welfareGift(*day));
    game.send(MSG_RESP_OBTAIN_CHARGE_WELFARE{{}, granted});
}

// Runs when completePurchase announces a payment, and adds its price to the sum that claimWelfare
// tests.
void countRecharge(Game& game, const Recharged& recharge) {
    const int32_t before = achievementValue(game, AchievementValue::RechargedToday);
    setAchievementValue(game, AchievementValue::RechargedToday,
                        before + static_cast<int32_t>(recharge.goods.price));
}

// The sum and the claim flag belong to the same day and must be cleared together. Opening days,
// tiers and the growth plan are left as they are.
void resetWelfare(Game& game) {
    setAchievementValue(game, AchievementValue::RechargedToday, 0);
    setAchievementValue(game, AchievementValue::WelfareClaimedToday, 0);
}

// One value holds both the purchase and the claimed steps, so anything but 0 means bought. A claim
// may therefore only add bits to it.
bool hasGrowthPlan(Game& game) {
    return achievementValue(game, AchievementValue::GrowthPlan) != 0;
}

void buyGrowthPlan(Game& game) {
    // pay comes last because it takes the diamonds; a player who owns the plan or whose VIP level
    // is too low must not be charged.
    const bool sold = !hasGrowthPlan(game) && vipOf(game).level >= kGrowthPlanVipLevel &&
                      pay(game, PlayerAttribute::Diamonds, kGrowthPlanPrice);
    if (sold) setAchievementValue(game, AchievementValue::GrowthPlan, kGrowthPlanBought);
    game.send(MSG_RESP_BUY_GROWTHPLAN{{}, sold});
}

void claimGrowthStep(Game& game, const MSG_REQUEST_OBTAIN_GROWTHPLAN& request) {
    // A claim bit of 3 is step 2: level 30, 800 diamonds. The bit recorded is 3 itself, so the
    // steps use bits 1 to 5 and leave bit 0 alone. A claim bit of 0 wraps round and is refused.
    const std::size_t step = request.claimBit - 1u;
    const bool granted = step < kGrowthPlan.count && hasGrowthPlan(game) &&
                         game.player.base.level >= kGrowthPlan.levels[step] &&
                         setOnce(game, AchievementValue::GrowthPlan, request.claimBit);
    if (granted) earn(game, PlayerAttribute::Diamonds, kGrowthPlan.diamonds[step]);
    game.send(MSG_RESP_OBTAIN_GROWTHPLAN{{}, granted});
}

}  // namespace

void addMarketFamily(Registry& registry) {
    registry.on<MSG_REQUEST_OPEN_SRV_AWRARD_RECEIVE>(claimOpenServerDay);
    registry.on<MSG_REQUEST_OBTAIN_SUM_CHARGE_GIFT>(claimTier);
    registry.on<MSG_REQUEST_OBTAIN_CHARGE_WELFARE>(claimWelfare);
    registry.on<MSG_REQUEST_GROWTHPLAN_INFO>([](Game& game) { game.send(kGrowthPlan); });
    registry.on<MSG_REQUEST_BUY_GROWTHPLAN>(buyGrowthPlan);
    registry.on<MSG_REQUEST_OBTAIN_GROWTHPLAN>(claimGrowthStep);

    registry.when<PlayerCreated>(openMarket);
    // The full description goes out with the login data only. A later claim is answered with no
    // more than whether it was granted.
    registry.when<SendLoginData>(sendActivities);
    registry.when<Recharged>(countRecharge);
    registry.when<NewDay>(resetWelfare);
}

}  // namespace localserver
