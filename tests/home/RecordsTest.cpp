// Mail, the profile, the hero catalogue and the settings.
#include <gmock/gmock.h>

#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "engine/services/TemporaryFolder.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/OutlineLabel.h"
#include "framework/CGameManager.h"
#include "framework/util/TimeUtil.h"
#include "home/CMainMenu.h"
#include "home/mail/CMailMain.h"
#include "home/mail/CReadMail.h"
#include "home/records/CHeroAtlas.h"
#include "home/records/PlayerInfoFrame.h"
#include "home/settings/CSettingMain.h"
#include "home/settings/CSetting_Sound.h"
#include "localserver/families/MailFamily.h"
#include "localserver/game/Rules.h"
#include "net/protocol/MailRecords.h"
#include "tests/support/GameTest.h"
#include "tests/support/Placement.h"
#include "ui/kit/RewardSlot.h"
#include "ui/popups/CTipLayerCenter.h"
#include "ui/widgets/CJXLabelTTF.h"

namespace {

using desktop::Sight;

// Adds to the home fixture the ways into the screens tested here, and helpers that read a mail
// row's slots and a text's height from what is drawn.
class RecordsTest : public HomeTest {
protected:
    // A failed ASSERT in a helper returns from the helper alone; the calling test goes on, with
    // the failure recorded.
    void openMail() { ASSERT_TRUE(tapPicture("HomeBuildBtn_5.png") && waitMenu(MenuState::Mail)); }

    void openFromSlideBar(std::string_view button, MenuState state) {
        // The button is reached through the slide bar, so the arrow that opens it has to be tapped
        // first.
        tapPicture("HomeButArrowBtn.png");
        ASSERT_TRUE(tapPicture(button) && waitMenu(state));
    }

    /// What each attachment slot of a mail's row shows: the icon over it, "" for none, or the text it holds.
    static std::vector<std::string> slotsOf(const Node* row) {
        // A slot's icon is not a child of its frame but a sibling at the same position. The frames
        // are therefore picked out by their picture, and each is then matched with the row's other
        // children by place.
        std::vector<std::string> slots;
        for (const Node* slot : row->getChildren()) {
            if (!showsPicture(slot, "ActiveAwardItemBG.png")) continue;
            // A text inside the frame stands in for an icon, as "No gift" does, so no icon is
            // looked for then.
            if (const auto* text = findChild<CJXLabelFont>(slot)) {
                slots.push_back(text->getString());
                continue;
            }
            std::string icon;
            for (const Node* other : row->getChildren()) {
                // The scale of 1.3 tells the icon from other siblings at the same place. If
                // several fit, the last one counts; if none does, the string stays empty.
                if (other != slot && other->getPosition() == slot->getPosition() && other->getScale() == 1.3f)
                    icon = other->getPictureName();
            }
            slots.push_back(icon);
        }
        return slots;
    }

