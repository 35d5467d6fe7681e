/*
 * Keeps the scene tree and passes entering, leaving and drawing down it. A parent holds a
 * reference to each child and keeps the list sorted by z, so drawing is one walk through it.
 * Setters that affect the node's place drop a cached transform, which is rebuilt when next asked
 * for. Actions, updates and timers are jobs in the node's own Timers, paused while the node is not
 * running. Hooks may change the tree, so the code that calls them checks the parent again.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cstdio>

#include "engine/app/Director.h"
#include "engine/graphics/Canvas.h"

namespace engine {
namespace {

int liveNodes = 0;

class ActionJob : public Job {
public:
    // The stage captures this job's address, so a copied or moved job would ask the wrong one
    // whether it is cancelled.
    ActionJob(Node& node, Action action)
        : m_stage{node, [this] { return isCancelled(); }}, m_action(std::move(action)) {}

    void advance(float seconds) override {
        // The action begins on the first advance, not in run, so it starts from the node's state
        // at that moment.
        if (!m_step) m_step = m_action.begin(m_stage);
        m_elapsed += seconds;
        // The step receives the total time, capped at the duration, so the last step lands exactly
        // on the end before the job cancels itself.
        m_step(std::min(m_elapsed + kTimeSlack, m_action.getDuration()));
        if (m_elapsed + kTimeSlack >= m_action.getDuration()) cancel();
    }

private:
    Action::Stage m_stage;
    Action m_action;
    Action::Step m_step;
    double m_elapsed = 0;
};

class UpdateJob : public Job {
public:
    explicit UpdateJob(Node& node) : m_node(node) {}
    void advance(float seconds) override { m_node.update(seconds); }

private:
    Node& m_node;
};

// For loops whose callbacks may add or remove children.
std::vector<Handle<Node>> snapshotOf(const std::vector<Node*>& children) {
    return {children.begin(), children.end()};
}

}  // namespace

Node::Node() {
    ++liveNodes;
}

Node::~Node() {
    // All parent links are cleared before the first release, so a child that outlives this node
    // never points to it.
    for (Node* child : m_children) child->m_parent = nullptr;
    for (Node* child : std::exchange(m_children, {})) child->release();
    --liveNodes;
}

int Node::getLiveCount() {
    return liveNodes;
}

void Node::attach(Node* child, std::optional<int> z, std::optional<int> tag) {
    if (!child) return;
    // Taken before detaching, this reference keeps the child alive through the move and then
    // belongs to the new parent. The old parent's reference is given up in detachFromParent.
    child->retain();
    child->detachFromParent();
    child->m_z = z.value_or(child->m_z);
    child->m_tag = tag.value_or(child->m_tag);
    child->m_parent = this;
    insertByZ(child);
    // Comes last, so the hook finds the child with its parent, z and tag in place.
    if (m_running) child->onEnter();
}

void Node::insertByZ(Node* child) {
    const auto isBehind = [](const Node* a, const Node* b) { return a->m_z < b->m_z; };
    // The upper bound lies behind all siblings of equal z, which keeps them in the order added.
    m_children.insert(std::upper_bound(m_children.begin(), m_children.end(), child, isBehind), child);
}

void Node::detachFromParent() {
    // The hook runs while the parent is still set. It may detach the node itself, so the parent is
    // tested again below.
    if (m_parent && m_running) onExit();
    if (!m_parent) return;
    std::erase(std::exchange(m_parent, nullptr)->m_children, this);
    // Gives up the parent's reference later rather than at once, so removeFromParent can still
    // call cleanUp on this node.
    autorelease();
}

void Node::removeFromParent() {
    detachFromParent();
    cleanUp();
}

void Node::removeChild(Node* child) {
    if (child && child->m_parent == this) child->removeFromParent();
}

void Node::removeChildByTag(int tag) {
    removeChild(findChild(tag));
}

void Node::removeAllChildren() {
    // A child that a hook has moved elsewhere meanwhile is left alone, since removeChild compares
    // the parent.
    for (Node* child : snapshotOf(m_children)) removeChild(child);
}

void Node::cleanUp() {
    stopAllActions();
    unscheduleAll();
    for (Node* child : m_children) child->cleanUp();
}

Node* Node::findChild(int tag) const {
    const auto found = std::find_if(m_children.begin(), m_children.end(),
                                    [tag](const Node* child) { return child->m_tag == tag; });
    return found == m_children.end() ? nullptr : *found;
}

void Node::setZOrder(int z) {
    // An unchanged z returns early and keeps the place among siblings. With A and B at 0 and C at
    // 1, setting A to 1 gives B, C, A.
    if (std::exchange(m_z, z) == z || !m_parent) return;
    std::erase(m_parent->m_children, this);
    m_parent->insertByZ(this);
}

void Node::onEnter() {
    setRunning(true);
}

void Node::onExit() {
    setRunning(false);
}

void Node::setRunning(bool running) {
    // Set before the children are told, so a child added by a hook during the loop enters or stays
    // out correctly through attach.
    m_running = running;
    m_timers.setPaused(!running);
    for (Node* child : snapshotOf(m_children)) {
        // An earlier child's hook may have moved this child, or this node.
        if (child->m_parent != this || child->m_running == m_running) continue;
        if (m_running) {
            child->onEnter();
        } else {
            child->onExit();
        }
    }
}

void Node::setPosition(Vec2 position) {
    m_position = position;
    // Dropping this node's own cache is enough: world transforms are not stored but multiplied up
    // the tree on each call.
    m_toParent.reset();
}

void Node::setAnchorPoint(Vec2 anchor) {
    m_anchor = anchor;
    m_toParent.reset();
}

void Node::setPlacedByAnchor(bool placedByAnchor) {
    m_placedByAnchor = placedByAnchor;
    m_toParent.reset();
}

void Node::setContentSize(Size size) {
    m_contentSize = size;
    m_toParent.reset();
}

void Node::setScale(float scale) {
    m_scale = {scale, scale};
    m_toParent.reset();
}

void Node::setScaleX(float scale) {
    m_scale.x = scale;
    m_toParent.reset();
}

void Node::setScaleY(float scale) {
    m_scale.y = scale;
    m_toParent.reset();
}

void Node::setRotation(float degrees) {
    m_rotation = degrees;
    m_toParent.reset();
}

void Node::setTurn(float degrees) {
    m_turn = degrees;
    m_toParent.reset();
}

void Node::setSkew(Vec2 degrees) {
    m_skew = degrees;
    m_toParent.reset();
}

bool Node::isVisibleInTree() const {
    return m_visible && (!m_parent || m_parent->isVisibleInTree());
}

Transform Node::computeTransform() const {
    // The right-hand factor acts first, so a point is skewed, scaled, turned and then rotated.
    Transform transform = Transform::scaling(m_scale.x, m_scale.y);
    if (m_skew != Vec2{}) {
        transform = transform * Transform{.xAxis = {1, std::tan(toRadians(m_skew.y))},
                                          .yAxis = {std::tan(toRadians(m_skew.x)), 1}};
    }
    if (m_turn != 0) transform = Transform::scaling(std::cos(toRadians(m_turn)), 1) * transform;
    if (m_rotation != 0) transform = Transform::rotation(m_rotation) * transform;

    const Vec2 pivot{m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height};
    // Chooses the origin so that the pivot stays put under scale and rotation. With size 100 by
    // 40, anchor 0.5, 0.5, position 200, 100 and scale 2, the pivot 50, 20 becomes 100, 40 and the
    // origin 100, 60. Not placed by anchor, the origin is 150, 80.
    transform.origin = m_position + ((m_placedByAnchor ? Vec2{} : pivot) - transform.applyToDirection(pivot));
    return transform;
}

const Transform& Node::getTransformToParent() const {
    if (!m_toParent) m_toParent = computeTransform();
    return *m_toParent;
}

Transform Node::getTransformToWorld() const {
    return m_parent ? m_parent->getTransformToWorld() * getTransformToParent() : getTransformToParent();
}

Vec2 Node::toWorld(Vec2 localPoint) const {
    return getTransformToWorld().apply(localPoint);
}

Vec2 Node::toLocal(Vec2 worldPoint) const {
    return getTransformToWorld().inverse().apply(worldPoint);
}

Rect Node::getBoundingBox() const {
    return getTransformToParent().boundsOf({{}, m_contentSize});
}

Rect Node::getWorldBoundingBox() const {
    return getTransformToWorld().boundsOf({{}, m_contentSize});
}

bool Node::containsWorldPoint(Vec2 worldPoint) const {
    // Testing in local coordinates follows a rotated node's true shape, not its upright bounds.
    return Rect{{}, m_contentSize}.contains(toLocal(worldPoint));
}

Rect Node::getClippedWorldRect() const {
    Rect rect = getWorldBoundingBox().intersection({{}, Director::getWindowSize()});
    // Starts at this node, so its own clip counts too.
    for (const Node* node = this; node; node = node->m_parent) {
        if (node->m_clip) rect = rect.intersection(node->getTransformToWorld().boundsOf(*node->m_clip));
    }
    return rect;
}

void Node::run(const Action& action, std::string_view key) {
    m_timers.start(Job::Phase::Actions, key, std::make_shared<ActionJob>(*this, action));
}

void Node::stopAction(std::string_view key) {
    m_timers.cancel(Job::Phase::Actions, key);
}

void Node::stopAllActions() {
    m_timers.cancel(Job::Phase::Actions);
}

int Node::getRunningActionCount() const {
    return m_timers.count(Job::Phase::Actions);
}

void Node::scheduleUpdate() {
    // A second job would call update twice a frame.
    if (m_timers.count(Job::Phase::Updates) > 0) return;
    m_timers.start(Job::Phase::Updates, {}, std::make_shared<UpdateJob>(*this));
}

void Node::unscheduleUpdate() {
    m_timers.cancel(Job::Phase::Updates);
}

void Node::schedule(std::string_view key, float interval, TimerCallback callback) {
    m_timers.schedule(key, interval, std::move(callback));
}

void Node::scheduleOnce(std::string_view key, float delay, TimerCallback callback) {
    m_timers.scheduleOnce(key, delay, std::move(callback));
}

void Node::unschedule(std::string_view key) {
    m_timers.unschedule(key);
}

bool Node::isScheduled(std::string_view key) const {
    return m_timers.isScheduled(key);
}

void Node::unscheduleAll() {
    unscheduleUpdate();
    m_timers.cancel(Job::Phase::Timers);
}

void Node::render(Canvas& canvas, const Transform& parentToWorld) {
    // Children are drawn only from here, so a hidden node hides its whole subtree.
    if (!m_visible) return;
    const Transform toWorld = parentToWorld * getTransformToParent();
    if (m_clip) canvas.pushClip(toWorld.boundsOf(*m_clip));
    drawWithChildren(canvas, toWorld);
    if (m_clip) canvas.popClip();
}

void Node::drawWithChildren(Canvas& canvas, const Transform& toWorld) {
    auto child = m_children.begin();
    for (; child != m_children.end() && (*child)->m_z < 0; ++child) (*child)->render(canvas, toWorld);
    // The iterator is kept across this call, so draw must not add or remove children.
    draw(canvas, toWorld);
    for (; child != m_children.end(); ++child) (*child)->render(canvas, toWorld);
}

std::string traitNumber(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string number = text;
    // Two decimals are always printed, so trimming stops at the point at the latest: 28.80 gives
    // 28.8, and 100.00 gives 100 once the point is dropped. A tiny negative value would leave -0,
    // shown as 0.
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == '.') number.pop_back();
    return number == "-0" ? "0" : number;
}

}  // namespace engine
