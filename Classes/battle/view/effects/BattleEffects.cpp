/*
 * Turns battle events into short pictures, particles and sounds on the battle layer. A hit passes
 * through playByHitEffect, which picks the sound first and then hands over to the effect for a
 * wall or for the attack type. The skill batch, the boss death and the field blasts are built once
 * in the constructor and reused. The conveyance also reaches back into the battle: it hides the
 * attacker, and ends the hit pause when its animation is over.
 */
#include "battle/view/effects/BattleEffects.h"

#include "battle/sim/PveBattle.h"
#include "battle/view/CBattleUI.h"
#include "battle/view/actors/BTHeroUI.h"
#include "battle/view/effects/SkillParticles.h"
#include "framework/overlay/CStateCenter.h"
#include "ui/Kit.h"

namespace {

constexpr std::string_view kBossDeath = "Js_BossDie";
constexpr uint8_t kInstantConveyance = 6;  // from this one on, a conveyance takes no time

// Relies on the order of the enum: Ray to DiagonalLaser must stay one unbroken run of beam kinds.
bool isBeam(SkillKind skill) {
    return skill >= SkillKind::Ray && skill <= SkillKind::DiagonalLaser;
}

MusicID hitSoundOf(SkillKind skill) {
    switch (skill) {
        case SkillKind::Explosion:
        case SkillKind::ChainExplosion:
        case SkillKind::WholeField: return MusicID::HitStrike;
        case SkillKind::HomingShot: return MusicID::HitSlash;
        case SkillKind::Spread:
        case SkillKind::ShockWave: return MusicID::HitBeam;
        default: return isBeam(skill) ? MusicID::HitBlast : MusicID::None;
    }
}

// The attack type decides first, and the skill counts only for types without a sound of their own:
// a piercing Explosion gives HitBounce, not HitStrike.
MusicID hitSoundOf(HitKind attackType, SkillKind skill) {
    switch (attackType) {
        case HitKind::Pierce:
        case HitKind::MagicPierce: return MusicID::HitBounce;
        case HitKind::Rebound:
        case HitKind::MagicRebound: return MusicID::HitPierce;
        case HitKind::WeakPointPass: return MusicID::HitSmash;
        default: return hitSoundOf(skill);
    }
}

void playParticlesAfter(float delay, Node* parent, const std::string& file, Vec2 position) {
    overlay().registerPlayParticle(file, parent, position, kZEffect, 1, ParticleEmitter::PositionType::Free,
                                   delay);
}

}  // namespace

BattleEffects::BattleEffects(CBattleUI& layer)
    : m_layer(layer),
      m_skillBatch(layer.addChild(SpriteBatch::create("BattleSkill/Skill.pvr.ccz"), kZSkill)),
      m_bossDeath(addArmature(&layer, kBossDeath, {}, {.hidden = true, .z = kZMonster})) {
    // Without a batch a plain group at the same depth takes its place, so that bullets and beams
    // still have a parent.
    if (!m_skillBatch) m_skillBatch = addGroup(&layer, {}, {.z = kZSkill});
    addFieldBlasts();
}

void BattleEffects::playByHitEffect(Vec2 position, Element element, HitKind attackType, bool wall,
                                    SkillKind skill, int z) {
    if (const MusicID sound = hitSoundOf(attackType, skill); sound != MusicID::None) playSound(sound);
    // Types with a higher code than WeakPointPass have had their sound by now but get no picture,
    // not even the one for a wall.
    if (attackType > HitKind::WeakPointPass) return;
    if (wall) return playHitWallEffect(position, z);

    switch (attackType) {
        case HitKind::None:
            return isBeam(skill) ? playLaserByHit(position, element) : playAttByHit(position, element);
        case HitKind::Pierce:
        case HitKind::MagicPierce: return playThroughByHit(position);
        case HitKind::Rebound:
        case HitKind::MagicRebound: return playBoundByHit(position);
        case HitKind::WeakPointPass: return playHitWeakEffect(position, 0);
    }
}

void BattleEffects::playHitWallEffect(Vec2 position, int z) {
    overlay().playAnimation({.prefix = "EftHitWall_", .frameDelay = 0.083f, .count = 2, .z = z}, &m_layer,
                            position);
}

void BattleEffects::playHitWeakEffect(Vec2 position, float delay) {
    for (const int part : {0, 1}) {
        playParticlesAfter(delay, &m_layer, skillParticles("WeakByHitPu_%d", part), position);
    }
}

