// The activities that come back every day: the peach game, the VIP gift and the month card.

#include "localserver/families/PaymentFamily.h"
#include "localserver/game/Rules.h"
#include "net/protocol/ActivityAnswers.h"
#include "net/protocol/ActivityClaims.h"
#include "net/protocol/PaymentRecords.h"

namespace localserver {
namespace {

constexpr int32_t kGoldPerCut = 100;
constexpr uint8_t kNoonWindow = 12;
constexpr uint8_t kEveningWindow = 18;

// As "monthcard.xml" advertises it.
constexpr uint8_t kCardType = 1;
constexpr int32_t kCardDiamonds = 100;
constexpr int32_t kCardDays = 30;

// What is used up within a day. NewDay replaces it as a whole, so a field added here is reset
// daily too.
struct Today {
    std::optional<int> peachHour;  // of the last game
    bool vipGiftClaimed = false;
};
// Kept apart from Today, so that a game entered just before midnight can still be paid after the
// reset.
struct PeachGame {
    bool running = false;
};

MSG_RESP_CUT_PEACH_INFO peachInfo(Game& game) {
    const auto hour = static_cast<uint8_t>(game.localTime().tm_hour);
    // The veteran always finds a window open.
    const uint8_t first = game.isVeteran() && hour != kEveningWindow ? hour : kNoonWindow;

    MSG_RESP_CUT_PEACH_INFO info;
    // An empty peachHour equals no hour. Since the hour is compared and not the day's use, each
    // window allows its own game, and a veteran gets one in every hour.
    info.played = game.state<Today>().peachHour == hour;
    info.goldPerCut = kGoldPerCut;
    info.openNow = hour == first || hour == kEveningWindow;
    info.startHours = {first, kEveningWindow};
    info.endHours = {static_cast<uint8_t>(first + 1), kEveningWindow + 1};
    return info;
}

void enterPeachGame(Game& game) {
    const MSG_RESP_CUT_PEACH_INFO info = peachInfo(game);
    const bool entered = info.openNow != 0 && info.played == 0;
    if (entered) {
        // Entering uses up the window, whether or not a result follows.
        game.state<Today>().peachHour = game.localTime().tm_hour;
        game.state<PeachGame>().running = true;
    }
    game.send(MSG_RESP_ENTER_CUT_PEACH{{}, entered});
}

void payForCuts(Game& game, const MSG_REQUEST_UPDATE_CUT_PEACH_RESULT& request) {
    MSG_RESP_UPDATE_CUT_PEACH_RESULT answer;
    // The flag is taken down as it is read, so one entry pays for one result. A second result, or
    // one without an entry, gets the default answer and no gold.
    if (std::exchange(game.state<PeachGame>().running, false)) {
        answer.result = MSG_RESP_UPDATE_CUT_PEACH_RESULT::kAccepted;
        for (uint32_t stage = 0; stage < request.cuts.size(); ++stage) {
            answer.cuts += request.cuts[stage];
            // Later stages pay more per cut: 3 cuts in the first stage and 2 in the second give 3
            // * 1 * 100 + 2 * 2 * 100 = 700 gold.
            answer.gold += request.cuts[stage] * (stage + 1) * kGoldPerCut;
        }
        earn(game, PlayerAttribute::Gold, static_cast<int32_t>(answer.gold));
    }
    game.send(answer);
}

const T_VipDBRewardInfo* vipGift(const Game& game) {
    return game.tables().getVIPRewardByVIPLv(vipOf(game).level);
}

void sendVipGift(Game& game) {
    MSG_RESP_VIP_REWARD_INFO answer;
    // A player who is no VIP yet is shown what the first level would bring.
    if (const auto* gift = game.tables().getVIPRewardByVIPLv(std::max<uint8_t>(vipOf(game).level, 1))) {
        answer.result = 1;
        answer.claimed = game.state<Today>().vipGiftClaimed;
        for (const T_Reward& reward : gift->rewards) answer.entries.append(answer.count, reward);
    }
    game.send(answer);
}

void claimVipGift(Game& game) {
    const T_VipDBRewardInfo* gift = vipGift(game);
    // Without a gift for the player's level the flag is left alone, so the day's claim is still
    // there if the level rises later. Unlike the preview in sendVipGift, the lookup uses the real
    // level.
    const bool granted = gift && !std::exchange(game.state<Today>().vipGiftClaimed, true);
    if (granted) grantAll(game, gift->rewards);
    game.send(MSG_RESP_OBTAIN_VIP_REWARD{{}, granted});
}

void extendMonthCard(Game& game) {
    MSG_RESP_PLAYER_DATA_BASE& base = game.player.base;
    base.monthCardType = kCardType;
    // A running card is extended from its end: with 5 days left it then has 35. A lapsed or first
    // card counts from the start of today, so today is the first of its 30 days.
    base.monthCardEndTime =
        std::max(int64_t{base.monthCardEndTime}, game.startOfToday()) + kCardDays * kSecondsPerDay;
}

void claimMonthCard(Game& game) {
    MSG_RESP_PLAYER_DATA_BASE& base = game.player.base;
    // The end time is exclusive. One claim is possible per calendar day, as a claim time from
    // before midnight counts as yesterday's, however recent it is.
    const bool granted = game.now() < base.monthCardEndTime && base.monthCardClaimTime < game.startOfToday();
    if (granted) {
        base.monthCardClaimTime = game.now();
        earn(game, PlayerAttribute::Diamonds, kCardDiamonds);
    }
    // On a refusal the amount is 0 and the time is that of the last successful claim.
    game.send(MSG_RESP_MONTHCARD_RECV{{}, granted ? kCardDiamonds : 0, base.monthCardClaimTime});
}

}  // namespace

void addActivityFamily(Registry& registry) {
    registry.on<MSG_REQUEST_CUT_PEACH_INFO>([](Game& game) { game.send(peachInfo(game)); });
    registry.on<MSG_REQUEST_ENTER_CUT_PEACH>(enterPeachGame);
    registry.on<MSG_REQUEST_UPDATE_CUT_PEACH_RESULT>(payForCuts);
    registry.on<MSG_REQUEST_VIP_REWARD_INFO>(sendVipGift);
    registry.on<MSG_REQUEST_OBTAIN_VIP_REWARD>(claimVipGift);
    registry.on<MSG_REQUEST_MONTHCARD_RECV>(claimMonthCard);

    registry.when<PlayerCreated>([](Game& game) {
        if (game.isVeteran()) extendMonthCard(game);
    });
    registry.when<Recharged>([](Game& game, const Recharged& recharge) {
        if (recharge.goods.monthCard != 0) extendMonthCard(game);
    });
    // The month card needs no reset here, since its claim time is compared with the start of the
    // day.
    registry.when<NewDay>([](Game& game) { game.state<Today>() = {}; });
}

}  // namespace localserver
