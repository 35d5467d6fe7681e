/*
 * Shows a tall tower with one base and a ring of five segments that are relabelled as the player
 * climbs. layOut rebuilds the picture for a given floor at once, while climbTo animates from the
 * state left by the call before it, so floors have to be climbed one at a time after a first
 * layOut. Both move the tower first and then tell every spot which floor is to be fought. Each
 * frame, the background follows the scroll view at a slower pace.
 */
#include "adventure/tower/TowerPicture.h"

#include "adventure/tower/TowerFloors.h"
#include "adventure/tower/TowerSpot.h"
#include "ui/Kit.h"

namespace {

constexpr float kBackgroundY = 700;
// The background moves 0.6 as far as the view scrolls: an offset of -100 puts it at 700 + 60 =
// 760.
constexpr float kBackgroundLag = 0.6f;

constexpr Vec2 kFirstSegmentAt{334, 864};
constexpr float kSegmentHeight = 225;
constexpr int kFirstSegmentFloor = 4;
/// Once the base is left behind, two segments stay below that of the floor to fight.
constexpr int kFloorsKeptBelow = 4;
/// How far the picture sinks for each of the first two pairs of floors.
constexpr float kBaseStep = 270;

constexpr TowerSpot::Look kBaseSpot{.figureScale = 0.35f, .dropSeconds = 0.4f};
constexpr TowerSpot::Look kSegmentSpot{.figureScale = 0.4f, .dropSeconds = 0.6f};

/// A decoration that hovers, each at a pace of its own.
void addFloating(Node* parent, const char* kind, int number, Vec2 at) {
    addPicture(parent, formatString("%s_%d.png", kind, number), at)
        ->run(bobbing(Random::between(1, 2), {0, 10}));
}

}  // namespace

bool TowerPicture::init(std::function<void()> onFigureTap) {
    // Stored before the tower is created, because each spot receives the callback when it is made.
    m_onFigureTap = std::move(onFigureTap);
    _createTower();
    scheduleUpdate();
    return true;
}

void TowerPicture::_createTower() {
    m_background = addPicture(this, "JPG/Tower_Bg.jpg", {320, kBackgroundY}, {.scale = 10.0 / 7});

    const Size size{640, 776 + GetAdaptiveAddHeight()};
    m_view = addNode(this, ScrollView::create(size, ScrollView::Direction::Vertical), {0, 75});
    m_view->setContainerSize(size);
    m_tower = addGroup(m_view->getContainer());

    buildBase();
    for (int index = 0; Segment & segment : m_segments) segment = buildSegment(index++);
    _resetTowerPos();
}

void TowerPicture::buildBase() {
    Node* base = addPicture(m_tower, "Tower_Base.png", {320, 300});
    for (int number = 0; const Vec2 at : {Vec2{250, 330}, {590, 420}, {540, 570}, {40, 520}, {470, 330}}) {
        addFloating(base, "Crystal", ++number, at);
    }
    addFloating(base, "Stone", 1, {600, 660});
    addFloating(base, "Stone", 2, {50, 840});

    // The base carries floors 1 to 3, whose numbers never change. Only the spots on segments are
    // relabelled.
    for (int floor = 0; const Vec2 at : {Vec2{200, 419}, {105, 679}, {555, 809}}) {
        TowerSpot* spot = addNode(base, TowerSpot::create(kBaseSpot, m_onFigureTap), at);
        spot->_setHeroIcon(++floor);
        m_spots.push_back(spot);
        for (const float x : {-66.0f, -26.0f, 26.0f, 66.0f}) addFloating(spot, "Crystal", 6, {x, -44});
    }
}

TowerPicture::Segment TowerPicture::buildSegment(int index) {
    // Three pictures serve five segments: indexes 0 to 4 use pictures 1, 2, 3, 1 and 2.
    Sprite* sprite = addPicture(m_tower, formatString("Tower_%d.png", index % 3 + 1), {});
    addPicture(sprite, "Tower_Add.png", {175, 9});
    addFloating(sprite, "Stone", 1, {-150, 190});
    addFloating(sprite, "Stone", 2, {400, 90});

    const auto addSpot = [&](Vec2 at) {
        return m_spots.emplace_back(addNode(sprite, TowerSpot::create(kSegmentSpot, m_onFigureTap), at));
    };
    return {.sprite = sprite, .lower = addSpot({-100, 20}), .upper = addSpot({357, 176})};
}

