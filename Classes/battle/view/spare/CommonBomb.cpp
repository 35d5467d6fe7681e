/*
 * Shows an explosion made of particle emitters and, for some kinds, a spinning core picture. init
 * only stores the values and starts the delay; _start then picks the parts by kind. The parts are
 * added to the battle layer and its skill batch, not to the bomb itself.
 */
#include "battle/view/spare/CommonBomb.h"

#include "battle/view/CBattleUI.h"
#include "battle/view/effects/BattleEffects.h"
#include "battle/view/effects/SkillParticles.h"
#include "ui/Kit.h"

namespace {

constexpr float kRadiusAtFullScale = 175;

}  // namespace

bool CommonBomb::init(Vec2 position, float radius, uint8_t kind, float delay) {
    m_centre = position;
    // A radius of 350 gives scale 2, one of 87.5 gives 0.5.
    m_blastScale = radius / kRadiusAtFullScale;
    m_kind = kind;
    startAfter(delay);
    return true;
}

void CommonBomb::_start() {
    switch (Element{m_kind}) {
        case Element::Fire:
            for (const int part : {0, 1}) playPart(part);
            return spinCore(0.5f);
        case Element::Water:
            for (const int part : {0, 1, 2}) playPart(part);
            return;
        case Element::Wood:
            for (const int part : {0, 1}) playPart(part);
            return;
        case Element::Light:
            playPart(1);
            // Part 0 circles the centre while part 1 stays on it.
            playPart(0)->run(hopAround());
            return spinCore(0.5f);
        case Element::Dark: playPart(0); return spinCore(1, {0.52f, 0.44f});
        default: return;
    }
}

Node* CommonBomb::playPart(int part) const {
    ParticleEmitter* emitter = addParticles(&battleLayer(), skillParticles("BombPu_%d_%d", m_kind, part),
                                            m_centre, {.scale = m_blastScale, .z = kZEffect});
    // The emitter belongs to the battle layer, so it has to remove itself when it has burnt out.
    emitter->setAutoRemove(true);
    return emitter;
}

void CommonBomb::spinCore(float seconds, Vec2 anchor) const {
    addPicture(battleLayer().effects().skillBatch(), formatString("Bomb_%d.png", m_kind), m_centre,
               {.anchor = anchor, .scale = m_blastScale})
        ->run(act::sequence(act::rotateBy(seconds, 720), act::removeSelf()));
}

Action CommonBomb::hopAround() const {
    std::vector<Action> hops;
    // Twelve places, from 0 to 330 degrees, each held for 0.03 seconds: one round takes about 0.36
    // seconds.
    for (int degrees = 0; degrees < 360; degrees += 30) {
        const Vec2 place = m_centre + toVec(directionOf(static_cast<float>(degrees))) * kRadiusAtFullScale;
        hops.push_back(act::sequence(act::place(place), act::delay(0.03f)));
    }
    return act::sequence(std::move(hops));
}