    // Heights grow upwards, so the greater of two values belongs to the text that is listed first.
    // A text out of sight has no height to return, and the test fails at that point.
    static float heightOf(std::string_view text) {
        return desktop::findSight(Sight::Kind::Text, text).value().area.center().y;
    }
};

// Reading a mail twice may report it only once, and the mail must then sink below the unread ones
// when the list is opened again.
TEST_F(RecordsTest, MailIsListedUnreadAndNewestFirstAndReadOnce) {
    openMail();
    EXPECT_GT(heightOf("Welcome to Pandemora"), heightOf("Your daily gold"));
    EXPECT_GT(heightOf("Your daily gold"), heightOf("Sorry for the wait"));
    EXPECT_GT(heightOf("Sorry for the wait"), heightOf("The tower has grown"));

    // The first round reads an unread mail; the second opens the same mail when it has already
    // been read.
    for (int times = 0; times < 2; ++times) {
        tapText("Welcome to Pandemora");
        EXPECT_TRUE(seesText("take aim. Good luck") && seesText("Delete"));
        back();
    }
    EXPECT_EQ(server().count(MsgId::RequestMailRead), 1U);
    EXPECT_EQ(gameManager().session().unreadMails, 2);

    back();
    waitMenu(MenuState::Home);
    openMail();
    // The comparison is turned round here: "Welcome to Pandemora" was newer and stood higher, but
    // having been read it now comes after an unread, older mail.
    EXPECT_LT(heightOf("Welcome to Pandemora"), heightOf("Sorry for the wait"));
}

TEST_F(RecordsTest, AMailsRowAndItsPageStandWhereTheirLayoutsSay) {
    openMail();
    // The age's box is 250 wide and left aligned, so the text starts 125 points left of its place.
    const engine::Node* age = findPlaced(existingScreen<CMailMain>(), "2 d ago");
    ASSERT_NE(age, nullptr);
    EXPECT_EQ(age->getPosition(), (Vec2{600, 100}));
    EXPECT_FLOAT_EQ(age->getChildren().front()->getPositionX(), -125);

    // The list's own unread badge, unseen, counts in the smallest text 2 points right of its middle, and
    // widens for two digits.
    auto* screen = existingScreen<CMailMain>();
    // The count is written straight into the session and marked as changed, so that the update
    // below shows two digits without twelve mails having to exist.
    gameManager().session().unreadMails = 12;
    gameManager().session().mailListChanged = true;
    screen->setUpdate(true, 0);
    const auto* count = findLabel<CJXLabelFont>(screen, "12");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getStyle(), FontStyle::Text18);
    EXPECT_EQ(count->getPosition(), (Vec2{2, 0}));
    // 22 points square, 33 wide for two digits.
    const Node* badge = count->getParent()->getChildren().front();
    // The badge's picture is stretched, so its drawn size is the content size times the scale. The
    // width is 1.5 times the height: 22 * 1.5 = 33.
    EXPECT_FLOAT_EQ(badge->getScaleX() * badge->getContentSize().width, 33);
    EXPECT_FLOAT_EQ(badge->getScaleY() * badge->getContentSize().height, 22);
    EXPECT_EQ(count->getParent()->getPosition(), (Vec2{179, 801}));

    tapText("Sorry for the wait");
    const auto* reader = popup<CReadMail>();
    ASSERT_NE(reader, nullptr);
    // The frames alone are drawn smaller; icons and texts keep their size.
    expectPlaced(reader, {{"ActiveAwardItemBG.png", {0, 0}, 0.9f},
                          {"Icon_Golds.png", {0, 0}, 1},
                          {"Gold", {0, -52}, 1, FontStyle::Text20}});
    // The amount ends 15 right of the centre, as on other screens' tiles; the longest one shrinks to stay
    // inside its frame.
    const Node* longest = findPlaced(reader, "20000");
    EXPECT_EQ(longest->getPosition(), (Vec2{15, -30}));
    // The rectangle is that of the drawn digits, the label's first child. The label's own position
    // would tell nothing about where a long number begins.
    const Rect amount = longest->getChildren().front()->getClippedWorldRect();
    const auto* frame = dynamic_cast<const CJXButton*>(findPlaced(reader, "ActiveAwardItemBG.png"));
    ASSERT_NE(frame, nullptr);
    const Rect box = frame->getSprite()->getClippedWorldRect();
    EXPECT_NEAR(amount.maxX(), box.center().x + 15, 2);
    // Both ends are checked, since a number that is fixed at its right end grows out of the frame
    // on the left.
    EXPECT_TRUE(amount.minX() > box.minX() && amount.maxX() < box.maxX());
    EXPECT_EQ(findPlaced(reader, "Gold")->getParent()->getPosition(), (Vec2{90, 340}));
    EXPECT_FLOAT_EQ(findPlaced(reader, "Gold")->getParent()->getScale(), 1);

