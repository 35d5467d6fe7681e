// Random taps, drags, back keys and dropped links, to shake out what no route thought of.
#pragma once

#include <cstdint>
#include <random>

#include "engine/core/Geometry.h"

namespace desktop {

class Driver;

class Monkey {
public:
    Monkey(Driver& driver, uint32_t seed) : m_driver(driver), m_dice(seed) {}

    // Ignores the game's requests to quit.
    void play(uint32_t frames);

private:
    void act();
    int roll(int sides);
    engine::Vec2 anyPlace();
    engine::Vec2 anySight();

    Driver& m_driver;
    std::mt19937 m_dice;
};

}  // namespace desktop
