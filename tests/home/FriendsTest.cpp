/*
 * Plays through the friends screen: its lists, gifts, applications and search, the aid offer after
 * a battle and the social menu. Most cases start on the open friends screen, tap what a player
 * would tap, and compare what is shown with the client's friendsManager() and with the requests
 * the server has recorded. Some call friendsManager() directly to reach states such as a full list
 * or a friend reported twice. The layout cases compare nodes by tag, position and style.
 */
#include <gmock/gmock.h>

#include "battle/view/result/AddYrjpFriend.h"
#include "data/managers/CFriendsManager.h"
#include "data/player/CPlayer.h"
#include "engine/services/Settings.h"
#include "engine/text/BitmapLabel.h"
#include "home/CMainMenu.h"
#include "home/CTeamDisplay.h"
#include "home/friends/CFriendFunction.h"
#include "home/friends/CFriends.h"
#include "home/friends/CGiving.h"
#include "home/friends/CIntercourseMenu.h"
#include "home/friends/PlayerCell.h"
#include "shop/gifts/GameQuestion.h"
#include "tests/support/GameTest.h"
#include "tests/support/Placement.h"
#include "ui/kit/Badge.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

using desktop::Sight;

// The veteran has twelve friends, three applicants and four gifts.
class FriendsTest : public HomeTest {
protected:
    // The base has to reach the home page first, because the friends screen is opened by a button
    // there.
    void SetUp() override {
        HomeTest::SetUp();
        ASSERT_TRUE(tapPicture("HomeBuildBtn_4.png") && waitMenu(MenuState::Friends));
    }

    void search(std::string_view name) {
        // The field has to be tapped before it takes the typed text.
        tap({200, 714});
        type(name);
        tapText("Search");
    }

    // Applications and gifts count together: the veteran's three and four make seven, and both
    // must be worked off before the sum is zero.
    static bool homeBadgeWanted() {
        return friendsManager().getApplicationCount() + friendsManager().getGiftCount() > 0;
    }
};

TEST_F(FriendsTest, ACellAndABadgeStandWhereTheirLayoutsSay) {
    const auto* screen = existingScreen<CFriends>();
    const auto* cell = findChild<PlayerCell>(screen);
    ASSERT_NE(cell, nullptr);
    expectPlaced(
        cell, {{"Aurora", {290, 75}, 1, FontStyle::Outline20, 24}, {"55", {548, 90}, 1, FontStyle::Text20}});
    // The hero's level starts where its box of 210, centred at x 174, does.
    const auto* heroLevel = findTagged<CJXLabelFont>(cell, 6);
    ASSERT_NE(heroLevel, nullptr);
    EXPECT_EQ(heroLevel->getPosition(), (Vec2{174, 23}));
    // Half of the 210-point box lies left of its centre, so the text starts at 174 - 105 = 69.
    EXPECT_FLOAT_EQ(boxLeft(heroLevel), -105);
    // The give button follows the player's parts at tag 100.
    const auto* give = cell->getChildByTag<CJXButton>(100);
    ASSERT_NE(give, nullptr);
    EXPECT_EQ(captionOf(give)->getString(), "Send gift");
    // The tabs are tagged 1 to 4, their captions in the style of 26 points.
    for (const auto& [tag, caption] :
         {std::pair{1, "Friends"}, {2, "Add friend"}, {3, "Requests"}, {4, "Gifts"}}) {
        const auto* tab = findTagged<CJXButton>(screen, tag);
        ASSERT_NE(tab, nullptr) << tag;
        EXPECT_EQ(captionOf(tab)->getString(), caption);
        EXPECT_EQ(captionOf(tab)->getStyle(), FontStyle::Text26);
    }
    // The friend count starts where its box of 350, centred at x 315, does.
    const auto* count = findLabel<CJXLabelFont>(screen, "12/49");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getPosition(), (Vec2{315, 230}));
    // Half of 350 is 175, so the count starts at 315 - 175 = 140.
    EXPECT_FLOAT_EQ(boxLeft(count), -175);
    const auto* badge = findChild<Badge>(screen);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getPosition(), (Vec2{55, 25}));
    EXPECT_FLOAT_EQ(badge->getScale(), 1);
    // The 3 agrees with the veteran's three applicants; the four gifts are not in it.
    expectPlaced(badge, {{"NumTipBg.png", {0, 0}, 0.8f}, {"3", {1, 0}, 1, FontStyle::Text18}});
}

