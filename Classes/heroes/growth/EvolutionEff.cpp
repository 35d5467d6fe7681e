/*
 * Plays a timed chain of effects around a hero's picture and then hides itself. Each step
 * schedules the next: fog and glow start after 0.2 seconds, the wheel 1 second later, and the
 * message and the end 2 seconds after that, 3.2 in all. refreshEvolutionEftInfo has to set the
 * hero before the chain starts.
 */
#include "heroes/growth/EvolutionEff.h"

#include "ui/Kit.h"
#include "ui/kit/ShowPlaying.h"

namespace {

constexpr TextId kEvolved{40162};
constexpr Vec2 kStage{320, 500};

}  // namespace

bool EvolutionEff::init() {
    logInfo("EvolutionEff::init");
    if (!CJXUpdateLayer::init()) return false;

    addShield(this);
    Node* layer = addCenterLayer(this, kPinCenter, {320, 469});
    for (Armature** part : {&m_fog, &m_wheel, &m_glow}) *part = addArmature(layer, "Js_Awake", kStage);
    m_hero = addPicture(layer, "", kStage);
    // Puts the parts into their resting state, so the first run starts like any later one.
    _callFinishEffect();
    return true;
}

void EvolutionEff::setUpdate(bool show, unsigned /*arg*/) {
    if (show) callEvolutionAct();
}

void EvolutionEff::refreshEvolutionEftInfo(uint16_t baseId) {
    m_baseId = baseId;
    SetHeroDisplay(m_hero, baseId);
}

void EvolutionEff::callEvolutionAct() {
    playSound(MusicID::Evolution);
    m_hero->setVisible(true);
    m_hero->run(act::spawn(act::scaleTo(0.5f, 1), act::moveTo(0.5f, kStage)));
    run(act::after(0.2f, [this] { _callFogEffect(); }));
}

void EvolutionEff::_callFogEffect() {
    showPlaying(m_fog, "effect_JH1");
    showPlaying(m_glow, "effect_JH3");
    run(act::after(1, [this] { _callWheelEffect(); }));
}

void EvolutionEff::_callWheelEffect() {
    showPlaying(m_wheel, "effect_JH2");
    run(act::after(2, [this] {
        _callEffectTip();
        _callFinishEffect();
    }));
}

void EvolutionEff::_callEffectTip() {
    showMessage(kEvolved);
}

void EvolutionEff::_callFinishEffect() {
    m_hero->setVisible(false);
    // The next run starts from this offset and the smaller scale, and callEvolutionAct glides the
    // hero to the stage from here.
    m_hero->setPosition({460, 620});
    SetHeroDisplayScale(m_hero, 0.7f, m_baseId);
    for (Armature* part : {m_fog, m_wheel, m_glow}) part->setVisible(false);
    m_wheel->pause();
    setShow(false, 0);
}
