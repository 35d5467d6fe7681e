/*
 * Presses, moves and releases a simulated finger on buttons and compares the events they report,
 * in order. The button under test writes each event's number into a trace, and takeTrace returns
 * and empties it, so an empty string means that nothing was reported since the last look. Events
 * without a handler leave no mark, which is why some tests add numbers of their own. Pictures and
 * colours are read between the steps to see the look change with the touch.
 */
#include "tests/ui/KitTest.h"
#include "ui/frames/CBigCenterFrame.h"
#include "ui/widgets/CJXIconButton.h"
#include "ui/widgets/CJXJumpButton.h"

namespace {

constexpr Vec2 kAt{300, 400};
constexpr std::string_view kNormal = "new_ui/btn_6.png";  // 136 x 58
constexpr std::string_view kPressed = "new_ui/btn_5.png";
constexpr std::string_view kDisabled = "new_ui/btn_31.png";

class KitTouch : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        m_button =
            addButton(scene(), kNormal, kAt, {.disabledPicture = kDisabled, .pressedPicture = kPressed});
        trace(m_button, {1, 2, 3, 4, 5, 6, 7, 8});
    }

    void trace(CJXLayer* widget, std::initializer_list<int> events) {
        for (const int event : events)
            widget->on(static_cast<TouchEvent>(event), note(std::to_string(event) + " "));
    }

    std::string_view picture() const { return m_button->getSprite()->getPictureName(); }

    CJXButton* m_button = nullptr;
};

TEST_F(KitTouch, AClickIsAReleaseWithinTwentyPointsInsideOrNot) {
    struct Case {
        Vec2 from;
        Vec2 by;
        std::string events;
    };
    // The picture is 136 wide, so its edge lies 68 from the middle. 8 is the click: it comes after
    // a move of 20 but not of 21, and also for a release at 75, outside, after a move of 15. 7
    // needs a release inside. A press at 70 misses the button.
    for (const Case& each : {Case{{0, 0}, {20, 0}, "1 2 7 8 5 "}, Case{{0, 0}, {21, 0}, "1 2 7 5 "},
                             Case{{60, 0}, {15, 0}, "1 4 2 8 5 "}, Case{{70, 0}, {-15, 0}, ""}}) {
        press(kAt + each.from);
        moveTo(kAt + each.from + each.by);
        release(kAt + each.from + each.by);
        EXPECT_EQ(takeTrace(), each.events);
    }
}

TEST_F(KitTouch, ThePressedLookFollowsTheFinger) {
    m_button->setHighlightMode(HighlightMode::GrowAndTint);
    press(kAt);
    EXPECT_EQ(picture(), kPressed);
    EXPECT_EQ(m_button->getColor(), colors::kGray);
    EXPECT_FLOAT_EQ(m_button->getSprite()->getScale(), 1.1f);

    moveTo({0, 0});
    EXPECT_EQ(picture(), kNormal);
    EXPECT_EQ(m_button->getColor(), colors::kWhite);
    moveTo(kAt);
    EXPECT_EQ(picture(), kPressed);
    release(kAt);
    EXPECT_EQ(picture(), kNormal);
    // 4 comes as the finger leaves and 3 as it returns, each before the 2 of the same move.
    EXPECT_EQ(takeTrace(), "1 4 2 3 2 7 8 5 ");
}

TEST_F(KitTouch, ALongPressNeedsAFingerThatStaysDownAndStill) {
    trace(m_button, {9, 11});
    press(kAt);
    play(0.7f);
    release(kAt);
    // After a long press the 7, 8 and 5 of a plain release stay away. Below, a move of 6 is enough
    // to prevent the long press, though not the click.
    EXPECT_EQ(takeTrace(), "1 9 11 ");

    press(kAt);
    moveTo(kAt + Vec2{6, 0});
    play(0.7f);
    release(kAt);
    EXPECT_EQ(takeTrace(), "1 2 7 8 5 ");

    press(kAt);
    Input::cancelTouch();
    play(0.7f);
    EXPECT_EQ(takeTrace(), "1 6 ");
    EXPECT_EQ(m_button->getColor(), colors::kWhite);
}

TEST_F(KitTouch, AMissIsReportedButAFilteredOrHiddenTouchIsNot) {
    trace(m_button, {0});
    tap(kAt + Vec2{90, 0});
    EXPECT_EQ(takeTrace(), "0 ");
    // Half of 136 times 1.5 is 102, so a tap 100 away now hits.
    m_button->setTouchRangeSca(1.5f);
    tap(kAt + Vec2{100, 0});
    EXPECT_EQ(takeTrace(), "1 7 8 5 ");

    // A down handler that returns false refuses the touch altogether: not even the 0 of a miss is
    // reported.
    m_button->registerJXDownEvent([](CJXLayer*) { return false; });
    tap(kAt);
    m_button->unregisterJXDownEvent();
    scene()->setVisible(false);
    tap(kAt);
    EXPECT_EQ(takeTrace(), "");
}

