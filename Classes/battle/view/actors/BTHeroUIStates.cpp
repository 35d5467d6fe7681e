// The poses of a hero's view.

#include "battle/sim/PveBattle.h"
#include "battle/view/CBattleUI.h"
#include "battle/view/actors/BTHeroUI.h"
#include "battle/view/actors/LaunchEffect.h"
#include "battle/view/actors/Moves.h"
#include "battle/view/arena/BTMap.h"
#include "battle/view/input/HeroRevival.h"
#include "data/tables/rows/SkillRows.h"
#include "ui/Kit.h"

namespace {

/// Whether a second request in a row would only restart what is already under way.
bool isLasting(HeroViewState state) {
    using enum HeroViewState;
    // Flying is not among them: each request for it copies the entity's place anew, so dropping
    // repeats would freeze the view in flight.
    return state == Stand || state == Ready || state == Aiming || state == Attack;
}

/// The effects that a unique skill may give without a flight.
bool isSupport(SkillEffect effect) {
    using enum SkillEffect;
    // The range rests on the order of the enumerators from SpeedUp to DelayMonsters.
    return (effect >= SpeedUp && effect <= DelayMonsters) || effect == BuffHeroes || effect == BuffMonsters;
}

Action tumble(float degrees) {
    return act::spawn(act::jumpBy(0.3f, {}, 100, 1), act::rotateBy(0.3f, degrees));
}

}  // namespace

void BTHeroUI::setState(HeroViewState state) {
    // A fallen hero ignores every request but Appear; revive gets past this by clearing the state
    // itself.
    if (m_state == HeroViewState::Failure && state != HeroViewState::Appear) return;
    if (m_state == state && isLasting(state)) return;

    m_state = state;
    switch (state) {
        case HeroViewState::Appear: dropIn(); break;
        case HeroViewState::Walk: walkOn(); break;
        case HeroViewState::Ready: setHeroGhostVisible(false); [[fallthrough]];
        case HeroViewState::Stand:
            settle();
            _runStandAction();
            break;
        // Unlike settle, this leaves place, tilt and grid as they are.
        case HeroViewState::Aiming: stopAllActions(); break;
        case HeroViewState::Attack: launch(); break;
        case HeroViewState::Flying: followFlight(); break;
        case HeroViewState::Failure: fall(); break;
        case HeroViewState::Victory: cheer(); break;
        case HeroViewState::None:
        case HeroViewState::Hit: break;
    }
}

// Upright and still, where the hero is.
void BTHeroUI::settle() {
    // Actions end first, or they would go on moving the view after the reset. One that is cut
    // short may leave a turn or a skew behind, hence the two lines that clear them.
    stopAction();
    setRotation(0);
    setSkew({});
    setPosition(entityPosition());
}

void BTHeroUI::dropIn() {
    constexpr float kFallSeconds = 0.35f;
    // The heroes land one after another: slot 0 waits 1.2 s and slot 3 waits 1.8 s. The view stays
    // parked until land places it, 0.35 s after the beam.
    const float wait = 1.2f + 0.2f * m_slot;
    const auto beamDown = [this] {
        playParticles(&battleLayer(), "BattleSkill/HeroShowPu.plist", getPosition() + Vec2{0, 800},
                      {.scale = {0.3, 2.5}, .z = kZLastHeroShade});
    };
    const auto land = [this] {
        setPosition(entityPosition());
        playLandingDust(getPosition(), kZAboveHeroes);
        _callWalkEnd();
    };
    stopAction();
    run(act::sequence(act::after(wait, beamDown), act::after(kFallSeconds, land)));
    // Runs on the shade itself, timed to reach its place as the hero lands.
    shade()->run(act::sequence(act::delay(wait + kFallSeconds), act::place(shadePosition(entityPosition()))));
}

void BTHeroUI::walkOn() {
    stopAction();
    // Must follow stopAction, which would drop this timer and leave the hero walking for ever.
    run(act::after(BTMap::kSlideSeconds, [this] { _callWalkEnd(); }));
    _runStandAction();
    _runWalkAction();
}

void BTHeroUI::_callWalkEnd() {
    if (hero().IsDead()) return battleLayer().revival().callHeroDead(m_slot);
    setState(HeroViewState::Stand);
}

void BTHeroUI::_runStandAction() {
    bobInPlace(0.3f);
}

void BTHeroUI::_runWalkAction() {
    playSound(MusicID::HeroWalk);
    run(act::forever(act::sequence(act::skewTo(0.4f, 0, 2), act::skewTo(0.4f, 0, -2))));
}

void BTHeroUI::launch() {
    if (hero().GetMoveTime() > 0) {
        m_launch->_callAtkLaunchEffect(entityPosition(), toVec(hero().GetDirection()).heading());
    }
    if (leavesGhosts()) setHeroGhostVisible(true);
}

// Judged by the unique skill, whether or not this launch uses it.
bool BTHeroUI::leavesGhosts() const {
    const T_SkillInfo* skill = hero().uniqueSkill();
    if (!skill) return true;
    // A support skill with a count of 1 gives no ghosts, while one with a count of 2 does.
    return skill->effect != SkillEffect::CastInPlace && !(isSupport(skill->effect) && skill->count == 1);
}

void BTHeroUI::followFlight() {
    setPosition(entityPosition());
    shade()->setPosition(shadePosition(getPosition()));
    if (!hero().IsHit()) m_launch->moveTrail(getPosition());
    if (m_slot == pveBattle().GetAttackerIdx()) _callHeroGhost();
}

void BTHeroUI::fall() {
    // Starts from upright, so that the tumble ends at exactly 90 degrees.
    settle();
    run(tumble(90));
    m_body->setColor(colors::kGray);
}

void BTHeroUI::revive() {
    m_state = HeroViewState::None;
    setZOrder(kZLastHero);
    m_body->setColor(colors::kWhite);
    m_hpBar.setPercentage(100);
    // The turn of -90 takes back the 90 of fall, and Stand then settles the view on its entity.
    run(act::sequence(tumble(-90), act::call([this] { setState(HeroViewState::Stand); })));
}

void BTHeroUI::cheer() {
    settle();
    if (m_slot != pveBattle().GetAttackerIdx()) {
        run(act::forever(act::sequence(hop(30, 0.15f, 0.15f), act::delay(0.3f))));
        return;
    }
    // The turns add up to 0, so the hero ends upright. Three wiggles take 0.48 s, the same as the
    // 0.24 + 0.24 of the hop.
    const Action wiggle =
        act::sequence(act::rotateBy(0.04f, 12), act::rotateBy(0.08f, -24), act::rotateBy(0.04f, 12));
    run(act::forever(
        act::sequence(act::spawn(hop(80, 0.24f, 0.24f), act::repeat(wiggle, 3)), act::delay(0.5f))));
}