TEST_F(FriendsTest, AGiftsRowAndTheFriendsChoicesStandWhereTheirLayoutsSay) {
    tapText("Cleo");
    const auto* choices = popup<CFriendFunction>();
    ASSERT_TRUE(choices && choices->isVisible());
    // The choices' buttons are looked up among the children of the layer that also holds the
    // background picture, so the picture leads to them.
    const engine::Node* layer = findPlaced(choices, "FrienUi_BG.png")->getParent();
    for (const auto& [tag, caption] : {std::pair{1, "Send gift"}, {2, "Delete"}, {3, "Close"}}) {
        const auto* button = layer->getChildByTag<CJXButton>(tag);
        ASSERT_NE(button, nullptr) << tag;
        EXPECT_EQ(captionOf(button)->getString(), caption);
    }
    tapText("Close");

    tapText("Gifts");
    const auto* gifts = existingScreen<CFriends>() ? findChild<CGiving>(existingScreen<CFriends>()) : nullptr;
    ASSERT_NE(gifts, nullptr);
    const auto* cell = findChild<PlayerCell>(gifts);
    ASSERT_NE(cell, nullptr);
    // The amount is right aligned in a 500-point box, so it ends at x 585.
    expectPlaced(cell, {{"just now", {380, 38}, 1, FontStyle::Text18},
                        {"+2 stamina", {335, 30}, 1, FontStyle::Text18}});
    const engine::Node* amount = findPlaced(cell, "+2 stamina");
    EXPECT_FLOAT_EQ(boxRight(amount), 250);
    EXPECT_EQ(findChild<engine::BitmapLabel>(amount)->getHorizontalAlignment(), engine::HAlign::Right);
    EXPECT_EQ(captionOf(static_cast<const CJXButton*>(findPlaced(cell, "btn_6.png")))->getPosition(),
              (Vec2{0, 2}));
    EXPECT_EQ(
        captionOf(static_cast<const CJXButton*>(findPlaced(gifts, "FriendsAll_Btn.png")))->getPosition(),
        (Vec2{0, -2}));
    // The count of gifts left starts where its box of 320, centred at x 180, does.
    expectPlaced(gifts, {{"Left today: 30", {180, 230}, 1, FontStyle::Text22}});
    // Half of 320 is 160, so the text starts at 180 - 160 = 20.
    EXPECT_FLOAT_EQ(boxLeft(findPlaced(gifts, "Left today: 30")), -160);

    // The first cell of the page carries its place and lies at z 1; its parts carry their tags.
    EXPECT_EQ(cell->getTag(), 0);
    EXPECT_EQ(cell->getZOrder(), 1);
    for (const auto& [tag, what] : {std::pair{7, "just now"}, {8, "+2 stamina"}}) {
        const auto* label = cell->getChildByTag<CJXLabelFont>(tag);
        ASSERT_NE(label, nullptr) << tag;
        EXPECT_EQ(label->getString(), what);
    }
    const auto* receive = cell->getChildByTag<CJXButton>(10);
    ASSERT_NE(receive, nullptr);
    EXPECT_TRUE(showsPicture(receive->getSprite(), "btn_6.png"));
    EXPECT_NE(cell->getChildByTag<CJXButton>(1), nullptr) << "the hero's frame";
    // With the tags checked above, this covers 0 to 8 and 10. A part given another tag fails here
    // even if it still looks right.
    for (const int tag : {0, 2}) EXPECT_NE(cell->getChildByTag<Sprite>(tag), nullptr) << tag;
    for (const int tag : {3, 4, 5, 6}) EXPECT_NE(cell->getChildByTag<CJXLabelFont>(tag), nullptr) << tag;
}

