/*
 * Runs the peach slashing game from its opening hours to its payout. respCutPeachInfo fills the
 * page. The start button sends a request, and the game begins when respEnterCutPeach brings a good
 * answer: a countdown, then startPlaying turns on touches and the timers for the meter and the
 * clock. Swipes go to m_cutter, which judges each move and keeps the cuts and the progress that
 * the meter draws. When the clock reaches zero, initData stops the game before the cuts are sent,
 * and respUpdateCutPeachResult shows the gold.
 */
#include "shop/activities/CEatPeach.h"

#include "data/player/CPlayer.h"
#include "engine/scene/MotionStreak.h"
#include "home/CMainMenu.h"
#include "net/Requests.h"
#include "shop/activities/ActivityParts.h"
#include "shop/activities/CActivitiesMain.h"
#include "ui/dialogs/CGameShare.h"
#include "ui/guide/CSpeShield.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kAlreadyPlayed{40716};
constexpr TextId kStart{40728};
constexpr TextId kClosedNow{40729};
constexpr TextId kResult{40730};  // %d: cuts, %d: gold
constexpr TextId kResultTitle{40731};

constexpr int kCountDownSeconds = 3;
constexpr int kGameSeconds = 15;
constexpr std::string_view kCountDownTimer = "countDown";

// Stages count from 0 here but from 1 in the picture names: stage 0 lit gives
// EatPeachSpeed_1_1.png, stage 2 unlit gives EatPeachSpeed_3_2.png.
std::string markerPicture(int stage, bool lit) {
    return formatString("new_ui/EatPeachSpeed_%d_%d.png", stage + 1, lit ? 1 : 2);
}

/// Leaves only the middle of the screen open to touches.
void shieldTheBars() {
    if (auto* shield = popup<CSpeShield>()) {
        shield->setLyInfos({640, 130}, {640, 150}, {320, 895}, {320, 75}, static_cast<int>(Pin::Far),
                           static_cast<int>(Pin::Near));
        shield->setShow(true);
    }
}

Action cyclingColors() {
    constexpr std::array<Rgb, 7> kColors{{{255, 0, 0},
                                          {0, 255, 0},
                                          {0, 0, 255},
                                          {0, 255, 255},
                                          {255, 255, 0},
                                          {255, 0, 255},
                                          {255, 255, 255}}};
    std::vector<Action> tints;
    // Seven tints of 0.05 seconds make one round of 0.35 seconds, repeated for as long as the
    // trail lives.
    for (const Rgb color : kColors) tints.push_back(act::tintTo(0.05f, color));
    return act::forever(act::sequence(tints));
}

}  // namespace

bool CEatPeach::init() {
    logInfo("CEatPeach::init");
    if (!MenuScreen::init()) return false;
    m_infoLayer = addTitleLayer(this, "TextIcon_16.png", 285);
    m_windows = {addLabel(m_infoLayer, FontStyle::Text30, "", {240, 726}, {.color = colors::kYellow}),
                 addLabel(m_infoLayer, FontStyle::Text30, "", {490, 726}, {.color = colors::kYellow})};
    buildMeter();
    buildCutLayer();
    return true;
}

void CEatPeach::buildMeter() {
    constexpr std::array<float, PeachCutter::kStages> kBarX{179, 318, 461};
    Layer* layer = addCenterLayer(this, kPinTop);
    addPicture(layer, "TextIcon_17.png", {324, 629});
    addPicture(layer, "new_ui/EatPeachPrgBg.png", {320, 486});
    for (int stage = 0; stage < PeachCutter::kStages; ++stage) {
        const float x = kBarX[stage];
        // The markers all start lit; the first _setPrgPer leaves lit just the one of the current
        // stage.
        m_meter[stage] = {
            addProgressBar(layer, formatString("new_ui/EatPeachPrg_%d.png", stage + 1), {x, 486}),
            addPicture(layer, markerPicture(stage, true), {x, 520})};
    }
}

void CEatPeach::buildCutLayer() {
    m_cutLayer = addCenterLayer(this);
    addPicture(m_cutLayer, "new_ui/PeachButtom.png", {320, 250});
    m_peach = addPicture(m_cutLayer, "new_ui/Peach.png", {320, 300});
    m_flash = addPicture(m_cutLayer, "new_ui/EatPeachEffect.png", m_peach->getPosition(),
                         {.hidden = true, .opacity = 0});
    m_start = addButton(
        m_cutLayer, "btn_15.png", {320, 200},
        {.caption = kStart, .captionAt = {3, -3}, .font = FontStyle::Text28, .onClick = requEnterCutPeach});
    m_done = addLabel(m_cutLayer, FontStyle::Text26, kAlreadyPlayed, {330, 300});
    m_countDownLabel = addLabel(m_cutLayer, FontStyle::Outline160, "", {320, 685},
                                {.color = colors::kYellow, .hidden = true});
    m_timeLabel = addLabel(m_cutLayer, FontStyle::Outline160, "", {320, 685}, {.hidden = true});
}

