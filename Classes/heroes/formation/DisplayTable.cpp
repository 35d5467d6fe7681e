/*
 * Shows a hero on its table either as a still picture or as an animated figure, both at the same
 * place and scale. The still sprite lives as long as the table, while the animated figure is
 * removed and made anew with each hero set. The flight moves the still sprite alone, so it first
 * switches to that form.
 */
#include "heroes/formation/DisplayTable.h"

#include "data/tables/CStaticDB.h"
#include "heroes/StandingHero.h"
#include "ui/Kit.h"

namespace {

constexpr Vec2 kFigureAt{0, 135};
constexpr float kFigureScale = 1.171875f;
/// The animated figure is tagged with this plus the table's own tag, its slot.
constexpr int kArmatureTagBase = 1000;

}  // namespace

bool DisplayTable::init() {
    m_table = addPicture(this, "new_ui/TeamDisplayTable.png", {});
    m_still = addPicture(this, "", kFigureAt, {.scale = kFigureScale});
    return true;
}

void DisplayTable::_setDisplayHeroIcon(uint16_t baseId, bool stillOnly) {
    m_baseId = baseId;
    if (m_armature) m_armature->removeFromParent();
    const T_HeroInfo* hero = CStaticDB::Instance()->getHeroInfo(baseId);
    // Also drops the pointer to the figure just removed; null here means that the still picture is
    // used.
    m_armature = hero && !stillOnly ? createStandingHero(*hero) : nullptr;
    if (m_armature)
        addNode(this, m_armature, kFigureAt, {.scale = kFigureScale, .tag = kArmatureTagBase + getTag()});
    SetHeroDisplay(m_still, baseId);
    m_still->setVisible(hero && !m_armature);
    // Gives a newly made figure the tint that the table already has.
    setColor(getColor());
}

void DisplayTable::setColor(Rgb color) {
    Node::setColor(color);
    m_table->setColor(color);
    m_still->setColor(color);
    if (m_armature) m_armature->setColor(color);
}

void DisplayTable::flyOutAndBack(std::function<void()> exchange, std::function<void()> onLanded) {
    using namespace act;
    _setDisplayHeroIcon(m_baseId, true);
    // `exchange` runs 0.6 s after the start, at the top of the flight, and `onLanded` at 1.0 s;
    // the normal scale returns during the last 0.1 s.
    m_still->run(sequence(delay(0.2f),
                          spawn(moveTo(0.4f, kFigureAt + Vec2{0, 1000}), scaleTo(0.1f, 0.3f, 1.5f)),
                          call(std::move(exchange)),
                          spawn(moveTo(0.4f, kFigureAt), sequence(delay(0.3f), scaleTo(0.1f, kFigureScale))),
                          call(std::move(onLanded))));
}
