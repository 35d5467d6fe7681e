// The sign-in, the newcomer gift, the questionnaire and gift codes.

#include <gmock/gmock.h>

#include <bit>
#include <span>

#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "data/tables/rows/RewardText.h"
#include "desktop/Sights.h"
#include "engine/widgets/TextField.h"
#include "framework/platform/PlatformManager.h"
#include "framework/util/CalendarDay.h"
#include "home/CMainMenu.h"
#include "localserver/game/Rules.h"
#include "net/protocol/GiftRecords.h"
#include "shop/claims/ClaimRow.h"
#include "shop/gifts/GameQuestion.h"
#include "shop/gifts/PublicNumber.h"
#include "shop/gifts/WeekRecive.h"
#include "tests/data/tables/TableText.h"
#include "tests/support/GameTest.h"
#include "tests/support/Placement.h"
#include "ui/kit/RewardSlot.h"
#include "ui/popups/CTipLayerCenter.h"
#include "ui/widgets/CJXTableView.h"

namespace {

using localserver::Game;

// Launches the game but leaves the login to each test, so that a test can first alter what the
// server will send. After arrive the offers stand in a row: the month's calendar in front, then
// the newcomer gift, then the questionnaire. Each back() closes one, which is why tests begin with
// none, one or two of them.
class GiftsTest : public GameTest {
protected:
    void SetUp() override {
        keepTodaysGifts();
        ASSERT_TRUE(launch());
    }
    void arrive() { ASSERT_TRUE(touchToLogIn() && waitMenu(MenuState::Home)); }
    // The popup in front, or PopupKind::None when there is none; in spite of its name, isSecShow
    // answers with a kind and not with yes or no.
    static PopupKind front() { return popups().isSecShow(); }