// ---- Before a game

void CEatPeach::openSelf() {
    // Replays the stored answer through the handler for a fresh one, so both ways of opening the
    // page draw it alike.
    respCutPeachInfo(player().getCutPeachInfo());
}

void CEatPeach::requCutPeachInfo() {
    sendAndWait(MSG_REQUEST_CUT_PEACH_INFO{});
}

void CEatPeach::respCutPeachInfo(const MSG_RESP_CUT_PEACH_INFO& info) {
    for (size_t window = 0; window < m_windows.size(); ++window) {
        m_windows[window]->setString(formatString("%.2d:%.2d - %.2d:%.2d", info.startHours[window],
                                                  info.startMinutes[window], info.endHours[window],
                                                  info.endMinutes[window]));
    }
    m_goldPerCut = info.goldPerCut;

    const bool open = info.openNow != 0;
    // The played flag counts only while a window is open. Closed: the peach with a disabled button
    // captioned kClosedNow, whatever the flag says. Open and not played: the peach with an enabled
    // start button. Open and played: the kAlreadyPlayed label alone.
    const bool played = open && player().activities().peachPlayed;
    m_done->setVisible(played);
    m_peach->setVisible(!played);
    m_start->setVisible(!played);
    m_start->setStateEnabled(open);
    captionOf(m_start)->setString(open ? kStart : kClosedNow);

    setShow(true);
    mainMenu()->setLayerState(MenuState::Activities);
    // Ends the wait that requCutPeachInfo began, once the page is on show.
    endWait();
}

// The info layer and the icon strip go and come back together: hidden when a game is entered,
// shown again by initData. CActivitiesMain must already exist, as its pointer is used unchecked.
void CEatPeach::showInfo(bool show) {
    m_infoLayer->setVisible(show);
    existingScreen<CActivitiesMain>()->setToplyShow(show);
}

// ---- The course of a game

void CEatPeach::requEnterCutPeach() {
    sendAndWait(MSG_REQUEST_ENTER_CUT_PEACH{});
}

void CEatPeach::respEnterCutPeach(const MSG_RESP_ENTER_CUT_PEACH& answer) {
    // A result of 0 is a refusal, and the page stays as it was, ready for another try.
    if (answer.result == 0) return showScreenTip(texts::kRewardFailed);
    shieldTheBars();
    showInfo(false);
    m_start->setVisible(false);
    // A fresh cutter drops the cuts of the game before; initData empties just the meter, so
    // without this line old cuts could be sent again.
    m_cutter = {};
    m_countDown = kCountDownSeconds;
    m_secondsLeft = kGameSeconds;
    m_countDownLabel->setVisible(true);
    // Shows the 3 at once, since the timer first fires a second later.
    _actionStartTime(m_countDown);
    schedule(kCountDownTimer, 1, [this] { _startTime(); });
    existingScreen<CActivitiesMain>()->setTipShow();
}

void CEatPeach::_startTime() {
    // The ticks show 2, then 1; the third brings the count to 0, shows START and lets the game
    // begin at that same moment.
    if (--m_countDown > 0) return _actionStartTime(m_countDown);
    _actionStartTime("START");
    unschedule(kCountDownTimer);
    startPlaying();
}

void CEatPeach::_actionStartTime(const Caption& text) {
    // A pop still running from the last text would go on scaling the label against the new one.
    // Each text grows from nothing to 1.1 times its size in 0.2 seconds.
    m_countDownLabel->stopAllActions();
    m_countDownLabel->setScale(0);
    m_countDownLabel->setString(text);
    m_countDownLabel->run(act::scaleTo(0.2f, 1.1f));
}

void CEatPeach::startPlaying() {
    // Touches stay off until here, so the countdown cannot be used for cutting; initData turns
    // them off again.
    setTouchEnabled(true);
    scheduleUpdate();
    schedule("drain", PeachCutter::kDrainSeconds, [this] { _subPrgEvent(); });
    schedule("clock", 1, [this] { _subGameTime(); });
}

void CEatPeach::_subPrgEvent() {
    m_cutter.drain();
    _setPrgPer();
}

void CEatPeach::_subGameTime() {
    // START stays up until the first tick of the clock, which puts 14 in its place. The fifteenth
    // tick shows 0 and falls through to the end of the game.
    m_countDownLabel->setVisible(false);
    m_timeLabel->setVisible(true);
    m_timeLabel->setString(--m_secondsLeft);
    if (m_secondsLeft > 0) return;

    // Timers and touches stop before the result is sent, so no later tick can send it twice and no
    // new swipe can add to it.
    initData();
    popups().hide(PopupKind::Spotlight);
    requUpdateCutPeachResult();
}

