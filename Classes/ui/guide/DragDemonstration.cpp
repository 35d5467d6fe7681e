/*
 * Loops a finger through press, drag and release, with a caption for each step and, if given, an
 * aiming arrow. play builds the loop from small callbacks and stop ends it; play calls stop first,
 * so it can be called again at any time.
 */
#include "ui/guide/DragDemonstration.h"

#include "battle/sim/PveBattle.h"
#include "battle/view/BattleView.h"
#include "battle/view/input/CAngleSel.h"
#include "ui/Kit.h"

namespace {

constexpr std::string_view kRaised = "new_ui/Finger_1.png";
constexpr std::string_view kPressed = "new_ui/Finger_2.png";
// As the anchor, this makes the sprite's position the fingertip's, not the picture's centre.
constexpr Vec2 kFingertip{20.0f / 133, 95.0f / 137};
constexpr float kSlideSpeed = 300;  // points a second
constexpr float kPause = 0.6f;

}  // namespace

bool DragDemonstration::init() {
    setPicture(this, kRaised);
    setAnchorPoint(kFingertip);
    setVisible(false);
    m_bubble = addPicture(this, "new_ui/FingerDialogFrame.png", {95, 40});
    m_stepName = addLabel(m_bubble, FontStyle::Text22, "", {70, 51});
    return true;
}

void DragDemonstration::play(Vec2 from, Vec2 to, Sprite* aimArrow) {
    stop();
    m_aimArrow = aimArrow;
    // The speed is constant, so a longer drag takes longer: 600 points take 2 seconds.
    const float slide = from.distanceTo(to) / kSlideSpeed;
    const auto rewind = [this, from] {
        setPosition(from);
        m_bubble->setVisible(false);
    };
    const auto press = [this] {
        setPicture(this, kPressed);
        m_bubble->setVisible(true);
        nameStep("1: 按下");
    };
    // The aim runs against the drag: from (360, 700) to (100, 200) it is (260, 500).
    const auto drag = [this, aim = from - to, slide] {
        nameStep("2: 滑动");
        growArrow(aim, slide);
    };
    const auto release = [this] {
        setPicture(this, kRaised);
        nameStep("3: 放开");
        hideArrow();
    };

    setPicture(this, kRaised);
    setVisible(true);
    rewind();
    // The finger presses after 0.6 seconds, drags 1 second later, and after the slide waits 0.6 to
    // release and 0.6 to rewind; a 2-second slide makes a round of 4.8 seconds.
    run(act::forever(act::sequence(act::after(kPause, press), act::after(1, drag), act::moveTo(slide, to),
                                   act::after(kPause, release), act::after(kPause, rewind))));
}

void DragDemonstration::stop() {
    stopAllActions();
    // The label runs its own scaling, which stopping the finger's actions does not end.
    m_stepName->stopAllActions();
    hideArrow();
    setVisible(false);
}

void DragDemonstration::nameStep(std::string_view name) {
    m_stepName->setString(name);
    m_stepName->setScale(1.3f);
    m_stepName->run(act::scaleTo(0.3f, 0.6875f));
}

void DragDemonstration::growArrow(Vec2 aim, float seconds) {
    if (!m_aimArrow) return;
    const Hero& attacker = attackingHero();
    setPicture(m_aimArrow, CAngleSel::pictureFor(attacker.GetAttackType()));
    m_aimArrow->setPosition(toVec(attacker.GetPosition()));
    m_aimArrow->setRotation(-angleOf(toPoint(aim)));
    m_aimArrow->setScaleX(0);
    m_aimArrow->setVisible(true);
    // Grows for as long as the finger slides, so the arrow reaches the drag's full length just as
    // the finger arrives.
    m_aimArrow->run(act::scaleTo(seconds, aim.length() / CAngleSel::kPictureWidth, 1));
    m_showsArrow = true;
}

void DragDemonstration::hideArrow() {
    // Leaves alone an arrow that this demonstration did not show, and copes with one that is
    // already gone.
    if (!std::exchange(m_showsArrow, false) || !m_aimArrow) return;
    m_aimArrow->stopAllActions();
    m_aimArrow->setVisible(false);
}
