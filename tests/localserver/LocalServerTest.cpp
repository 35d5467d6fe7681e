/*
 * Tests the local server over a bare link: first its connections, injected faults and web pages,
 * then the rules of its game. Both suite names stand for the same fixture, which begins without a
 * server, so a test has to start one or log in before anything else. `ask` shows what a request
 * brings back, while `withGame` and `onServer` reach into the game directly, and only `onServer`
 * collects the resulting pushes. On a stepped server the clock moves through `letPass` alone,
 * which makes the expected seconds exact.
 */
#include <gmock/gmock.h>

#include "localserver/game/Neighbours.h"
#include "net/protocol/FriendRecords.h"
#include "net/protocol/HeroAnswers.h"
#include "net/protocol/MailRecords.h"
#include "net/protocol/ShopRecords.h"
#include "tests/localserver/BareClient.h"

namespace localserver {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum PlayerAttribute;

using LocalServerLink = BareClient;
using LocalServerRules = BareClient;

TEST_F(LocalServerLink, TheLoginDataRunsFromTheBaseRecordToTheFlag) {
    logIn();
    EXPECT_EQ(answerIds().front(), MsgId::RespPlayerDataBase);
    // The raw bytes are little-endian: length 5, then id 0x27D8, which is 10200, then a single
    // byte of content, the flag.
    EXPECT_THAT(answers.back(), ElementsAre(5, 0, 0xD8, 0x27, 1));
    EXPECT_EQ(int64_t{the<MSG_RESP_PLAYER_DATA_BASE>().serverTime}, nowMs / 1000);
    // In the trace `>` marks a request and `<` an answer. The first six lines are one pair for
    // each of the three connections.
    EXPECT_THAT(std::span(trace).first(6),
                ElementsAre("> 8700", "< 8701", "> 1003", "< 1004", "> 10100", "< 10201"));
}

TEST_F(LocalServerLink, AWrongTicketIsRefusedAndGetsNoAnswersAfterwards) {
    start();
    MSG_REQUEST_ENTER_GAME request = reachGameServer();
    // One changed byte is enough for a refusal. The mail request afterwards shows that the refused
    // link stays mute instead of being served as a player.
    request.ticket[31] = 1;
    ask(request);
    EXPECT_THAT(answerIds(), ElementsAre(MsgId::RespEnterGameError));
    ask(MSG_REQUEST_MAIL_DATA{});
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(LocalServerLink, ALongListComesInPartsOfWhichOnlyTheLastIsMarked) {
    start(PlayerKind::New);
    // Granted before the login, so the heroes come in the login data and not as pushes. The 85
    // join the 4 that a new player has, which makes 89: a full part of 88 and a last part of 1.
    server->withGame([](Game& game) { grant(game, {RewardType::Hero, 85, 1}); });
    ask(reachGameServer());
    const auto parts = all<MSG_RESP_PLAYER_DATA_HERO>();
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_THAT((std::array{parts[0].count, parts[0].lastPart, parts[1].count, parts[1].lastPart}),
                ElementsAre(88, 0, 1, 1));
}

// The client's socket holds small writes back until earlier ones are acknowledged.
TEST_F(LocalServerLink, OneSettlingAnswersEveryRequestWrittenBeforeIt) {
    // The first request of a round gets no answer, so six writes bring five answers. Had `collect`
    // returned too early, the stragglers would upset the count of this round and the next.
    logIn();
    for (int round = 0; round < 300; ++round) {
        write(encode(MSG_REQUEST_ACTIVE{}));
        for (int request = 0; request < 5; ++request) write(encode(MSG_REQUEST_MAIL_MAXINDEX{}));
        collect();
        ASSERT_EQ(answers.size(), 5u) << round;
    }
}

TEST_F(LocalServerLink, EachMischiefStrikesOnceInTheOrderGiven) {
    logIn(PlayerKind::New);  // full stamina: no recovery push comes between the answers
    constexpr MsgId kAsk = MsgId::RequestMailMaxIndex;
    // All three wait for the same id, and each request uses up one: the first is swallowed, the
    // second refused, the third held for 2000 ms.
    server->swallow(kAsk);
    server->refuse(kAsk);
    server->delay(kAsk, 2000);

    ask(MSG_REQUEST_MAIL_MAXINDEX{});
    EXPECT_THAT(answers, IsEmpty());
    ask(MSG_REQUEST_MAIL_MAXINDEX{});
    // A refusal is still an answer, here with 0 as the newest id.
    EXPECT_EQ(int64_t{the<MSG_RESP_MAIL_MAXINDEX>().newestId}, 0);
    ask(MSG_REQUEST_MAIL_MAXINDEX{});
    letPass(1);
    EXPECT_THAT(answers, IsEmpty());

    // Set while the third answer is still held. The edit is applied when that answer leaves, at
    // the second second, and is then used up, so the fourth answer is genuine again.
    server->alter<MSG_RESP_MAIL_MAXINDEX>([](auto& answer) { answer.newestId = -5; });
    letPass(1);
    EXPECT_EQ(int64_t{the<MSG_RESP_MAIL_MAXINDEX>().newestId}, -5);
    ask(MSG_REQUEST_MAIL_MAXINDEX{});
    EXPECT_GT(int64_t{the<MSG_RESP_MAIL_MAXINDEX>().newestId}, 0);
    // The swallowed request counts too: the server counts what it receives, not what it answers.
    EXPECT_EQ(server->count(kAsk), 4u);
}

TEST_F(LocalServerLink, ADroppedLinkDeliversEarlierPushesAndKeepsThePlayer) {
    logIn(PlayerKind::New);
    ask(MSG_REQUEST_PLAYER_NAME{{}, "Epimetheus"});
    EXPECT_EQ(server->last<MSG_REQUEST_PLAYER_NAME>()->name.view(), "Epimetheus");

    // The push is queued before the drop and must still arrive, with the closing as the last
    // message.
    server->push(MSG_RESP_ADD_HEROGRAPH{{}, 3});
    server->dropLink();
    collect();
    EXPECT_THAT(answerIds(), ElementsAre(MsgId::RespAddHeroGraph, MsgId::ConnectionClosed));

    // Logs in anew over the same link object. The server was not restarted, so the name given
    // before the drop has to come back.
    ask(reachGameServer());
    EXPECT_EQ(the<MSG_RESP_PLAYER_DATA_BASE>().name.view(), "Epimetheus");
}

TEST_F(LocalServerLink, ACutOffAnswerStopsHalfWayAfterTheRequestHasTakenEffect) {
    logIn();
    const int32_t diamonds = the<MSG_RESP_PLAYER_DATA_BASE>().credit;
    // The half answer never becomes a whole message. What arrives is the two attribute pushes sent
    // ahead of it, then the closing.
    server->cutOff(MsgId::RespShopBuy);
    ask(MSG_REQUEST_SHOP_BUY{{}, 1});
    EXPECT_THAT(answerIds(), ElementsAre(MsgId::RespPlayerDataHeroBase, MsgId::RespPlayerDataHeroBase,
                                         MsgId::ConnectionClosed));
    EXPECT_EQ(pushed(Diamonds), diamonds - 50);

    // The second login proves that the purchase stands in the server's own record and not just in
    // the push.
    ask(reachGameServer());
    EXPECT_EQ(int32_t{the<MSG_RESP_PLAYER_DATA_BASE>().credit}, diamonds - 50);
}

TEST_F(LocalServerLink, AWatcherSeesEachMessageAsItIsSentUntilItIsStopped) {
    logIn();
    std::vector<MessageBytes> watched;
    server->watchSent([&](MessageView message) { watched.emplace_back(message.begin(), message.end()); });
    server->alter<MSG_RESP_MAIL_MAXINDEX>([](auto& answer) { answer.newestId = -5; });
    write(encode(MSG_REQUEST_MAIL_MAXINDEX{}));
    server->push(MSG_RESP_ADD_HEROGRAPH{{}, 3});
    collect();
    // Both hold two messages, the mail answer and the push, in the same order and with the same
    // bytes. The watcher therefore sees a message after `alter` has edited it.
    EXPECT_EQ(watched, answers);
    EXPECT_EQ(int64_t{the<MSG_RESP_MAIL_MAXINDEX>().newestId}, -5);  // as edited on its way out

    server->watchSent({});
    ask(MSG_REQUEST_MAIL_MAXINDEX{});
    EXPECT_EQ(watched.size(), 2u);
}

TEST_F(LocalServerLink, TheSiteServesWhatItIsGiven) {
    start();
    // Until a test sets something else, the patch list is a lone line break.
    EXPECT_EQ(fetch(server->urlOf(kPatchListPath)), "\n");
    server->withSite([](Site& site) {
        site.serverNames = {"One", "Two"};
        site.notice = "Fish & <chips>";
        // A file given for a path replaces the page that the site would otherwise make for it.
        site.files[kAddressListPath] = "garbage";
    });
    // Server numbers in the path count from one, so 2 finds the second name.
    const std::string second = fetch(server->urlOf(gameInfoPath(2)));
    EXPECT_THAT(second, HasSubstr("Name=\"Two\""));
    EXPECT_THAT(second, HasSubstr("Fish &amp; &lt;chips&gt;"));
    EXPECT_EQ(fetch(server->addressListUrl()), "garbage");
    // One for each `fetch` above; no login took place that would have added more.
    EXPECT_EQ(server->webRequests().size(), 3u);
}

TEST_F(LocalServerLink, AServerThatIsNotSteppedAnswersOnItsOwnThread) {
    // Takes the place of `start`, leaving `stepped` unset.
    server = LocalServer::start({.contentDir = "content"});
    // Sent without `collect`, since that would settle the server. The loop below just polls until
    // an answer is there, and fails the test if the link is lost first.
    write(encode(reachGameServer()));
    while (!link->PickMsg()) ASSERT_EQ(link->GetStatus(), LinkStatus::Connected);
    EXPECT_EQ(server->count(MsgId::RequestEnterGame), 1u);
}

TEST_F(LocalServerRules, PayingPushesTheBalanceAndNeverOverdraws) {
    logIn(PlayerKind::New);
    onServer([](Game& game) {
        grant(game, {RewardType::Gold, 100});
        // A payment above the balance and a negative one, which would add money, are both refused
        // without a push. That leaves two answers, one for the grant and one for the payment of
        // 30.
        EXPECT_FALSE(pay(game, Gold, 101));
        EXPECT_FALSE(pay(game, Gold, -1));
        EXPECT_TRUE(pay(game, Gold, 30));
    });
    ASSERT_EQ(answers.size(), 2u);
    // Length 9, id 0x280A, one byte for the attribute, then the balance in four bytes: 100 - 30 =
    // 70.
    EXPECT_THAT(answers[1], ElementsAre(9, 0, 0x0A, 0x28, 0, 70, 0, 0, 0));
}

TEST_F(LocalServerRules, ItemsAreTakenAllOrNone) {
    logIn(PlayerKind::New);
    onServer([](Game& game) {
        // Added without a push, so that the single answer below can only come from the taking.
        addItem(game, 7, 3, Push::No);
        // Each entry alone could be met from the 3 owned, but together they ask for 4. Nothing may
        // be taken then, or the next call would not leave 1.
        EXPECT_FALSE(takeItems(game, std::array{ItemCount{7, 2}, ItemCount{7, 2}}));
        EXPECT_TRUE(takeItem(game, 7, 2));
    });
    // Length 8, id 0x29CD, item 7, and the 1 that remains.
    EXPECT_THAT(answers, ElementsAre(ElementsAre(8, 0, 0xCD, 0x29, 7, 0, 1, 0)));
}

TEST_F(LocalServerRules, ExperienceCarriesOverSeveralLevels) {
    logIn(PlayerKind::New);
    onServer([](Game& game) {
        // The table gives the need of each level by itself, so levels 1 and 2 are added up. The
        // extra point must survive both level-ups and end as the experience within level 3.
        gainExperience(game,
                       game.tables().getPlayerLvlTotalExp(1) + game.tables().getPlayerLvlTotalExp(2) + 1);
    });
    EXPECT_EQ(pushed(Level), 3);
    EXPECT_EQ(pushed(Experience), 1);
}

TEST_F(LocalServerRules, StaminaComesBackAPointEveryThreeMinutesUpToTheCap) {
    logIn(PlayerKind::New);  // starts with full stamina
    const int32_t cap = the<MSG_RESP_PLAYER_DATA_BASE>().stamina;
    onServer([](Game& game) { EXPECT_TRUE(pay(game, Stamina, 5)); });
    letPass(1);
    // The first step after the payment starts the countdown at its full 180 seconds.
    EXPECT_EQ(pushed(StaminaRecoverSeconds), 180);
    letPass(370);
    // 370 seconds hold two recoveries of 180, so 2 of the 5 points are back. The 10 seconds left
    // over count towards the third, leaving 170.
    EXPECT_EQ(pushed(Stamina), cap - 3);
    EXPECT_EQ(pushed(StaminaRecoverSeconds), 170);
    // An hour would be enough for 20 points, but just 3 are missing; at the cap the countdown
    // stops at 0.
    letPass(3600);
    EXPECT_EQ(pushed(Stamina), cap);
    EXPECT_EQ(pushed(StaminaRecoverSeconds), 0);
}

TEST_F(LocalServerRules, ALoginRewardIsGivenOnceAndOnlyForADayReached) {
    logIn(PlayerKind::New);
    // In order: no such day, a day not yet reached, the first day, the same day again, and the
    // largest number the field can hold.
    for (const auto& [day, granted] :
         {std::pair{0u, false}, {2u, false}, {1u, true}, {1u, false}, {~0u, false}}) {
        ask(MSG_REQUEST_LASTS_LOGIN_REWARD{{}, day});
        EXPECT_EQ(the<MSG_RESP_LASTS_LOGIN_REWARD>().granted(), granted) << day;
    }
    // The link stays open over the day change, so the second day is reached without another login.
    letPass(kSecondsPerDay);
    ask(MSG_REQUEST_LASTS_LOGIN_REWARD{{}, 2});
    EXPECT_TRUE(the<MSG_RESP_LASTS_LOGIN_REWARD>().granted());
}

TEST_F(LocalServerRules, TheVeteranHasHeroesToSpareAndRoomForMore) {
    logIn();
    // `the` also demands that all 60 heroes fit into a single part.
    EXPECT_EQ(the<MSG_RESP_PLAYER_DATA_HERO>().heroes().size(), 60u);
    server->withGame([](Game& game) {
        EXPECT_GE(freeHeroSlots(game), 10);
        EXPECT_NE(vipOf(game).hasDoubleSpeed, 0);
        for (const auto& [onlyId, hero] : game.player.heroes) EXPECT_GE(hero.level, 1);
    });
}

TEST_F(LocalServerRules, AnotherPlayerSaysYesAMomentAfterTheApplication) {
    logIn();
    // Someone who has already applied to the player, needed for the crossing applications below.
    const int64_t applicantId = the<MSG_RESP_PLAYER_DATA_FRIEND>().applicants().front();
    std::string applicantName;
    server->withGame([&](Game& game) { applicantName = cardOf(game, applicantId)->name.view(); });
    const MSG_REQUEST_FRIEND_ADD application{{}, {}, "Hector"};  // neither a friend nor an applicant
    ask(application);
    EXPECT_EQ(the<MSG_RESP_FRIEND_ADD>().result, FriendAddResult::Sent);
    EXPECT_TRUE(all<MSG_RESP_FRIEND_UPDATE>().empty());
    ask(application);
    // The first application is still pending, so a repeat is turned down without starting a second
    // one.
    EXPECT_EQ(the<MSG_RESP_FRIEND_ADD>().result, FriendAddResult::AlreadyAsked);

    // The player also asks one who has asked them, and says yes to them before they answer.
    ask(MSG_REQUEST_FRIEND_ADD{{}, {}, applicantName});
    EXPECT_EQ(the<MSG_RESP_FRIEND_ADD>().result, FriendAddResult::Sent);
    ask(MSG_REQUEST_FRIEND_AGREE{{}, applicantId});
    // Saying yes makes the friendship at once, with no waiting time.
    EXPECT_EQ(int64_t{the<MSG_RESP_FRIEND_UPDATE>().userId}, applicantId);

    // The reply is due 10 seconds after the application: nothing at 9, then exactly one update at
    // 10. It is Hector's; the applicant, asked at the same moment, is a friend by now and must not
    // be added twice.
    letPass(9);
    EXPECT_TRUE(all<MSG_RESP_FRIEND_UPDATE>().empty());
    letPass(1);
    const MSG_RESP_FRIEND_UPDATE yes = the<MSG_RESP_FRIEND_UPDATE>();
    EXPECT_EQ(yes.change, ListChange::Add);
    server->withGame([&](Game& game) { EXPECT_EQ(int64_t{yes.userId}, cardOf(game, "Hector")->userId); });
    letPass(10);
    EXPECT_TRUE(all<MSG_RESP_FRIEND_UPDATE>().empty());
    ask(application);
    EXPECT_EQ(the<MSG_RESP_FRIEND_ADD>().result, FriendAddResult::AlreadyFriends);
}

}  // namespace
}  // namespace localserver