void BattleEffects::playAttByHit(Vec2 position, Element element) {
    playParticles(&m_layer, skillParticles("AttByHit_%d", codeOf(element)), position, {.z = kZHit});
}

void BattleEffects::playThroughByHit(Vec2 position) {
    overlay().playAnimation({.prefix = "ThroughByHit_", .frameDelay = 0.1f, .count = 7, .z = kZHit}, &m_layer,
                            position);
    // Seven frames of 0.1 seconds last 0.7, so the particles burst over the last two frames.
    playParticlesAfter(0.5f, &m_layer, skillParticles("ThroughByHitPu"), position);
}

void BattleEffects::playBoundByHit(Vec2 position) {
    overlay().playAnimation({.prefix = "BoundByHit_", .frameDelay = 0.03f, .count = 5, .z = kZHit}, &m_layer,
                            position);
}

void BattleEffects::callSpaceEft(Vec2 position) {
    playParticles(&m_layer, skillParticles("SpaceByHitPu"), position, {.z = kZEffect});
}

void BattleEffects::playHealEffect(Vec2 position) {
    playParticles(&m_layer, skillParticles("PropByHitPu_6"), position, {.z = kZEffect});
}

void BattleEffects::playPropByHitEffect(PropKind kind, Vec2 position, float scale, int z) {
    playParticles(&m_layer, skillParticles(kind == PropKind::Block ? "PropByHitPu_3" : "PropByHit"), position,
                  {.scale = scale, .z = z});
}

void BattleEffects::playPropRemoveEft(PropKind kind, Vec2 position, float scale) {
    if (kind != PropKind::Block && kind != PropKind::Stopper) return;
    playParticles(&m_layer, formatString("Particle/PropRemovePu_%d.plist", codeOf(kind)), position,
                  {.scale = scale, .z = kZMap});
}

void BattleEffects::callHeroHitConveyAct(uint16_t heroBaseId, Vec2 start, Vec2 through, Vec2 end) {
    // Counted before use and held at 6, so the beats run 5, 4, 3, 2, 1, 0 and never turn negative.
    // The first trip takes 0.5 seconds to shrink and 0.375 to grow; from the sixth on both are
    // zero. resetConveyCount makes the next trip slow again.
    if (m_conveyCount < kInstantConveyance) ++m_conveyCount;
    const auto beats = static_cast<float>(kInstantConveyance - m_conveyCount);
    const auto whirl = [](float seconds, float degrees, float scale) {
        return act::spawn(act::rotateBy(seconds, degrees), act::scaleTo(seconds, scale));
    };
    // Runs when the icon has finished, so this object must outlive the icon. The attacker is
    // looked up afresh here, and has to be the same hero that was hidden below, or that one stays
    // hidden.
    const auto resume = [this] {
        setAttackerShown(true);
        pveBattle().endHitPause();
    };

    setAttackerShown(false);
    Sprite* icon = addPicture(&m_layer, CreateHeroCircleIcon(heroBaseId), start, {.z = kZLastHero});
    // A child of the icon, so the bubble spins, shrinks and disappears together with it.
    addPicture(icon, CreateBubbleIcon(heroBaseId), icon->getContentCenter());
    icon->run(act::sequence(act::place(through), whirl(0.1f * beats, 720, 0), act::place(end),
                            whirl(0.075f * beats, -720, 1), act::call(resume), act::removeSelf()));
}

void BattleEffects::setAttackerShown(bool shown) const {
    m_layer.getAttackerUI()->setVisible(shown);
    m_layer.getHeroShade(pveBattle().GetAttackerIdx())->setVisible(shown);
}

void BattleEffects::callBossDead(Vec2 position) {
    // There is one armature for this, so a second death moves it and starts it over.
    m_bossDeath->setPosition(position);
    m_bossDeath->setVisible(true);
    m_bossDeath->play(kBossDeath);
}

void BattleEffects::playAppearEffect(Vec2 position, float seconds, float scale) {
    addPicture(&m_layer, "AppearShow.png", position, {.opacity = 64, .z = kZDust})
        ->run(act::sequence(act::scaleTo(seconds, scale), act::removeSelf()));
}

void BattleEffects::playSmogEffect(Vec2 position, float scale) {
    playParticles(&m_layer, "Particle/Smog.plist", position, {.scale = scale, .z = kZSmoke});
}