    /// The last such request from after its sequence number.
    MessageBytes lastBody(MsgId id) {
        // Needs at least one such request to have been sent, since back() of an empty list is
        // undefined.
        const MessageBytes request = server().requests(id).back();
        // The first 8 bytes are the head and the sequence number. Expected bodies in the tests are
        // therefore 8 bytes shorter than the whole message.
        return {request.begin() + 8, request.end()};
    }
    void redeem(std::string_view code) {
        popups().show(PopupKind::GiftCode);
        tapPicture("gzEditBox.png");
        type(code);
        tapText("Redeem");
    }
};

TEST_F(GiftsTest, TheOffersComeInTheirOrderAndOnlyTheSignInReturns) {
    arrive();
    MSG_RESP_PLAYER_DATA_KEEP_DUNGEON kept;
    kept.progress.dungeonId = 101;
    // Arrives while the calendar is open. The question about the kept battle must wait until the
    // offers are through.
    server().push(kept);

    EXPECT_EQ(front(), PopupKind::MonthSignIn);
    back();
    EXPECT_EQ(front(), PopupKind::NewcomerGift);
    back();
    EXPECT_EQ(front(), PopupKind::Questionnaire);
    back();

    // The day is still unsigned, so the calendar opens again, but closing it brings back neither
    // the gift nor the questionnaire: the kept battle is next.
    popups().checkMonthSign();
    EXPECT_EQ(front(), PopupKind::MonthSignIn);
    back();
    EXPECT_EQ(front(), PopupKind::MessageBox);  // the kept battle
}

TEST_F(GiftsTest, ARefusedSignInStaysOpenAndAGrantedOneDoesNot) {
    arrive();
    server().answerWith(MsgId::RequestMonSigning,
                        encode(MSG_RESP_MONSIGNING{{}, MSG_RESP_MONSIGNING::kRefused}));
    tapPicture("FrameAnimat_");
    // After the refusal nothing is left in front and the day is not marked, so checkMonthSign can
    // bring the calendar back for a second try.
    EXPECT_EQ(front(), PopupKind::None);
    EXPECT_FALSE(player().activities().signedToday);

    const int32_t diamonds = player().getCredit();
    popups().checkMonthSign();
    tapPicture("FrameAnimat_");
    EXPECT_EQ(player().getCredit(), diamonds + 2 * 20);  // a VIP's double
    EXPECT_TRUE(player().activities().signedToday);
    tapText("OK");
    // The row of offers goes on once the reward list is closed.
    EXPECT_EQ(front(), PopupKind::NewcomerGift);
    closePopups();

    // A signed day keeps the calendar from opening by itself. The home page's button still opens
    // it, but without a glowing day to tap.
    popups().checkMonthSign();
    EXPECT_EQ(front(), PopupKind::None);
    tapPicture("HomeTopBtn_5.png");
    EXPECT_TRUE(seesText("Come back tomorrow"));
    EXPECT_FALSE(seesPicture("FrameAnimat_"));
}

// A sign-in that the server made, but whose answer was lost with the link, counts once the server's calendar
// has come again: the calendar neither opens by itself nor offers the day again.
TEST_F(GiftsTest, ASignInLostWithTheLinkIsNotOfferedAgain) {
    arrive();
    ASSERT_EQ(front(), PopupKind::MonthSignIn);
    // Lets the request through and drops the link at the answer, so the server has the day signed
    // while the player's data does not.
    server().cutOff(MsgId::RespMonSigning);
    tapPicture("FrameAnimat_");
    ASSERT_TRUE(waitText(kLinkLost));
    ASSERT_TRUE(tapText("Reconnect"));
    ASSERT_TRUE(waitScene(E_Scene_State::MainMenu));
    // Gives the calendar time to open by itself, which it must not do.
    wait(1);
    // Compared with the calendar alone, because another offer may rightly be in front.
    EXPECT_NE(front(), PopupKind::MonthSignIn);
    EXPECT_TRUE(player().activities().signedToday);
    closePopups();
    tapPicture("HomeTopBtn_5.png");
    EXPECT_TRUE(seesText("Come back tomorrow"));
    EXPECT_FALSE(seesPicture("FrameAnimat_"));
}

TEST_F(GiftsTest, TheDayToSignShowsWholeWhenTheSignInOpens) {
    // Sixteen days signed scroll a month of seven rows to its end, past most of the fourth row.
    server().alter<MSG_RESP_MONTHSIGNING_INFO>([](auto& calendar) { calendar.signedDays = (1u << 16) - 1; });
    // Logs in only after the calendar was altered, as the login brings it to the game. Sixteen set
    // bits are days 1 to 16, so day 17, in the fourth row, is the one to sign.
    arrive();
    ASSERT_EQ(front(), PopupKind::MonthSignIn);
    const auto glow = desktop::findSight(desktop::Sight::Kind::Picture, "FrameAnimat_");
    ASSERT_TRUE(glow);
    // The glow is about as high as it is wide. If the list's edge cut through its row, the visible
    // part would be clearly lower than wide.
    EXPECT_GT(glow->area.size.height, 0.9f * glow->area.size.width);
}

TEST_F(GiftsTest, ASignInDaysAmountEndsNearerTheMiddleTheMoreDigitsItHas) {
    arrive();
    const auto* signIn = popups().find(PopupKind::MonthSignIn);
    ASSERT_NE(signIn, nullptr);
    // Gold, friend points and wood essence, on the first three days.
    expectPlaced(signIn, {{"5000", {20, -30}, 1, FontStyle::Text20},
                          {"100", {20, -30}, 1, FontStyle::Text20},
                          {"2", {30, -30}, 1, FontStyle::Text20}});
    // Under the list: the caption of the signed days, and today's state ending 250 points right of its place.
    // The title stands two points lower than the newcomer gift's.
    const std::string todayIsOpen = textOf(TextId{40724});
    expectPlaced(signIn, {{"TextIcon_18.png", {315, 638}},
                          {"TextIcon_19.png", {183, 28}},
                          {todayIsOpen, {310, 31}, 1, FontStyle::Text20}});
    // Measured from the label's own place: at x 310 the text ends at 310 + 250 = 560, however long
    // it is.
    EXPECT_NEAR(boxRight(findPlaced(signIn, todayIsOpen)), 250, 0.5);

    // Each day's button carries the day of the month, its icon 1 and its amount 2; the day to sign has its
    // glow (102) and a day that pays double its badge (100).
    const auto& calendar = player().getMonthSigningInfo();
    // Days count from 1 up to and including the month's last, as the tags do.
    for (int day = 1; day <= calendar.days; ++day) {
        SCOPED_TRACE(day);
        const auto* button = findTagged<CJXButton>(signIn, day);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(showsPicture(button->getSprite(), "ActiveAwardItemBG.png"));
        const auto* slot = dynamic_cast<const RewardSlot*>(button->getParent());
        ASSERT_NE(slot, nullptr);
        // The tags must lead to the very nodes that the slot hands out, not just to some sprite or
        // label with that number.
        EXPECT_EQ(findTagged<Sprite>(slot, 1), slot->icon());
        EXPECT_EQ(findTagged<CJXLabelFont>(slot, 2), slot->amountLabel());
    }
    // One bit stands for each signed day, so this is the number of days signed and the day to sign
    // is the next one: three bits set give 3, and the glow belongs to button 4.
    const int today = std::popcount(uint32_t{calendar.signedDays});
    EXPECT_NE(findTagged<Sprite>(findTagged<CJXButton>(signIn, today + 1)->getParent(), 102), nullptr);
    // The array counts from 0, so index today is the first unsigned day. The span ends with the
    // month, leaving out entries for days it does not have.
    const auto unsignedDays = std::span(calendar.doubleFromVip).subspan(today, calendar.days - today);
    const auto doubled = std::ranges::find_if(unsignedDays, [](uint8_t level) { return level != 0; });
    ASSERT_NE(doubled, unsignedDays.end()) << "an unsigned day that pays double";
    // From an index in the span back to a day: with 3 days signed and the first doubled entry at
    // index 2 of the span, it is day 3 + 2 + 1 = 6.
    const int doubledDay = today + static_cast<int>(doubled - unsignedDays.begin()) + 1;
    EXPECT_NE(findTagged<Sprite>(findTagged<CJXButton>(signIn, doubledDay)->getParent(), 100), nullptr);
}

TEST_F(GiftsTest, AUsedUpCalendarDoesNotOpenByItself) {
    // A month of three days has none left to sign, so the first offer is the next in the row.
    server().alter<MSG_RESP_MONTHSIGNING_INFO>([](auto& calendar) { calendar.days = 3; });
    arrive();
    EXPECT_EQ(front(), PopupKind::NewcomerGift);
}

TEST_F(GiftsTest, NewcomerGiftsAreClaimedOnceAndMadeUpForDiamondsAndASlot) {
    arrive();
    back();
    // Refuses one claim. No reward list may open, and the button must stay for the second tap.
    server().refuse(MsgId::RequestNewPlayerGiftLogin);
    tapPicture("NewGiftBtn.png");
    EXPECT_FALSE(popups().isShown(PopupKind::RewardList));
    tapPicture("NewGiftBtn.png");
    tapText("OK");
    // Braces make this one byte of value 3, the day claimed, and not three bytes.
    EXPECT_EQ(lastBody(MsgId::RequestNewPlayerGiftLogin), MessageBytes{3});
    EXPECT_FALSE(seesPicture("NewGiftBtn.png"));

    // Tries the make-up and reads the message it meets. The box is hidden again so that the next
    // try finds the gift list in front.
    const auto isRefusedWith = [this](std::string_view text) {
        tapPicture("NewGiftReplaceBtn.png");
        const bool refused = seesText(text);
        popups().hide(PopupKind::MessageBox);
        return refused;
    };
    player().setCredit(19);
    EXPECT_TRUE(isRefusedWith("Not enough diamonds"));
    // 20 diamonds are just enough: the check of the price passes, and the next one, for a free
    // hero slot, stops the make-up and offers to buy room.
    player().setCredit(20);
    player().setHeroCashGrid(0);
    EXPECT_TRUE(isRefusedWith("Spend 50 diamonds"));
    // Both refusals come from the game itself, before any request.
    EXPECT_EQ(server().count(MsgId::RequestNewPlayerGiftReplacement), 0U);

    player().setHeroCashGrid(50);
    // The missed day pays a hero, so the number of heroes shows that the make-up went through.
    const size_t heroes = player().getHeroInfoNums();
    tapPicture("NewGiftReplaceBtn.png");
    tapText("OK");
    EXPECT_EQ(player().getHeroInfoNums(), heroes + 1);
    EXPECT_FALSE(seesPicture("NewGiftReplaceBtn.png"));

    // Tapping the hero's picture in the gift list leads to the hero's page and must take the popup
    // away with it.
    tapPicture("HeroIcon_26");
    waitMenu(MenuState::HeroDetail);
    EXPECT_EQ(front(), PopupKind::None);
}

// The wait gives up after ten seconds and the player makes up for a missed day; the claim of today is
// answered after 15 seconds, the make-up after it. Each marks its own day.
TEST_F(GiftsTest, ANewcomerClaimAnsweredLateMarksItsOwnDay) {
    arrive();
    back();
    ASSERT_TRUE(popups().isShown(PopupKind::NewcomerGift));
    // Counted from each request: the claim sent at 0 is answered at 15 seconds, and the make-up
    // sent at 11 is answered at 16.
    server().delay(MsgId::RequestNewPlayerGiftLogin, 15000);
    server().delay(MsgId::RequestNewPlayerGiftReplacement, 5000);
    tapPicture("NewGiftBtn.png");
    // Longer than the ten seconds after which the wait gives up, so that the next button can be
    // tapped while the claim is still unanswered.
    wait(11);
    tapPicture("NewGiftReplaceBtn.png");
    // Ends at 17 seconds, when both answers are in.
    wait(6);
    while (popups().isShown(PopupKind::RewardList)) tapText("OK");
    EXPECT_EQ(lastBody(MsgId::RequestNewPlayerGiftLogin), MessageBytes{3});
    EXPECT_FALSE(seesPicture("NewGiftBtn.png"));
    EXPECT_FALSE(seesPicture("NewGiftReplaceBtn.png"));
    // Bit 0 is day 1. The mask leaves later days out of the comparison.
    EXPECT_EQ(player().activities().newcomerGift.receivedDays & 0b111, 0b111U) << "days 1 to 3";
}

TEST_F(GiftsTest, ANewcomerGiftDaysButtonsCarryTheDayFromOne) {
    arrive();
    back();
    ASSERT_TRUE(popups().isShown(PopupKind::NewcomerGift));
    const auto* list = findChild<CJXTableView>(popup<WeekRecive>());
    ASSERT_NE(list, nullptr);
    for (int day = 0; day < NewcomerGiftProgress::kDays; ++day) {
        SCOPED_TRACE(day);
        // Cells count from 0 and tags from 1, hence day + 1 below.
        const CJXLayer* cell = list->getCellContent(day);
        ASSERT_NE(cell, nullptr);
        const auto* receive = findTagged<ClaimButton>(cell, day + 1);
        EXPECT_NE(receive, nullptr);
        // The cell's own make-up button; a slot's frame inside may carry the same number as its item.
        const CJXButton* makeUp = nullptr;
        // Goes through the cell's direct children only. The last button that fits is kept, and the
        // picture check below makes sure it is the make-up button.
        for (const Node* child : cell->getChildren()) {
            if (child->getTag() == day + 1 && dynamic_cast<const CJXButton*>(child))
                makeUp = static_cast<const CJXButton*>(child);
        }
        ASSERT_NE(makeUp, nullptr);
        EXPECT_TRUE(showsPicture(makeUp->getSprite(), "NewGiftReplaceBtn.png"));
    }

    // A gift's picture stands 2 points above its frame's centre; an amount of four digits ends 15 points
    // right of that centre, nearer it than a shorter one.
    const Node* gold = findPlaced(list->getCellContent(0), "Icon_Golds.png");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->getParent()->getPosition(), (Vec2{65, 81}));
    expectPlaced(gold->getParent(),
                 {{"Icon_Golds.png", {0, 2}}, {"5000", {15, -30}, 1, FontStyle::Number24}});

