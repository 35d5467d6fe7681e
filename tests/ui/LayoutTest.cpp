/*
 * Checks how the kit places things on screens of other shapes, and how shakes, missing content and
 * count-downs end. Cases about shape call useScreen, which starts over with a new scene, so nodes
 * made before it must not be used after it. Expected places are in design units, not in pixels.
 */
#include "tests/support/Restore.h"
#include "tests/ui/KitTest.h"
#include "ui/widgets/CJXScreenMask.h"

namespace {

using KitLayout = KitTest;

TEST_F(KitLayout, PinsFollowTheShapeOfTheScreen) {
    struct Case {
        Size screen;
        Vec2 centred;
        Vec2 far;
        Vec2 stretched;
    };
    constexpr Vec2 kAt{160, 720};
    // The design area is 640 by 960, and the spare room is what the pins share out. A 1080 by 2400
    // screen scales by 1.6875 and is 1422.22 units high, 462.22 more than the design. Center adds
    // half of that to 720 and gives 951.11, Far adds all of it and gives 1182.22, and Stretch
    // multiplies 720 by 1422.22 / 960 and gives 1066.67. The third screen is 720 wide, so there x
    // changes instead.
    for (const Case& each :
         {Case{{640, 960}, kAt, kAt, kAt}, Case{{1080, 2400}, {160, 951.11}, {160, 1182.22}, {160, 1066.67}},
          Case{{1200, 1600}, {200, 720}, {240, 720}, {180, 720}}}) {
        useScreen(each.screen);
        for (const auto& [pin, expected] : {std::pair{Pin::Near, kAt},
                                            {Pin::Center, each.centred},
                                            {Pin::Far, each.far},
                                            {Pin::Stretch, each.stretched},
                                            {Pin::StretchFromNear, each.stretched}}) {
            EXPECT_THAT(GetNodeJXPosition(kAt, pin, pin), IsAt(expected.x, expected.y)) << each.screen.height;
        }
        EXPECT_THAT(addCenterLayer(scene())->toWorld(kAt), IsAt(each.centred.x, each.centred.y));
        // The back button keeps 150 from the top edge on every one of these screens.
        EXPECT_NEAR(Director::getWindowSize().height - CreateBackBtn()->getPositionY(), 150, 0.01);
    }
}

TEST_F(KitLayout, TheMaskCoversOnlyMarginsThatExist) {
    EXPECT_THAT(picturesIn(CJXScreenMask::create()), IsEmpty());

    useScreen({1536, 2048});
    CJXScreenMask* sides = CJXScreenMask::create();
    sides->setMaskVisible(false);
    ASSERT_EQ(picturesIn(sides).size(), 2u);
    // This screen is 720 units wide, which leaves 40 on either side. The right picture begins at
    // 678, overlapping the design area by 2.
    EXPECT_EQ(sides->getChildren()[0]->getBoundingBox().maxX(), 40);
    EXPECT_EQ(sides->getChildren()[1]->getBoundingBox().minX(), 678);

    useScreen({1080, 2400});
    CJXScreenMask* ends = CJXScreenMask::create();
    ends->setMaskVisible(true);
    EXPECT_THAT(picturesIn(ends), ElementsAre("Image/ScreenMaskTop.jpg", "Image/ScreenMaskBot.jpg"));
    // Here the margins are 231.11 high.
    EXPECT_NEAR(ends->getChildren()[1]->getBoundingBox().minY(), 0, 0.01) << "the margin is over 200";
}

TEST_F(KitLayout, RowsFillFromTheMiddleOutwards) {
    const auto row = [](uint8_t count) {
        std::vector<float> places;
        for (uint8_t index = 0; index < count; ++index) {
            // The second argument tells whether the count is odd. An odd row has a place in the
            // middle, at 320; an even one starts half a step to its left, at 270.
            places.push_back(GetDistributionPos(index, count % 2, 100, 320, 0).x);
        }
        return places;
    };
    EXPECT_THAT(row(4), ElementsAre(270, 370, 170, 470));
    EXPECT_THAT(row(5), ElementsAre(320, 220, 420, 120, 520));
}

TEST_F(KitLayout, AShakeEndsWhereItBegan) {
    Node* node = addGroup(scene(), {50, 60});
    CallShakeAction(E_ShakeAction_Type::Tremble, node, 0.02f, 3, 2);
    play(0.05f);
    // Looked at in mid-shake, since a shake that did nothing would also end where it began.
    EXPECT_THAT(node->getPosition(), Not(IsAt(50, 60)));
    play(1);
    EXPECT_THAT(node->getPosition(), IsAt(50, 60));
}

TEST_F(KitLayout, MissingContentIsLoggedOnceAndLeftEmpty) {
    // The helpers must return a usable node even without content, as the calls chained to them
    // show. The tap lands where the button stands and must not click it.
    addPicture(scene(), "nothing.png", {})->setOpacity(9);
    addButton(scene(), "nothing.png", {}, {.caption = "Go", .onClick = note("clicked")});
    addPanel(scene(), "nothing.png", {}, {50, 50});
    addProgressBar(scene(), "nothing.png", {})->setPercentage(50);
    addButton(scene(), CreateHeroFrameBtn(9999), {});
    addParticles(scene(), "Particle/nothing.plist", {})->restart();
    addArmature(scene(), "Nobody", {})->play("dance");
    tap({});
    play(0.1f);
    Director::takeScreenshot();

    EXPECT_EQ(takeTrace(), "");
    for (const char* name : {"nothing.png", "Particle/nothing.plist", "Nobody"}) {
        // Four of the helpers above ask for nothing.png, yet it may be logged once.
        EXPECT_EQ(std::count(m_log.begin(), m_log.end(), std::string("missing content: ") + name), 1) << name;
    }
}

TEST_F(KitLayout, ACountDownFollowsTheClockAndEndsOnce) {
    // Declared before the clock is simulated, so that a failed check cannot leave simulated time
    // to later tests.
    const AtExit systemTime([] { Clock::followSystem(); });
    Clock::simulate(1'000'000);
    CJXLabelFont* label = addLabel(scene(), FontStyle::Number24, "", {});
    addCountDown(label, note("end"))->start(3601);
    EXPECT_EQ(label->getString(), "01:00:01");

    // An hour passes on the clock while little more than a second is played. One second is left,
    // so the label goes by the clock and not by the time played.
    Clock::advance(3'600'000);
    play(1.1f);
    EXPECT_EQ(label->getString(), "00:00:01");
    // Goes well past the end and plays on: the label must stop at zero and the handler must not be
    // called again.
    Clock::advance(5000);
    play(3);
    EXPECT_EQ(label->getString(), "00:00:00");
    EXPECT_EQ(takeTrace(), "end");
}

}  // namespace
