/*
 * Checks the scene tree, the work scheduled on it and the director that steps it. Three aliases of
 * one fixture only group the test names. Many tests change the tree or the timers from inside a
 * callback, because the engine must finish its walk over them regardless. The order of the marks
 * in the trace then shows what ran in a frame and what was skipped.
 */
#include "engine/app/Application.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

using NodeTest = EngineTest;
using SchedulerTest = EngineTest;
using DirectorTest = EngineTest;

// A node that nobody holds lasts until a frame has passed, which gives the code that made it time
// to attach it.
TEST_F(NodeTest, LivesWhileAParentOrAHandleHoldsIt) {
    const WeakHandle<Node> loose = Node::create();
    const WeakHandle<Node> child = scene()->addChild(Node::create());
    Handle<Node> held = Node::create();
    const WeakHandle<Node> belowHeld = held->addChild(Node::create());
    play(kFrame);
    EXPECT_FALSE(loose);
    ASSERT_TRUE(child && belowHeld);

    child->removeFromParent();
    held.reset();
    play(kFrame);
    EXPECT_FALSE(child || belowHeld);
}

TEST_F(NodeTest, ChildrenAreOrderedByZThenByArrivalAndTagsMayRepeat) {
    Node* first = scene()->addChild(Node::create(), 1, 0);
    Node* second = scene()->addChild(Node::create(), 1, 0);
    Node* behind = scene()->addChild(Node::create(), -1, -1);
    // An absent picture yields no sprite, and adding that nothing leaves three children.
    scene()->addChild(Sprite::create("absent.png"));

    EXPECT_THAT(scene()->getChildren(), testing::ElementsAre(behind, first, second));
    // With equal tags the first in order is found. Asking for a Sprite finds none, since the
    // tagged nodes are plain.
    EXPECT_EQ(scene()->getChildByTag(0), first);
    EXPECT_EQ(scene()->getChildByTag(-1), behind);
    EXPECT_EQ(scene()->getChildByTag<Sprite>(0), nullptr);

    // Counts as a new arrival among its equals and so goes last.
    behind->setZOrder(1);
    EXPECT_THAT(scene()->getChildren(), testing::ElementsAre(first, second, behind));
}

TEST_F(NodeTest, LayerIsPlacedByItsCornerUntilItsAnchorCounts) {
    Layer* layer = scene()->addChildAt(Layer::create(), {10, 20});
    EXPECT_EQ(layer->getBoundingBox(), Rect({10, 20}, kWindow));

    layer->setScale(0.5f);
    // It shrinks about its centre at (110, 120), which puts the corner at (60, 70).
    EXPECT_EQ(layer->getBoundingBox(), Rect(60, 70, 100, 100));

    layer->setPlacedByAnchor(true);
    // Now the centre itself stands at (10, 20), and half of 100 is taken off each way.
    EXPECT_EQ(layer->getBoundingBox(), Rect(-40, -30, 100, 100));
}

TEST_F(NodeTest, ConvertsThroughRotationScaleTurnAndSkew) {
    Node* parent = scene()->addChildAt(Node::create(), {100, 100});
    parent->setRotation(90);
    parent->setScaleX(2);
    Node* child = parent->addChildAt(Node::create(), {10, 0});
    child->setContentSize({10, 10});
    // The point is (10, 5) in the parent, (20, 5) once stretched, and (5, -20) after a clockwise
    // quarter turn, then moved by (100, 100).
    EXPECT_THAT(child->toWorld({0, 5}), IsAt(105, 80));
    EXPECT_THAT(child->toLocal({105, 80}), IsAt(0, 5));

    parent->setRotation(0);
    parent->setTurn(180);
    child->setSkew({45, 0});
    // The skew moves the point to (5, 5), so it is (15, 5) in the parent and (30, 5) stretched.
    // The turn mirrors x to -30.
    EXPECT_THAT(child->toWorld({0, 5}), IsAt(70, 105));

    child->setScale(0);
    // At scale 0 the transform has no inverse, so not even the node's own origin counts as inside.
    EXPECT_FALSE(child->containsWorldPoint(child->toWorld({})));
}

TEST_F(NodeTest, EachNodeEntersAndLeavesOnceThoughHooksChangeTheTree) {
    Probe* parent = Probe::create();
    Probe* elder = parent->addChild(Probe::create());
    Probe* doomed = parent->addChild(Probe::create());
    Probe* late = Probe::create();
    doomed->entered = note("doomed");
    late->entered = note("+");
    late->left = note("-");
    // Runs while the parent is entering its children. "doomed" is gone before its turn, and "late"
    // must enter exactly once.
    elder->entered = [=] {
        doomed->removeFromParent();
        parent->addChild(late);
    };

    scene()->addChild(parent);
    EXPECT_TRUE(late->isRunning());
    parent->removeFromParent();
    EXPECT_EQ(m_trace, "+-");
}

TEST_F(NodeTest, ClippedRectangleIsCutByAncestorsAndTheWindow) {
    Node* clip = scene()->addChildAt(ClipNode::create(Rect{0, 0, 500, 30}), {150, 0});
    Node* inside = clip->addChildAt(Layer::create(), {10, 10});
    // The clip spans x 150 to 650 and y 0 to 30, and the window ends at 200. Of the layer at (160,
    // 10) that leaves 40 x 20.
    EXPECT_EQ(inside->getClippedWorldRect(), Rect(160, 10, 40, 20));
    inside->setPositionY(40);
    EXPECT_TRUE(inside->getClippedWorldRect().isEmpty());
}