    // The second day's hero and the last day's top hero: a frame at 0.9 tagged with the hero, and for the top
    // quality a light on the cell, tagged 102, where the frame stands.
    for (const auto& [day, hero] : {std::pair{1, 26}, std::pair{6, 95}}) {
        SCOPED_TRACE(day);
        const CJXLayer* cell = list->getCellContent(day);
        const auto* frame = findTagged<CJXButton>(cell, hero);
        ASSERT_NE(frame, nullptr);
        EXPECT_FLOAT_EQ(frame->getScale(), 0.9f);
        const T_HeroInfo* info = CStaticDB::Instance()->getHeroInfo(hero);
        ASSERT_NE(info, nullptr);
        const Node* glow = cell->getChildByTag(102);
        // Holds in both directions: a hero of five stars or more must have a visible light, and
        // one with fewer must have none or a hidden one.
        EXPECT_EQ(glow != nullptr && glow->isVisible(), info->Star >= 5) << int{info->Star};
        // A hidden light has to stand at its frame's place too.
        if (glow) {
            EXPECT_EQ(glow->getPosition(), frame->getParent()->getPosition());
        }
    }
}

TEST_F(GiftsTest, TheQuestionnairesRewardStandsAsLaidOut) {
    arrive();
    // Past the calendar, then past the newcomer gift.
    back();
    back();
    ASSERT_TRUE(popups().isShown(PopupKind::Questionnaire));
    const Node* slot = findPlaced(popup<GameQuestion>(), "Icon_Diamonds.png")->getParent();
    EXPECT_EQ(slot->getPosition(), Vec2(460, 790));
    EXPECT_FLOAT_EQ(slot->getScale(), 1);
    // The frame inside is made smaller, not the slot, so the amount and the caption keep their
    // full size.
    EXPECT_FLOAT_EQ(findChild<CJXButton>(slot)->getScale(), 0.8f);
    // The amount is read from the table and not written here, so the check follows the table's
    // data.
    const T_AchievementInfo* step = CStaticDB::Instance()->getAchievementInfoByMark(19, 1);
    ASSERT_NE(step, nullptr);
    expectPlaced(slot, {{std::to_string(step->reward.amount), {35, -30}, 1, FontStyle::Number18},
                        {textOf(TextId{40093}), {0, -50}, 1, FontStyle::Text25}});

    // Each question's answers stand in a group tagged with its id: buttons by the answer's number, a single
    // choice's one dot above them, a multiple choice's ticks from 101.
    const Node* container = findPlaced(popup<GameQuestion>(), "new_ui/TitleIcon.png")->getParent();
    const Node* single = container->getChildByTag(1);
    ASSERT_NE(single, nullptr);
    const auto* first = dynamic_cast<const CJXButton*>(single->getChildByTag(1));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(showsPicture(first->getSprite(), "btn_26.png"));
    const Node* dot = single->getChildByTag(0);
    ASSERT_NE(dot, nullptr);
    EXPECT_TRUE(showsPicture(dot, "new_ui/PointIcon.png"));
    EXPECT_EQ(dot->getZOrder(), 1);
    const Node* multiple = container->getChildByTag(3);
    ASSERT_NE(multiple, nullptr);
    // Ticks are tagged 100 plus the answer's number, so this one belongs to the second answer.
    const Node* tick = multiple->getChildByTag(102);
    ASSERT_NE(tick, nullptr);
    EXPECT_TRUE(showsPicture(tick, "Tick_Icon.png"));
    EXPECT_EQ(tick->getPosition(), multiple->getChildByTag(2)->getPosition());
    EXPECT_FLOAT_EQ(tick->getScale(), 0.8f);

    // Chooses the first answer and then the second, 65 points lower. A single choice has one dot,
    // which must move and not be doubled.
    tap({100, 625});
    tap({100, 560});
    EXPECT_TRUE(dot->isVisible());
    EXPECT_EQ(dot->getPosition(), single->getChildByTag(2)->getPosition()) << "the dot moves to the choice";
}