// Twelve friends fill one page of ten and leave two on the second. Once those two are deleted, the
// second page must go and the list must fall back to the first.
TEST_F(FriendsTest, TheListPagesAndShrinksWhenItsLastFriendsGo) {
    EXPECT_TRUE(seesText("12/49") && seesText("1/2") && seesText("Aurora"));
    tapText("Next");
    ASSERT_TRUE(seesText("2/2") && seesText("Ulric") && !seesText("Aurora"));

    // Wren is last in the list and Ulric just before, so each pass deletes the friend who is last
    // at that moment.
    for (const char* name : {"Wren", "Ulric"}) {
        // Read before the deletion, since the count drops afterwards: the index is 11 in the first
        // pass and 10 in the second.
        const int64_t userId = friendsManager().getUserIDByIdx(friendsManager().getFriendCount() - 1);
        tapText(name);
        tapText("Delete");
        tapText("OK");
        EXPECT_EQ(int64_t{server().last<MSG_REQUEST_FRIEND_DEL>().value().friendId}, userId);
        EXPECT_FALSE(popups().isShown(PopupKind::FriendActions));
    }
    EXPECT_TRUE(seesText("10/49") && seesText("1/1") && seesText("Aurora"));
}

// Three taps make two requests. The refused one must not mark the friend as served, the next goes
// through, and the third must be stopped in the client.
TEST_F(FriendsTest, AGiftGoesOutOnceADayAndNotWhenItIsRefused) {
    const int64_t first = friendsManager().getUserIDByIdx(0);
    tapText("Aurora");
    // The refusal holds for one request; the next tap is answered normally.
    server().refuse(MsgId::RequestFriendGift);
    tapText("Send gift");
    EXPECT_FALSE(friendsManager().IsGivingUserID(first));

    tapText("Send gift");
    tapText("Send gift");
    EXPECT_TRUE(friendsManager().IsGivingUserID(first));
    EXPECT_EQ(server().count(MsgId::RequestFriendGift), 2U);
}

TEST_F(FriendsTest, AnApplicationGoesToThePlayerOnShow) {
    tapText("Add friend");
    // Nothing has been typed yet, so the search must answer with a message box.
    tapText("Search");
    EXPECT_TRUE(popups().isShown(PopupKind::MessageBox));
    tapText("OK");

    search("Xanthe");
    search("zzz");  // finds nobody, and leaves Xanthe on show
    tap({528, 600});
    const MessageBytes request = server().requests(MsgId::RequestFriendAdd).at(0);
    ASSERT_EQ(request.size(), 48U);
    // The name starts at byte 16. Seven bytes are compared, the six letters and the zero that ends
    // them, so a name without its end would fail.
    EXPECT_EQ(std::string(request.begin() + 16, request.begin() + 23), std::string("Xanthe", 7));
    EXPECT_TRUE(waitText("Xanthe is now your friend."));
}

