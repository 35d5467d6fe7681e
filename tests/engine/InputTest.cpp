/*
 * Feeds touches, keys and typed text into the engine and checks which node or text widget gets
 * them. Listeners write their name into the shared trace when asked about a touch or told of a
 * key, and the name with "^" when a touch they claimed ends. The scroll tests drag a view and let
 * frames run, since flinging and springing back happen over time.
 */
#include "engine/widgets/EditBox.h"
#include "engine/widgets/TextField.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

class InputTest : public EngineTest {
protected:
    Probe* addListener(Node* parent, const std::string& name, int z = 0) {
        Probe* probe = parent->addChild(Probe::create(), z);
        probe->setTouchEnabled(true);
        probe->setKeyboardEnabled(true);
        probe->asked = probe->keyed = note(name);
        probe->lifted = note("^" + name);
        return probe;
    }
};

// The draw order is e, d, c, b, a: a child with negative z comes before its parent and the others
// after it.
TEST_F(InputTest, TouchesAndKeysGoInReverseDrawOrderToHiddenNodesToo) {
    addListener(scene(), "e");
    Probe* parent = addListener(scene(), "c");
    addListener(parent, "a", 1);
    addListener(parent, "d", -1);
    addListener(parent, "b");
    parent->setVisible(false);
    tap({});
    EXPECT_EQ(takeTrace(), "abcde");
    Input::key(Key::Back);
    EXPECT_EQ(takeTrace(), "abcde");
}

TEST_F(InputTest, ClaimedTouchStopsAtTheFirstNodeThatSwallows) {
    for (const char* name : {"c", "b", "a"}) addListener(scene(), name)->claims = true;
    // The last child is "a", in front of the others. It claims without swallowing, so "b" is asked
    // too. That one swallows, and "c" hears nothing.
    scene()->getChildren().back()->setSwallowsTouches(false);
    tap({});
    EXPECT_EQ(m_trace, "ab^a^b");
}

TEST_F(InputTest, ListenersMayComeAndGoDuringADispatchAndRegainTheirTouch) {
    const Handle<Probe> below = addListener(scene(), "below");
    Probe* top = addListener(scene(), "top");
    top->claims = true;
    top->setSwallowsTouches(false);
    // Clears the scene while the touch is under way. "below" is no longer asked, "new" is not
    // asked yet, and "top" gets no end although it claimed.
    top->asked = [&] {
        scene()->removeAllChildren();
        addListener(scene(), "new", -1);
    };
    tap({});
    play(kFrame);
    EXPECT_EQ(takeTrace(), "");

    // The handle kept "below" alive with touch still enabled. Its z of 0 puts it before "new" at
    // -1.
    scene()->addChild(below);
    tap({});
    EXPECT_EQ(takeTrace(), "belownew");
}

TEST_F(InputTest, BackspaceIsADeletionOrAKeyButNeverBoth) {
    addListener(scene(), "key");
    TextField* field = scene()->addChild(TextField::create("", "default", 20));
    ASSERT_TRUE(field->attachWithIME());
    Input::text("a英雄");
    // Deletes one whole character, three bytes in UTF-8, and no listener hears a key.
    Input::key(Key::Backspace);
    EXPECT_EQ(field->getString(), "a英");
    EXPECT_EQ(m_trace, "");

    // The line break ends the editing, so "c" is not taken and the next Backspace goes to the
    // listeners.
    Input::text("b\nc");
    Input::key(Key::Backspace);
    EXPECT_EQ(field->getString(), "a英b");
    EXPECT_EQ(m_trace, "key");

    field->attachWithIME();
    field->removeFromParent();
    EXPECT_FALSE(Input::wantsText());
}

TEST_F(InputTest, EditBoxLimitsItsTextAndTellsItsDelegate) {
    struct Listener : EditBoxDelegate {
        std::string heard;
        void editBoxEditingDidBegin(EditBox*) override { heard += "begin "; }
        void editBoxEditingDidEnd(EditBox*) override { heard += "end "; }
        void editBoxTextChanged(EditBox*, const std::string& text) override { heard += text + " "; }
        void editBoxReturn(EditBox*) override { heard += "return"; }
    } listener;
    EditBox* box = scene()->addChildAt(EditBox::create(Size{100, 30}, nullptr, "default", 20), {100, 100});
    box->setDelegate(&listener);
    box->setMaxLength(2);

    tap({0, 0});
    Input::text("lost");
    tap({140, 110});
    for (const char* typed : {"英", "ab", "c", "\n"}) Input::text(typed);
    // The limit counts characters, not bytes. Of "ab" only "a" fits, and "c" changes nothing and
    // so is not reported.
    EXPECT_EQ(listener.heard, "begin 英 英a end return");

    box->setText("a long prompt");
    tap({100, 100});
    Input::text("d");
    // The limit holds for typing only: a longer text set by code stays whole.
    EXPECT_EQ(box->getText(), "a long prompt");
    box->setTouchEnabled(false);
    EXPECT_FALSE(Input::wantsText());
}

class ScrollViewTest : public InputTest {
protected:
    // The content is 900 taller than the view, so the offset runs from -900 at the top to 0 at the
    // bottom.
    void SetUp() override {
        InputTest::SetUp();
        m_view = scene()->addChild(ScrollView::create(Size{100, 100}, ScrollView::Direction::Vertical));
        m_view->setContainerSize({100, 1000});
        m_view->scrollToStart();
    }

    // With no hold time no frame passes before the release, so the finger counts as still moving.
    static void drag(Vec2 movement, float holdSeconds = 0) {
        const Vec2 start{50, 50};
        Input::touch(TouchPhase::Began, start);
        Input::touch(TouchPhase::Moved, start + movement);
        play(holdSeconds);
        Input::touch(TouchPhase::Ended, start + movement);
    }

    ScrollView* m_view = nullptr;
};

TEST_F(ScrollViewTest, FollowsTheFingerAlongItsAxisAndFlingsUnlessTheFingerRested) {
    drag({30, 20}, 0.5f);
    play(3);
    // Only the vertical 20 counts, and after the rest there is no fling: -900 + 20 = -880.
    EXPECT_THAT(m_view->getContentOffset(), IsAt(0, -880));

    drag({0, 20});
    play(3);
    // The drag leads to -860 and the fling adds 19 / 0.05 = 380, which ends near -480.
    EXPECT_NEAR(m_view->getContentOffset().y, -860 + (20 - 1) / 0.05f, 1);
}

TEST_F(ScrollViewTest, SpringsBackEvenWhenATapInterruptsIt) {
    drag({0, -40});
    EXPECT_LT(m_view->getContentOffset().y, -900);
    play(2 * kFrame);
    tap({50, 50});
    play(1);
    EXPECT_THAT(m_view->getContentOffset(), IsAt(0, -900));
}

TEST_F(ScrollViewTest, ShortContentRestsAtTheTop) {
    m_view->setContainerSize({100, 30});
    m_view->scrollToStart();
    drag({0, -40});
    play(1);
    // Content of 30 in a view of 100 touches the top at offset 100 - 30 = 70.
    EXPECT_THAT(m_view->getContentOffset(), IsAt(0, 70));
}

// Plain listeners are still asked when hidden, but a scroll view is not to move.
TEST_F(ScrollViewTest, TakesNoTouchUnderAHiddenAncestor) {
    scene()->setVisible(false);
    drag({0, 40});
    EXPECT_THAT(m_view->getContentOffset(), IsAt(0, -900));
}

}  // namespace
}  // namespace engine