TEST_F(GiftsTest, TheQuestionnairesHeroRewardIsThatHero) {
    arrive();
    // A questionnaire step ahead of the sample's, rewarding hero 26 in place of diamonds.
    ASSERT_TRUE(CStaticDB::Instance()->loadText(
        E_StaticDB_Type::Achievement,
        tableRow({{0, "1"}, {1, "26051"}, {2, "26052"}, {3, "3:1:26"}, {4, "19"}, {5, "1"}, {6, "19:0:1"}})));
    const T_HeroInfo* hero = CStaticDB::Instance()->getHeroInfo(26);
    ASSERT_NE(hero, nullptr);
    // Created after the row is loaded, and apart from the popup that was already in line, so that
    // it is built with the new reward.
    const GameQuestion* questionnaire = mainMenu()->addChild(GameQuestion::create());
    EXPECT_NE(findLabel<CJXLabelFont>(questionnaire, textOf(hero->name)), nullptr);
}

TEST_F(GiftsTest, TheQuestionnaireSendsItsLettersOnceAllIsAnswered) {
    arrive();
    back();
    back();
    // The first question changes from its first answer to its second, B; the tap at y 235 then
    // answers the next question with C.
    tap({100, 625});
    tap({100, 560});
    tap({100, 235});
    // Pulls the list up by 500 points to bring the last question into reach; the wait lets it come
    // to rest before points on it are tapped.
    drag({320, 200}, {320, 700});
    wait(2);
    // Answers count from 0 and stand 65 points apart, at y 405, 340 and 275.
    const auto tick = [this](int answer) { tap({100, 405 - 65 * answer}); };
    tick(1);
    // The second tap takes the first one's tick away, so the question counts as unanswered and the
    // form is not sent.
    tick(1);
    tapText("Submit");
    EXPECT_TRUE(seesText("answer every question"));

    // Ticked in the order C, A, while the letters expected below are A, C: they go out in the
    // answers' order, not in that of the taps.
    tick(2);
    tick(0);
    tapText("Submit");
    ASSERT_EQ(server().count(MsgId::RequestUploadQuestionaire), 1U);
    MessageBytes expected{3, 1, 1, 2};
    // Fills the rest of the body with zeros, so the comparison also covers each byte that must
    // stay empty.
    expected.resize(349 - 8);
    // Offsets are those of the whole message, and 8 is taken off for the start that lastBody
    // drops. Each question has 16 bytes for its letters: 29, 45, 61.
    for (const auto& [offset, letter] : {std::pair{29, 'B'}, {45, 'C'}, {61, 'A'}, {62, 'C'}}) {
        expected[offset - 8] = letter;
    }
    EXPECT_EQ(lastBody(MsgId::RequestUploadQuestionaire), expected);
    EXPECT_EQ(front(), PopupKind::None);
    EXPECT_EQ(player().getAchieveValue(AchievementValue::QuestionnaireAnswered), 1);
}

