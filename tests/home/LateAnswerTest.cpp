// An answer that comes after the wait indicator has given up, when the player has meanwhile asked the same of
// another hero or mail, settles what it answers, and one that never comes settles nothing: at the end the
// client holds what the server holds.
#include <gmock/gmock.h>

#include "data/Lookup.h"
#include "framework/overlay/CStateCenter.h"
#include "heroes/formation/Fetters.h"
#include "localserver/families/MailFamily.h"
#include "net/AwaitedAnswers.h"
#include "tests/heroes/HeroScreenTest.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

using localserver::Game;

constexpr int kFirstAnswerMs = 15'000;  // past the wait indicator's ten seconds, short of the quiet step
constexpr float kPastTheIndicator = 11;
/// The server answers in the order of the requests: the second answer comes after the first.
constexpr int kSecondAnswerMs = 5'000;

constexpr uint16_t kUnicorn = 95;
constexpr uint8_t kStepWithDuplicate = 109;
constexpr int kVeteransDays[]{2, 3};  // the login days that the sample veteran may claim
constexpr uint16_t kEmberPup = 1;     // evolves at level 20, for 2000 gold and two embers
constexpr uint16_t kEmber = 3;

class LateAnswer;

/// Something the player asks twice, of two different things, and how to see that both were settled.
struct SecondAsk {
    const char* name;
    MsgId request;
    void (*prepare)(LateAnswer&);
    void (*askFirst)(LateAnswer&);
    void (*askSecond)(LateAnswer&);
    void (*expectAsOnServer)(LateAnswer&);
    /// Whether the answer names what it settles: else the second ask waits for the first to be settled.
    bool answerNamesIt = false;
};

class LateAnswer : public HeroScreenTest, public testing::WithParamInterface<SecondAsk> {
public:
    uint32_t first = 0;
    uint32_t second = 0;

    // Heroes

    /// Two unicorns whose next step takes a duplicate, and two duplicates.
    void prepareAdvances() {
        for (uint32_t* hero : {&first, &second}) {
            *hero = receiveHero(kUnicorn);
            changeHero(*hero, [](MSG_HERO_DB& record) { record.advance = kStepWithDuplicate; });
        }
        for (int duplicates = 0; duplicates < 2; ++duplicates) receiveHero(kUnicorn);
    }

    /// Picks a duplicate that is none of the targets, and takes the step.
    void advance(uint32_t hero) {
        openDetail(hero);
        tapPicture("HeroOperation_Advance.png");
        waitMenu(MenuState::Advance);
        tapText("Choose");
        const auto duplicate = std::ranges::find_if(order(), [&](uint32_t onlyId) {
            return onlyId != first && onlyId != second && seriesOf(onlyId) == seriesOf(hero) &&
                   !m_picked.contains(onlyId);
        });
        ASSERT_NE(duplicate, order().end());
        m_picked.insert(*duplicate);
        tapInGrid(*duplicate);
        waitMenu(MenuState::Advance);
        tap({526, 148});
    }

    /// Two pups ready to evolve, and what both evolutions take.
    void prepareEvolutions() {
        first = receiveHero(kEmberPup, 20);
        second = receiveHero(kEmberPup, 20);
        onServer([](Game& game) { addItem(game, kEmber, 4); });
        setBalance(PlayerAttribute::Gold, 4000);
    }

    void evolve(uint32_t pup) {
        openDetail(pup);
        tapPicture("HeroOperation_Evolution.png");
        waitMenu(MenuState::Evolution);
        tap({500, 170});
    }

    /// Each hero, its kind, level and advance, as the server has it. Only the heroes that differ are told.
    void expectHeroesAsOnServer() {
        using Hero = std::tuple<uint32_t, int, int, int>;
        const auto asHero = [](const MSG_HERO_DB& hero) {
            return Hero{uint32_t{hero.onlyId}, int{hero.baseId}, int{hero.level}, int{hero.advance}};
        };
        std::map<uint32_t, Hero> onServer;
        server().withGame([&](Game& game) {
            for (const auto& [onlyId, hero] : game.player.heroes) onServer[onlyId] = asHero(hero);
        });
        std::map<uint32_t, Hero> here;
        for (const auto& [onlyId, hero] : player().getHeroes()) here[onlyId] = asHero(hero);
        for (const uint32_t onlyId : {first, second}) {
            EXPECT_EQ(valueIn(here, onlyId), valueIn(onServer, onlyId)) << "hero " << onlyId;
        }
        std::erase_if(here,
                      [&](const auto& entry) { return valueIn(onServer, entry.first) == entry.second; });
        EXPECT_THAT(here, testing::IsEmpty()) << "held here otherwise than on the server, or not there";
        EXPECT_EQ(player().getHeroInfoNums(), onServer.size());
    }

    // Mail

    void openMail() {
        tapPicture("MainBtn_1.png");
        waitMenu(MenuState::Home);
        tapPicture("HomeBuildBtn_5.png");
        waitMenu(MenuState::Mail);
    }

    void claimMail(std::string_view title) {
        closePopups();
        tapText(title);
        tapText("Claim");
    }

    /// Each mail and its state, as the server has it.
    void expectMailAsOnServer() {
        std::map<int64_t, int> onServer;
        server().withGame([&](Game& game) {
            for (const auto& [id, mail] : game.state<localserver::Mails>().byId)
                onServer[id] = codeOf(mail.state);
        });
        std::map<int64_t, int> here;
        for (const auto& [id, mail] : player().mailbox().mails) here[id] = codeOf(mail.state);
        EXPECT_EQ(here, onServer);
    }

    // Login rewards

