/*
 * Declares the presentation side of the simulation's environment, so the simulation can report
 * events through BattleEnvironment without depending on the view classes. Traffic runs mostly one
 * way: the calls that return nothing push an event out, while displayState and revivingSlot, both
 * const, answer a question from the simulation. Heroes, monsters and props arrive as const
 * references, so drawing code reads them without changing their state through these calls. The
 * class declares no fields. Each method is marked override, so a signature changed in the base
 * stops the build here instead of quietly leaving a call unanswered.
 */
#pragma once

#include "battle/sim/BattleEnvironment.h"

/// The half of the simulation's environment that is seen and heard: it passes each call on to the battle
/// layer or one of its views. Without a loaded layer nothing shows.
class BattleScreen : public BattleEnvironment {
public:
    // The course of the battle
    E_BTUI_State displayState() const override;
    // Takes the presentation's own state type, which is distinct from the E_PveState that the
    // battle itself steps through.
    void showState(E_BTUI_State state) override;
    void showRound(uint32_t round) override;
    void startAutoBattle() override;
    void endUniqueSkill() override;
    void letMonstersFlee() override;
    void restoreBattleSpeed() override;
    void slowDownForBossDeath() override;
    void refreshTutorialHeroes() override;
    void playSound(BattleSound sound) override;
    void playSkillSound(SkillKind kind) override;
    void refuseLaunch() override;
    // Both outcomes come through this one call, so an implementation has to handle a condition
    // that is not met as well.
    void showStarCondition(const StarCondition& condition, bool met) override;
    void showCombo(uint16_t hits) override;
    void hideCombo() override;
    void showWorldBossDamage(int32_t total) override;

    // Reviving
    uint8_t revivingSlot() const override;
    void offerRevive(const Hero& hero) override;
    void showRevivePrice(int32_t price) override;
    void showRevive(uint8_t slot) override;
    void hideNextWaveButton() override;
    void withdrawReviveOffer(uint8_t slot) override;

    // Heroes and monsters alike
    void showHit(const Creature& target, const HitNotice& hit) override;
    void refreshBuffs(const Creature& creature, BuffType added) override;
    void refreshSkillRounds(const Creature& creature) override;
    // Takes the id of a text, whereas the captions of heroes and monsters take finished strings.
    void showBanner(TextId text) override;

    // Heroes
    void showHeroStarting(const Hero& hero) override;
    void showHeroMoving(const Hero& hero) override;
    void showHeroTurning(const Hero& hero) override;
    void hideAfterimage(const Hero& hero) override;
    void showHeroAtRest(const Hero& hero) override;
    void stopLaunchEffect(const Hero& hero) override;
    void showMultipleAttack(const Hero& hero) override;
    void showBuffAura(const Hero& hero, BuffType type) override;
    // The view does not own its characters; a caption that outlives the call needs its own copy.
    void showHeroCaption(const Hero& hero, std::string_view text) override;
    void floatHeroDamage(const Hero& hero, int32_t change, Element, float elementBonus) override;
    void showHealing(const Hero&, int32_t) override;
    void playHealEffect(const T_Point& place) override;
    void refreshHeroHp(const Hero& hero) override;
    void refreshTeamHp() override;

    // Monsters
    void showMonsterAttack(const Monster& monster) override;
    void settleMonsterHp(const Monster& monster) override;
    void showMonsterDeath(const Monster& monster) override;
    void showWeakPoint(const Monster& monster, const T_Point& offset) override;
    void showMonsterCaption(const Monster& monster, std::string_view text) override;

    // Props
    void showProp(const Prop& prop, const T_PropInfo& row, const T_Point&, bool slideIn) override;
    void resetPropHp(const Prop& prop, int32_t hp) override;
    void showPropDamage(const Prop& prop, int32_t damage, const T_Point& from) override;
    void showPropEffect(const Prop& prop, const Hero& hero) override;
    void restorePropOpacity(const Prop& prop, uint8_t propType) override;
    void removeProp(const Prop& prop) override;
    void removeAllProps() override;

    // Effects
    void playWallHit(const T_Point& place) override;
    void playWallCrossing(const T_Point& place) override;
    void playTeleport(const Hero& hero, const T_Point& from, const T_Point& through,
                      const T_Point& to) override;
    void playWeakPointHit(const T_Point& place, float delay) override;
    void playFriendSkillRelease(uint8_t kind, const T_Point& place) override;
    // The place may be empty, so it has to be tested before it is read.
    void playWholeFieldSkill(Element element, const std::optional<T_Point>& place) override;
    void playExplosion(const SkillLook& look, const T_Point& centre) override;
    void playHomingShot(const SkillLook& look, const T_Point& from, const T_Point& to) override;
    void playSpread(const SkillLook& look, const T_Point& from, float secondsPerBullet) override;
    // The angles are borrowed from the caller for the length of the call. An effect that starts
    // later must copy them first, and an empty span is a valid argument.
    void playShockWave(const SkillLook& look, const T_Point& from, std::span<const float> angles) override;
    void playLasers(const SkillLook& look, const T_Point& through, SkillKind pattern) override;
    void playRay(const SkillLook& look, const T_Point& from, float angle, uint16_t length) override;
};