TEST_F(GiftsTest, AGiftCodeIsSentWithChannelAndPlatformAndWorksOnce) {
    ASSERT_TRUE(logIn());
    platform().account().channel = "shop";
    platform().account().platformName = "";
    popups().show(PopupKind::GiftCode);
    // With no code typed, nothing may be sent.
    tapText("Redeem");
    EXPECT_EQ(server().count(MsgId::RequestUseExchangeCode), 0U);

    const int32_t gold = player().getGold();
    redeem("PANDEMORA");
    // Parentheses give a size here, 129 zero bytes: 64 for the code, 64 for the channel and one
    // last byte.
    MessageBytes expected(137 - 8);
    std::ranges::copy(std::string_view("PANDEMORA"), expected.begin());
    std::ranges::copy(std::string_view("shop"), expected.begin() + 64);
    expected.back() = 1;
    EXPECT_EQ(lastBody(MsgId::RequestUseExchangeCode), expected);
    EXPECT_EQ(front(), PopupKind::RewardList);
    EXPECT_EQ(player().getGold(), gold + 500);
    tapText("OK");

    redeem("PANDEMORA");
    waitText("has been used");
    // A success that names no rewards must not open a reward list, so the code's popup stays in
    // front.
    server().push(MSG_RESP_USE_EXCHANGECODE{{}, GiftCodeStatus::Redeemed});
    runFrames(4);
    EXPECT_EQ(front(), PopupKind::GiftCode);

    // An entry is type, amount and id. The empty, short and non-numeric ones ahead must not keep
    // the last, 777 of type 2, from being shown.
    server().push(
        MSG_RESP_USE_EXCHANGECODE{{}, GiftCodeStatus::RedeemedWithRemark, ";1;x,y,z;3,1,9999;2,777,0;"});
    wait(0.5f);
    EXPECT_TRUE(waitText("by mail") && seesText("777"));
}

