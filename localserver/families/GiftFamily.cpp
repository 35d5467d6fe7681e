// The monthly sign-in, the newcomer gift, the questionnaire and gift codes.

#include "localserver/families/GiftFamily.h"

#include <tinyxml.h>

#include "data/tables/rows/RewardText.h"
#include "localserver/families/AchievementFamily.h"
#include "localserver/game/Rules.h"
#include "net/protocol/ActivityAnswers.h"
#include "net/protocol/GiftRecords.h"

namespace localserver {
namespace {

struct SignInDay {
    T_Reward reward;
    // The VIP level from which the reward is doubled. At 0 it is never doubled.
    uint8_t doubleFromVip = 0;
};

constexpr uint8_t kCalendarDays = 31;
/// The calendar repeats these.
constexpr std::array kSignInWeek{
    SignInDay{{RewardType::Gold, 5000}},    SignInDay{{RewardType::FriendshipPoints, 100}},
    SignInDay{{RewardType::Item, 2, 5}, 1}, SignInDay{{RewardType::Diamonds, 20}, 3},
    SignInDay{{RewardType::Stamina, 30}},   SignInDay{{RewardType::SoulStones, 50}, 6},
    SignInDay{{RewardType::Hero, 1, 26}},
};

constexpr int64_t kNewcomerDays = 7;

// The reward text serves twice: redeem parses it to grant the gift, and also sends it to the
// client as it stands.
const std::map<std::string_view, std::string_view> kGiftCodes{
    {"PANDEMORA", "1,500,0;4,2,30001"},
    {"WELCOME", "2,100,0"},
};

// daysSigned counts sign-ins this month and is also the index of the next reward. Bit n of the
// newcomer record's receivedDays stands for day n, counted from 0.
struct Gifts {
    int64_t lastSignTime = 0;
    uint8_t daysSigned = 0;
    MSG_RESP_NEW_PLAYER_GIFT_INFO newcomer;
    std::set<std::string> usedCodes;
};

// The veteran has today's gifts waiting, and has missed yesterday's newcomer gift.
void seedGifts(Game& game) {
    Gifts& gifts = game.state<Gifts>();
    // Starting at the beginning of the day makes the newcomer days turn with the calendar day,
    // whatever the hour the player was created.
    gifts.newcomer.startTime = game.startOfToday();
    if (!game.isVeteran()) return;
    gifts.lastSignTime = game.now() - 2 * kSecondsPerDay;
    // The next sign-in therefore pays day 3 of the week, the 20 diamonds.
    gifts.daysSigned = 3;
    // The start two days back makes today day 2. Only bit 0 is set, so day 1 can still be made up
    // for.
    gifts.newcomer.startTime -= 2 * kSecondsPerDay;
    gifts.newcomer.receivedDays = 0b1;
}

// The sign-in

const SignInDay& signInDay(std::size_t day) {
    // Day 9 gives 9 % 7 = 2, the same reward as day 2.
    return kSignInWeek[day % kSignInWeek.size()];
}

void sendSignInCalendar(Game& game) {
    MSG_RESP_MONTHSIGNING_INFO answer{{}, kCalendarDays};
    for (std::size_t day = 0; day < kCalendarDays; ++day) {
        const auto& [reward, doubleFromVip] = signInDay(day);
        answer.rewardTypes[day] = reward.type;
        answer.doubleFromVip[day] = doubleFromVip;
        answer.amounts[day] = reward.amount;
        answer.rewardIds[day] = reward.id;
    }
    // The 64-bit time travels in two halves, the low 32 bits here and the high 32 bits in the next
    // field.
    answer.lastSignTime = static_cast<uint32_t>(game.state<Gifts>().lastSignTime);
    answer.lastSignFurther = static_cast<uint32_t>(game.state<Gifts>().lastSignTime >> 32);
    // Sets one bit for each sign-in, from the lowest up: three give 0b111. They mark how many days
    // were signed, not which dates. signIn stops at 31, so the shift stays within 32 bits.
    answer.signedDays = (1u << game.state<Gifts>().daysSigned) - 1;
    game.send(answer);
}

void signIn(Game& game) {
    Gifts& gifts = game.state<Gifts>();
    // Refuses a second sign-in on the same day, and any beyond the end of the calendar.
    if (gifts.lastSignTime >= game.startOfToday() || gifts.daysSigned >= kCalendarDays) {
        return game.send(MSG_RESP_MONSIGNING{{}, MSG_RESP_MONSIGNING::kRefused});
    }
    // This binds to a copy, so doubling the amount below leaves the shared table alone. The index
    // is the count before it is raised: the first sign-in gets day 0.
    auto [reward, doubleFromVip] = signInDay(gifts.daysSigned++);
    gifts.lastSignTime = game.now();
    // On the diamond day a player of VIP level 3 or more gets 40 instead of 20.
    if (doubleFromVip != 0 && vipOf(game).level >= doubleFromVip) reward.amount *= 2;
    grant(game, reward);
    game.send(MSG_RESP_MONSIGNING{{}, MSG_RESP_MONSIGNING::kSigned, reward.type, reward.id, reward.amount});
}

void turnCalendar(Game& game) {
    // Runs on every new day but starts the count again only on the first of the month.
    if (game.localTime().tm_mday == 1) game.state<Gifts>().daysSigned = 0;
}

// The newcomer gift. Days count from 0.

int64_t newcomerToday(Game& game) {
    return (game.now() - game.state<Gifts>().newcomer.startTime) / kSecondsPerDay;
}

/// One of a day's two lists in the file that the client reads too.
std::vector<T_Reward> newcomerList(const Game& game, int day, const char* name) {
    // The file is read anew on each call. The handle passes a missing root or day along as null,
    // so neither needs a check before the attribute is asked for.
    TiXmlDocument document;
    document.LoadFile((game.contentDir() + "/new_player_gift.xml").c_str());
    const TiXmlElement* element =
        TiXmlHandle(document.RootElement()).FirstChildElement().ChildElement(day).ToElement();
    const char* list = element ? element->Attribute(name) : nullptr;
    return parseRewards(list ? list : "");
}

bool payToMakeUp(Game& game, int day) {
    // Only the amount of the first entry counts. It is taken in diamonds whatever type the entry
    // names.
    const std::vector<T_Reward> price = newcomerList(game, day, "Replacement");
    // Only days already past can be made up for. Paying comes last, so a refusal for another
    // reason is free.
    return day < newcomerToday(game) && !price.empty() &&
           pay(game, PlayerAttribute::Diamonds, price[0].amount);
}

enum class Claim { Today, MakeUp };

bool claimNewcomerGift(Game& game, int day, Claim claim) {
    MSG_RESP_NEW_PLAYER_GIFT_INFO& record = game.state<Gifts>().newcomer;
    // The range is tested before the shift, which a negative or large day would make undefined.
    if (day < 0 || day >= kNewcomerDays || (record.receivedDays >> day & 1) != 0) return false;
    // A claim for today must name today exactly, while one for a missed day must be paid for. This
    // is the last check, so diamonds are taken only when the gift follows.
    if (claim == Claim::Today ? day != newcomerToday(game) : !payToMakeUp(game, day)) return false;
    // With days 0 and 2 received the record reads 0b101.
    record.receivedDays |= 1u << day;
    grantAll(game, newcomerList(game, day, "Gift"));
    return true;
}

// The questionnaire's reward is then claimed as an achievement.
void takeQuestionnaire(Game& game) {
    // Has to be read before the next line sets it, or every answer would be refused.
    const bool isFirst = achievementValue(game, AchievementValue::QuestionnaireAnswered) == 0;
    setAchievementValue(game, AchievementValue::QuestionnaireAnswered, 1);
    game.send(MSG_RESP_UPLOAD_QUESTIONAIRE{
        {}, isFirst ? QuestionnaireResult::Accepted : QuestionnaireResult::Refused});
}

MSG_RESP_USE_EXCHANGECODE redeem(Game& game, std::string_view code) {
    const auto gift = kGiftCodes.find(code);
    if (gift == kGiftCodes.end()) return {{}, GiftCodeStatus::Unknown};
    // The insert fails when the code was used before. Unknown codes have already been turned away,
    // so they are never stored.
    if (!game.state<Gifts>().usedCodes.emplace(code).second) return {{}, GiftCodeStatus::Used};
    grantAll(game, parseRewards(gift->second));
    return {{}, GiftCodeStatus::Redeemed, gift->second};
}

}  // namespace

void forgoTodaysGifts(Game& game) {
    Gifts& gifts = game.state<Gifts>();
    // Only the time moves, not daysSigned: signIn refuses for the rest of the day, and the next
    // sign-in pays the reward that today's would have.
    gifts.lastSignTime = game.now();
    // On day 2 this gives min(3, 7) = 3 and so 0b111, days 0 to 2. From day 6 on it stays at seven
    // bits.
    gifts.newcomer.receivedDays = (1u << std::min(newcomerToday(game) + 1, kNewcomerDays)) - 1;
}

void addGiftFamily(Registry& registry) {
    registry.when<PlayerCreated>(seedGifts);
    registry.when<NewDay>(turnCalendar);
    registry.on<MSG_REQUEST_MONTHSIGNING_INFO>(sendSignInCalendar);
    registry.on<MSG_REQUEST_MONSIGNING>(signIn);
    registry.on<MSG_REQUEST_NEW_PLAYER_GIFT_INFO>(
        [](Game& game) { game.send(game.state<Gifts>().newcomer); });
    registry.on<MSG_REQUEST_NEW_PLAYER_GIFT_LOGIN>([](Game& game, const auto& request) {
        // The client counts days from 1, the record from 0: its day 3 is bit 2 here.
        game.send(MSG_RESP_NEW_PLAYER_GIFT_LOGIN{{}, claimNewcomerGift(game, request.day - 1, Claim::Today)});
    });
    registry.on<MSG_REQUEST_NEW_PLAYER_GIFT_REPLACEMENT>([](Game& game, const auto& request) {
        game.send(MSG_RESP_NEW_PLAYER_GIFT_REPLACEMENT{
            {}, claimNewcomerGift(game, request.day - 1, Claim::MakeUp)});
    });
    registry.on<MSG_REQUEST_UPLOAD_QUESTIONAIRE>(takeQuestionnaire);
    registry.on<MSG_REQUEST_USE_EXCHANGECODE>(
        [](Game& game, const auto& request) { game.send(redeem(game, request.code.view())); });
}

}  // namespace localserver
