/*
 * Feeds the game random input until a number of frames has passed or the run is over, stopping at
 * intervals to prove that it can get home. Every choice is drawn from m_dice through roll, so the
 * order of draws decides what a seed replays. The frames spent on the way home count towards the
 * total too.
 */
#include "desktop/Monkey.h"

#include "desktop/Driver.h"
#include "desktop/GameRun.h"
#include "engine/app/Director.h"
#include "engine/input/Input.h"
#include "localserver/LocalServer.h"

namespace desktop {

using namespace engine;

constexpr int kActsPerLinkDrop = 500;
constexpr uint64_t kFramesPerHoming = 2500;

bool Monkey::play(uint32_t frames) {
    const uint64_t end = m_driver.run().frameCount() + frames;
    uint64_t nextHoming = m_driver.run().frameCount() + kFramesPerHoming;
    while (m_driver.run().frameCount() < end && !m_driver.run().isOver()) {
        act();
        Director::clearEndRequest();
        noteLogin();
        if (m_driver.run().frameCount() >= nextHoming) {
            if (!findWayHome()) return false;
            // Counted from the arrival, so a long way home does not shorten the random play that
            // follows.
            nextHoming = m_driver.run().frameCount() + kFramesPerHoming;
        }
    }
    return m_driver.run().isOver() || findWayHome();
}

// Most taps go to something that is shown, or the monkey would seldom hit a button.
void Monkey::act() {
    const int percent = roll(100);
    if (localserver::LocalServer* server = m_driver.run().server(); server && roll(kActsPerLinkDrop) == 0) {
        server->dropLink();
    } else if (percent < 60) {
        m_driver.tap(anySight());
    } else if (percent < 72) {
        m_driver.tap(anyPlace());
    } else if (percent < 86) {
        // Drawn in a statement of its own: the order in which arguments are evaluated is not
        // fixed, and the two places could otherwise swap between compilers.
        const Vec2 from = anyPlace();
        m_driver.drag(from, anyPlace());
    } else if (percent < 90) {
        m_driver.back();
    } else if (percent < 92) {
        m_driver.hold(anySight(), 0.8f);
    } else if (Input::wantsText()) {
        m_driver.type("a1勇");
    } else {
        m_driver.runFrames(1 + roll(20));
    }
}

int Monkey::roll(int sides) {
    // Gives 0 to sides - 1; sides must be above zero.
    return static_cast<int>(m_dice() % static_cast<uint32_t>(sides));
}

Vec2 Monkey::anyPlace() {
    const Size window = Director::getWindowSize();
    return {static_cast<float>(roll(static_cast<int>(window.width))),
            static_cast<float>(roll(static_cast<int>(window.height)))};
}

Vec2 Monkey::anySight() {
    const std::vector<Sight> sights = lookAtScreen();
    return sights.empty() ? anyPlace() : sights[roll(static_cast<int>(sights.size()))].area.center();
}

}  // namespace desktop
