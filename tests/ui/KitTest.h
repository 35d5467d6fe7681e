#pragma once

#include "data/tables/CStaticDB.h"
#include "tests/engine/EngineTest.h"
#include "ui/Kit.h"

/// An empty scene with the sample game's tables and shared pictures, and no game around it.
class KitTest : public EngineTest {
protected:
    using Names = std::vector<std::string>;

    void SetUp() override {
        EngineTest::SetUp();
        useScreen(kDesignSize);
        CStaticDB::Instance()->initPreloadResume();
        for (int step = 0; !CStaticDB::Instance()->init(step);) {
        }
    }

    /// Starts over on a screen of so many pixels.
    static void useScreen(Size pixels) {
        Director::shutDown();
        Display::setHeadless(true);
        ASSERT_TRUE(Display::open("test", pixels));
        CJXResolution::RemoveInstance();
        CJXResolution::Instance()->init();
        Director::runScene(Scene::create());
        for (const char* sheet : {"UI/Public_1.plist", "UI/Public_2.plist", "Pet/Pet_0.plist"}) {
            ASSERT_TRUE(SpriteFrameCache::addSheet(sheet));
        }
    }

    static void press(Vec2 at) { Input::touch(TouchPhase::Began, at); }
    static void moveTo(Vec2 at) { Input::touch(TouchPhase::Moved, at); }
    static void release(Vec2 at) { Input::touch(TouchPhase::Ended, at); }

    /// In even steps, a frame each. The finger rests before it lifts, unless it flings.
    static void drag(Vec2 from, Vec2 by, bool fling = false) {
        constexpr float kSteps = 5;
        press(from);
        for (float step = 1; step <= kSteps; ++step) {
            moveTo(from + by * (step / kSteps));
            play(kFrame);
        }
        if (!fling) play(0.2f);
        release(from + by);
    }

    // What shows in and below a node, in drawing order.
    static Names textsIn(const Node* node) { return collect(node, &Node::getShownText); }
    static Names picturesIn(const Node* node) { return collect(node, &Node::getPictureName); }

private:
    static Names collect(const Node* node, std::string_view (Node::*read)() const) {
        Names names;
        if (!node->isVisible()) return names;
        if (const std::string_view name = (node->*read)(); !name.empty()) names.emplace_back(name);
        for (const Node* child : node->getChildren()) {
            for (std::string& name : collect(child, read)) names.push_back(std::move(name));
        }
        return names;
    }
};

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
