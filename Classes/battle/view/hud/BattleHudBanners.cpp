// The banners that open the battle and its waves.
#include "battle/sim/PveBattle.h"
#include "battle/view/CBattleMenu.h"
#include "battle/view/CBattleUI.h"
#include "battle/view/hud/BattleHud.h"
#include "battle/view/menu/CounterRow.h"
#include "ui/Kit.h"

namespace {

constexpr float kFirstWaveHoldSeconds = 1;
constexpr float kLaterWaveHoldSeconds = 3.5f;
constexpr float kWaveFadeSeconds = 0.4f;
constexpr float kWarningSeconds = 4;

/// One word of the opening banner: it drifts in `direction` (1 or -1), does `midway`, and shoots off.
void sweepWord(Node* layer, std::string_view picture, Vec2 at, float direction, const Action& midway) {
    Sprite* word = addPicture(layer, picture, at, {.opacity = 0, .scale = 0.8f, .z = kZStageBanner});
    // Opacity and movement run side by side. The movement decides how long the word lives: it
    // removes the word after 1.5 seconds, while this fade-out is still under way.
    word->run(act::sequence(act::fadeIn(0.8f), act::delay(0.3f), act::fadeOut(1)));
    word->run(act::sequence(act::easeExponentialOut(act::moveBy(1, {70 * direction, 0})), midway,
                            act::easeExponentialIn(act::moveBy(0.5f, {520 * direction, 0})),
                            act::removeSelf()));
}

void runWarningTape(Node* layer, Vec2 at, float distance) {
    addPicture(layer, "WarningIcon.png", at, {.opacity = 100, .z = kZWaveBanner})
        ->run(act::sequence(act::moveBy(kWarningSeconds, {distance, 0}), act::removeSelf()));
}

}  // namespace

void BattleHud::_createStageStartEffect() {
    sweepWord(&m_layer, "GameIcon.png", {250, 630}, 1, act::delay(0));
    // Only one of the two words carries the call, so the wave's banner starts once, a second in,
    // when the drift is over. The other word gets an empty delay in its place.
    sweepWord(&m_layer, "StartIcon.png", {390, 540}, -1, act::call([this] { _createStartAreaEffect(); }));
}

void BattleHud::_createStartAreaEffect() {
    // The battle may open with the boss's wave. The warning writes the menu's wave number only at
    // its end, so here it is written beforehand as well.
    if (!isBossWarningDue()) return _createAreaEffect(kFirstWaveHoldSeconds);
    _setBattleTimeNum();
    _progressBossIsComingEffect();
}

void BattleHud::announceNextWave() {
    isBossWarningDue() ? _progressBossIsComingEffect() : _createAreaEffect(kLaterWaveHoldSeconds);
}

bool BattleHud::isBossWarningDue() const {
    // The flag is cleared by the first warning and not set again, so a later boss wave gets the
    // usual wave number.
    return m_bossWarningPending && pveBattle().IsBossBatch();
}

void BattleHud::_createAreaEffect(float holdSeconds) {
    // Caption and number share this step from different sizes: the caption shrinks from 1.5 to 1,
    // the number from 2 to 1.
    const Action settle = act::scaleTo(kWaveFadeSeconds, 1);
    const Action hold = act::delay(holdSeconds);

    // The same nodes serve each wave, so a banner that is still running is stopped before its
    // scale and opacity are set anew.
    m_waveCaption->stopAllActions();
    m_waveCaption->setScale(1.5f);
    m_waveCaption->run(act::sequence(act::spawn(act::fadeIn(kWaveFadeSeconds), settle), hold,
                                     act::fadeOut(kWaveFadeSeconds)));

    // Batches count from 0 and the maximum is the last one's index: batch 0 with a maximum of 4 is
    // shown as wave 1 of 5.
    m_waveLabel->setString(CounterRow::waveText(pveBattle().GetBatch() + 1, pveBattle().GetMaxBatch() + 1));
    m_waveLabel->setOpacity(0);
    m_waveLabel->runChildAction(act::fadeIn(kWaveFadeSeconds));

    const Action dropIntoMenu =
        act::spawn(act::scaleTo(kWaveFadeSeconds, 0.6f), act::moveTo(kWaveFadeSeconds, {420, 40}));
    m_waveNumber->stopAllActions();
    m_waveNumber->setPosition({400, 580});
    m_waveNumber->setScale(2);
    m_waveNumber->setVisible(true);
    // The menu's number changes only when the banner's number has dropped onto it, 0.4 + 1 + 0.4 =
    // 1.8 seconds in for the first wave.
    m_waveNumber->run(
        act::sequence(settle, hold, dropIntoMenu, act::call([this] { _setBattleTimeNum(); }), act::hide()));
}

void BattleHud::_setBattleTimeNum() {
    m_layer.getBattleMenu()->counters().setBattleTimeNum(pveBattle().GetBatch() + 1,
                                                         pveBattle().GetMaxBatch() + 1);
}

void BattleHud::_progressBossIsComingEffect() {
    // Cleared at the start, so that the warning is not due again while this one runs.
    m_bossWarningPending = false;
    playSound(MusicID::BossComing);
    // The dark layer shares its z order with the tapes and the picture, so it is added before them
    // to lie beneath.
    m_layer.addChild(ColorLayer::create(colors::kBlack.withAlpha(160)), kZWaveBanner)
        ->run(act::sequence(act::delay(kWarningSeconds), act::removeSelf()));
    // Each row is two tapes 800 points apart that move as one. The upper row drifts 200 points to
    // the right, the lower one as far to the left.
    for (const int x : {-530, 270}) runWarningTape(&m_layer, {x, 700}, 200);
    for (const int x : {270, 1070}) runWarningTape(&m_layer, {x, 400}, -200);

    const Action appear = act::spawn(act::fadeIn(0.6f), act::scaleTo(0.6f, 1.1f));
    const Action throb =
        act::sequence(act::scaleTo(0.6f, 1), act::scaleTo(0.6f, 1.1f), act::scaleTo(0.6f, 1));
    const Action flatten = act::spawn(act::scaleTo(0.5f, 1.5f, 0), act::fadeOut(0.5f));
    // The parts add up to 0.8 + 0.6 + 1.8 + 0.5 = 3.7 seconds, so the picture is gone and the wave
    // number written shortly before the dark layer lifts at 4.
    addPicture(&m_layer, "BossAppear.png", {320, 550}, {.opacity = 0, .scale = 0.5f, .z = kZWaveBanner})
        ->run(act::sequence(act::delay(0.8f), appear, throb, flatten,
                            act::call([this] { _setBattleTimeNum(); }), act::removeSelf()));
}