    // The body is plain black text, without a shadow, its lines centred in its box.
    constexpr std::string_view kBody =
        "The server took a nap.\nPlease accept these gifts.\n\n"
        "This morning nobody could log in\nfor an hour. All works again, and\nwhat you won before the break "
        "is safe.\n\nThank you for waiting!\nThe Pandemora team";
    // The label is looked up by the entire text, line breaks included, so the breaks inside the
    // paragraphs are checked as well.
    const auto* body = findLabel<engine::OutlineLabel>(reader, kBody);
    ASSERT_NE(body, nullptr);
    // The text hangs directly in the reader instead of inside a CJXLabelTTF.
    EXPECT_EQ(dynamic_cast<const CJXLabelTTF*>(body->getParent()), nullptr);
    EXPECT_EQ(body->getPosition(), (Vec2{330, 585}));
    EXPECT_FLOAT_EQ(body->getFontSize(), 22);
    EXPECT_EQ(body->getColor(), colors::kBlack);
    EXPECT_EQ(body->getHorizontalAlignment(), engine::HAlign::Center);
    EXPECT_FLOAT_EQ(body->getBox().width, 484);
}

// The list reads a mail's attachments field by field: each pair of fields of the first entry makes a slot,
// which shows its kind while no other entry follows, and a parcel when one does, even an empty one.
TEST_F(RecordsTest, AMailsRowShowsItsAttachmentsAsTheListReadsThem) {
    // Some cases traced: "1,500" is one pair and gives one slot. In "1,500,0#" the separator opens
    // a second, empty entry, so the gold turns into a parcel. "4,2,10015" has a third field
    // without a partner, which adds no slot. "6,10,0,5" makes the pairs 6,10 and 0,5, and the
    // second slot stays without an icon. "9,1,0" likewise keeps its slot although the kind has no
    // icon.
    const struct {
        std::string_view title;
        std::string_view attachments;
        std::vector<std::string> icons;  ///< one for each slot; "" for an empty one, "No gift" for none
    } cases[] = {
        {"Two fields", "1,500", {"Icon_Golds.png"}},
        {"A trailing separator", "1,500,0#", {"battleIcon_3.png"}},
        {"An item", "4,2,10015", {"battleIcon_3.png"}},
        {"A hero", "3,1,27", {"battleIcon_2.png"}},
        {"An unknown kind", "9,1,0", {""}},
        {"Four fields", "6,10,0,5", {"Icons_Stamina.png", ""}},
        {"Nothing", "", {"No gift"}},
        {"Collected", "1,500,0", {}},
    };
    openMail();
    server().withGame([&](localserver::Game& game) {
        for (const auto& mail : cases) {
            MSG_MAIL_DB& sent = deliverMail(game, mail.title, "", mail.attachments);
            // The delivered record is returned by reference, so its state is changed in the
            // server's own mailbox before the next check reads it. A collected mail shows no slot
            // at all, unlike one without attachments, which has a slot reading "No gift".
            if (mail.title == "Collected") sent.state = MailState::Collected;
        }
    });
    wait(61);  // the next mail check
    // The delivered mails are looked for in a freshly opened list, hence the way out to Home and
    // back in.
    back();
    waitMenu(MenuState::Home);
    openMail();
    const auto* screen = existingScreen<CMailMain>();
    for (const auto& mail : cases) {
        SCOPED_TRACE(mail.title);
        const auto* title = findLabel<CJXLabelFont>(screen, mail.title);
        ASSERT_NE(title, nullptr);
        // The title and the slots are children of the same row, so the title's parent leads to the
        // slots.
        EXPECT_EQ(slotsOf(title->getParent()), mail.icons);
    }
}

