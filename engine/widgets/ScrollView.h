#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A window on a larger container that the player drags and flings. Put the content into
/// `getContainer()`. The content offset is the container's position in the view, so it runs from
/// `minContainerOffset()` (top or right end showing) up to `maxContainerOffset()`, which is (0, 0).
///
/// The view takes touches that begin inside it, unless it or an ancestor is hidden, and does not swallow
/// them.
class ScrollView : public Creatable<ScrollView, Layer> {
public:
    enum class Direction { Horizontal, Vertical, Both };

    ScrollView();
    bool init(Size viewSize, Direction direction = Direction::Both);

    Node* getContainer() const { return m_container; }
    void setContainerSize(Size size) { m_container->setContentSize(size); }
    Size getContainerSize() const { return m_container->getContentSize(); }
    /// The view's size is its content size.
    void setContentSize(Size size) override;
    void setViewSize(Size size) { setContentSize(size); }
    Size getViewSize() const { return getContentSize(); }

    void setDirection(Direction direction) { m_direction = direction; }
    Direction getDirection() const { return m_direction; }
    /// On at first: the content can be pulled beyond its ends, and springs back.
    void setBounceable(bool bounces) { m_bounces = bounces; }
    bool isBounceable() const { return m_bounces; }

    /// Each ends a fling or a glide in progress.
    void setContentOffset(Vec2 offset, bool animated = false);
    void setContentOffsetInDuration(Vec2 offset, float seconds);
    Vec2 getContentOffset() const { return m_container->getPosition(); }
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const { return {}; }
    /// Shows the top of the content; the left end in a horizontal view.
    void scrollToStart();
    /// The part of the container that shows, in the container's coordinates.
    Rect getVisibleContentRect() const { return {-getContentOffset(), getViewSize()}; }

    /// Whether a finger is down on the view, and whether it has moved far enough to scroll.
    bool isDragging() const { return m_dragging; }
    bool isTouchMoved() const { return m_touchMoved; }

    void setTouchEnabled(bool enabled) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onExit() override;

protected:
    /// Brings the container to rest within its limits.
    virtual void relocateContainer(bool animated);
    /// Runs every frame from a drag's release until `stopFling`. Here: `advanceFling`, and once that is
    /// spent, `stopFling` and `relocateContainer`.
    virtual void deaccelerateScrolling(float seconds);

    /// Moves the container by the fling distance, and shortens that by 5 %. False when the fling is spent:
    /// it is down to a point, or the container has reached a bound.
    bool advanceFling();
    void stopFling();
    /// How far the next step of the fling moves; at the release, the drag's last movement.
    Vec2 getFlingDistance() const { return m_flingDistance; }
    void setFlingDistance(Vec2 distance) { m_flingDistance = distance; }
    /// Whether the fling has not been advanced since the release.
    bool isFirstFlingStep() const { return m_firstFlingStep; }
    Vec2 getOffsetAtTouchStart() const { return m_offsetAtTouchStart; }
    /// The nearest offset within the limits, along the axes that scroll. Content smaller than the view
    /// rests at the top and at the left.
    Vec2 clampOffset(Vec2 offset) const;

private:
    Vec2 alongScrollAxes(Vec2 movement) const;
    Vec2 clampWithSlack(Vec2 offset) const;
    void stopMoving();
    void endDrag();

    Node* m_container = nullptr;
    Direction m_direction = Direction::Both;
    Vec2 m_flingDistance;
    Vec2 m_offsetAtTouchStart;
    bool m_bounces = true;
    bool m_dragging = false;
    bool m_touchMoved = false;
    bool m_touchStoppedMotion = false;
    bool m_firstFlingStep = false;
};

}  // namespace engine
