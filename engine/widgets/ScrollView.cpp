/*
 * Scrolls by moving one container node inside a clipped view. A touch stops whatever motion is
 * running, moves past a threshold drag the container, and the release starts a timer that repeats
 * the last movement in shrinking steps. When the fling is spent, or a drag is cancelled,
 * relocateContainer glides the container back within its limits. The fling timer and the glide
 * action both set the container's position, so stopMoving ends both before a new motion begins.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>

#include "engine/actions/Actions.h"

namespace engine {
namespace {

constexpr std::string_view kFlingTimer = "scroll.fling";
constexpr std::string_view kFingerRestTimer = "scroll.fingerRest";
constexpr std::string_view kGlideAction = "scroll.glide";

constexpr float kDragThreshold = 7;
constexpr float kFingerRestSeconds = 0.1f;
constexpr float kGlideSeconds = 0.15f;
constexpr float kFlingDecay = 0.95f;
constexpr float kSlowestFling = 1;
constexpr float kBounceShareOfView = 0.2f;

}  // namespace

ScrollView::ScrollView() : m_container(addChild(Node::create())) {
    Node::setTouchEnabled(true);
    Node::setSwallowsTouches(false);
}

bool ScrollView::init(Size viewSize, Direction direction) {
    setViewSize(viewSize);
    setContainerSize(viewSize);
    m_direction = direction;
    return true;
}

void ScrollView::setContentSize(Size size) {
    Layer::setContentSize(size);
    setClipRect(Rect{{}, size});
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    // The glide goes to the offset as given; clamping happens just in the direct path below, and
    // there when bouncing is off.
    if (animated) return setContentOffsetInDuration(offset, kGlideSeconds);
    stopMoving();
    m_container->setPosition(m_bounces ? offset : clampOffset(offset));
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    stopMoving();
    m_container->run(act::moveTo(seconds, offset), kGlideAction);
}

// A view 300 wide on a container 1000 wide gives x = -700. A container 200 wide gives +100, above
// the maximum of 0.
Vec2 ScrollView::minContainerOffset() const {
    return {getViewSize().width - getContainerSize().width, getViewSize().height - getContainerSize().height};
}

void ScrollView::scrollToStart() {
    setContentOffset({0, m_direction == Direction::Horizontal ? 0 : minContainerOffset().y});
}

Vec2 ScrollView::alongScrollAxes(Vec2 movement) const {
    return {m_direction == Direction::Vertical ? 0 : movement.x,
            m_direction == Direction::Horizontal ? 0 : movement.y};
}

Vec2 ScrollView::clampOffset(Vec2 offset) const {
    const Vec2 lowest = minContainerOffset();
    const Vec2 highest = maxContainerOffset();
    // The two axes nest min and max differently for content smaller than the view. With a lowest
    // of 100 and a highest of 0, x ends at 0, the left, and y at 100, the top.
    if (m_direction != Direction::Vertical) offset.x = std::min(std::max(offset.x, lowest.x), highest.x);
    if (m_direction != Direction::Horizontal) offset.y = std::max(std::min(offset.y, highest.y), lowest.y);
    return offset;
}

// Measures the slack from the nearest resting offset. A bouncing view 300 wide allows 60, so with
// a highest x of 0 a pull to 50 stays and one to 100 stops at 60. An axis that does not scroll
// passes through unchanged.
Vec2 ScrollView::clampWithSlack(Vec2 offset) const {
    const Vec2 rest = clampOffset(offset);
    const Size slack = getViewSize() * (m_bounces ? kBounceShareOfView : 0);
    return {std::clamp(offset.x, rest.x - slack.width, rest.x + slack.width),
            std::clamp(offset.y, rest.y - slack.height, rest.y + slack.height)};
}

void ScrollView::setTouchEnabled(bool enabled) {
    Layer::setTouchEnabled(enabled);
    if (!enabled && m_dragging) onTouchCancelled({});
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!isVisibleInTree() || !containsWorldPoint(touch.location)) return false;
    // Must be read before stopMoving clears the evidence. It lets a tap that halts a motion midway
    // still send the container back to its limits.
    m_touchStoppedMotion = isScheduled(kFlingTimer) || m_container->getRunningActionCount() > 0;
    stopMoving();
    m_dragging = true;
    m_touchMoved = false;
    m_flingDistance = {};
    m_offsetAtTouchStart = getContentOffset();
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (!m_dragging) return;
    const auto movementSince = [&](Vec2 from) {
        return alongScrollAxes(toLocal(touch.location) - toLocal(from));
    };
    // The first accepted movement counts from the touch's start, so the container catches up with
    // the finger; later ones count from the previous location.
    const Vec2 movement = movementSince(m_touchMoved ? touch.previousLocation : touch.startLocation);
    if (!m_touchMoved && movement.length() < kDragThreshold) return;

    m_touchMoved = true;
    m_container->setPosition(clampWithSlack(getContentOffset() + movement));
    m_flingDistance = movementSince(touch.previousLocation);
    // A finger that has come to rest flings nothing when it lifts.
    scheduleOnce(kFingerRestTimer, kFingerRestSeconds, [this] { m_flingDistance = {}; });
}

void ScrollView::onTouchEnded(const Touch& touch) {
    if (!m_touchMoved) return onTouchCancelled(touch);
    // Also cancels the finger-rest timer, which would otherwise zero the fling distance during the
    // fling.
    endDrag();
    m_firstFlingStep = true;
    schedule(kFlingTimer, 0, [this](float seconds) { deaccelerateScrolling(seconds); });
}

void ScrollView::onTouchCancelled(const Touch&) {
    // Read before endDrag resets both flags.
    const bool isDisplaced = m_touchMoved || m_touchStoppedMotion;
    endDrag();
    if (isDisplaced) relocateContainer(true);
}

void ScrollView::onExit() {
    endDrag();
    Layer::onExit();
}

void ScrollView::endDrag() {
    m_dragging = false;
    m_touchMoved = false;
    m_touchStoppedMotion = false;
    unschedule(kFingerRestTimer);
}

void ScrollView::relocateContainer(bool animated) {
    const Vec2 rest = clampOffset(getContentOffset());
    if (rest != getContentOffset()) setContentOffset(rest, animated);
}

void ScrollView::deaccelerateScrolling(float) {
    if (advanceFling()) return;
    stopFling();
    relocateContainer(true);
}

// A release at 20 moves 20, then 19, then 18.05, until the larger component is no more than 1. If
// clampWithSlack altered the wanted offset, the comparison fails and the fling ends at that bound.
bool ScrollView::advanceFling() {
    m_firstFlingStep = false;
    const Vec2 wanted = getContentOffset() + m_flingDistance;
    m_container->setPosition(clampWithSlack(wanted));
    m_flingDistance = m_flingDistance * kFlingDecay;
    const float speed = std::max(std::abs(m_flingDistance.x), std::abs(m_flingDistance.y));
    return speed > kSlowestFling && getContentOffset() == wanted;
}

void ScrollView::stopFling() {
    unschedule(kFlingTimer);
}

void ScrollView::stopMoving() {
    stopFling();
    m_container->stopAction(kGlideAction);
}

}  // namespace engine