TEST_F(SchedulerTest, WorkWaitsForTheSceneThenRunsActionsFirstEvenWhileHidden) {
    const Handle<Probe> node = Probe::create();
    node->setVisible(false);
    node->updated = note("u");
    // Scheduling under the same name twice still gives one call a frame.
    for (int twice = 0; twice < 2; ++twice) {
        node->schedule("tick", 0, note("t"));
        node->scheduleUpdate();
    }
    node->run(act::call(note("a")));
    play(1);
    EXPECT_EQ(m_trace, "");

    scene()->addChild(node);
    play(2 * kFrame);
    // The action runs once in the first frame. The update comes before the timer although it was
    // scheduled after it.
    EXPECT_EQ(m_trace, "autut");
}

TEST_F(SchedulerTest, RepeatingTimerNeitherDriftsNorRestartsWhenScheduledAgain) {
    int calls = 0;
    for (int frame = 0; frame < 120; ++frame) {
        scene()->schedule("tick", 0.06f, [&] { ++calls; });
        play(kFrame);
    }
    // 120 frames last 3 s, and 3 / 0.06 = 50. Dropping the remainder at each call would give one
    // call in three frames, 40 in all, and restarting at each schedule() would give none.
    EXPECT_EQ(calls, 50);
}

TEST_F(SchedulerTest, TimeScaleAndPauseGovernTimers) {
    float waited = 0;
    scene()->scheduleOnce("once", 0.6f, [&](float seconds) { waited += seconds; });
    Director::pause();
    play(1);
    Director::resume();
    Scheduler::setTimeScale(2);
    // 11 frames at double speed make 0.55 s, just short of 0.6. The paused second did not count.
    play(0.275f);
    EXPECT_EQ(waited, 0);
    play(1);
    EXPECT_NEAR(waited, 0.6f, 0.001f);
    EXPECT_FALSE(scene()->isScheduled("once"));
}

TEST_F(SchedulerTest, CallbackMayRescheduleItselfOrDestroyItsTimers) {
    auto timers = std::make_unique<Timers>();
    timers->scheduleOnce("step", 0, [&] {
        timers->scheduleOnce("step", 0, [&] {
            // Destroys the timers from within one of their own callbacks, which must still run to
            // its end. "never" comes later in the order and is dropped.
            timers.reset();
            m_trace += "2";
        });
        timers->schedule("never", 0, note("never"));
        m_trace += "1";
    });
    play(1);
    EXPECT_EQ(m_trace, "12");
}

TEST_F(SchedulerTest, NodeMayRemoveItsAncestorFromItsOwnUpdate) {
    Node* parent = scene()->addChild(Node::create());
    Probe* child = parent->addChild(Probe::create());
    child->scheduleUpdate();
    child->schedule("tick", 0, note("timer"));
    child->updated = [this, parent, child] {
        parent->removeFromParent();
        // The child can still be asked here, as it is not freed during its own update. Its timer
        // must not follow in the same frame.
        m_trace += child->isRunning() ? "running" : "removed";
    };
    play(1);
    EXPECT_EQ(m_trace, "removed");
    EXPECT_EQ(Node::getLiveCount(), 1);
}

TEST_F(SchedulerTest, DetachingSuspendsWorkAndRemovalEndsIt) {
    const Handle<Node> node = scene()->addChild(Node::create());
    node->run(act::moveBy(1, {100, 0}));
    play(0.25f);
    node->detachFromParent();
    play(1);
    scene()->addChild(node);
    play(0.25f);
    node->removeFromParent();
    scene()->addChild(node);
    play(1);
    // A quarter of the way before the detachment and a quarter after it make 50. The removal ended
    // the action for good, so the last second adds nothing.
    EXPECT_THAT(node->getPosition(), IsAt(50, 0));
}

TEST_F(DirectorTest, ReplacesTheSceneAfterTheFrame) {
    const WeakHandle<Scene> old = scene();
    Scene* next = Scene::create();
    next->addChild(Probe::create())->entered = note("entered");
    // The change is asked for in mid-frame, yet the old scene's timer still runs before the new
    // scene enters.
    old->run(act::call([next] { Director::runScene(next); }));
    old->schedule("last", 0, note("timer "));
    play(1);
    EXPECT_EQ(m_trace, "timer entered");
    EXPECT_FALSE(old);
}

TEST_F(DirectorTest, TellsTheApplicationOfEachChangeOnceAndCancelsTheTouch) {
    struct Game : Application {
        std::string& trace;
        explicit Game(std::string& into) : trace(into) {}
        bool didFinishLaunching() override { return true; }
        void didEnterBackground() override { trace += "back "; }
        void willEnterForeground() override { trace += "fore"; }
    } game(m_trace);
    ASSERT_TRUE(Director::start(game));
    Probe* pressed = scene()->addChild(Probe::create());
    pressed->setTouchEnabled(true);
    pressed->claims = true;
    pressed->cancelled = note("cancel ");
    Input::touch(TouchPhase::Began, {});

    // The game is already in front, so this tells it nothing, and neither does the second
    // enterBackground().
    Director::enterForeground();
    Director::enterBackground();
    Director::enterBackground();
    Director::enterForeground();
    EXPECT_EQ(m_trace, "cancel back fore");
}

}  // namespace
}  // namespace engine
