/*
 * Checks how the kit answers a player who cannot afford something or who holds a finger on an
 * item. The require functions return whether the player may go on and, on refusal, put up the
 * explanation themselves. The bubble cases send touch phases one by one and look for the bubble's
 * frame after them, so their order matters: a touch that is still down is cancelled before the
 * next one begins.
 */
#include "data/player/CPlayer.h"
#include "engine/input/Input.h"
#include "framework/overlay/CStateCenter.h"
#include "tests/support/GameTest.h"
#include "ui/Kit.h"
#include "ui/dialogs/CCommonTip.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

using KitFeedback = HomeTest;

TEST_F(KitFeedback, ChecksPassAtTheLimitAndExplainThemselvesBeyondIt) {
    // Limits are taken from the player at run time. Exactly the owned amount passes and one more
    // is refused.
    const int level = player().getLvl();
    EXPECT_TRUE(requireLevel(level) && requireGold(player().getGold()) &&
                requireDiamonds(player().getCredit()));
    EXPECT_FALSE(popups().isShown(PopupKind::MessageBox));

    EXPECT_FALSE(requireLevel(level + 1));
    waitText(formatText(texts::kOpensAtLevel, level + 1));
    EXPECT_FALSE(requireGold(player().getGold() + 1));
    EXPECT_EQ(popup<CCommonTip>()->getType(), TipType::GoMoneyTree);
    // The gold tip has not been closed, so this also shows that a new refusal replaces the type of
    // the tip.
    EXPECT_FALSE(requireDiamonds(player().getCredit() + 1));
    EXPECT_EQ(popup<CCommonTip>()->getType(), TipType::GoRecharge);
}

TEST_F(KitFeedback, ABubbleShowsWhileAnItemIsHeldStill) {
    constexpr Vec2 kAt{200, 300};
    constexpr uint16_t kRune = 21;
    const auto bubbleAfter = [](TouchPhase phase, Vec2 at) {
        Input::touch(phase, at);
        return seesPicture("ItemResumeFrame.png");
    };
    RewardSlot* slot = addRewardSlot(&overlay(), kAt, {.bubble = true});
    slot->show(RewardType::Item, kRune, 1);

    for (const TouchPhase end : {TouchPhase::Ended, TouchPhase::Cancelled}) {
        EXPECT_TRUE(bubbleAfter(TouchPhase::Began, kAt));
        EXPECT_FALSE(bubbleAfter(end, kAt));
    }
    EXPECT_TRUE(bubbleAfter(TouchPhase::Began, kAt));
    // Moving 14 to the side keeps the bubble. The next move goes 15 up from there, which is enough
    // to close it.
    EXPECT_TRUE(bubbleAfter(TouchPhase::Moved, kAt + Vec2{14, 0}));
    EXPECT_FALSE(bubbleAfter(TouchPhase::Moved, kAt + Vec2{14, 15}));
    Input::cancelTouch();

    // Gold has no bubble, even in a slot that has just shown one for an item.
    slot->show(RewardType::Gold, 0, 1);
    EXPECT_FALSE(bubbleAfter(TouchPhase::Began, kAt));
}

TEST_F(KitFeedback, EachScreenChoosesWhichSwipesCloseABubble) {
    constexpr Vec2 kAt{200, 300};
    constexpr uint16_t kRune = 21;
    struct Case {
        // Counted from the finger's previous place, not from where it was pressed.
        Vec2 step;
        bool closesRightOrUp;
        bool closesEitherAxis;
    };
    const std::vector<Case> cases{
        {{15, 0}, true, true},   {{0, 15}, true, true},      {{-15, 0}, false, true},
        {{0, -15}, false, true}, {{-14, -14}, false, false}, {{14, 14}, false, false},
        {{-20, 20}, true, true},
    };
    for (const ItemBubbleSwipe swipe : {ItemBubbleSwipe::RightOrUp, ItemBubbleSwipe::EitherAxis}) {
        RewardSlot* slot = addRewardSlot(&overlay(), kAt, {.bubble = true, .bubbleSwipe = swipe});
        slot->show(RewardType::Item, kRune, 1);
        for (const Case& each : cases) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(swipe) << ": " << &each - cases.data());
            Input::touch(TouchPhase::Began, kAt);
            // This small move separates the two ways of measuring. After the step (14, 14) the
            // finger is 17 from the press on both axes, yet the bubble stays; after (-15, 0) it is
            // 12 to the left of the press, yet either-axis closes it.
            Input::touch(TouchPhase::Moved, kAt + Vec2{3, 3});
            ASSERT_TRUE(seesPicture("ItemResumeFrame.png"));
            Input::touch(TouchPhase::Moved, kAt + Vec2{3, 3} + each.step);
            const bool closes =
                swipe == ItemBubbleSwipe::EitherAxis ? each.closesEitherAxis : each.closesRightOrUp;
            // Exactly one of the two must hold: the bubble is seen, or this step closes it.
            EXPECT_NE(seesPicture("ItemResumeFrame.png"), closes);
            Input::cancelTouch();
        }
        // The next slot takes the same place, so this one must not be left there to answer the
        // same touches.
        slot->removeFromParent();
    }
}

}  // namespace
