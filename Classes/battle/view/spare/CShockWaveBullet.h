#pragma once

#include "framework/Prelude.h"

/// One bullet of a CShockWave; it flies to the edge of the screen.
class CShockWaveBullet : public Creatable<CShockWaveBullet, Sprite> {
public:
    /// Bullet 2 flies straight at the target, 1 and 3 to either side. A target left of the screen means
    /// the screen's centre.
    bool init(unsigned index, Vec2 from, Vec2 to);
    void update(float dt) override;

    void OnGameMsgPause(unsigned) { unscheduleUpdate(); }
    void OnGameMsgResume(unsigned) { scheduleUpdate(); }

private:
    Vec2 m_velocity;
};
