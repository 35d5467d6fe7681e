/*
 * Runs actions on nodes of a test scene, moves time on by hand and checks the places, colours,
 * angles, bar shares or trace letters that result. running() starts an action at once, but its
 * effect is read only after play() or Director::step(). Callbacks made by note() write letters to
 * a trace, which takeTrace() returns and empties.
 */
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

using namespace act;

class ActionTest : public EngineTest {
protected:
    // The start at (10, 10) is part of the expected places: a moveBy of (100, 0) ends at (110,
    // 10).
    static Node* running(const Action& action) {
        Node* node = scene()->addChildAt(Node::create(), {10, 10});
        node->run(action);
        return node;
    }
};

TEST_F(ActionTest, MovementsFollowTheirPaths) {
    // Expected places are worked out by hand. The two jumps of jumpBy put a quarter of the time at
    // the top of the first, 10 + 30 = 40. The reversed sequence undoes the second move first, so
    // it goes down 10 before it goes left. The elastic ease overshoots, to 127.68 on the way to
    // 110.
    const Action across = moveBy(1, {100, 0});
    const struct {
        const char* name;
        Action action;
        Vec2 atAQuarter;
        Vec2 atTheEnd;
    } cases[] = {
        {"moveTo", moveTo(1, {50, 90}), {20, 30}, {50, 90}},
        {"jumpBy", jumpBy(1, {40, 0}, 30, 2), {20, 40}, {50, 10}},
        {"bezierTo", bezierTo(1, {10, 74}, {74, 74}, {74, 10}), {20, 46}, {74, 10}},
        {"spline", splineThrough(1, {{0, 0}, {16, 16}, {32, 0}}), {7, 9}, {32, 0}},
        {"added up", spawn(across, jumpBy(0.5f, {}, 30, 1)), {35, 40}, {110, 10}},
        {"repeat", repeat(moveBy(0.1f, {10, 0}), 10), {35, 10}, {110, 10}},
        {"reversed", sequence(moveBy(0.5f, {20, 0}), moveBy(0.5f, {0, 20})).reversed(), {10, 0}, {-10, -10}},
        {"in-out", easeInOut(across), {22.5f, 10}, {110, 10}},
        {"sine out", easeSineOut(across), {48.27f, 10}, {110, 10}},
        {"exponential out", easeExponentialOut(across), {92.32f, 10}, {110, 10}},
        {"elastic", easeElasticOut(across, 0.5f), {127.68f, 10}, {110, 10}},
    };
    for (const auto& [name, action, atAQuarter, atTheEnd] : cases) {
        SCOPED_TRACE(name);
        const Node* node = running(action);
        play(0.25f);
        EXPECT_THAT(node->getPosition(), IsAt(atAQuarter.x, atAQuarter.y));
        play(0.75f);
        EXPECT_THAT(node->getPosition(), IsAt(atTheEnd.x, atTheEnd.y));
        EXPECT_EQ(node->getRunningActionCount(), 0);
    }
}

TEST_F(ActionTest, EndsOnItsExactValues) {
    // The tint starts from white and is clamped per channel: 255 - 127 = 128, 255 - 300 gives 0
    // and 255 + 9 gives 255.
    const Node* node = running(spawn(scaleTo(0.33f, 0.7f, 1.3f), fadeTo(0.2f, 77), skewTo(0.1f, 5, 6),
                                     tintBy(0.2f, -127, -300, 9), blink(0.3f, 2)));
    play(kFrame);
    EXPECT_FALSE(node->isVisible());
    play(1);
    EXPECT_EQ(Vec2(node->getScaleX(), node->getScaleY()), Vec2(0.7f, 1.3f));
    EXPECT_EQ(node->getColor().withAlpha(node->getOpacity()), (Rgba{128, 0, 255, 77}));
    EXPECT_EQ(node->getSkew(), Vec2(5, 6));
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionTest, RotateToHalfThenFullKeepsTurningOneWay) {
    const Node* node = running(forever(sequence(rotateTo(0.5f, 180), rotateTo(0.5f, 360))));
    play(0.25f);
    // The third look tells the direction: turning back from 360 to 180 would pass 270 there, while
    // going on the same way passes 90.
    for (const float expected : {90.0f, 270.0f, 90.0f, 270.0f}) {
        EXPECT_NEAR(node->getRotation(), expected, 0.1f);
        play(0.5f);
    }
}

TEST_F(ActionTest, EveryCallHappensOnceHoweverLongTheFrame) {
    running(sequence(moveTo(0, {}), call(note("a")), spawn(call(note("b")), after(0.3f, note("c"))),
                     easeElasticInOut(repeat(after(0.1f, note("d")), 3)), call(note("e"))));
    // A step of no length still runs the instant steps up to the first one that takes time, hence
    // a and b but not c.
    Director::step(0);
    EXPECT_EQ(takeTrace(), "ab");
    Director::step(10);
    play(1);
    EXPECT_EQ(takeTrace(), "cddde");

    // A cycle without duration runs once a frame; repeating it until time was used up would never
    // end.
    running(forever(call(note("f"))));
    play(2 * kFrame);
    EXPECT_EQ(takeTrace(), "ff");
}

TEST_F(ActionTest, StoppingFromWithinEndsAllButTheInstantStepsBehind) {
    const Node* stopped = running(sequence(callWithNode(&Node::stopAllActions), moveBy(0.1f, {50, 0})));
    // The call behind removeSelf() still happens, but just once, although the sequence is wrapped
    // in forever().
    running(forever(sequence(delay(0.1f), removeSelf(), call(note("gone")))));
    Director::step(1);
    play(1);
    EXPECT_THAT(stopped->getPosition(), IsAt(10, 10));
    EXPECT_EQ(m_trace, "gone");
    EXPECT_EQ(scene()->getChildCount(), 1);
}

TEST_F(ActionTest, KeyStopsOneActionAmongSeveral) {
    Node* node = running(moveBy(1, {100, 0}));
    node->run(moveBy(1, {0, 100}), "rise");
    play(0.5f);
    node->stopAction("rise");
    play(0.5f);
    // The unnamed move runs its full 100, while "rise" is stopped halfway: 10 + 50 = 60.
    EXPECT_THAT(node->getPosition(), IsAt(110, 60));
}

TEST_F(ActionTest, AnimatesSpritesAndFillsBars) {
    Texture* texture = Texture::create(Image::filled(2, 2, {}));
    const auto frame = [texture](const char* name) { return SpriteFrame::create(texture, Rect{}, name); };
    ProgressBar* bar = scene()->addChild(ProgressBar::create(texture));
    // The null frame in the middle must do no harm. The bar is at 20 + 100 / 4 = 45 after a
    // quarter second, and its end value of 120 is cut to 100.
    bar->run(spawn(animate({frame("one"), nullptr, frame("two")}, 0.5f), progressFromTo(1, 20, 120)));
    play(0.25f);
    EXPECT_EQ(bar->getPictureName(), "one");
    EXPECT_NEAR(bar->getPercentage(), 45, 0.01f);
    play(1);
    EXPECT_EQ(bar->getPictureName(), "two");
    EXPECT_EQ(bar->getPercentage(), 100);
}

}  // namespace
}  // namespace engine
