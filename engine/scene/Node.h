#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Counted.h"
#include "engine/core/Geometry.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Touch.h"

namespace engine {

class Canvas;

/// An element of the scene: it has a place in its parent, owns its children, and can run actions and
/// timers and listen to touches and keys. All of those work only while the node is in the running scene,
/// visible or not; what is started earlier waits for it to enter.
///
/// A plain node draws nothing, has no size, and is anchored at its bottom-left corner.
class Node : public Creatable<Node, Counted> {
public:
    static constexpr int kNoTag = -0x7fffffff;

    Node();
    /// The engine's classes are ready once constructed, so an override need not call this one.
    virtual bool init() { return true; }

    /// How many nodes exist, in a scene or not.
    static int getLiveCount();

    // The tree.

    /// Adds a child, taking it from its parent if it has one, and returns it. Null is ignored. Children
    /// are drawn by rising z, those of equal z in the order added, negative ones behind this node.
    template <class T>
    T* addChild(T* child) {
        attach(child, std::nullopt, std::nullopt);
        return child;
    }
    template <class T>
    T* addChild(T* child, int z, std::optional<int> tag = std::nullopt) {
        attach(child, z, tag);
        return child;
    }
    template <class T, class... Order>
    T* addChild(const Handle<T>& child, Order... zAndTag) {
        return addChild(child.get(), zAndTag...);
    }
    /// Places a child and adds it.
    template <class T>
    T* addChildAt(T* child, Vec2 position, std::optional<int> z = std::nullopt,
                  std::optional<int> tag = std::nullopt) {
        if (child) static_cast<Node*>(child)->setPosition(position);
        attach(child, z, tag);
        return child;
    }

    /// Removal stops the actions and timers of the node and all below it. The node lasts until the frame
    /// ends, so it may remove itself or an ancestor from its own callback.
    void removeFromParent();
    void removeChild(Node* child);
    void removeChildByTag(int tag);
    void removeAllChildren();
    /// Removal without clean-up: actions and timers carry on when the node is added again.
    void detachFromParent();

    Node* getParent() const { return m_parent; }
    /// In drawing order. Loop over a copy to add or remove children on the way.
    const std::vector<Node*>& getChildren() const { return m_children; }
    int getChildCount() const { return static_cast<int>(m_children.size()); }
    /// The first child with the tag; null when there is none, or it is no `T`.
    template <class T = Node>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }

    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    /// A changed z puts the node in front of its siblings of that z.
    void setZOrder(int z);
    int getZOrder() const { return m_z; }

    /// Whether the node is in the running scene.
    bool isRunning() const { return m_running; }
    /// Called on joining and leaving the running scene. An override calls its base, which tells the
    /// children.
    virtual void onEnter();
    virtual void onExit();

    // Place and shape.

