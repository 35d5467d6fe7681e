#include "battle/view/input/CAngleSel.h"

#include "battle/sim/PveBattle.h"
#include "battle/view/CBattleMenu.h"
#include "battle/view/CBattleUI.h"
#include "battle/view/actors/BTHeroUI.h"
#include "framework/CGameManager.h"
#include "ui/Kit.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kAimAtCompanion{40856};

constexpr float kDegreesPerSound = 10;
constexpr int16_t kSteepestTutorialAngle = 50;

/// The attacker waits to be aimed again, or stands back for its launch.
void releaseAttacker(HeroViewState state) {
    CBattleUI& layer = battleLayer();
    layer.setFreSklVisible(false);
    // Setting the state it is in does not stop its trembling, which must not run twice.
    if (layer.getAttackerUI()->getState() == state) return;

    layer.getAttackerUI()->setState(state);
    if (layer.getBattleMenu()->isUniqueArmed(pveBattle().GetAttackerIdx())) {
        layer.getAttackerUI()->callHeroUniqueAct();
    }
}

/// The turn in which the tutorial teaches to hit a companion.
bool isCompanionLesson() {
    return !gameManager().isBattleTest() && pveBattle().isCompanionLesson();
}

}  // namespace

std::string_view CAngleSel::pictureFor(AttackType type) {
    return pierces(type) ? "PointTo_1.png" : "PointTo_2.png";
}

bool CAngleSel::init() {
    setAnchorPoint(anchors::kLeft);
    setVisible(false);
    return true;
}

void CAngleSel::touchBagan(Vec2 position) {
    m_pressed = true;
    m_dragStart = position;
}

void CAngleSel::touchMoved(Vec2 position) {
    if (!m_pressed) return;
    popups().noticeGuideContinue();

    if (m_dragStart.distanceTo(position) < kMinDrag) {
        if (!m_setUp) return;
        setVisible(false);
        return releaseAttacker(HeroViewState::Ready);
    }

    const bool pullBack = gameManager().getBattleTuning().operate == BattleTuning::kPullBackToAim;
    m_direction = pullBack ? m_dragStart - position : position - m_dragStart;
    m_setUp ? pointArrow() : setUpArrow();
    setVisible(true);
    battleLayer().setFreSklVisible(true);
    battleLayer().getAttackerUI()->setState(HeroViewState::Aiming);
}

void CAngleSel::setUpArrow() {
    setPicture(this, pictureFor(battleLayer().launchingHero().GetAttackType()));
    setPosition(toVec(attackingHero().GetPosition()));
    setRotation(-angleOf(toPoint(m_direction)));
    setScaleX(kMinDrag / kPictureWidth);
    m_setUp = true;
}

void CAngleSel::pointArrow() {
    const float angle = angleOf(toPoint(m_direction));
    setRotation(-angle);
    setScaleX(m_direction.length() / kPictureWidth);
    if (std::abs(angle - m_lastSoundAngle) > kDegreesPerSound) {
        playSound(MusicID::AimTurn);
        m_lastSoundAngle = angle;
    }
}

void CAngleSel::touchEnded() {
    if (!m_pressed) return;
    // The guide's drag lesson shows this arrow too: only one that this drag has aimed launches.
    if (!m_setUp || !isVisible()) return _touchOver(true);

    popups().noticeGuideContinue();
    playSound(MusicID::AimRelease);
    // Cut toward zero, not rounded: the server receives exactly this value.
    const auto angle = truncateTo<int16_t>(angleOf(toPoint(m_direction)));
    if (isCompanionLesson() && !passesTutorialCheck(angle)) return;

    pveBattle().UINoticeHeroAttack(angle, battleLayer().isDoUniqueSkl());
    _touchOver(false);
}

bool CAngleSel::passesTutorialCheck(int16_t angle) {
    constexpr int kLesson = codeOf(BattleGuide::SecondWave);
    if (angle >= 0 && angle <= kSteepestTutorialAngle) {
        popups().finishGuide(kLesson, false);
        return true;
    }
    showRefusal(kAimAtCompanion);
    _touchOver(true);
    popups().openGuide(kLesson);
    return false;
}

void CAngleSel::_touchOver(bool cancelled) {
    m_pressed = false;
    m_setUp = false;
    setVisible(false);
    releaseAttacker(cancelled ? HeroViewState::Ready : HeroViewState::Stand);
}
