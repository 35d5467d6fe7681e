/*
 * Draws the hero as a still picture or an animated figure, with particles for its element behind
 * it. Both share one place, and just one is visible at a time. A change of hero slides the still
 * picture out and in again, with the caller swapping the hero in between.
 */
#include "heroes/detail/HeroFigure.h"

#include "data/tables/CStaticDB.h"
#include "heroes/StandingHero.h"
#include "ui/Kit.h"

namespace {

constexpr Vec2 kPlace{320, 700};
constexpr int kStandingTag = 100;
constexpr float kSwipeReach = 160;
constexpr float kSlideSeconds = 0.2f;

}  // namespace

bool HeroFigure::init() {
    _initHeroLaser();
    m_still = addPicture(this, "", kPlace);
    return true;
}

void HeroFigure::_initHeroLaser() {
    constexpr std::array kScales{1.2, 1.3, 0.9, 2.2, 1.1};
    // The particle files count from 1, the array from 0.
    for (std::size_t i = 0; i < m_auras.size(); ++i) {
        m_auras[i] = addParticles(this, formatString("JsEft/Js_GameUI/HeroInfoBGPu_%d.plist", i + 1),
                                  {320, 690}, {.scale = kScales[i]});
    }
    stopAura();
}

void HeroFigure::_setHeroDisplayIcon(uint16_t baseId, bool stillOnly) {
    const T_HeroInfo* kind = CStaticDB::Instance()->getHeroInfo(baseId);
    if (!kind) return;
    m_baseId = baseId;
    if (m_moving) std::exchange(m_moving, nullptr)->removeFromParent();

    // The old figure is already gone here, so a hero without animation, or a still-only request,
    // leaves m_moving null and the still picture visible.
    if (!stillOnly) m_moving = addNode(this, createStandingHero(*kind), kPlace, {.tag = kStandingTag});
    m_still->setVisible(!m_moving);
    SetHeroDisplay(m_still, baseId);
    SetHeroDisplayScale(m_moving ? m_moving : m_still, 1, baseId);
}

void HeroFigure::startAura(Element element) {
    stopAura();
    // Element codes start at 1, so code 1 picks aura 0. Code 0 wraps round to a huge index, fails
    // the bound and starts none.
    const std::size_t index = codeOf(element) - 1U;
    if (index < m_auras.size()) m_auras[index]->restart();
}

void HeroFigure::stopAura() {
    for (ParticleEmitter* aura : m_auras) aura->stop();
}

bool HeroFigure::isLevelWith(Vec2 worldPoint) const {
    // Only height counts: local y from 540 to 860.
    return std::abs(toLocal(worldPoint).y - kPlace.y) <= kSwipeReach;
}

void HeroFigure::slideAcross(bool toTheLeft, std::function<void()> whileOut, std::function<void()> onBack) {
    constexpr Vec2 kLeft{-200, kPlace.y};
    constexpr Vec2 kRight{840, kPlace.y};
    // The actions run on the still picture, so it must be the visible one. To the left it leaves
    // to x -200, whileOut changes the hero, and it re-enters from 840, 0.2 seconds each way.
    _setHeroDisplayIcon(m_baseId, true);
    stopAura();
    m_still->run(act::sequence(act::moveTo(kSlideSeconds, toTheLeft ? kLeft : kRight),
                               act::call(std::move(whileOut)), act::place(toTheLeft ? kRight : kLeft),
                               act::moveTo(kSlideSeconds, kPlace), act::call(std::move(onBack))));
}