TEST_F(GiftsTest, TheGiftCodesPromptIsDimmerThanATypedCode) {
    ASSERT_TRUE(logIn());
    popups().show(PopupKind::GiftCode);
    const Node* box = popup<PublicNumber>();
    const auto* prompt = findLabel<engine::TextField>(box, "Type your code");
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->getColor(), colors::kGray);
    tapPicture("gzEditBox.png");
    type("PANDEMORA");
    // Searched for by the new text, since the prompt's words are no longer what the field shows.
    const auto* code = findLabel<engine::TextField>(box, "PANDEMORA");
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->getColor(), colors::kGreen);
}

TEST(RewardTextTest, SkipsShortItems) {
    // The empty entry and "2,5", which lacks its third field, are dropped, and the closing
    // semicolon adds nothing. That leaves 500 gold and two of item 30001.
    const std::vector<T_Reward> rewards = parseRewards("1,500,0;;2,5;4,2,30001;");
    ASSERT_EQ(rewards.size(), 2U);
    EXPECT_TRUE(rewards[0].type == RewardType::Gold && rewards[0].amount == 500);
    EXPECT_TRUE(rewards[1].type == RewardType::Item && rewards[1].id == 30001);
}

TEST(CalendarDayTest, CountsEveryDayAcrossALeapYearsEnd) {
    constexpr int64_t kNoonOfChristmas2024 = 1735128000;
    // Runs to the end of January 2026 and so over two New Years. A number made from the year and
    // the day in it would go wrong there if 2024 were not given its 366 days.
    for (int64_t days = 1; days < 400; ++days) {
        // Noon in UTC is twelve hours from midnight on either side, so whole days added to it stay
        // clear of the change of date.
        ASSERT_EQ(calendarDay(kNoonOfChristmas2024 + days * kSecondsPerDay),
                  calendarDay(kNoonOfChristmas2024) + days);
    }
}

}  // namespace