// Five slots fill the row; the sixth and seventh take a second row either side of the button, all of them
// on screen and clear of each other.
TEST_F(RecordsTest, EverySlotOfAMailStandsOnScreen) {
    openMail();
    server().withGame([](localserver::Game& game) {
        // The amounts run from 100 to 700 without a repeat, which lets each slot be found by its
        // amount alone.
        deliverMail(game, "Seven gifts", "", "1,100,0#2,200,0#5,300,0#6,400,0#7,500,0#8,600,0#1,700,0");
    });
    wait(61);  // the next mail check
    back();
    waitMenu(MenuState::Home);
    openMail();
    tapText("Seven gifts");
    const auto* reader = popup<CReadMail>();
    ASSERT_NE(reader, nullptr);
    // The first row steps by 120 points from 90 to 570. The second, 125 lower, uses only the two
    // outer columns and leaves the middle to the button.
    const Vec2 places[] = {{90, 340}, {210, 340}, {330, 340}, {450, 340}, {570, 340}, {90, 215}, {570, 215}};
    const auto* receive = dynamic_cast<const CJXButton*>(findPlaced(reader, "btn_19.png"));
    ASSERT_NE(receive, nullptr);
    // Starting with the claim button's rectangle makes every slot prove that it is clear of the
    // button too.
    std::vector<Rect> taken{receive->getSprite()->getClippedWorldRect()};
    std::vector<Rect> names;
    for (size_t slot = 0; slot < std::size(places); ++slot) {
        SCOPED_TRACE(slot);
        // Slot 0 must hold 100 and slot 6 must hold 700, so this also checks that slots follow the
        // order of the attachments.
        const auto* amount = findLabel<CJXLabelFont>(reader, std::to_string(100 * (slot + 1)));
        ASSERT_NE(amount, nullptr);
        const auto* shown = dynamic_cast<const RewardSlot*>(amount->getParent());
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(shown->getPosition(), places[slot]);
        const Rect frame = shown->button()->getSprite()->getClippedWorldRect();
        // Measures the drawn name, the label's first child, which may be wider than the frame
        // above it.
        const Rect name = shown->nameLabel()->getChildren().front()->getClippedWorldRect();
        for (const Rect& drawn : {frame, name}) {
            EXPECT_GE(drawn.minX(), 0);
            // 640 is the right edge of the screen in layout points.
            EXPECT_LE(drawn.maxX(), 640);
            for (const Rect& other : taken) EXPECT_FALSE(drawn.intersects(other));
            for (const Rect& other : names) EXPECT_FALSE(drawn.intersects(other));
        }
        // Added only after the checks, since a frame would otherwise collide with itself. For the
        // same reason a name is never compared with its own slot's frame.
        taken.push_back(frame);
        names.push_back(name);
    }
}

// With nothing to claim, the reader's button deletes the mail: one tap closes the popup and sends
// a single request.
TEST_F(RecordsTest, AMailWithoutAttachmentsOffersItsDeletion) {
    openMail();
    tapText("The tower has grown");
    EXPECT_FALSE(seesText("Claim"));
    expectPlaced(popup<CReadMail>(), {{"Delete", {2, 0}, 1, FontStyle::Text24}});
    tapText("Delete");
    EXPECT_FALSE(popups().isShown(PopupKind::ReadMail));
    EXPECT_EQ(server().count(MsgId::RequestMailDelete), 1U);
}

TEST_F(RecordsTest, AMailIndexBeyond32BitsAsksForTheListOnce) {
    openMail();
    // Requests made so far are counted first, because the test is about the one that the pushed
    // index adds.
    const size_t asked = server().count(MsgId::RequestMailData);
    for (int times = 0; times < 2; ++times) {
        // The index is 4294967297, which cut to 32 bits would be 1. Comparing the cut value could
        // take it for an old index and ask for nothing; remembering the cut value would make the
        // second push look new and ask again. One extra request rules out both.
        server().push(MSG_RESP_MAIL_MAXINDEX{{}, (int64_t{1} << 32) + 1});
        wait(0.5f);
    }
    EXPECT_EQ(server().count(MsgId::RequestMailData), asked + 1);
}

