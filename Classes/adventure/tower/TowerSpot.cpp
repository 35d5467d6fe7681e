/*
 * Shows one tower floor as a monster's figure, or a lock, and marks the floor to fight. init
 * builds the child pictures once, and the later calls only change them. _setHeroIcon picks the
 * floor and its picture; showProgress then compares that floor with the player's progress, so it
 * has to run after each change of floor. The next floor gets its arrow at once, or after a drop
 * whose last action calls _callMoveEnd.
 */
#include "adventure/tower/TowerSpot.h"

#include "adventure/tower/TowerFloors.h"
#include "data/tables/rows/DungeonRows.h"
#include "ui/Kit.h"

namespace {

constexpr Vec2 kFigureAt{0, 56};
/// 180 above the pedestal's foot, over the figure's head; it bobs 15 points higher.
constexpr Vec2 kArrowAt{0, 144};
constexpr Vec2 kArrowBob{0, 15};
constexpr float kLockScale = 2.5f;
constexpr std::string_view kLockPicture = "icon_lock.png";

// The spot's children by tag. The figure's is the floor it shows, 0 for the lock.
constexpr int kArrowTag = 100;
constexpr int kBubbleTag = 200;
constexpr int kShadowTag = 300;
constexpr float kShadowScale = 0.35f;
constexpr float kDropHeight = 1000;
constexpr float kDropDelay = 0.6f;

}  // namespace

bool TowerSpot::init(Look look, std::function<void()> onTap) {
    m_look = look;
    m_pedestal = addPicture(this, "HeroBase.png", {});
    m_shadow = addPicture(this, "", kFigureAt, {.tag = kShadowTag});
    m_figure = addButton(this, kLockPicture, kFigureAt,
                         {.onClick = std::move(onTap), .scale = kLockScale, .tag = kLockedFloor});
    // Nothing shows it: the tower's figures are monsters, which have no attribute.
    addPicture(this, "", kFigureAt, {.hidden = true, .tag = kBubbleTag});
    m_arrow =
        addPicture(this, "ArrowIcon.png", kArrowAt, {.hidden = true, .rotation = 180, .tag = kArrowTag});
    return true;
}

// For a lock the shadow keeps the picture of the last monster; showProgress is what hides it.
void TowerSpot::_setHeroIcon(int floor) {
    const T_DungeonInfo* dungeon = towerFloorInfo(floor);
    m_floor = dungeon ? floor : kLockedFloor;
    m_figure->setTag(m_floor);
    if (!dungeon) {
        setPicture(m_figure, kLockPicture);
        m_figure->setScale(kLockScale);
        return;
    }
    SetMonsterShader(m_shadow, dungeon->bossFigureId, kShadowScale);
    SetHeroDisplayBtn(m_figure, dungeon->bossFigureId, /*byPicture=*/true);
    m_figure->setScale(m_look.figureScale);
}

void TowerSpot::showProgress(int floorToFight, bool dropIn) {
    // A lock stands below every floor, so it is grey and cannot be tapped.
    const bool isReached = m_floor <= floorToFight;
    const bool isNext = m_floor == floorToFight;

    // A drop may still be running. Stopping it keeps its callback from marking a spot that is no
    // longer next, and the position is reset because the figure may hang halfway.
    m_figure->stopAllActions();
    m_figure->setPosition(kFigureAt);
    m_figure->setVisible(isReached);
    m_figure->setStateEnabled(isNext);
    m_figure->setColor(isNext ? colors::kWhite : colors::kGray);
    m_shadow->setVisible(isReached && m_floor != kLockedFloor);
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
    // The figure starts at 56 + 1000 = 1056, waits 0.6 seconds there and then falls to its place.
    // Its shadow stays hidden until it lands.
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
    // The last bob may have been stopped partway, so the arrow returns to its base height before a
    // new one starts.
    m_arrow->setPosition(kArrowAt);
    m_arrow->run(bobbing(0.3f, kArrowBob));
}
