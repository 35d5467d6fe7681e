#include "adventure/tower/TowerSpot.h"

#include "adventure/tower/TowerFloors.h"
#include "data/tables/rows/DungeonRows.h"
#include "ui/Kit.h"

namespace {

constexpr Vec2 kFigureAt{0, 56};
constexpr Vec2 kArrowAt{0, 128};
constexpr float kLockScale = 2.5f;
constexpr float kShadowScale = 0.35f;
constexpr float kDropHeight = 1000;
constexpr float kDropDelay = 0.6f;

}  // namespace

bool TowerSpot::init(Look look, std::function<void()> onTap) {
    m_look = look;
    m_pedestal = addPicture(this, "HeroBase.png", {});
    m_shadow = addPicture(this, "", kFigureAt);
    m_lock = addPicture(this, "icon_lock.png", kFigureAt, {.color = colors::kGray, .scale = kLockScale});
    // The lock's picture only stands in until the spot has a floor.
    m_figure =
        addButton(this, "icon_lock.png", kFigureAt, {.onClick = std::move(onTap), .scale = look.figureScale});
    m_arrow = addPicture(this, "ArrowIcon.png", kArrowAt, {.hidden = true, .rotation = 180, .scale = 0.7});
    return true;
}

void TowerSpot::_setHeroIcon(int floor) {
    const T_DungeonInfo* dungeon = towerFloorInfo(floor);
    m_floor = dungeon ? floor : 0;
    m_lock->setVisible(!dungeon);
    if (!dungeon) return;

    SetMonsterShader(m_shadow, dungeon->bossFigureId, kShadowScale);
    SetHeroDisplayBtn(m_figure, dungeon->bossFigureId, /*byPicture=*/true);
}

void TowerSpot::showProgress(int floorToFight, bool dropIn) {
    const bool isReached = m_floor != 0 && m_floor <= floorToFight;
    const bool isNext = isReached && m_floor == floorToFight;

    m_figure->stopAllActions();
    m_figure->setPosition(kFigureAt);
    m_figure->setVisible(isReached);
    m_figure->setStateEnabled(isNext);
    m_figure->setColor(isNext ? colors::kWhite : colors::kGray);
    m_shadow->setVisible(isReached);
    m_arrow->stopAllActions();
    m_arrow->setVisible(false);
    if (!isNext) return;

    if (dropIn) {
        dropFigureIn();
    } else {
        markAsNext();
    }
}

void TowerSpot::dropFigureIn() {
    m_shadow->setVisible(false);
    m_figure->setPositionY(kFigureAt.y + kDropHeight);
    m_figure->run(act::sequence(act::delay(kDropDelay), act::moveTo(m_look.dropSeconds, kFigureAt),
                                act::call([this] { _callMoveEnd(); })));
}

void TowerSpot::_callMoveEnd() {
    markAsNext();
    m_shadow->setVisible(true);
    playParticles(m_pedestal, "Particle/TowerEffect.plist", {72, 50});
}

void TowerSpot::markAsNext() {
    m_arrow->setVisible(true);
    m_arrow->setPosition(kArrowAt);
    m_arrow->run(bobbing(0.3f, {0, 6}));
}
