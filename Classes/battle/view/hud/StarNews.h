#pragma once

#include <string>
#include <vector>

#include "framework/Prelude.h"

/// The news that a star was won or lost. It shows as a screen tip, in the middle of the arena where the turn
/// banners sweep, so it waits while a turn is played out and comes once the banner of the player's next turn
/// has passed, or at the end of the battle.
class StarNews {
public:
    /// Shows the news at once while the player aims, else keeps it for later.
    void tell(std::string text, Rgb color);
    /// A launch begins: news waits from now on.
    void hold() { m_open = false; }
    /// Shows what waited, in order, and whatever comes next at once.
    void release();

private:
    struct Line {
        std::string text;
        Rgb color;
    };

    std::vector<Line> m_waiting;
    bool m_open = false;  ///< the battle opens on its banners
};
