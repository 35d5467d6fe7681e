// Random taps, drags, back keys and dropped links, to shake out what no route thought of. Every so often,
// and at the end, it also makes sure that the screen it got into can still be left.
#pragma once

#include <cstdint>
#include <random>

#include "engine/core/Geometry.h"

namespace desktop {

class Driver;

class Monkey {
public:
    Monkey(Driver& driver, uint32_t seed) : m_driver(driver), m_dice(seed) {}

    // Ignores the game's requests to quit. False, with what is on the screen printed, when the monkey got
    // the game into a screen that a player cannot leave.
    bool play(uint32_t frames);

    // Goes home by real input only: the home page, or the login screen before the first login.
    bool findWayHome();

private:
    void act();
    int roll(int sides);
    engine::Vec2 anyPlace();
    engine::Vec2 anySight();

    // MonkeyWayHome.cpp
    bool isHome();
    void stepHomewards(int tries);
    void stepInBattle(int tries);
    void closeFrontPopup(int tries);
    /// Taps the first button seen of those that close a pop-up; false when none is seen.
    bool tapCloser();
    void noteLogin();
    void reportNoWayHome() const;

    Driver& m_driver;
    std::mt19937 m_dice;
    bool m_loggedIn = false;
};

}  // namespace desktop
