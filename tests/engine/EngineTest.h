/*
 * Gives engine tests a running scene without a window, with time that moves only when a test says
 * so. SetUp catches the log and points the file services at a temporary folder before the display
 * opens and the scene starts. A test then builds nodes under scene(), steps frames with play(),
 * and compares the marks that note() callbacks leave in m_trace. Probe turns a node's virtual
 * hooks into such callbacks.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/app/Display.h"
#include "engine/input/Input.h"
#include "engine/services/Files.h"
#include "engine/services/TemporaryFolder.h"

namespace engine {

// GoogleTest finds PrintTo by the argument's namespace and uses it in failure messages.
inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.size.width << " x " << rect.size.height << " at " << testing::PrintToString(rect.origin);
}

// The tolerance absorbs the rounding that builds up over many float steps.
MATCHER_P2(IsAt, x, y, "") {
    return arg.distanceTo({x, y}) < 0.05f;
}

/// An empty running scene on a headless display. Each test ends with a shut-down that must leave no node.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 0.025f;
    static constexpr Size kWindow{200, 200};

    void SetUp() override {
        setLogSink([this](LogLevel, std::string_view line) { m_log.emplace_back(line); });
        Files::setFolders("content", m_folder.path());
        Files::putSearchPathFirst(m_folder.path());
        start();
    }

    void TearDown() override {
        // Locals of the test body, handles among them, are gone by now, so any node still counted
        // is a leak. The sink refers to this fixture and is taken away before the fixture dies.
        Director::shutDown();
        setLogSink({});
        EXPECT_EQ(Node::getLiveCount(), 0);
    }

    static void start(Size frameSize = kWindow) {
        Display::setHeadless(true);
        ASSERT_TRUE(Display::open("test", frameSize));
        Director::runScene(Scene::create());
    }

    static Scene* scene() { return Director::getRunningScene(); }

    static void play(float seconds) {
        // Rounds to the nearest whole frame, so 0.5 s is 20 steps even if the division falls just
        // short. Less than half a frame steps nothing.
        for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) Director::step(kFrame);
    }

    static void tap(Vec2 location) {
        Input::touch(TouchPhase::Began, location);
        Input::touch(TouchPhase::Ended, location);
    }

    void writeFile(const std::string& name, std::string_view bytes) {
        // A failed ASSERT leaves only this helper, and the test goes on.
        ASSERT_TRUE(Files::replace(m_folder.path() + name, bytes));
    }

    /// A callback that appends a mark to `m_trace`.
    std::function<void()> note(std::string mark) {
        return [this, mark] { m_trace += mark; };
    }

    // Empties the trace as it reads it, so the next check sees only newer marks.
    std::string takeTrace() { return std::exchange(m_trace, {}); }

    TemporaryFolder m_folder;
    std::vector<std::string> m_log;
    std::string m_trace;
};

/// A node whose hooks a test fills in.
class Probe : public Creatable<Probe, Node> {
public:
    std::function<void()> entered = [] {};
    std::function<void()> left = [] {};
    std::function<void()> updated = [] {};
    std::function<void()> asked = [] {};
    std::function<void()> lifted = [] {};
    std::function<void()> cancelled = [] {};
    std::function<void()> keyed = [] {};
    bool claims = false;

    // The hook runs before the base class does its part, so it may change the tree first.
    void onEnter() override {
        entered();
        Node::onEnter();
    }
    void onExit() override {
        left();
        Node::onExit();
    }
    void update(float) override { updated(); }
    bool onTouchBegan(const Touch&) override {
        // The hook runs before `claims` is read and may still change the answer.
        asked();
        return claims;
    }
    void onTouchEnded(const Touch&) override { lifted(); }
    void onTouchCancelled(const Touch&) override { cancelled(); }
    void onKeyReleased(Key) override { keyed(); }
};

}  // namespace engine