    void openLoginRewards() {
        tapPicture("MainBtn_1.png");
        waitMenu(MenuState::Home);
        tapPicture("HomeTopBtn_4.png");
        waitMenu(MenuState::Achievements);
        wait(1);
    }

    /// The claim buttons on screen, from the top.
    static std::vector<desktop::Sight> claimButtons() {
        std::vector<desktop::Sight> buttons;
        for (const desktop::Sight& sight : desktop::lookAtScreen()) {
            if (sight.kind == desktop::Sight::Kind::Text && sight.name == "Claim") buttons.push_back(sight);
        }
        std::ranges::sort(buttons, std::greater{},
                          [](const desktop::Sight& sight) { return sight.area.center().y; });
        return buttons;
    }

    void claimLastDay() {
        closePopups();
        tap(claimButtons().back().area.center());
    }

    void expectLoginDaysAsOnServer() {
        uint32_t claimed = 0;
        server().withGame([&](Game& game) { claimed = game.player.base.claimedLoginDays; });
        for (int day = 1; day <= 7; ++day) {
            EXPECT_EQ(player().isLoginDayClaimed(day), (claimed >> day & 1) != 0) << "day " << day;
        }
        closePopups();
        const auto unclaimed =
            std::ranges::count_if(kVeteransDays, [&](int day) { return (claimed >> day & 1) == 0; });
        EXPECT_EQ(claimButtons().size(), static_cast<std::size_t>(unclaimed))
            << "claims offered but for the unclaimed days";
    }

private:
    std::set<uint32_t> m_picked;
};

// Where the answer names nothing, the second ask waits for the first answer, which comes after 15 seconds,
// and is then sent.
TEST_P(LateAnswer, SettlesWhatItAnswersThoughThePlayerAskedForAnotherMeanwhile) {
    const SecondAsk& ask = GetParam();
    ask.prepare(*this);
    server().delay(ask.request, kFirstAnswerMs);
    server().delay(ask.request, kSecondAnswerMs);

    ask.askFirst(*this);
    wait(kPastTheIndicator);
    ASSERT_FALSE(overlay().isWaitShown());
    ask.askSecond(*this);
    if (!ask.answerNamesIt) {
        EXPECT_EQ(server().count(ask.request), 1U) << "sent while another awaits its answer";
        wait(static_cast<float>(kFirstAnswerMs) / 1000);
        ask.askSecond(*this);
    }
    ASSERT_EQ(server().count(ask.request), 2U);
    wait(static_cast<float>(kFirstAnswerMs + kSecondAnswerMs) / 1000);

    ask.expectAsOnServer(*this);
    if (HasFailure()) dump();
}

// A first ask that the server never answers settles nothing. Where the answer names nothing, it holds back
// the second until the link lets it go: sent at once, the second's answer would settle the first.
TEST_P(LateAnswer, SettlesNothingForAnAskNeverAnswered) {
    const SecondAsk& ask = GetParam();
    ask.prepare(*this);
    server().swallow(ask.request);

    ask.askFirst(*this);
    wait(kPastTheIndicator);
    ask.askSecond(*this);
    if (!ask.answerNamesIt) {
        wait(AwaitedAnswers::kQuietStepSeconds);
        ask.askSecond(*this);
    }
    wait(1);
    EXPECT_EQ(server().count(ask.request), 2U);

    ask.expectAsOnServer(*this);
    if (HasFailure()) dump();
}

const SecondAsk kAsks[]{
    {.name = "AdvanceOfAnotherHero",
     .request = MsgId::RequestAdvanceHero,
     .prepare = [](LateAnswer& test) { test.prepareAdvances(); },
     .askFirst = [](LateAnswer& test) { test.advance(test.first); },
     .askSecond =
         [](LateAnswer& test) {
             test.back();
             test.advance(test.second);
         },
     .expectAsOnServer = [](LateAnswer& test) { test.expectHeroesAsOnServer(); }},
    {.name = "EvolutionOfAnotherHero",
     .request = MsgId::RequestEvolutionHero,
     .prepare = [](LateAnswer& test) { test.prepareEvolutions(); },
     .askFirst = [](LateAnswer& test) { test.evolve(test.first); },
     .askSecond =
         [](LateAnswer& test) {
             test.back();
             test.evolve(test.second);
         },
     .expectAsOnServer = [](LateAnswer& test) { test.expectHeroesAsOnServer(); },
     .answerNamesIt = true},
    {.name = "ClaimOfAnotherMail",
     .request = MsgId::RequestMailReceive,
     .prepare = [](LateAnswer& test) { test.openMail(); },
     .askFirst = [](LateAnswer& test) { test.claimMail("Sorry for the wait"); },
     .askSecond = [](LateAnswer& test) { test.claimMail("Your daily gold"); },
     .expectAsOnServer = [](LateAnswer& test) { test.expectMailAsOnServer(); }},
    {.name = "LoginRewardOfAnotherDay",
     .request = MsgId::RequestLastsLoginReward,
     .prepare =
         [](LateAnswer& test) {
             test.openLoginRewards();
             ASSERT_EQ(LateAnswer::claimButtons().size(), 2U) << "the veteran's days 2 and 3";
         },
     .askFirst = [](LateAnswer& test) { test.tap(LateAnswer::claimButtons().front().area.center()); },
     .askSecond = [](LateAnswer& test) { test.claimLastDay(); },
     .expectAsOnServer = [](LateAnswer& test) { test.expectLoginDaysAsOnServer(); }},
};

INSTANTIATE_TEST_SUITE_P(HeroesAndHome, LateAnswer, testing::ValuesIn(kAsks),
                         [](const testing::TestParamInfo<SecondAsk>& info) { return info.param.name; });

}  // namespace
