#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "battle/sim/BattleTypes.h"
#include "battle/view/BattleView.h"

struct SkillLook;
namespace engine {
class Armature;
}

/// Hits and skills on the battle layer. Each call makes nodes that remove themselves.
class BattleEffects {
public:
    /// Adds the skill batch and the armatures that are played again and again.
    explicit BattleEffects(CBattleUI& layer);

    /// The parent of all bullets and beams, which share one texture and so one draw call.
    Node* skillBatch() const { return m_skillBatch; }

    // Hits
    void playByHitEffect(Vec2 position, Element element, HitKind attackType, bool wall, SkillKind skill,
                         int z);
    void playHitWallEffect(Vec2 position, int z);
    void playHitWeakEffect(Vec2 position, float delay);
    void playAttByHit(Vec2 position, Element element);
    void playLaserByHit(Vec2 position, Element element) { playAttByHit(position, element); }
    void playThroughByHit(Vec2 position);
    void playBoundByHit(Vec2 position);
    /// Where a hero passes through a wall.
    void callSpaceEft(Vec2 position);
    void playHealEffect(Vec2 position);

    // Props
    void playPropByHitEffect(PropKind kind, Vec2 position, float scale, int z);
    void playPropRemoveEft(PropKind kind, Vec2 position, float scale);
    /// Whirls the hero into a teleporter and out of the other, faster each time; then the battle goes on.
    void callHeroHitConveyAct(uint16_t heroBaseId, Vec2 start, Vec2 through, Vec2 end);
    void resetConveyCount() { m_conveyCount = 0; }

    // Bosses
    void callBossDead(Vec2 position);
    void playAppearEffect(Vec2 position, float seconds, float scale);
    void playSmogEffect(Vec2 position, float scale);

    // Skills (BattleEffectsSkills.cpp)
    /// The blast over the whole field; without a position it plays at its usual one.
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
    void addFieldBlasts();
    void setAttackerShown(bool shown) const;
    void fireBullet(const SkillLook& look, std::string_view framePattern, Vec2 position, float angle,
                    float delay);
    void playLaserPu(Vec2 position, Element element);
    void _addLaserEffect(const SkillLook& look, Vec2 position, float angle, float fadeSeconds,
                         uint16_t length);

    CBattleUI& m_layer;
    Node* m_skillBatch;
    Armature* m_bossDeath;
    std::array<Armature*, kElementCount> m_fieldBlasts{};
    uint8_t m_conveyCount = 0;  ///< since the attacker was chosen
};
