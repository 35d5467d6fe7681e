// The wait indicator, the shield, the one-second events, effects and the back key.

#include <gmock/gmock.h>

#include "battle/sim/BattleTypes.h"
#include "battle/sim/PveBattle.h"
#include "data/player/CPlayer.h"
#include "data/tables/rows/Codes.h"
#include "desktop/DesktopHost.h"
#include "desktop/GameRun.h"
#include "framework/CGameManager.h"
#include "framework/overlay/CStateCenter.h"
#include "framework/util/TimeUtil.h"
#include "home/CMainMenu.h"
#include "home/CTeamDisplay.h"
#include "net/Requests.h"
#include "net/protocol/BattleRecords.h"
#include "net/protocol/MailRecords.h"
#include "tests/support/GameTest.h"
#include "ui/Kit.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

// Stands for the exit dialog in these tests: whether this text is on screen tells if the game is
// offering to quit.
constexpr auto kQuitQuestion = "Do you want to leave";

class Overlay : public HomeTest {
protected:
    /// Whether a tap reaches a button on the main menu.
    bool takesTaps() {
        bool tapped = false;
        CJXButton* button = addButton(mainMenu(), "new_ui/btn_6.png", kDesignCenter,
                                      {.onClick = [&] { tapped = true; }, .z = 100});
        tap(kDesignCenter);
        button->removeFromParent();
        return tapped;
    }
};

TEST_F(Overlay, AnUnansweredRequestBlocksTouchAndTheBackKeyForTenSeconds) {
    // The answer is held back, so only the time-out can end this wait.
    server().swallow(MsgId::RequestMailMaxIndex);
    sendAndWait(MSG_REQUEST_MAIL_MAXINDEX{});
    back();
    EXPECT_FALSE(seesText(kQuitQuestion));

    wait(8);
    EXPECT_FALSE(takesTaps());
    // The two waits add up to the ten seconds after which touch comes back, though no answer has
    // arrived.
    wait(2);
    EXPECT_TRUE(takesTaps());
}

// Twelve seconds pass in all, more than the ten of one time-out. The wait still shows because the
// registrations after the first six seconds started the count again.
TEST_F(Overlay, TheWaitEndsWithItsLastIdAndEachRegistrationRestartsIt) {
    beginWait(WaitId::MiddleServer);
    wait(6);
    beginWait();
    beginWait();
    endWait();
    wait(6);
    EXPECT_TRUE(overlay().isWaitShown());
    endWait(WaitId::MiddleServer);
    EXPECT_FALSE(overlay().isWaitShown()) << "an id registered twice goes with one removal";
}

TEST_F(Overlay, HidingKeepsTheWaitIdsButTheTimeOutDropsThem) {
    // Registers and removes the default id. The indicator stays on afterwards only if some other
    // id is still held, so a false result reveals an id that can't be seen while the indicator is
    // hidden.
    const auto anOrdinaryRequestEndsTheWait = [] {
        beginWait();
        endWait();
        return !overlay().isWaitShown();
    };
    beginWait(WaitId::FriendPage);
    overlay().setWaitShow(false);
    EXPECT_FALSE(anOrdinaryRequestEndsTheWait());
    // The probe above has itself restarted the time-out, so the eleven seconds are counted from
    // there.
    wait(11);
    EXPECT_TRUE(anOrdinaryRequestEndsTheWait());
}

TEST_F(Overlay, TheShieldBlocksTouchUntilItIsRemovedOrTimesOut) {
    overlay().registerShieldControl();
    EXPECT_FALSE(takesTaps());
    overlay().unregisterShieldControl();
    EXPECT_TRUE(takesTaps());
    overlay().registerShieldControl();
    wait(10.1f);
    EXPECT_TRUE(takesTaps());
}

TEST_F(Overlay, ACooldownRunsForItsSeconds) {
    EXPECT_FALSE(overlay().isOperating(CooldownId::HeroSort));
    overlay().registerOperateFre(CooldownId::HeroSort, 3);
    // The checks leave room around the end of the three seconds: the cooldown still runs at 1.9 s
    // and is over at 3.1 s.
    wait(1.9f);
    EXPECT_TRUE(overlay().isOperating(CooldownId::HeroSort));
    wait(1.2f);
    EXPECT_FALSE(overlay().isOperating(CooldownId::HeroSort));
}

