/*
 * Draws the hero inside a ring of stage buttons and shows its progress by lit stages, visible
 * lines and a single enabled button. show redraws this state and the text for the next gain, while
 * startTurning and rest handle the motion. The lights live in a group passed to init, to which the
 * ring keeps a plain pointer, so that group must exist for as long as the ring is used. rest
 * empties it, and the ring stays unlit until show runs again.
 */
#include "heroes/growth/AdvanceRing.h"

#include "heroes/OwnedHero.h"
#include "heroes/growth/AdvanceGains.h"
#include "heroes/growth/GrowthTexts.h"
#include "ui/Kit.h"

namespace {

constexpr Vec2 kCenter{320, 520};
// From the lower left up the left side, and clockwise to the lower right. Entry i is the button
// that takes a hero from stage i to i + 1.
constexpr std::array<Vec2, kLastAdvanceStage> kStagePlaces{{{189, 346},
                                                            {112, 458},
                                                            {111, 586},
                                                            {198, 697},
                                                            {319, 735},
                                                            {445, 694},
                                                            {524, 585},
                                                            {523, 458},
                                                            {443, 348}}};
/// Line k joins stages k and k + 1.
constexpr std::array<Vec2, kLastAdvanceStage - 1> kLinePlaces{
    {{140, 396}, {98, 522}, {139, 647}, {253, 729}, {385, 732}, {495, 650}, {540, 519}, {496, 394}}};

}  // namespace

bool AdvanceRing::init(const std::function<void()>& onStageTapped, Node* lights) {
    m_lights = lights;
    m_magicCircle = addPicture(this, "new_ui/AdvanceMagicCircle.png", kCenter, {.opacity = 100});
    m_hero = addPicture(this, "", kCenter);
    m_name = addLabel(this, FontStyle::Text22, "", {320, 340}, {.maxWidth = 180});
    m_stars = addStarRow(this, {320, 310}, {.centered = true});
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        m_lines[i] = addPicture(this, formatString("new_ui/TrainLine_%d.png", i + 1), kLinePlaces[i]);
    }
    for (std::size_t i = 0; i < m_stages.size(); ++i) {
        m_stages[i] = {addButton(this, formatString("new_ui/AdvenceTrainBtn_%d.png", i + 1), kStagePlaces[i],
                                 {.onClick = onStageTapped}),
                       addPicture(this, "new_ui/TrainMoveCircle.png", kStagePlaces[i])};
    }
    m_nextGain = addLabel(this, FontStyle::Text22, "", {}, {.color = colors::kGreen});
    return true;
}

void AdvanceRing::show(const OwnedHero& hero) {
    SetHeroDisplay(m_hero, hero.kind.ID);
    SetHeroDisplayScale(m_hero, 1, hero.kind.ID);
    SetHeroNameWithAdvance(m_name, textOf(hero.kind.name), hero.record.advance);
    m_stars->showHero(hero.kind);

    const std::size_t reached = hero.record.stage();
    // Cleared first, or the lights of the last call would pile up.
    m_lights->removeAllChildren();
    for (std::size_t i = 0; i < m_stages.size(); ++i) {
        m_stages[i].button->setStateEnabled(i == reached);
        if (i < m_lines.size()) m_lines[i]->setVisible(i < reached);
        if (i > reached) continue;
        addParticles(m_lights, i < reached ? "Particle/Train.plist" : "Particle/CurTrain.plist",
                     kStagePlaces[i]);
    }
    showNextGain(hero);
}

/// Names only the first of the figures that the next stage raises.
void AdvanceRing::showNextGain(const OwnedHero& hero) {
    const uint8_t stage = hero.record.stage();
    m_nextGain->setVisible(stage < kLastAdvanceStage);
    // kStagePlaces has no entry for a step after the last stage, so this must come before the
    // lookup.
    if (stage >= kLastAdvanceStage) return;

    m_nextGain->setPosition(kStagePlaces[stage] - Vec2{0, 55});
    const AdvanceRates now = advanceRatesAt(hero.record.stars(), stage);
    const AdvanceRates next = advanceRatesAt(hero.record.stars(), stage + 1);
    for (std::size_t stat = 0; stat < now.size(); ++stat) {
        // The rates are totals, so the gain is a difference: from {200, 100, 0} to {200, 150, 0},
        // HP is passed over and attack shows the gain of 50.
        if (next[stat] <= now[stat]) continue;
        return m_nextGain->setString(textOf(kStatCaptions[stat]) +
                                     advanceGainText(hero.kind, stat, next[stat] - now[stat]));
    }
}

void AdvanceRing::startTurning() {
    const auto turn = [](Node* circle, float secondsPerTurn) {
        // Stopping first keeps repeated calls from stacking spins.
        circle->stopAllActions();
        circle->setRotation(0);
        circle->run(spinning(secondsPerTurn));
    };
    turn(m_magicCircle, 20);
    for (const Stage& stage : m_stages) turn(stage.circle, 1);
}

void AdvanceRing::rest() {
    m_magicCircle->stopAllActions();
    for (const Stage& stage : m_stages) stage.circle->stopAllActions();
    m_lights->removeAllChildren();
}
