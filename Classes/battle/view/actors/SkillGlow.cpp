/*
 * Keeps the particles that glow on a hero's portrait for its unique skill. addTo() picks and adds
 * them stopped, and start() and stop() then switch them as a group.
 */
#include "battle/view/actors/SkillGlow.h"

#include "battle/sim/Hero.h"
#include "data/tables/rows/SkillRows.h"
#include "ui/Kit.h"

namespace {

constexpr Vec2 kPortraitCentre{48, 48};
constexpr int kCastInPlaceEmitters = 5;

}  // namespace

void SkillGlow::addTo(Node* parent, const Hero& hero, int z) {
    // Removes the former glow before looking at the skill, so a hero without one ends with an
    // empty list, on which the other methods do nothing.
    for (ParticleEmitter* emitter : m_emitters) emitter->removeFromParent();
    m_emitters.clear();

    const T_SkillInfo* skill = hero.uniqueSkill();
    if (!skill) return;

    const auto add = [&](const std::string& file, float scale) {
        m_emitters.push_back(addParticles(parent, file, kPortraitCentre, {.scale = scale, .z = z}));
    };
    if (skill->effect == SkillEffect::CastInPlace) {
        for (int i = 0; i < kCastInPlaceEmitters; ++i)
            add(formatString("BattleSkill/UniqueSkillPu_0_%d.plist", i), 1);
    } else {
        add(formatString("Particle/UniqueSkill_%d.plist", codeOf(hero.GetAttribute())), 1.5f);
    }
    // New emitters may already be running, so they are silenced until start().
    stop();
}

void SkillGlow::start() const {
    for (ParticleEmitter* emitter : m_emitters) emitter->restart();
}

void SkillGlow::stop() const {
    for (ParticleEmitter* emitter : m_emitters) emitter->stop();
}

void SkillGlow::setPosition(Vec2 position) const {
    for (ParticleEmitter* emitter : m_emitters) emitter->setPosition(position);
}
