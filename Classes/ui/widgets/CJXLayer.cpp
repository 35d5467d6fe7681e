/*
 * Turns the engine's touch callbacks into widget events and calls the handler registered for each.
 * onTouchBegan() stores the touch and asks acceptTouch(); moves and the release then update it,
 * test whether it is still inside and send events through _sendButtonEvent(), which stays silent
 * once a delegate has gone. The hit test here reads m_touch, so the touch has to be stored before
 * the test runs. A long press takes over: after it, moves are ignored and the release sends a
 * single event.
 */
#include "ui/widgets/CJXLayer.h"

namespace {

constexpr std::string_view kLongPressTimer = "long press";
constexpr float kLongPressSeconds = 0.6f;
/// A finger that strays further is not holding still.
constexpr float kLongPressSlack = 5;

}  // namespace

void CJXLayer::registerEvent(TouchEvent event, Handler handler) {
    m_handlers[event] = std::move(handler);
}

void CJXLayer::unregisterEvent(TouchEvent event) {
    m_handlers.erase(event);
}

void CJXLayer::on(TouchEvent event, std::function<void()> handler) {
    registerEvent(event, [handler = std::move(handler)](CJXLayer*) { handler(); });
}

void CJXLayer::setDelegate(Counted* delegate) {
    if (delegate) {
        m_delegate = delegate;
    } else {
        // An empty m_delegate means that no delegate is watched, unlike a handle whose object has
        // gone, so handlers registered after this are called again.
        m_delegate.reset();
        _clearEventFunc();
    }
}

void CJXLayer::_clearEventFunc() {
    m_handlers.clear();
    m_filter = nullptr;
}

void CJXLayer::setStateEnabled(bool on) {
    if (on == m_stateEnabled) return;
    setTouchEnabled(on);
    m_stateEnabled = on;
}

void CJXLayer::setSwallowsTouches(bool swallows) {
    Layer::setSwallowsTouches(swallows);
    setTouchEnabled(true);
}

void CJXLayer::onEnter() {
    // onExit() switches input off without changing m_stateEnabled, so a widget that was disabled
    // when it left comes back disabled.
    setTouchEnabled(m_stateEnabled);
    Layer::onEnter();
}

void CJXLayer::onExit() {
    setTouchEnabled(false);
    Layer::onExit();
}

void CJXLayer::centreOnPosition() {
    setAnchorPoint(anchors::kCenter);
    setPlacedByAnchor(true);
    setContentSize({});
}

bool CJXLayer::isResponseDownEvent() const {
    return m_shield && m_touch && containsWorldPoint(m_touch->location);
}

bool CJXLayer::isInTouchRange(const Node* child, Vec2 worldPoint) const {
    const Rect box = child->getBoundingBox();
    // The box grows about its own centre: 100 by 40 at (0, 0) with factors of 1.5 becomes 150 by
    // 60 at (-25, -10). A factor of zero leaves an empty range, which no point hits.
    const Size range{box.size.width * m_touchRange.x, box.size.height * m_touchRange.y};
    return !range.isEmpty() && Rect{box.center() - range.center(), range}.contains(toLocal(worldPoint));
}

Vec2 CJXLayer::getEventPosition() const {
    return m_touch ? toLocal(m_touch->location) : Vec2{};
}

void CJXLayer::clearTouchRecord() {
    m_touch.reset();
    m_startPosition = {};
    m_inside = false;
    m_moved = false;
}

void CJXLayer::abandonTouch() {
    if (!m_touch) return;
    unschedule(kLongPressTimer);
    setLayerHighed(false);
    clearTouchRecord();
}

bool CJXLayer::onTouchBegan(const Touch& touch) {
    if (!isVisibleInTree()) return false;
    m_touch = touch;
    if (!acceptTouch()) {
        clearTouchRecord();
        return false;
    }
    m_highed = false;
    m_longPressed = false;
    _sendButtonEvent(TouchEvent::Down);
    // The handler may have disabled the widget, which then hears no more of this touch.
    if (!m_touch) return true;

    if (m_handlers.contains(TouchEvent::LongPress)) {
        scheduleOnce(kLongPressTimer, kLongPressSeconds, [this] { _scheIsLongPress(); });
    }
    setLayerHighed(true);
    return true;
}

bool CJXLayer::acceptTouch() {
    if (!isResponseDownEvent()) {
        _sendButtonEvent(TouchEvent::Refused);
        return false;
    }
    m_startPosition = getPosition();
    m_moved = false;
    m_inside = true;
    // A filter whose delegate has gone is not called, and the touch is accepted.
    return !m_filter || isDelegateGone() || m_filter(this);
}

void CJXLayer::_scheIsLongPress() {
    m_longPressed = true;
    setLayerHighed(false);
    _sendButtonEvent(TouchEvent::LongPress);
    // Cleared only after the event, so the LongPress handler can still read the touch; by
    // UpAfterLongPress getTouch() returns null.
    clearTouchRecord();
}

void CJXLayer::onTouchMoved(const Touch& touch) {
    if (m_longPressed) return;
    // Once stopped, the timer is not set again for this touch, even if the finger returns to where
    // it began.
    if (touch.distanceFromStart() > kLongPressSlack) unschedule(kLongPressTimer);
    m_touch = touch;
    m_moved = true;

    const bool inside = isResponseUpEvent();
    setLayerHighed(inside);
    if (inside != m_inside) {
        m_inside = inside;
        _sendButtonEvent(inside ? TouchEvent::Entered : TouchEvent::Left);
    }
    _sendButtonEvent(TouchEvent::Moved);
}

void CJXLayer::onTouchEnded(const Touch& touch) {
    if (m_longPressed) {
        _sendButtonEvent(TouchEvent::UpAfterLongPress);
        return;
    }
    unschedule(kLongPressTimer);
    m_touch = touch;

    const bool inside = isResponseUpEvent();
    setLayerHighed(false);
    if (inside) _sendButtonEvent(TouchEvent::UpInside);
    // Does not depend on UpInside: with the default distance of 20, a release 15 units from the
    // start but off the widget sends Click and Up without UpInside.
    if (touch.distanceFromStart() <= m_clickDistance) _sendButtonEvent(TouchEvent::Click);
    _sendButtonEvent(TouchEvent::Up);
    clearTouchRecord();
}

void CJXLayer::onTouchCancelled(const Touch&) {
    // Sent before the touch is abandoned, so the handler can still read it unless a long press has
    // already cleared the record.
    _sendButtonEvent(TouchEvent::Cancelled);
    abandonTouch();
}

void CJXLayer::_sendButtonEvent(TouchEvent event) {
    const auto found = m_handlers.find(event);
    if (found == m_handlers.end() || isDelegateGone()) return;
    // A copy, since a handler may replace itself.
    if (const Handler handler = found->second) handler(this);
}