    /// Where the anchor point lies in the parent.
    virtual void setPosition(Vec2 position);
    void setPositionX(float x) { setPosition({x, m_position.y}); }
    void setPositionY(float y) { setPosition({m_position.x, y}); }
    Vec2 getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }

    /// The point, in fractions of the content size, that the node is placed by and turns and scales about.
    virtual void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPoint() const { return m_anchor; }
    /// Off, as in a layer, the position is that of the bottom-left corner, and the anchor is only the
    /// pivot.
    void setPlacedByAnchor(bool placedByAnchor);
    bool isPlacedByAnchor() const { return m_placedByAnchor; }

    virtual void setContentSize(Size size);
    Size getContentSize() const { return m_contentSize; }
    /// The middle of the content, in the node's own coordinates: where a centred child goes.
    Vec2 getContentCenter() const { return m_contentSize.center(); }

    virtual void setScale(float scale);
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);
    float getScale() const { return m_scale.x; }
    float getScaleX() const { return m_scale.x; }
    float getScaleY() const { return m_scale.y; }
    /// The scale last set on the node, which a scale action starts from. A node that passes its scale on to a
    /// node inside it answers with the scale it was given, though its own stays 1.
    virtual Vec2 givenScale() const { return m_scale; }

    /// Clockwise degrees.
    virtual void setRotation(float degrees);
    float getRotation() const { return m_rotation; }
    /// Degrees about the vertical axis, without perspective: 180 mirrors the node and its children.
    void setTurn(float degrees);
    float getTurn() const { return m_turn; }
    virtual void setSkew(Vec2 degrees);
    Vec2 getSkew() const { return m_skew; }

    // Look. Colour and opacity belong to the node alone and do not reach its children.

    virtual void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }
    /// Whether the node and all its ancestors are visible.
    bool isVisibleInTree() const;
    virtual void setColor(Rgb color) { m_color = color; }
    virtual Rgb getColor() const { return m_color; }
    virtual void setOpacity(uint8_t opacity) { m_opacity = opacity; }
    virtual uint8_t getOpacity() const { return m_opacity; }

    // Coordinates.

    const Transform& getTransformToParent() const;
    Transform getTransformToWorld() const;
    Vec2 toWorld(Vec2 localPoint) const;
    Vec2 toLocal(Vec2 worldPoint) const;
    /// The upright bounds of the content in the parent's coordinates.
    Rect getBoundingBox() const;
    Rect getWorldBoundingBox() const;
    /// Whether a world point, such as a touch's location, lies on the content.
    bool containsWorldPoint(Vec2 worldPoint) const;

    // Actions and timers.

    /// Starts an action beside those that run already. A key lets `stopAction` single it out.
    void run(const Action& action, std::string_view key = {});
    void stopAction(std::string_view key);
    void stopAllActions();
    int getRunningActionCount() const;

    /// Has `update` called every frame, after the frame's actions.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}

    /// Timers by name, as `Timers` describes them: `schedule("clock", 1, [this] { refreshClock(); })`.
    void schedule(std::string_view key, float interval, TimerCallback callback);
    void scheduleOnce(std::string_view key, float delay, TimerCallback callback);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;
    /// Stops the timers and the update.
    void unscheduleAll();

    // Touches and keys, off at first. `Input` tells the order of delivery.

    virtual void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }
    bool isTouchEnabled() const { return m_touchEnabled; }
    /// On at first: a touch that this node claims reaches no node beneath it.
    virtual void setSwallowsTouches(bool swallows) { m_swallowsTouches = swallows; }
    bool isSwallowingTouches() const { return m_swallowsTouches; }
    /// Asked for every touch, wherever it lands and even while hidden. True claims the touch.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}

    void setKeyboardEnabled(bool enabled) { m_keyboardEnabled = enabled; }
    bool isKeyboardEnabled() const { return m_keyboardEnabled; }
    virtual void onKeyReleased(Key) {}

    // What is on the screen, for tools that look for it.

    virtual std::string_view getShownText() const { return {}; }
    /// The name of the picture file, frame or animation shown.
    virtual std::string_view getPictureName() const { return {}; }
    /// What a dump of the scene tree tells of the node beyond its place and picture, such as a label's font
    /// and size; words separated by blanks.
    virtual std::string getTraits() const { return {}; }
    /// The world bounds, cut to the window and to the ancestors that clip; empty when nothing is left.
    Rect getClippedWorldRect() const;

    /// Draws the node and its children, unless it is hidden.
    void render(Canvas& canvas, const Transform& parentToWorld);

protected:
    ~Node() override;

    /// Draws the node's own content. It is not called in every frame, so it must not change the game.
    virtual void draw(Canvas&, const Transform& /*toWorld*/) {}
    /// Draws the children behind, the node, and the children in front.
    virtual void drawWithChildren(Canvas& canvas, const Transform& toWorld);
    /// The local rectangle, if any, outside which nothing of the node and its children is drawn.
    void setClipRect(std::optional<Rect> clip) { m_clip = clip; }
    /// Colour and opacity together.
    Rgba getTint() const { return m_color.withAlpha(m_opacity); }

private:
    Node* findChild(int tag) const;
    void attach(Node* child, std::optional<int> z, std::optional<int> tag);
    void insertByZ(Node* child);
    void setRunning(bool running);
    void cleanUp();
    Transform computeTransform() const;

    Node* m_parent = nullptr;
    std::vector<Node*> m_children;  // each holds a reference
    int m_z = 0;
    int m_tag = kNoTag;

    Vec2 m_position;
    Vec2 m_anchor;
    Size m_contentSize;
    Vec2 m_scale{1, 1};
    Vec2 m_skew;
    float m_rotation = 0;
    float m_turn = 0;
    mutable std::optional<Transform> m_toParent;
    std::optional<Rect> m_clip;

    Rgb m_color = colors::kWhite;
    uint8_t m_opacity = kOpaque;
    bool m_visible = true;
    bool m_placedByAnchor = true;
    bool m_running = false;
    bool m_touchEnabled = false;
    bool m_swallowsTouches = true;
    bool m_keyboardEnabled = false;

    Timers m_timers{this, true};
};

/// A number as a trait shows it: at most two decimals, none when whole ("28.8", "24").
std::string traitNumber(float value);

}  // namespace engine