TEST_F(FriendsTest, ApplicationsAndGiftsAreWorkedOff) {
    tapText("Requests");
    // An application's reject and accept buttons are tagged 100 and 101.
    const auto* reject = findLabel<CJXLabelFont>(existingScreen<CFriends>(), "Reject");
    ASSERT_NE(reject, nullptr);
    // The caption hangs in its button and the button in the applicant's cell, hence two steps up.
    const Node* applicant = reject->getParent()->getParent();
    EXPECT_EQ(captionOf(applicant->getChildByTag<CJXButton>(100)), reject);
    EXPECT_EQ(captionOf(applicant->getChildByTag<CJXButton>(101))->getString(), "Accept");
    // Its row is a button that takes no touch.
    const auto* background = dynamic_cast<const CJXButton*>(applicant->getChildren().front());
    ASSERT_NE(background, nullptr);
    EXPECT_FALSE(background->isStateEnabled());
    // The next applicant moves up after each answer, so the same captions serve all three. One
    // rejected and two accepted bring twelve friends to fourteen.
    tapText("Reject");
    tapText("Accept");
    tapText("Accept");
    EXPECT_EQ(friendsManager().getFriendCount(), 14U);
    EXPECT_EQ(server().count(MsgId::RequestFriendReject), 1U);

    tapText("Gifts");
    EXPECT_TRUE(seesText("just now") && seesText("25 min ago") && seesText("3 h ago") && seesText("2 d ago"));
    const int32_t stamina = player().getManual();
    // Only the client's figure is raised. With this much stamina the claim must be held back
    // before any request is sent.
    player().setManual(500);
    tapText("Claim");
    EXPECT_EQ(server().count(MsgId::RequestFriendReceiveGift), 0U);

    // The old value has to be back before the claims, as the total at the end is measured from it.
    player().setManual(stamina);
    tapText("Claim");
    // The index must be above 255, so one cut down to a single byte on its way into the request
    // would be noticed.
    EXPECT_GT(uint32_t{server().last<MSG_REQUEST_FRIEND_RECEIVE_GIFT>().value().giftIndex}, 255U);
    EXPECT_TRUE(seesText("Left today: 29"));
    tapText("Claim all");
    // One gift was claimed singly and three together, which takes 30 to 29 and then to 26.
    EXPECT_TRUE(seesText("Left today: 26") && !seesText("+2 stamina"));
    // Four gifts of two stamina each.
    EXPECT_EQ(player().getManual(), stamina + 8);
    EXPECT_FALSE(homeBadgeWanted());
}

TEST_F(FriendsTest, AtTheDailyLimitNeitherClaimButtonAsksTheServer) {
    // Set before the tab is opened, so that the tab already shows nothing left.
    friendsManager().setGiftsReceivedToday(kDailyGiftLimit);
    tapText("Gifts");
    EXPECT_TRUE(seesText("Left today: 0"));
    for (const char* button : {"Claim", "Claim all"}) {
        tapText(button);
        EXPECT_TRUE(seesText("You have received all the gifts that you can today.")) << button;
        // The message has to be closed before the next button is tried.
        tapText("OK");
    }
    // The two buttons send different requests, so both kinds are counted.
    EXPECT_EQ(
        server().count(MsgId::RequestFriendReceiveGift) + server().count(MsgId::RequestFriendReceiveAllGift),
        0U);
}

// What follows a victory (here the questionnaire) waits for the answer to the aid offer's friend request.
TEST_F(FriendsTest, ARefusedAidOfferStillEndsTheVictoryAndALaterRequestDoesNot) {
    // Setting the stored value to 0 makes the questionnaire due again. This is done before each
    // half, so that its absence in the second half means something.
    const auto questionnaireDue = [] { Settings::setInt(GameQuestion::offeredKey(), 0); };
    questionnaireDue();
    MSG_AID_DB aid;
    aid.name = "Xanthe";
    // The offer needs its player before it is shown.
    popup<AddYrjpFriend>()->setAidPlayer(aid);
    popups().show(PopupKind::AidFriendOffer);
    // Set before OK is tapped, so the request meets a refusal and not the server's usual consent.
    server().answerWith(MsgId::RequestFriendAdd,
                        encode(MSG_RESP_FRIEND_ADD{{}, FriendAddResult::AlreadyAsked}));
    tapText("OK");
    EXPECT_TRUE(waitUntil([] { return popups().isShown(PopupKind::Questionnaire); }, "the questionnaire", 2));
    // Hidden again, so that the last check can only see a questionnaire opened by the later
    // request.
    popups().hide(PopupKind::Questionnaire);

    questionnaireDue();
    tapText("Add friend");
    search("Xanthe");
    tap({528, 600});
    EXPECT_TRUE(waitText("Xanthe is now your friend."));
    EXPECT_FALSE(popups().isShown(PopupKind::Questionnaire));
}

