#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "battle/sim/BattleTypes.h"
#include "battle/view/BattleView.h"

struct SkillLook;

/// Hits and skills on the battle layer. Each call makes nodes that remove themselves.
class BattleEffects {
public:
    /// Adds the skill batch and the armatures that are played again and again.
    explicit BattleEffects(CBattleUI& layer);

    // Hits
    void playByHitEffect(Vec2 position, Element element, HitKind attackType, bool wall, SkillKind skill,
                         int z);
    void playHitWallEffect(Vec2 position, int z);
    void playHitWeakEffect(Vec2 position, float delay);
    void callSpaceEft(Vec2 position);
    void playHealEffect(Vec2 position);

    // Props
    void playPropByHitEffect(PropKind kind, Vec2 position, float scale, int z);
    void playPropRemoveEft(PropKind kind, Vec2 position, float scale);
    void callHeroHitConveyAct(uint16_t heroBaseId, Vec2 start, Vec2 through, Vec2 end);
    void resetConveyCount();

    // Bosses
    void callBossDead(Vec2 position);
    void playAppearEffect(Vec2 position, float seconds, float scale);
    void playSmogEffect(Vec2 position, float scale);

    // Skills
    void callFriendSkillEft(Element element, std::optional<Vec2> position);
    void playBuffReleaseEft(uint8_t kind, Vec2 position);
    void playBombEffect(Vec2 position, Element element, int z);
    void playTrackEffect(const SkillLook& look, Vec2 from, Vec2 to, int z);
    void playSpreadEffect(const SkillLook& look, Vec2 position, float secondsPerBullet);
    void playShockWaveEffect(const SkillLook& look, Vec2 position, std::span<const float> angles);
    void playLaserEffect(const SkillLook& look, Vec2 position, SkillKind pattern, float fadeSeconds,
                         uint16_t length);
    void playRayLaserEffect(const SkillLook& look, Vec2 position, float angle, float fadeSeconds,
                            uint16_t length);

private:
    CBattleUI& m_layer;
};