// Three things are followed in turn: a claim without room for its heroes, a claim that the server
// refuses once and then grants, and a late list that still has the claimed mail.
TEST_F(RecordsTest, ReceivingNeedsRoomForTheHeroesAndRemovesTheMail) {
    openMail();
    // The first entry holds 250 heroes, its second field being the amount, which is more than the
    // player has room for.
    server().withGame([](localserver::Game& game) { deliverMail(game, "Army", "", "3,250,27#7#"); });
    wait(61);  // the next mail check
    back();
    waitMenu(MenuState::Home);
    openMail();
    tapText("Army");
    tapText("Claim");
    // The lack of room is noticed before anything is sent, so the server sees no request.
    EXPECT_EQ(server().count(MsgId::RequestMailReceive), 0U);
    back();

    const int32_t gold = player().getGold();
    wait(3);
    tapText("Sorry for the wait");
    EXPECT_TRUE(seesPicture("NoticeShading.png")) << "the mail is written on the notice's paper";
    const auto unread = std::ranges::find_if(player().mailbox().mails, [](const auto& entry) {
        return entry.second.title.view() == "Sorry for the wait";
    });
    ASSERT_NE(unread, player().mailbox().mails.end());
    // This is a copy, because the mailbox entry is gone once the mail has been claimed, and the
    // stale list below needs it in its unread state.
    const MSG_MAIL_DB kept = unread->second;
    server().refuse(MsgId::RequestMailReceive);
    tapText("Claim");
    // A refusal leaves the reader open, so the same button can be tapped again; the second claim
    // goes through.
    EXPECT_TRUE(popups().isShown(PopupKind::ReadMail));
    tapText("Claim");
    EXPECT_TRUE(seesText("20000"));
    tapText("OK");
    EXPECT_FALSE(seesText("Sorry for the wait"));
    EXPECT_EQ(player().getGold(), gold + 20000);
    // Claiming also sends the request to delete the mail, without a tap on "Delete".
    EXPECT_EQ(server().count(MsgId::RequestMailDelete), 1U);

    // A later list that still calls the received mail unread offers its attachments no more.
    MSG_RESP_MAIL_DATA stale{};
    // Marks this as the last part, so the one pushed message forms a complete list.
    stale.lastPart = 1;
    stale.count = 1;
    stale.entries[0] = kept;
    server().push(stale);
    wait(0.5f);
    const MSG_MAIL_DB* again = player().GetMailDB(kept.id);
    ASSERT_NE(again, nullptr);
    // The claim is remembered by the client: the entry arrives as unread but is stored as
    // collected, which is why the reader then offers "Delete" and not "Claim".
    EXPECT_EQ(MailState{again->state}, MailState::Collected) << "nor is it counted unread";
    tapText("Sorry for the wait");
    EXPECT_TRUE(popups().isShown(PopupKind::ReadMail));
    EXPECT_FALSE(seesText("Claim"));
    EXPECT_TRUE(seesText("Delete"));
}

TEST_F(RecordsTest, TheProfileCountsStaminaDownAndClosesOnATapOutside) {
    // Stamina has to be below its cap for the two timers to run.
    server().withGame([](localserver::Game& game) { setAttribute(game, PlayerAttribute::Stamina, 10); });
    wait(2);
    tapText("Pandora");
    const int next = player().getManualRecoverTime();
    const int full = player().getMauRecFullTime();
    // Leaves room for the wait below: the point must not fall due while the timer is being
    // watched, and next - 3 must stay positive.
    ASSERT_GT(next, 10);
    EXPECT_TRUE(
        waitUntil([=] { return seesText(GetDisplayTime_Hour(next - 3)); }, "the next point's timer", 5));
    // Both timers lose the same three seconds, so the time to full must match at the same moment.
    EXPECT_TRUE(seesText(GetDisplayTime_Hour(full - 3)));

    // This point lies below the card. The profile is no menu state of its own, so closing it must
    // leave the menu at Home.
    tap({320, 60});
    EXPECT_FALSE(seesText("Profile"));
    EXPECT_EQ(mainMenu()->getLayerState(), MenuState::Home);
}

// A VIP level raises the stamina cap, and stamina comes back up to that raised cap: the time to full
// counts the points short of it, not of the level's own cap.
TEST_F(RecordsTest, TheTimeToFullStaminaCountsUpToTheCapTheProfileShows) {
    const int cap = CStaticDB::Instance()->getPlayerAttLimit(E_Att_Limit_Type::StaminaCap);
    // Without a cap raised above the level's own, both ways of counting would give the same time
    // and the test would prove nothing.
    ASSERT_GT(cap, CStaticDB::Instance()->getPlayerInfo(player().getLvl())->staminaCap) << "a VIP player";
    server().withGame(
        [cap](localserver::Game& game) { setAttribute(game, PlayerAttribute::Stamina, cap - 3); });
    wait(2);
    ASSERT_GT(player().getManualRecoverTime(), 0);
    // Three points are missing. The first arrives when the running timer ends and the other two
    // take 180 seconds each, which adds 360.
    EXPECT_EQ(player().getMauRecFullTime(), player().getManualRecoverTime() + 2 * 180);
}

