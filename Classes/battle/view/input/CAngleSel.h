#pragma once

#include "data/tables/rows/Codes.h"
#include "framework/Prelude.h"

/// The aim arrow. It turns a drag, in the battle layer's coordinates, into a launch.
class CAngleSel : public Creatable<CAngleSel, Sprite> {
public:
    /// A shorter drag shows no arrow and launches nothing.
    static constexpr float kMinDrag = 59;
    static constexpr float kPictureWidth = 118;

    static std::string_view pictureFor(AttackType type);

    bool init() override;

    void touchBagan(Vec2 position);
    void touchMoved(Vec2 position);
    /// Launches along the last move, if the arrow shows.
    void touchEnded();
    void touchCancelled() { _touchOver(true); }

private:
    void setUpArrow();
    void pointArrow();
    bool passesTutorialCheck(int16_t angle);
    void _touchOver(bool cancelled);

    bool m_pressed = false;
    bool m_setUp = false;  ///< during this drag
    Vec2 m_dragStart;
    Vec2 m_direction;
    float m_lastSoundAngle = 0;
};