TEST_F(FriendsTest, AnApplicationToOneselfOrBeyondTheCapIsNotSent) {
    const int64_t stranger = 987654321;
    // The id is a stranger's and only the name is the player's own, so the name alone must stop
    // the request, without a message.
    friendsManager().RequestFriendsApply(player().getName(), stranger);
    EXPECT_FALSE(popups().isShown(PopupKind::MessageBox));

    // The loop watches the friend count and not the ids, because an id that is already listed
    // would not raise the count.
    for (int64_t userId = 1; friendsManager().getFriendCount() < CFriendsManager::friendCap(); ++userId) {
        friendsManager().RespFriendsUserID(ListChange::Add, userId);
    }
    friendsManager().RequestFriendsApply("Xanthe", stranger);
    EXPECT_TRUE(seesText("Your friend list is full."));
    wait(1);  // for a queued request to reach the server
    // Covers both attempts, the one under the player's own name and the one beyond the cap.
    EXPECT_EQ(server().count(MsgId::RequestFriendAdd), 0U);
}

TEST_F(FriendsTest, AFriendAddedTwiceIsListedOnceAndNoLongerAsks) {
    const int64_t applicant = friendsManager().getWaitUserIDByIdx(0);
    const int64_t friendId = friendsManager().getUserIDByIdx(0);
    const size_t friends = friendsManager().getFriendCount();
    // A friend is reported as an applicant and then added once more. The second report must leave
    // the count alone and still take the friend off the applicants.
    friendsManager().RespFriendsWaitUserID(ListChange::Add, friendId);
    friendsManager().RespFriendsUserID(ListChange::Add, friendId);
    EXPECT_EQ(friendsManager().getFriendCount(), friends);
    EXPECT_FALSE(friendsManager().IsInFriendsWaitUserID(friendId));

    // A real applicant, in contrast, raises the count by one and leaves the applicants in the same
    // step.
    friendsManager().RespFriendsUserID(ListChange::Add, applicant);
    EXPECT_EQ(friendsManager().getFriendCount(), friends + 1);
    EXPECT_FALSE(friendsManager().IsInFriendsWaitUserID(applicant));
}

using SocialMenuTest = HomeTest;

// Uses the plain home fixture, since the friends screen must not be open before the menu's entry
// leads there.
TEST_F(SocialMenuTest, OnlyTheFriendsEntryLeadsAnywhere) {
    mainMenu()->setLayerState(MenuState::SocialMenu);
    ASSERT_TRUE(waitMenu(MenuState::SocialMenu));
    // This entry leads nowhere, so the menu must still be on show.
    tapText("Union");
    EXPECT_EQ(mainMenu()->getLayerState(), MenuState::SocialMenu);
    tapPicture("IntercourseFriendBG.png");
    EXPECT_TRUE(waitMenu(MenuState::Friends));
}

TEST_F(FriendsTest, TheSocialMenusEntriesAreTaggedByTheirKeys) {
    // The menu is taken from the main menu while the friends screen is on show, so its entries are
    // checked without opening it.
    const CIntercourseMenu* menu = mainMenu()->getIntercourseMenu();
    ASSERT_NE(menu, nullptr);
    for (const auto& [key, picture] :
         {std::pair{1, "IntercourseFriendBG.png"}, {2, "IntercourseUnionBG.png"}}) {
        const auto* entry = findTagged<CJXButton>(menu, key);
        ASSERT_NE(entry, nullptr) << key;
        EXPECT_TRUE(showsPicture(entry->getSprite(), picture));
        EXPECT_EQ(entry->getPosition(), (Vec2{290, 60}));
    }
}

}  // namespace