TEST_F(RecordsTest, TheProfilesNameRowStandsAtItsHeight) {
    tapText("Pandora");
    const auto* card = findChild<PlayerInfoFrame>(mainMenu());
    ASSERT_NE(card, nullptr);
    // The four parts share the height 800, and the name has the same centre as the plate behind
    // it.
    expectPlaced(card, {{"icon_vip.png", {75, 800}, 0.9f},
                        {"name_Titlebg.png", {315, 800}},
                        {"Pandora", {315, 800}, 1, FontStyle::Outline28},
                        {"new_ui/btn_6.png", {535, 800}}});
}

TEST_F(RecordsTest, TheCatalogueCountsNewHeroesAndTheDetailStepsThroughIt) {
    openFromSlideBar("HomeButtomBtn_2.png", MenuState::HeroAtlas);
    const CStaticDB& tables = *CStaticDB::Instance();
    // A copy of the set as it is now; the hero added at the end must raise the count to one more
    // than its size.
    const std::set<uint16_t> collected = player().getHeroAtlas();
    const auto progress = [&](size_t count) {
        return std::to_string(count) + '/' + std::to_string(tables.heroAtlas().size());
    };
    EXPECT_TRUE(seesText(progress(collected.size())));
    // The count ends at the right edge of its 300-point box at (440, 150), at x 590.
    const engine::Node* count = findPlaced(existingScreen<CHeroAtlas>(), progress(collected.size()));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getPosition(), (Vec2{440, 150}));
    const auto* digits = findChild<engine::BitmapLabel>(count);
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(digits->getHorizontalAlignment(), engine::HAlign::Right);
    EXPECT_FLOAT_EQ(boxRight(count), 150);
    // A slot's number starts where its box of 200, centred 61 right of the slot, does: 39 left of the slot.
    expectPlaced(existingScreen<CHeroAtlas>(), {{"NO.2", {243, 28}, 1, FontStyle::Text20}});
    EXPECT_FLOAT_EQ(boxLeft(findPlaced(existingScreen<CHeroAtlas>(), "NO.2")), -100);

    // The set is ordered by atlas id, so its first and last elements are the ends of the sequence.
    // The screen steps by base id, hence the translation.
    const uint16_t first = tables.getBaseIdByAtlasId(*collected.begin());
    const uint16_t second = tables.getBaseIdByAtlasId(*std::next(collected.begin()));
    const uint16_t last = tables.getBaseIdByAtlasId(*collected.rbegin());
    // Stepping runs in a ring over the collected heroes: before the first comes the last, and
    // after the last the first.
    EXPECT_EQ(existingScreen<CHeroAtlas>()->getUpBaseID(first), last);
    EXPECT_EQ(existingScreen<CHeroAtlas>()->getNextBaseID(last), first);

    // Each slot's button carries its atlas id.
    for (const uint16_t atlasId : collected) {
        const auto* slot = findTagged<CJXButton>(existingScreen<CHeroAtlas>(), atlasId);
        ASSERT_NE(slot, nullptr);
        EXPECT_TRUE(slot->isVisible());
    }

    tapText("NO." + std::to_string(*collected.begin()));
    ASSERT_TRUE(waitMenu(MenuState::HeroDetail));
    // A quick drag to the left moves on to the next collected hero, whose name is then awaited.
    drag({500, 600}, {150, 600}, 0.15f);
    EXPECT_TRUE(waitText(tables.getMapresumeInfo(tables.getHeroInfo(second)->name)));
    wait(1);
    back();
    ASSERT_TRUE(waitMenu(MenuState::HeroAtlas));

    // Finds a hero the player does not have yet, since one already collected would leave the count
    // as it is.
    const auto lacking =
        std::ranges::find_if(tables.heroAtlas(), [&](auto slot) { return !collected.contains(slot.first); });
    ASSERT_NE(lacking, tables.heroAtlas().end());
    server().withGame([&](localserver::Game& game) { addHero(game, lacking->second); });
    // The catalogue is still open here, so its count has to follow the new hero without being
    // reopened.
    EXPECT_TRUE(waitText(progress(collected.size() + 1)));
}