void TowerPicture::update(float /*seconds*/) {
    _updateBgPos();
}

void TowerPicture::_updateBgPos() {
    m_background->setPositionY(kBackgroundY - kBackgroundLag * m_view->getContentOffset().y);
}

void TowerPicture::layOut(int floor) {
    // Earlier climbs may have raised some segments and moved the ring's start, so everything goes
    // back to its first place before the floors are labelled from the bottom up.
    _resetTowerPos();
    _initTowerPos(floor);
    _setHeroEnable(floor, /*animated=*/false);
}

void TowerPicture::climbTo(int floor) {
    _actionTower(floor);
    _setHeroEnable(floor, /*animated=*/true);
}

void TowerPicture::_resetTowerPos() {
    // A climb still running would go on moving the tower away from the position set next.
    m_tower->stopAllActions();
    m_tower->setPosition({});
    m_lowestSegment = 0;
    for (int index = 0; const Segment& segment : m_segments) {
        segment.sprite->setPosition(kFirstSegmentAt + Vec2{0, kSegmentHeight * static_cast<float>(index)});
        segment.sprite->setZOrder(index++);
    }
}

void TowerPicture::_initTowerPos(int floor) {
    // Rounds down to the even floor that starts a pair. Floor 5 counts as 4 and sinks the tower by
    // 2 * 270 = 540. Floor 9 counts as 8 and uses the fixed depth of 2 * (270 + 225) = 990, with
    // the segments starting at floors 4, 6, 8, 10 and 12.
    const int evenFloor = floor - floor % 2;
    const bool isAboveBase = evenFloor > kFirstSegmentFloor;
    m_tower->setPositionY(isAboveBase ? -2 * (kBaseStep + kSegmentHeight)
                                      : -kBaseStep * static_cast<float>(evenFloor / 2));

    int lowerFloor = isAboveBase ? evenFloor - kFloorsKeptBelow : kFirstSegmentFloor;
    for (Segment& segment : m_segments) {
        label(segment, lowerFloor);
        lowerFloor += 2;
    }
}

void TowerPicture::_actionTower(int floor) {
    // The picture sinks once for each pair of floors, when its even floor is reached. Going from 8
    // to 9 stays on the same segment, and at the last floor there is nothing above to make room
    // for.
    if (floor % 2 != 0 || floor >= towerFloorCount()) return;

    // Runs before the move, so the new top segment is in place as the tower sinks. At floor 10 a
    // lowest segment of 4 lies below 10 - 4 = 6 and is raised; at floor 8 it equals the limit and
    // stays.
    if (m_segments[m_lowestSegment].lowerFloor < floor - kFloorsKeptBelow) recycleLowestSegment();
    m_tower->run(act::moveBy(1, {0, floor <= kFirstSegmentFloor ? -kBaseStep : -kSegmentHeight}));
}

void TowerPicture::recycleLowestSegment() {
    const auto count = static_cast<int>(m_segments.size());
    Segment& lowest = m_segments[m_lowestSegment];
    // Five heights of 225 lift the segment by 1125, exactly one segment above the highest of the
    // others.
    lowest.sprite->setPositionY(lowest.sprite->getPositionY() + kSegmentHeight * static_cast<float>(count));
    // The raised segment comes to the front and the others step back one, which keeps the lowest at 0.
    for (const Segment& segment : m_segments) segment.sprite->setZOrder(segment.sprite->getZOrder() - 1);
    lowest.sprite->setZOrder(count);
    // A segment that held floors 4 and 5 now holds 14 and 15, following on from the one at 12.
    label(lowest, lowest.lowerFloor + 2 * count);
    // The next segment in the array is now the lowest, and after the last one the ring starts
    // again at 0.
    m_lowestSegment = (m_lowestSegment + 1) % m_segments.size();
}

void TowerPicture::label(Segment& segment, int lowerFloor) {
    // Kept with the segment because the next recycling compares it with the floor and counts on
    // from it.
    segment.lowerFloor = lowerFloor;
    segment.lower->_setHeroIcon(lowerFloor);
    segment.upper->_setHeroIcon(lowerFloor + 1);
}

void TowerPicture::_setHeroEnable(int floor, bool animated) {
    // Runs last in layOut and climbTo, when the segments already carry their new floors.
    for (TowerSpot* spot : m_spots) spot->showProgress(floor, animated);
}