void CEatPeach::initData() {
    // Stops the countdown as well as the game's own timers, so a game can be ended at either
    // stage.
    unscheduleAll();
    setTouchEnabled(false);
    showInfo(true);
    m_countDownLabel->setVisible(false);
    m_timeLabel->setVisible(false);
    m_cutter.emptyMeter();
    _setPrgPer();
}

void CEatPeach::requUpdateCutPeachResult() {
    // Read after initData has emptied the meter: the cuts are held apart from the progress, one
    // count for each stage.
    const auto& cuts = m_cutter.cuts();
    sendAndWait(MSG_REQUEST_UPDATE_CUT_PEACH_RESULT{{}, {cuts[0], cuts[1], cuts[2]}});
}

void CEatPeach::respUpdateCutPeachResult(const MSG_RESP_UPDATE_CUT_PEACH_RESULT& answer) {
    if (answer.result != MSG_RESP_UPDATE_CUT_PEACH_RESULT::kAccepted) return;
    const uint32_t gold = answer.gold;
    m_done->setVisible(true);
    m_peach->setVisible(false);
    showMessage(formatText(kResult, uint32_t{answer.cuts}, gold), TipType::PeachResult, kResultTitle);
    if (auto* share = popup<CGameShare>()) share->setSubject(gold);
}

// ---- Cutting

bool CEatPeach::onTouchBegan(const Touch& touch) {
    // Refusing the touch also keeps its moves and its end from arriving here.
    if (!isVisibleInTree()) return false;
    _createStreak();
    m_cutter.beginSwipe(touch.location);
    return true;
}

void CEatPeach::onTouchMoved(const Touch& touch) {
    // The finger may still be down when the time is up.
    if (!isTouchEnabled()) return;
    // The trail lives in the cut layer, so the touch has to be turned from world into layer
    // coordinates.
    m_trail->setPosition(m_cutLayer->toLocal(touch.location));

    // Taken before moveTo, which may change the stage, so the coin shows the gold of the stage in
    // which the cut was made.
    const int stage = m_cutter.stage();
    const auto outcome = m_cutter.moveTo(touch.location, m_peach->containsWorldPoint(touch.location));
    if (outcome == PeachCutter::Outcome::Missed) return;
    _actionEffect();
    // An armed swipe gets the flash but no coin, and the meter is not redrawn for it.
    if (outcome == PeachCutter::Outcome::Armed) return;
    _setPrgPer();
    _createGold(stage);
}

void CEatPeach::_setPrgPer() {
    constexpr int kFull = PeachCutter::kPointsPerStage;
    for (int stage = 0; stage < PeachCutter::kStages; ++stage) {
        // Each bar shows its own share of the total progress. At one and a half stages the first
        // bar gets kFull points, the second half of kFull and the third, whose share would be
        // negative, is clamped to 0.
        const int points = std::clamp(m_cutter.progress() - stage * kFull, 0, kFull);
        m_meter[stage].bar->setPercentage(percentOf(points, kFull));
        setPicture(m_meter[stage].marker, markerPicture(stage, stage == m_cutter.stage()));
    }
}

void CEatPeach::_createStreak() {
    // The old trail goes when the next swipe begins, not when the finger lifts, so it can fade out
    // by itself.
    if (m_trail) m_trail->removeFromParent();
    const SpriteFrame* picture = findPicture("new_ui/streak.png");
    m_trail = m_cutLayer->addChild(
        MotionStreak::create(0.4f, 3.0f, 6.0f, colors::kWhite, picture ? picture->getTexture() : nullptr));
    m_trail->run(cyclingColors());
}

void CEatPeach::_actionEffect() {
    // A second hit within the 0.4 seconds restarts the flash; otherwise the hide at the end of the
    // first run would cut the new one short.
    m_flash->stopAllActions();
    m_flash->setVisible(true);
    m_flash->run(act::sequence(act::fadeIn(0.2f), act::fadeOut(0.2f), act::hide()));
}

void CEatPeach::_createGold(int stage) {
    Sprite* coin = addPicture(m_cutLayer, "GoldEffect_1.png", m_peach->getPosition(), {.scale = 0.7f});
    // Gold grows with the stage: at 10 gold a cut, stages 0, 1 and 2 show +10, +20 and +30. The
    // product is taken in 64 bits so that a large rate cannot wrap.
    addLabel(coin, FontStyle::Text26, formatString("+%d", int64_t{m_goldPerCut} * (stage + 1)), {81, 28});
    coin->run(act::sequence(act::spawn(act::moveBy(0.24f, {0, 150}), playFrames("GoldEffect_", 8, 0.03f)),
                            act::fadeOut(0.05f), act::removeSelf()));
}
