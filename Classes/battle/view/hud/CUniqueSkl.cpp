/*
 * Plays the full-screen cut-in that presents a hero and the name of the unique skill. The nodes
 * are built once and hidden; each start dresses them for the hero, stops what still runs, and sets
 * off the dimming, the particles and the flight side by side. Nothing here closes the cut-in when
 * its actions run out: it stays, with its touch shield, until end is called. The shield sits on
 * the battle layer and not under this node, so it is shown and hidden separately.
 */
#include "battle/view/hud/CUniqueSkl.h"

#include "battle/sim/Hero.h"
#include "battle/view/BattleView.h"
#include "battle/view/effects/SkillParticles.h"
#include "data/tables/rows/SkillRows.h"
#include "host/HostBridge.h"
#include "ui/Kit.h"

namespace {

constexpr uint8_t kStrongDevice = 1;
constexpr uint8_t kWeakDevice = 2;

// The style of the first size of its font, which is 1: the name is drawn at the font's own size instead.
constexpr FontStyle kNameFont{33};
constexpr float kNameFontSize = 32;
constexpr uint8_t kDimOpacity = 200;
constexpr float kPortraitSpeed = 500;

// Each value is at once the index of the emitter, the index of its scale and the number in its
// particle file's name, so the order must not change.
enum Particles : size_t { kStreaks, kFlourish, kHalo, kFinalFlash };
constexpr std::array kParticleScales{Scale(3, 10), Scale(1.3), Scale(2), Scale(5)};

}  // namespace

bool CUniqueSkl::init(Node& battleLayer) {
    m_dimmer = addChild(ColorLayer::create(colors::kBlack.withAlpha(kDimOpacity)));
    addParticleSystems();
    m_title = addPicture(this, "UniqueIcon.png", {320, 750}, {.z = 1});
    m_skillName = addLabel(this, kNameFont, "SkllResume", {320, 280}, {.fontSize = kNameFontSize, .z = 1});
    m_portrait = addPicture(this, "", {}, {.z = 1});
    m_figure = addPicture(this, "", kDesignCenter, {.z = 1});

    m_shield = battleLayer.addChild(CJXLayer::create(), kZCutInShield);
    m_shield->setShield(true);
    // Leaves the cut-in in its hidden state; it needs the shield, so it comes after that is
    // created.
    end();
    return true;
}

void CUniqueSkl::addParticleSystems() {
    for (size_t i = 0; i < m_particles.size(); ++i) {
        // The entry stays null, so the flourish has to be checked before each use; the other three
        // always have an emitter.
        if (i == kFlourish && g_DeviceMarkType == kWeakDevice) continue;
        m_particles[i] = addParticles(this, skillParticles("UniqueSkillUseBG_%d", i), {320, 500},
                                      {.scale = kParticleScales[i]});
    }
}

void CUniqueSkl::onEnter() {
    setTouchEnabled(true);
    CJXUpdateLayer::onEnter();
}

void CUniqueSkl::onExit() {
    setTouchEnabled(false);
    CJXUpdateLayer::onExit();
}

void CUniqueSkl::start(const Hero& hero) {
    playSound(MusicID::UniqueSkillStart);
    // The same hero as last time keeps the pictures and the name already set. The stored pointer
    // is only compared, not followed.
    if (&hero != m_lastHero) dress(hero);

    // What is left of the last cut-in would fight with this one.
    stopAllActions();
    // The layer itself carries the particle timers, its children the flights, and the skill name a
    // child action of its own, so each needs its own stop.
    for (Node* child : getChildren()) child->stopAllActions();
    m_skillName->stopChildAction();

    setVisible(true);
    m_shield->setVisible(true);
    m_dimmer->setOpacity(0);
    m_dimmer->run(act::fadeTo(0.5f, kDimOpacity));
    fireParticles();
    flyIn(hero);
}

void CUniqueSkl::end() {
    setVisible(false);
    m_shield->setVisible(false);
    for (ParticleEmitter* emitter : m_particles) {
        if (emitter) emitter->stop();
    }
}

void CUniqueSkl::dress(const Hero& hero) {
    const T_SkillInfo* skill = hero.uniqueSkill();
    // A hero without a unique skill gets an empty name, so that the last hero's does not stay.
    m_skillName->setString(skill ? Caption(skill->name) : Caption());
    SetHeroCircleIcon(m_portrait, hero.GetBaseID());
    SetHeroDisplay(m_figure, hero.GetBaseID());
    m_lastHero = &hero;
}

void CUniqueSkl::fireParticles() {
    const auto surroundHero = [this] {
        if (g_DeviceMarkType == kStrongDevice && m_particles[kFlourish]) m_particles[kFlourish]->restart();
        m_particles[kHalo]->restart();
    };
    m_particles[kStreaks]->restart();
    // The streaks stop after half a second, the halo follows at 1 second and the final flash at
    // 2.8. These timers run on the layer, where the next start can cancel them.
    run(act::after(0.5f, [this] { m_particles[kStreaks]->stop(); }));
    run(act::after(1.0f, surroundHero));
    run(act::after(2.8f, [this] { m_particles[kFinalFlash]->restart(); }));
}

void CUniqueSkl::flyIn(const Hero& hero) {
    const Vec2 origin = toVec(hero.GetPosition());
    // A hero 500 points from the centre takes 1.2 seconds. The added 0.2 keeps the flight from
    // being instant for one who stands at the centre.
    const float flight = origin.distanceTo(kDesignCenter) / kPortraitSpeed + 0.2f;
    const Action appear = act::spawn(act::fadeIn(flight), act::scaleTo(flight, 1));

    m_title->setScale(0);
    m_title->setOpacity(0);
    m_title->run(appear);

    m_skillName->setOpacity(0);
    m_skillName->setScaleX(1.8f);
    m_skillName->setScaleY(2.3f);
    // The figure waits a third of the flight and takes one flight to appear, so the name comes in
    // just as it is done: after 1.6 seconds for a flight of 1.2.
    m_skillName->runChildAction(
        act::sequence(act::delay(flight * 4 / 3), act::spawn(act::fadeIn(0.3f), act::scaleTo(0.3f, 1.8f))));

    m_portrait->setPosition(origin);
    m_portrait->setOpacity(kOpaque);
    // The action below scales by a factor, so without this reset the portrait would grow 2.2 times
    // larger with each cut-in. The opacity is reset because the last one ended faded out.
    m_portrait->setScale(1);
    m_portrait->run(act::sequence(act::spawn(act::moveTo(flight, kDesignCenter), act::scaleBy(flight, 2.2f)),
                                  act::fadeOut(1)));

    m_figure->setOpacity(0);
    SetHeroDisplayScale(m_figure, 1.2f, hero.GetBaseID());
    m_figure->run(act::sequence(act::delay(flight / 3), appear));
}
