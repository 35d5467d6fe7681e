#pragma once

#include <functional>
#include <map>
#include <optional>

#include "framework/Prelude.h"

/// What a widget reports of a touch.
enum class E_EVENT_JXLAYER : uint32_t {
    Refused = 0,  ///< a touch began, but not on the widget
    Down = 1,
    Moved = 2,  ///< after Entered or Left of the same move
    Entered = 3,
    Left = 4,
    Up = 5,  ///< the last event of every touch but a long press
    Cancelled = 6,
    UpInside = 7,   ///< what most buttons act on
    Click = 8,      ///< released near where it began, be that outside the widget
    LongPress = 9,  ///< watched for only while it has a handler
    UpAfterLongPress = 11,
};
using TouchEvent = E_EVENT_JXLAYER;

/// Base of the touchable widgets: it turns touches into events and calls their handlers. A bare one with
/// its shield on blocks every touch on its area.
class CJXLayer : public Creatable<CJXLayer, Layer> {
public:
    using Handler = std::function<void(CJXLayer* sender)>;
    using Filter = std::function<bool(CJXLayer* sender)>;

    /// An event has one handler; a new one replaces it.
    virtual void registerEvent(TouchEvent event, Handler handler);
    virtual void unregisterEvent(TouchEvent event);
    /// The same for a handler that needs no sender.
    void on(TouchEvent event, std::function<void()> handler);
    /// The filter is asked before a touch is accepted.
    virtual void registerJXDownEvent(Filter filter) { m_filter = std::move(filter); }
    virtual void unregisterJXDownEvent() { m_filter = nullptr; }
    /// For handlers that call an object which may go before the widget does: they fall silent once it has
    /// gone. Null drops the handlers and the filter at once.
    virtual void setDelegate(Counted* delegate);

    /// Whether the widget accepts touches. A button shows its disabled picture while it does not.
    void setStateEnabled(bool on);
    bool isStateEnabled() const { return m_stateEnabled; }
    /// Also switches touch input on. A button in a list lets touches through, so that the list scrolls.
    void setSwallowsTouches(bool swallows) override;
    void setShield(bool shield) { m_shield = shield; }

    /// Applies or removes the pressed look.
    virtual void setLayerHighed(bool /*pressed*/) {}

    /// Factors by which a button's hit area exceeds its picture.
    virtual void setTouchRangeSca(float scale) { m_touchRange = {scale, scale}; }
    virtual void setTouchRangeScaX(float scale) { m_touchRange.x = scale; }
    virtual void setTouchRangeScaY(float scale) { m_touchRange.y = scale; }
    /// How far a touch may travel and still be a click.
    virtual void setPointClickDis(float distance) { m_clickDistance = distance; }

    /// Whether the current touch may begin on the widget, and whether it counts as inside from then on.
    virtual bool isResponseDownEvent() const;
    virtual bool isResponseUpEvent() const { return isResponseDownEvent(); }

    /// The touch in progress, in world coordinates; null when there is none.
    const Touch* getTouch() const { return m_touch ? &*m_touch : nullptr; }
    /// Where it is in the widget's own coordinates; (0, 0) when there is none.
    Vec2 getEventPosition() const;
    /// Where the widget stood when the touch began, for dragging it.
    Vec2 getStartPosition() const { return m_startPosition; }
    bool isTouchMoved() const { return m_moved; }
    void clearTouchRecord();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    /// Gives the widget no size of its own, so that its position is the centre of its pictures.
    void centreOnPosition();
    /// Whether a world point lies on a child, whose box counts enlarged by the touch range.
    bool isInTouchRange(const Node* child, Vec2 worldPoint) const;
    /// Ends the touch in progress without an event.
    void abandonTouch();

    bool m_highed = false;

private:
    bool isDelegateGone() const { return m_delegate && !m_delegate->get(); }
    bool acceptTouch();
    void _scheIsLongPress();
    void _sendButtonEvent(TouchEvent event);
    void _clearEventFunc();

    std::map<TouchEvent, Handler> m_handlers;
    Filter m_filter;
    std::optional<WeakHandle<Counted>> m_delegate;

    bool m_stateEnabled = true;
    bool m_shield = false;
    Vec2 m_touchRange{1, 1};
    float m_clickDistance = 20;

    std::optional<Touch> m_touch;
    Vec2 m_startPosition;
    bool m_moved = false;
    bool m_inside = false;
    bool m_longPressed = false;
};
