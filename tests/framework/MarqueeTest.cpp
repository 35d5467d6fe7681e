/*
 * Checks the notices that scroll across the menu, from their markup to their turns on the bar.
 * Markup tests compare the coloured segments directly, and template tests compare the finished
 * text of a notice. The others push notices from the test server or add tips by hand, let time
 * pass and look at which texts are on the screen and where. Their waits depend on the scrolling
 * speed, so a change of speed or bar width calls for new times.
 */
#include <gmock/gmock.h>

#include "framework/CGameManager.h"
#include "framework/Prelude.h"
#include "framework/notice/CRunNoticeManager.h"
#include "framework/notice/NoticeText.h"
#include "net/protocol/NoticeRecords.h"
#include "tests/support/GameTest.h"

using desktop::Sight;
using testing::ElementsAre;

namespace {

// The height at which the middle of a scrolling text is expected, give or take 10 points.
constexpr float kBarHeight = 815;

// A notice that carries its own text and uses no template. With repeats left at 0 it still crosses
// the bar once.
MSG_RESP_SEND_NOTICE freeNotice(std::string_view text, uint8_t repeats = 0) {
    MSG_RESP_SEND_NOTICE notice;
    notice.text = text;
    notice.repeats = repeats;
    return notice;
}

TEST(NoticeMarkUp, BracesColourTheirText) {
    using Segment = T_RunNotice_Content;
    // The number before the colon picks the colour, 8 for gold and 2 for red, and text outside
    // braces is white.
    EXPECT_THAT(_parse_Notice("{8:Ann} got {2:Rex}!"),
                ElementsAre(Segment{NoticeColor::Gold, "Ann"}, Segment{NoticeColor::White, " got "},
                            Segment{NoticeColor::Red, "Rex"}, Segment{NoticeColor::White, "!"}));
    // Faulty markup still gives segments: braces without a colon leave an empty one, a second
    // colon ends the text, so "a:b" becomes "a", a colour that is no number turns white, and so
    // does a brace that never closes.
    EXPECT_THAT(_parse_Notice("{word}{1:a:b}{x:c}{open"),
                ElementsAre(Segment{NoticeColor::White, ""}, Segment{NoticeColor::Green, "a"},
                            Segment{NoticeColor::White, "c"}, Segment{NoticeColor::White, "open"}));
}

class Marquee : public HomeTest {
protected:
    /// The texts that enter the bar, in order.
    std::vector<std::string> watch(float seconds, std::initializer_list<const char*> texts) {
        std::vector<std::string> entered;
        // The last known middle of each text, or -1 while it is out of sight.
        std::map<std::string, float> lastPlaces;
        for (float time = 0; time < seconds; time += 0.5f) {
            wait(0.5f);
            for (const char* text : texts) {
                const auto sight = findSight(Sight::Kind::Text, text);
                const float place = sight ? sight->area.center().x : -1;
                // Texts move to the left, so a place further right than the last one means a new
                // entry: 400 and then 350 is the same pass, 350 and then 600 the next. The
                // exchange comes first so that the place is remembered even when nothing is seen,
                // and the check of the sight keeps a vanished text's -1 from counting as an entry.
                if (place > std::exchange(lastPlaces[text], place) && sight) entered.emplace_back(text);
            }
        }
        return entered;
    }
};

TEST_F(Marquee, AServerNoticeScrollsAcrossTheMenuAtAHundredPointsASecond) {
    server().push(freeNotice("{1:Hello} all"));
    wait(3);
    const auto before = findSight(Sight::Kind::Text, "Hello");
    wait(2);
    const auto after = findSight(Sight::Kind::Text, "Hello");
    ASSERT_TRUE(before && after);
    // Two seconds at 100 points a second make 200.
    EXPECT_NEAR(before->area.center().x - after->area.center().x, 200, 5);
    EXPECT_NEAR(after->area.center().y, kBarHeight, 10);

    wait(5);
    EXPECT_FALSE(seesText("Hello"));
}

TEST_F(Marquee, RepeatedNoticesTakeTurns) {
    server().push(freeNotice("Thrice", 3));
    server().push(freeNotice(""));
    server().push(freeNotice("Once"));
    // A notice with passes left goes to the back of the queue after each one, so "Once" comes
    // after the first "Thrice" and not after the third.
    EXPECT_THAT(watch(45, {"Thrice", "Once"}), ElementsAre("Thrice", "Once", "Thrice", "Thrice"));
}

TEST_F(Marquee, AnEmptyTipStillTakesItsTurnOfTheBarWidth) {
    CRunNoticeManager::Instance()->AddRunNoticeInfo("");
    CRunNoticeManager::Instance()->AddRunNoticeInfo("Next");
    wait(6);
    // After six seconds the empty tip still holds the bar; three more bring the next one in.
    EXPECT_FALSE(seesText("Next"));
    wait(3);
    EXPECT_TRUE(seesText("Next"));
}

TEST_F(Marquee, OnlyTenSegmentsShow) {
    // Nine dots and "Tenth" make ten segments, so "Eleventh" is the first one too many. The
    // colours 99 and -1 do not stop their segments from counting.
    server().push(freeNotice("{1:.}{2:.}{3:.}{4:.}{5:.}{6:.}{7:.}{8:.}{99:.}{-1:Tenth}Eleventh"));
    wait(5);
    EXPECT_TRUE(seesText("Tenth"));
    EXPECT_FALSE(seesText("Eleventh"));
}

TEST_F(Marquee, AnInterruptedNoticeLeavesNothingBehindAndTheQueueOutlivesAReLogin) {
    server().push(freeNotice("{1:Long }Tail"));
    server().push(freeNotice("Short"));
    server().push(freeNotice("Later", 5));
    wait(3);
    gameManager().runScene(E_Scene_State::None);
    wait(1.1f);
    EXPECT_FALSE(seesText("Tail"));
    gameManager().runScene(E_Scene_State::MainMenu);
    // The interrupted notice is dropped, not resumed, so its "Tail" never enters and the next in
    // the queue has its turn.
    EXPECT_THAT(watch(5, {"Short", "Tail"}), ElementsAre("Short"));

    gameManager().reLogin();
    ASSERT_TRUE(logIn());
    // Still waiting in the queue when the player logged in again.
    EXPECT_TRUE(waitText("Later"));
}

TEST_F(Marquee, ATipComesAfterFiveQuietMinutes) {
    const auto textsOnScreen = [] {
        // The wording of the tip is not known here, so the test only counts the texts and looks
        // for one more.
        return std::ranges::count(desktop::lookAtScreen(), Sight::Kind::Text, &Sight::kind);
    };
    wait(2);
    const auto quiet = textsOnScreen();
    // In milliseconds. With the waits of 2 and 5 seconds this makes 287 seconds, just short of
    // five minutes; the next step brings it to 312.
    Clock::advance(280'000);
    wait(5);
    EXPECT_EQ(textsOnScreen(), quiet);
    Clock::advance(20'000);
    wait(5);
    EXPECT_GT(textsOnScreen(), quiet);
}

TEST_F(Marquee, TemplatesAreFilledByKind) {
    allowMissingContent();
    struct Case {
        uint16_t textId;
        NoticeTemplate kind;
        uint16_t firstValue;
        const char* expected;
    };
    // A value that finds nothing leaves a gap in the sentence, as hero 60000 does, while an
    // unknown kind or text id gives no text at all.
    for (const Case& each : {
             Case{4051, NoticeTemplate::NameOnly, 0, "Welcome {8:%s%n} to Pandemora!"},
             Case{4052, NoticeTemplate::Numbers, 3, "{8:%s%n} has climbed to floor {4:70000} of the tower!"},
             Case{40855, NoticeTemplate::Numbers, 3,
                  "{8:%s%n} has taken place {5:3} against the world boss, with {4:70000} damage!"},
             Case{4053, NoticeTemplate::Hero, 1, "{8:%s%n} has summoned {7:Fire Pup}!"},    // 1 star
             Case{4053, NoticeTemplate::Hero, 11, "{8:%s%n} has summoned {1:Fire Dog}!"},   // 2 stars
             Case{4053, NoticeTemplate::Hero, 16, "{8:%s%n} has summoned {3:Wild Hare}!"},  // 3 stars
             Case{4053, NoticeTemplate::Hero, 26, "{8:%s%n} has summoned {6:Fire Lion}!"},  // 4 stars
             Case{4053, NoticeTemplate::Hero, 95, "{8:%s%n} has summoned {2:Unicorn}!"},
             Case{4053, NoticeTemplate::Hero, 60000, "{8:%s%n} has summoned !"},
             Case{4054, NoticeTemplate::Dungeon, 101, "{8:%s%n} has cleared {3:Mossy Path}!"},
             Case{40855, NoticeTemplate::NameOnly, 0,
                  "{8:%s%n} has taken place  against the world boss, with  damage!"},
             Case{4051, NoticeTemplate{2}, 0, ""},
             Case{4999, NoticeTemplate::NameOnly, 0, ""},
         }) {
        MSG_RESP_SEND_NOTICE notice = freeNotice("unused");
        notice.templateTextId = each.textId;
        notice.templateKind = each.kind;
        notice.firstValue = each.firstValue;
        // Too large for 16 bits, so a cut on the way would show in the expected texts.
        notice.secondValue = 70000;
        // A name that looks like a format string must come out letter for letter; a formatter that
        // took it for its pattern would try to read arguments that are not there.
        notice.playerName = "%s%n";
        EXPECT_EQ(noticeTextOf(notice), each.expected);
    }
}

TEST_F(Marquee, ALongNameIsCutInsideItsColourMarks) {
    MSG_RESP_SEND_NOTICE notice = freeNotice("unused");
    notice.templateTextId = 4051;
    notice.templateKind = NoticeTemplate::NameOnly;
    // With its four bytes of marks this name would take 66 bytes, so three letters go, and the
    // closing brace must not be among them.
    notice.playerName = std::string(62, 'N');
    const std::string text = noticeTextOf(notice);
    // "{8:" and "}" round 59 letters make the 63 bytes that a name part may take.
    EXPECT_EQ(text, "Welcome {8:" + std::string(59, 'N') + "} to Pandemora!");
}

}  // namespace