TEST_F(KitTouch, HandlersEndWithTheirDelegate) {
    // Nothing else holds this node, so it is gone after the next frame and the handlers end with
    // it. Taking the delegate away afterwards does not bring them back.
    m_button->setDelegate(Node::create());
    tap(kAt);
    EXPECT_EQ(takeTrace(), "1 7 8 5 ");
    play(kFrame);
    tap(kAt);
    m_button->setDelegate(nullptr);
    tap(kAt);
    EXPECT_EQ(takeTrace(), "");
}

TEST_F(KitTouch, ADisabledButtonShowsSoAndKeepsANewPictureForLater) {
    press(kAt);
    // Disabled while held, the button reports neither the release nor a cancel.
    m_button->setStateEnabled(false);
    release(kAt);
    tap(kAt);
    EXPECT_EQ(takeTrace(), "1 ");
    setPicture(m_button, "btn_16.png");
    EXPECT_EQ(picture(), kDisabled);

    m_button->setStateEnabled(true);
    EXPECT_EQ(picture(), "btn_16.png");
    EXPECT_EQ(m_button->getColor(), colors::kWhite);
}

TEST_F(KitTouch, APictureSetOutsideTheSceneShows) {
    CJXButton* button = CJXButton::create(kNormal);
    button->setNormalStateFrameName("btn_16.png");
    // An unknown picture leaves the last good one in place, whereas no button can be created from
    // one.
    button->setNormalStateFrameName("nothing.png");
    EXPECT_THAT(picturesIn(button), ElementsAre("btn_16.png"));
    EXPECT_EQ(CJXButton::create("nothing.png"), nullptr);
}

TEST_F(KitTouch, AHandlerMayRemoveItsOwnButton) {
    // Takes the place of the traced handler for 7, which is missing below. The 8 and 5 still
    // follow, so the button must outlive its removal until the touch is done.
    m_button->on(TouchEvent::UpInside, [this] { m_button->removeFromParent(); });
    tap(kAt);
    play(kFrame);
    tap(kAt);
    EXPECT_EQ(takeTrace(), "1 8 5 ");
}

TEST_F(KitTouch, AnOpenShieldBlocksWhatLiesBeneath) {
    CJXShield* shield = scene()->addChild(CJXShield::create(E_LAYER_TYPE::Dimmed));
    addButton(scene(), kNormal, {100, 100}, {.onClick = note("above ")});
    shield->openShield(true);
    tap(kAt);
    tap({100, 100});
    EXPECT_EQ(takeTrace(), "above ");

    shield->openShield(false);
    tap(kAt);
    EXPECT_EQ(takeTrace(), "1 7 8 5 ");
}

TEST_F(KitTouch, AFrameIsModalUntilItsCloseButtonHidesIt) {
    struct Popup : Creatable<Popup, CBigCenterFrame> {
        void setUpdate(bool show, unsigned arg) override { updates.emplace_back(show, arg); }
        std::vector<std::pair<bool, unsigned>> updates;
    };
    Popup* popup = scene()->addChild(Popup::create(true));
    popup->setShow(true, 7);
    tap(kAt);
    EXPECT_EQ(takeTrace(), "");

    tap({590, 865});
    tap(kAt);
    EXPECT_EQ(takeTrace(), "1 7 8 5 ");
    popup->setShow(true, 3);
    // The first setShow(true, 7) leaves no entry; the close button gives the (false, 0).
    EXPECT_THAT(popup->updates, ElementsAre(std::pair(false, 0u), std::pair(true, 3u)));
}

TEST_F(KitTouch, AJumpButtonActsThroughItsEffectButton) {
    constexpr Vec2 kPlace{320, 800};
    auto* button = CJXJumpButton::createWithSpriteFrameName("Frame.png", "icon_star.png", "btn_15.png");
    trace(addNode(scene(), button, kPlace), {7});
    // 80 to the side misses the button at rest, so no press begins there. Once pressed, it shows
    // its effect, and that reaches far enough for a release at 80 to count as inside.
    tap(kPlace + Vec2{80, 0});
    EXPECT_EQ(takeTrace(), "");

    press(kPlace);
    EXPECT_THAT(picturesIn(button), ElementsAre("Frame.png", "btn_15.png"));
    release(kPlace + Vec2{80, 0});  // beside the star, but on the effect
    EXPECT_EQ(takeTrace(), "7 ");
}

TEST_F(KitTouch, AnIconButtonsBackgroundSharesThePressedLookAndHasNoSwitchForIt) {
    auto* button = addNode(scene(), CJXIconButton::createWithSpriteFrameName("Frame.png", "btn_15.png"), kAt);
    const Node* background = button->getChildByTag(static_cast<int>(E_TAG_JXICONBUTTON::Background));
    for (const bool highlightEnabled : {true, false}) {
        // The switch makes no difference here: both parts turn grey even with it off.
        button->setHighlightEnabled(highlightEnabled);
        press(kAt);
        EXPECT_EQ(background->getColor(), colors::kGray) << highlightEnabled;
        EXPECT_EQ(button->getSprite()->getColor(), colors::kGray) << highlightEnabled;
        release(kAt);
        EXPECT_EQ(background->getColor(), colors::kWhite) << highlightEnabled;
        EXPECT_EQ(button->getSprite()->getColor(), colors::kWhite) << highlightEnabled;
    }
}

}  // namespace
