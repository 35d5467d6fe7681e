// The tower screen's sweep. It begins with the server's answer and ends only with a push of the current
// floor.

#include "adventure/tower/CClimbTower.h"
#include "data/player/CPlayer.h"
#include "framework/util/TimeUtil.h"
#include "net/Requests.h"
#include "net/protocol/MailRecords.h"
#include "net/protocol/TowerRecords.h"
#include "ui/Kit.h"
#include "ui/kit/Availability.h"

namespace {

constexpr TextId kFinishNow{40573};
constexpr TextId kSweep{40574};
/// "Sweeping" with one, two and three dots.
constexpr std::array kSweepingCaptions{TextId{40607}, TextId{40608}, TextId{40609}};
constexpr TextId kFloorsSwept{40610};
constexpr TextId kTimeLeft{40611};
constexpr TextId kStopSweep{40614};
constexpr TextId kConfirmFinish{40617};  // %d: sweep floor, %d: best floor, %d: price
constexpr TextId kFinishTitle{40788};

}  // namespace

void CClimbTower::buildSweep(Node* buttonLayer, Node* panelLayer) {
    m_finishButton = addButton(buttonLayer, "btn_16.png", {320, 173},
                               {.caption = kFinishNow, .onClick = [this] { OnFinishSoonBtnClicked(); }});
    m_sweepButton = addButton(buttonLayer, "new_ui/btn_6.png", {530, 173},
                              {.caption = kSweep,
                               .disabledPicture = "new_ui/btn_31.png",
                               .onClick = [this] { OnSweepBtnClicked(); },
                               .pressedPicture = "new_ui/btn_31.png"});

    const LabelOptions fromLeft{.anchor = anchors::kLeft};
    // The panel's captions are fixed. The three empty labels are filled later, the floors and the
    // clock by showSweepProgress and the moving caption by _scheTime.
    m_sweepPanel = addNode(panelLayer, DrawLine({640, 100}, colors::kBlack.withAlpha(128)), kDesignCenter);
    m_sweepCaption = addLabel(m_sweepPanel, FontStyle::Text26, "", {260, 75}, fromLeft);
    addLabel(m_sweepPanel, FontStyle::Text26, kFloorsSwept, {150, 25});
    m_sweepFloors = addLabel(m_sweepPanel, FontStyle::Text26, "", {185, 24}, fromLeft);
    addLabel(m_sweepPanel, FontStyle::Text26, kTimeLeft, {390, 25});
    m_sweepClock = addLabel(m_sweepPanel, FontStyle::Text26, "", {460, 24}, fromLeft);
}

void CClimbTower::setSweepBtn() {
    captionOf(m_sweepButton)->setString(isSweeping() ? kStopSweep : kSweep);
    // One button both starts and stops a sweep, so it stays available for as long as a sweep runs.
    // Otherwise it needs a floor below the best one: at the best floor there is nothing to sweep.
    setAvailable(m_sweepButton, isSweeping() || m_shownFloor < player().tower().bestFloor);
}

void CClimbTower::setFinishSoonBtn() {
    m_finishButton->setVisible(isSweeping());
    m_sweepPanel->setVisible(isSweeping());
}

bool CClimbTower::isSweeping() {
    return player().tower().sweeping;
}

void CClimbTower::setSweepInfo(const MSG_RESP_RUSH_CLIMBTOWER_DUNGEON& answer) {
    // An answer with less than a second to run starts nothing.
    if (answer.seconds >= 1) setSweep(true);
}

void CClimbTower::setSweep(bool sweeping) {
    setUpdate(true, 0);
    if (sweeping) return;

    // Ends the wait that OnSweepBtnClicked opened under the same id with its request to stop.
    endWait(WaitId::TowerSweep);
    send(MSG_REQUEST_MAIL_MAXINDEX{});  // the sweep's rewards come by mail
}

// Derives the floor reached from the time left, counting back from the best floor. If a floor took
// 30 seconds, 61 seconds left would make 2 + 1 = 3 floors still to climb, and with a best floor of
// 20 the sweep would stand at 17.
void CClimbTower::showSweepProgress(int secondsLeft) {
    const int bestFloor = player().tower().bestFloor;
    // A floor that has only been begun is still to be climbed.
    const int floorsLeft = secondsLeft / kSweepSecondsPerFloor + (secondsLeft % kSweepSecondsPerFloor != 0);
    m_sweepSecondsLeft = secondsLeft;
    // A long remaining time could push the result below the first floor, so it is held at 1.
    m_sweepFloor = std::max(bestFloor - floorsLeft, 1);
    m_sweepFloors->setString(formatString("%d/%d", m_sweepFloor, bestFloor));
    m_sweepClock->setString(GetDisplayTime_Hour(secondsLeft));
}

void CClimbTower::_scheTime() {
    // The seconds stored by showSweepProgress act as the switch: once they have reached 0, further
    // ticks do nothing until a new positive time is stored.
    if (!isVisibleInTree() || !isSweeping() || m_sweepSecondsLeft < 1) return;

    // Steps through the captions in a ring: 0, 1, 2 and back to 0.
    m_sweepCaptionStep = (m_sweepCaptionStep + 1) % kSweepingCaptions.size();
    m_sweepCaption->setString(kSweepingCaptions[m_sweepCaptionStep]);

    showSweepProgress(static_cast<int>(player().tower().sweep.remaining()));
    // Reached on the tick that finds the time used up. The check above keeps the next ticks from
    // repeating it.
    if (m_sweepSecondsLeft == 0) player().setTowerRushTime(0);

    refreshStageInfo(m_sweepFloor);
    // The picture is placed again only when the shown floor and the placed one differ, not on
    // every tick.
    if (m_placedFloor != m_shownFloor) placePicture(/*mayClimb=*/true);
}

void CClimbTower::OnSweepBtnClicked() {
    if (isSweeping()) {
        // The wait carries an id because setSweep ends it by that id when the sweep is over. The
        // request to start has none.
        sendAndWait(MSG_REQUEST_STOP_RUSH_TOWER_DUNGEON{}, WaitId::TowerSweep);
    } else if (player().tower().currentFloor < player().tower().bestFloor) {
        sendAndWait(MSG_REQUEST_RUSH_CLIMBTOWER_DUNGEON{});
    }
}

void CClimbTower::OnFinishSoonBtnClicked() {
    const int bestFloor = player().tower().bestFloor;
    if (m_sweepFloor >= bestFloor) return;
    // The price is one for each floor still to sweep: at floor 12 with a best floor of 20, the
    // message quotes 8.
    showMessage(formatText(kConfirmFinish, m_sweepFloor, bestFloor, bestFloor - m_sweepFloor),
                TipType::FinishTowerSweep, kFinishTitle);
}