TEST_F(Overlay, TimedRequestsFollowGameTimeButTheActiveDungeonsTheClock) {
    wait(1);
    // The counts below are exact, so whatever was sent up to here must not be among them.
    server().forgetRequests();
    // Doubling the scale pulls game time and the clock apart, so that the counts show which of the
    // two a request follows.
    Scheduler::setTimeScale(2);
    wait(60);
    EXPECT_EQ(server().count(MsgId::RequestActive), 4u);
    EXPECT_EQ(server().count(MsgId::RequestMailMaxIndex), 2u);
    EXPECT_EQ(server().count(MsgId::RequestDungeonActive), 0u);
    // A screen's own request, answered like the timed one, leaves the period where it was.
    CMainMenu::SentActiveMsg(false);
    wait(1);
    EXPECT_EQ(server().count(MsgId::RequestDungeonActive), 1u);

    // The clock jumps 14 minutes (840 s) while only two seconds are waited through, so the second
    // request can only come from the clock.
    Clock::advance(840'000);
    wait(2);
    EXPECT_EQ(server().count(MsgId::RequestDungeonActive), 2u);
}

TEST_F(Overlay, APeachWindowIsOpenFromTheMinuteAfterItsStartToTheEndOfTheHour) {
    MSG_RESP_CUT_PEACH_INFO info;
    info.startHours[0] = 3;
    // The window lies in the current hour because the helper below moves the clock by minutes from
    // where it stands.
    info.startHours[1] = static_cast<uint8_t>(GetCurTime(TimeKind::Hour));
    info.startMinutes[1] = 10;
    player().setCutPeachInfo(info);
    // Moves the clock to the given minute of the current hour, backwards if need be, then waits
    // just over a second so that the one-second events can update the flag.
    const auto isOpenAtMinute = [&](int minute) {
        Clock::advance((minute - GetCurTime(TimeKind::Minute)) * 60'000);
        wait(1.1f);
        return player().activities().peachWindowOpen;
    };
    EXPECT_FALSE(isOpenAtMinute(10));
    EXPECT_TRUE(isOpenAtMinute(11));
    EXPECT_TRUE(isOpenAtMinute(59));
    EXPECT_FALSE(isOpenAtMinute(60));

    // Minute 60 above was minute 0 of the next hour. Asking for minute -54 from there goes back 54
    // minutes, to minute 6 of the window's hour, before it opens.
    isOpenAtMinute(6 - 60);
    wait(290);
    // Nothing has cleared the requests during this test, so the zero also covers the openings and
    // the closing above.
    EXPECT_EQ(server().count(MsgId::RequestCutPeachInfo), 0u);
    wait(10);
    EXPECT_EQ(server().count(MsgId::RequestCutPeachInfo), 1u);
}

TEST_F(Overlay, TheDungeonGiftFollowsItsPeriod) {
    // A reference to the player's own state: what the helper writes is what the overlay reads, and
    // the result is read back from the same place.
    DungeonGiftState& gift = player().dungeonGift();
    const auto isOpenWith = [&](int start, int end, bool before) {
        gift = {.open = before,
                .startTime = player().getServerTime() + start,
                .endTime = player().getServerTime() + end};
        wait(1.1f);
        return gift.open;
    };
    EXPECT_TRUE(isOpenWith(-10, 10, false));
    EXPECT_FALSE(isOpenWith(10, 20, true));
    EXPECT_FALSE(isOpenWith(-20, -10, true));
    // Here the start is still to come and the end has passed. Such a period changes nothing: an
    // open gift stays open and a closed one stays closed.
    EXPECT_TRUE(isOpenWith(10, -10, true));
    EXPECT_FALSE(isOpenWith(10, -10, false));
}

TEST_F(Overlay, ADelayedParticleIsDroppedWithItsParent) {
    allowMissingContent();
    // Weak handles, because one group is destroyed during the test and its handle must then read
    // as null.
    const WeakHandle<Node> stays = addGroup(mainMenu());
    const WeakHandle<Node> goes = addGroup(mainMenu());
    for (Node* parent : {stays.get(), goes.get()}) {
        overlay().registerPlayParticle("none.plist", parent, {}, 0, 1, ParticleEmitter::PositionType::Grouped,
                                       1);
    }
    // The group goes while its particle is still waiting out the one-second delay. The null handle
    // at the end shows that the waiting particle doesn't keep its parent alive.
    goes->removeFromParent();

    wait(0.9f);
    EXPECT_EQ(stays->getChildCount(), 0);
    ASSERT_TRUE(waitUntil([&] { return stays->getChildCount() == 1; }, "the particle", 0.2f));
    EXPECT_EQ(goes.get(), nullptr);
}

TEST_F(Overlay, RollingNumbersWriteTheirLabelsAndOutliveThem) {
    const auto rollOnNewLabel = [](NumJumpKind kind) {
        CJXLabelFont* label = addLabel(mainMenu(), FontStyle::Text22, "-", {});
        overlay().registerNumJumpEft({.kind = kind, .to = 250, .label = label});
        return label;
    };
    CJXLabelFont* finished = rollOnNewLabel(NumJumpKind::GainHundredths);
    CJXLabelFont* stoppedByLabel = rollOnNewLabel(NumJumpKind::Plain);
    CJXLabelFont* stoppedByKind = rollOnNewLabel(NumJumpKind::Battle);
    // This label is gone before its number has rolled at all; the roll must cope with that during
    // the wait below.
    rollOnNewLabel(NumJumpKind::Plain)->removeFromParent();
    // Both removals come before any frame has run, so the stopped labels must still show their
    // first text. Removing by kind leaves the other kinds rolling: the first label reaches 250
    // hundredths, written as "+2.50".
    overlay().unregisterNumJumpEft(stoppedByLabel);
    overlay().unregisterNumJumpEft(NumJumpKind::Battle);

    wait(2.1f);
    EXPECT_EQ(finished->getString(), "+2.50");
    EXPECT_EQ(stoppedByLabel->getString(), "-");
    EXPECT_EQ(stoppedByKind->getString(), "-");
}

TEST_F(Overlay, APositionTipWaitsRisesAndGoes) {
    const WeakHandle<CJXLabelFont> tip =
        overlay().setPositionTip(FontStyle::Text25, {100, 200}, "Up", {.rise = 90});
    // The tip stands still at 200 for the first 0.55 s, has risen by 90 to 290 at 1.65 s, and has
    // removed itself by 2.15 s.
    wait(0.55f);
    EXPECT_EQ(tip->getPositionY(), 200);
    wait(1.1f);
    EXPECT_FLOAT_EQ(tip->getPositionY(), 290);
    wait(0.5f);
    EXPECT_EQ(tip.get(), nullptr);
}

using BackKey = HomeTest;

TEST_F(BackKey, ClosesAPopupThenTheButtonBarThenOffersToQuit) {
    CTeamDisplay* home = mainMenu()->getTeamDisplay();
    home->setButtomBtnShow(true);
    popups().openCommonTip("Hello", "", TipType::Notice);
    wait(1);

    // Each press undoes one thing only, the foremost first. The last press closes the exit dialog
    // just as the first closed the tip.
    back();
    EXPECT_FALSE(seesText("Hello"));
    EXPECT_TRUE(home->isButtomBtnShow());
    back();
    EXPECT_FALSE(home->isButtomBtnShow());
    EXPECT_FALSE(seesText(kQuitQuestion));
    back();
    EXPECT_TRUE(seesText(kQuitQuestion));
    back();
    EXPECT_FALSE(seesText(kQuitQuestion));
}

TEST_F(BackKey, TheExitDialogQuitsOnlyOnOk) {
    back();
    tapText("Cancel");
    EXPECT_FALSE(seesText(kQuitQuestion));
    EXPECT_FALSE(run().isOver());

    back();
    tapText("OK");
    // One message in all, so the earlier Cancel sent none.
    EXPECT_EQ(host().received("CloseGame").size(), 1u);
    EXPECT_TRUE(run().isOver());
}

TEST_F(BackKey, TheHostsExitViewTakesThePlaceOfTheDialog) {
    host().post("hasExitView", "1");
    // A posted host message needs a frame to reach the game.
    runFrames(1);
    back();
    EXPECT_EQ(host().received("ExitView").size(), 1u);
    EXPECT_FALSE(seesText(kQuitQuestion));

    // The host can still ask for the game's own dialog, even after announcing an exit view of its
    // own.
    host().post("OpenGameExitScene");
    runFrames(1);
    EXPECT_TRUE(seesText(kQuitQuestion));
}

TEST_F(BackKey, OverALostLinkItOffersToQuitAndKeepsTheDialog) {
    server().dropLink();
    wait(1);
    back();
    EXPECT_TRUE(seesText(kQuitQuestion));
    // The back key closes an ordinary popup, but this one has to stay, with the question shown
    // besides it.
    EXPECT_TRUE(popups().isShown(PopupKind::ConnectionFailure));
}

TEST_F(BackKey, InABattleItAsksBeforeLeaving) {
    gameManager().runScene(E_Scene_State::Battle);
    back();
    EXPECT_TRUE(seesText("Leave this battle?"));
    back();
    EXPECT_FALSE(seesText("Leave this battle?"));
}

TEST_F(BackKey, InTheFirstStoryBattleItOnlySaysNo) {
    MSG_RESP_ENTER_DUNGEON entry;
    entry.dungeonId = kTutorialDungeon;
    // The dungeon is set before the scene starts; its id is what makes this battle differ from the
    // one in the test above.
    gameManager().getPveBattle()->InitDungeonData(entry);
    gameManager().runScene(E_Scene_State::Battle);
    back();
    EXPECT_TRUE(seesText("See the story through first!"));
    EXPECT_FALSE(seesText("Leave this battle?"));
    EXPECT_EQ(gameManager().getSceneState(), E_Scene_State::Battle);
}

// The cases run on one menu without going home in between, so each starts from the screen where
// the last one ended.
TEST_F(BackKey, EachMenuScreenGoesHomeStaysOrStepsBack) {
    struct Case {
        MenuState shown;
        MenuState afterBack;
    };
    for (const Case& each : {
             Case{MenuState::Shop, MenuState::Home},
             Case{MenuState::Mail, MenuState::Home},
             Case{MenuState::HeroAtlas, MenuState::Home},
             Case{MenuState::Formation, MenuState::Home},
             Case{MenuState::Tasks, MenuState::Home},
             Case{MenuState::Friends, MenuState::Home},
             Case{MenuState::DungeonMaps, MenuState::Home},
             Case{MenuState::WorldBoss, MenuState::Home},
             Case{MenuState::ItemBag, MenuState::Home},
             Case{MenuState::Tower, MenuState::Home},
             Case{MenuState::BossDamageRanks, MenuState::WorldBoss},
             Case{MenuState::SocialMenu, MenuState::SocialMenu},
             Case{MenuState::BattleModes, MenuState::BattleModes},
         }) {
        SCOPED_TRACE(+codeOf(each.shown));
        mainMenu()->setLayerState(each.shown);
        // An open popup would take the back press in place of the screen. A failure here ends the
        // whole test, while the checks below let the remaining cases run.
        ASSERT_TRUE(waitMenu(each.shown) && closePopups());
        back();
        wait(0.5f);
        EXPECT_EQ(mainMenu()->getLayerState(), each.afterBack);
        // Matters most for the screens that stay: unlike at home, the press there doesn't lead to
        // the exit dialog.
        EXPECT_FALSE(seesText(kQuitQuestion));
    }
}

using BackKeyBeforeLogin = GameTest;

// Before the login a pending wait doesn't hold up the back key, as it does on the main menu.
// Cancel must take the tap as well, although the wait is still registered.
TEST_F(BackKeyBeforeLogin, OffersToQuitEvenWhileWaiting) {
    ASSERT_TRUE(launch() && waitScene(E_Scene_State::LoginMode));
    beginWait(WaitId::MiddleServer);
    back();
    EXPECT_TRUE(seesText(kQuitQuestion));
    tapText("Cancel");
    EXPECT_FALSE(seesText(kQuitQuestion)) << "the dialog lies in front of the wait";
}

}  // namespace
