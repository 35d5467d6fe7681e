/*
 * Plays the streaks and particles of a hero's launch from nodes that init() builds once and each
 * launch reuses. _callAtkLaunchEffect() restarts everything; the bursts then stop by themselves,
 * while the trails run until stopTrail() and need moveTrail() to keep up with the hero.
 */
#include "battle/view/actors/LaunchEffect.h"

#include "battle/view/BattleView.h"
#include "ui/Kit.h"

namespace {

constexpr float kBurstSeconds = 0.33f;

}  // namespace

bool LaunchEffect::init(Node& battleLayer) {
    // The three anchors lie at different heights, so the streaks line up along the heading and all
    // turn about the same point.
    m_head = addPicture(this, "LaunchHead.png", {}, {.anchor = {0.5f, -0.25f}, .hidden = true, .scale = 2});
    m_middle = addPicture(this, "LaunchMid.png", {}, {.anchor = {0.5f, 0.7f}, .hidden = true});
    m_tail = addPicture(this, "LaunchTail.png", {}, {.anchor = {0.5f, 1.2f}, .hidden = true});

    const auto addStopped = [&](std::string_view file) {
        ParticleEmitter* emitter = addParticles(&battleLayer, file, {}, {.z = kZLastHeroShade});
        emitter->stop();
        return emitter;
    };
    m_bursts = {addStopped("Particle/LaunchStart.plist"), addStopped("Particle/LaunchBlue.plist")};
    m_trails = {addStopped("Particle/LaunchStartL.plist"), addStopped("Particle/LaunchBlueL.plist")};
    return true;
}

void LaunchEffect::_callAtkLaunchEffect(Vec2 position, float heading) {
    _createLaunchEffect(position, heading);
    setHeading(heading);
    // Clears what is left of an earlier launch, whose closing hide would otherwise blank the new
    // streaks.
    for (Sprite* streak : {m_head, m_middle, m_tail}) {
        streak->stopAllActions();
        streak->setVisible(true);
    }

    m_head->setOpacity(0);
    m_head->run(act::sequence(act::fadeIn(0.15f), act::fadeOut(0.6f), act::hide()));

    m_middle->setOpacity(0);
    // Set anew each time because scaleBy multiplies: 4 by 2 ends at 1.2 by 5, and a second launch
    // would go on from there.
    m_middle->setScaleX(4);
    m_middle->setScaleY(2);
    m_middle->run(act::sequence(
        act::fadeIn(0.2f), act::spawn(act::scaleBy(0.45f, 0.3f, 2.5f), act::fadeOut(0.45f)), act::hide()));

    m_tail->setScaleX(7);
    m_tail->setScaleY(0.8f);
    m_tail->run(act::sequence(act::scaleTo(1, 0, 4), act::hide()));
}

void LaunchEffect::_createLaunchEffect(Vec2 position, float heading) {
    // The blue trail streams along the launch; the start trail is a glow that does not turn.
    for (ParticleEmitter* emitter : {m_bursts[0], m_bursts[1], m_trails[1]}) emitter->setRotation(heading);
    for (ParticleEmitter* emitter : {m_bursts[0], m_bursts[1], m_trails[0], m_trails[1]}) {
        emitter->setPosition(position);
        emitter->restart();
    }
    // Only the bursts end here, after a third of a second.
    run(act::after(kBurstSeconds, [this] { _callStopLaunchEffect(); }));
}

void LaunchEffect::_callStopLaunchEffect() {
    for (ParticleEmitter* burst : m_bursts) burst->stop();
}

void LaunchEffect::setHeading(float heading) {
    // Turns the streaks alone; the particles keep the heading of the launch.
    for (Sprite* streak : {m_head, m_middle, m_tail}) streak->setRotation(heading);
}

void LaunchEffect::moveTrail(Vec2 position) {
    for (ParticleEmitter* trail : m_trails) trail->setPosition(position);
}

void LaunchEffect::stopTrail() {
    for (ParticleEmitter* trail : m_trails) trail->stop();
}
