#pragma once

#include <cstdint>

/// The game's housekeeping by the second: keep-alive, mail check, stamina, the windows of timed events,
/// the marquee and the active dungeons. Its seconds are game time, so they follow the battle speed.
class SecondEvents {
public:
    /// `loggedIn`: the game server is connected, so requests may go out.
    void tick(bool loggedIn);

    void enableAchievementTips() { m_achievementTips = true; }

private:
    /// Comes round once in every so many counts.
    class Period {
    public:
        explicit Period(int length) : m_length(length) {}
        bool count();

    private:
        int m_length;
        int m_counted = 0;
    };

    void refreshActiveDungeons();

    Period m_keepAlive{30};
    Period m_mailCheck{60};
    Period m_peachRefresh{300};
    int64_t m_lastActiveDungeonRefresh = 0;
    bool m_achievementTips = false;
};
