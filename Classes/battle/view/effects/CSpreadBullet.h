#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "battle/view/BattleView.h"

enum class E_Object_Type : uint8_t;

/// A bullet that flies straight until it leaves the arena or touches a target. The damage is the
/// simulation's business.
class CSpreadBullet : public Creatable<CSpreadBullet, Sprite> {
public:
    /// The angle is in degrees, counter-clockwise from the right. It stays hidden during the delay.
    bool init(Vec2 start, float angle, std::string_view frame, float speed, float delay);

    /// Whether the foes of the caster stop it, within `width` of its path.
    void setCol(E_Object_Type caster, bool enabled, uint16_t width);
    /// Frames to show in turn while it flies.
    void setAnimationPara(std::string prefix, int frames, float secondsPerFrame);

    void update(float dt) override;

private:
    void _start();
    void _disappear() { removeFromParent(); }
    bool hasLeftArena() const;
    bool touchesTarget() const;

    std::optional<T_Ray> m_path;
    Vec2 m_velocity;
    float m_delay = 0;
    bool m_started = false;

    bool m_hitsHeroes = false;
    bool m_hitsMonsters = false;
    uint16_t m_width = 0;

    std::string m_framePrefix;
    int m_frameCount = 1;
    float m_frameSeconds = 0.083f;
};
