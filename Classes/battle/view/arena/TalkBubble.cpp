/*
 * Places one reusable bubble above the speaker, or below it near the top of the screen, and hides
 * it again after a delay.
 */
#include "battle/view/arena/TalkBubble.h"

#include "battle/sim/Object.h"
#include "ui/Kit.h"

namespace {

constexpr float kTalkSeconds = 3;
constexpr float kClearance = 70;
constexpr float kHighestPlace = 900;

}  // namespace

bool TalkBubble::init() {
    m_frame = addPicture(this, "new_ui/BattleResumeFrame.png", {});
    // The text is centred on the frame and wraps within its panel, whichever way the frame is turned.
    m_label = addLabel(this, FontStyle::Text26, "", {}, {.align = HAlign::Center, .box = {226, 84}});
    setVisible(false);
    return true;
}

void TalkBubble::CallCreatureTalk(const Object& speaker, TextId text) {
    const auto [x, y] = speaker.GetPosition();
    const bool monster = speaker.GetType() == E_Object_Type::Monster;
    const float reach = kClearance + (monster ? speaker.GetOjRadius() : speaker.GetWidth());
    // A monster at 800 with a radius of 40 has a reach of 110; 910 is past 900, so the bubble goes
    // below, to 690.
    const bool below = y + reach >= kHighestPlace;

    m_label->setString(text);
    m_frame->setFlippedX(x < kDesignCenter.x);
    m_frame->setFlippedY(below);
    setPosition({x - 20, below ? y - reach : y + reach});
    setVisible(true);
    // The delay runs in scaled time: at a scale of 2 it must last 6 to fill 3 real seconds.
    run(act::sequence(act::delay(kTalkSeconds * Scheduler::getTimeScale()), act::hide()));
}