TEST_F(RecordsTest, TheSettingsCaptionsAndSwitchesCarryTheirTags) {
    openFromSlideBar("HomeButtomBtn_4.png", MenuState::Settings);
    const auto* settings = existingScreen<CSettingMain>();
    // The back button answers a click: a drag that ends on it leaves the screen open.
    const Node* backButton = findPlaced(settings, "btn_return.png");
    ASSERT_NE(backButton, nullptr);
    const Vec2 backAt = backButton->getWorldBoundingBox().center();
    drag(backAt - Vec2{25, 0}, backAt + Vec2{25, 0});
    wait(1);
    EXPECT_EQ(mainMenu()->getLayerState(), MenuState::Settings);
    // The option buttons are tagged 1 to 6. Each caption has the tag 1 within its own button, so
    // it must be looked up from there and not from the screen.
    for (int option = 1; option <= 6; ++option) {
        SCOPED_TRACE(option);
        const auto* button = findTagged<CJXButton>(settings, option);
        ASSERT_NE(button, nullptr);
        const auto* caption = button->getChildByTag<CJXLabelFont>(1);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getPosition(), (Vec2{0, -80}));
        EXPECT_EQ(caption->getStyle(), FontStyle::Text24);
    }

    tapPicture("SetIcons_1.png");
    const auto* sound = popup<CSetting_Sound>();
    ASSERT_NE(sound, nullptr);
    // The switches start out on. The upper one, at (475, 562), is the sound switch that the next
    // test taps by position, so moving it breaks that test as well.
    for (const auto& [tag, at] : {std::pair{1, Vec2{475, 562}}, std::pair{2, Vec2{475, 459}}}) {
        const auto* toggle = findTagged<CJXButton>(sound, tag);
        ASSERT_NE(toggle, nullptr);
        EXPECT_EQ(toggle->getPosition(), at);
        EXPECT_TRUE(showsPicture(toggle->getSprite(), "SwitchBtn_1.png"));
    }
    const engine::Node* ok = findPlaced(sound, "OK");
    ASSERT_NE(ok, nullptr);
    // The tag 101 sits on the caption, while the place on the popup belongs to its parent, the
    // button.
    EXPECT_EQ(ok->getTag(), 101);
    EXPECT_EQ(ok->getParent()->getPosition(), (Vec2{320, 370}));
}

TEST_F(RecordsTest, TheSoundSwitchesSurviveARestartAndLogoutLeadsToTheLogin) {
    // Both launches use this folder, so it has to be declared before the first and outlive the
    // second.
    const TemporaryFolder saves;
    ASSERT_TRUE(launch({.saveFolder = saves.path()}) && logIn());
    openFromSlideBar("HomeButtomBtn_4.png", MenuState::Settings);
    tapPicture("SetIcons_1.png");
    tap({475, 562});
    // Checking both flags shows that the tap changed the sound alone and left the effects on.
    EXPECT_TRUE(!player().isOpenSound() && player().isOpenAudioEffect());
    tapText("OK");
    tapPicture("SetIcons_2.png");
    EXPECT_TRUE(waitScene(E_Scene_State::LoginMode));

    // The second launch has only the folder in common with the first, so the sound can be off here
    // only if it was saved, and if logging out did not reset it.
    ASSERT_TRUE(launch({.saveFolder = saves.path()}) && logIn());
    EXPECT_TRUE(!player().isOpenSound() && player().isOpenAudioEffect());
}

}  // namespace
