// All that the simulation knows of the world outside: table rows, the player, the server link and the
// views. Calls are synchronous; a view may read the entities during one, and call back.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "battle/sim/BattleTypes.h"
#include "battle/sim/Geometry.h"
#include "net/protocol/BattleRecords.h"

class Creature;
class Hero;
class Monster;
class Prop;
struct StarCondition;
struct T_DungeonInfo;
struct T_HeroInfo;
struct T_MonsterInfo;
struct T_PropInfo;
struct T_SkillInfo;
struct T_TalentInfo;
struct T_WeakInfo;

/// An interrupted battle that the server kept.
struct ResumePoint {
    BattleProgress progress;
    uint8_t aidPos = kNoSlot;
    std::array<BattleHeroState, kBattleHeroSlots> heroes;
};

/// A blow for a hero's or monster's view to show.
struct HitNotice {
    int32_t damage = 0;
    float elementBonus = 1;  ///< scales the floating number; 0 for a random size
    T_Point from;
    Element element = Element::None;
    HitKind kind = HitKind::None;
    SkillKind skill = SkillKind::None;
    float delay = 0;  ///< seconds
};

/// How a skill looks.
struct SkillLook {
    E_Object_Type caster = E_Object_Type::None;
    uint16_t speed = 0;
    uint16_t range = 0;
    uint8_t style = 0;
    Element element = Element::None;
};

/// What the battle asks must be answered. What it merely tells does nothing by default, so a battle
/// runs just as well without a screen.
class BattleEnvironment {
public:
    virtual ~BattleEnvironment() = default;

    // Table rows; null when missing.
    virtual const T_HeroInfo* heroRow(uint16_t id) const = 0;
    virtual const T_MonsterInfo* monsterRow(uint16_t id) const = 0;
    virtual const T_PropInfo* propRow(uint16_t id) const = 0;
    virtual const T_SkillInfo* skillRow(uint16_t id) const = 0;
    virtual const T_TalentInfo* talentRow(uint16_t id) const = 0;
    virtual const T_DungeonInfo* dungeonRow(uint16_t id) const = 0;
    virtual const T_WeakInfo* weakPlan(uint16_t id) const = 0;
    virtual uint32_t weakPlanCount() const = 0;
    virtual uint32_t weakPositionTotal() const = 0;

    // The player.
    virtual bool isBattleTest() const = 0;
    virtual bool isWorldBossBattle() const = 0;
    virtual uint8_t bestScore(uint16_t dungeonId) const = 0;
    virtual int32_t gold() const = 0;
    virtual int32_t credit() const = 0;
    virtual std::optional<ResumePoint> keptBattle() const = 0;
    virtual void forgetKeptBattle() = 0;
    virtual uint32_t drawRandom() = 0;

    // The server. The sender fills in the sequence numbers.
    virtual void report(const MSG_REQUEST_HERO_ATTACK& launch) = 0;
    virtual void report(const MSG_REQUEST_SRV_ROUND& changes) = 0;
    virtual void report(const MSG_REQUEST_ROUND_CHECK& snapshot) = 0;
    /// Shows the wait indicator and closes the sound settings and the message box first.
    virtual void report(const MSG_REQUEST_LEAVE_DUNGEON& result) = 0;
    virtual void reportCombo(uint16_t /*hits*/) {}
    virtual void writeRecord(std::string_view /*line*/) {}

    // What the screen is doing.
    virtual E_BTUI_State displayState() const = 0;
    virtual uint8_t revivingSlot() const = 0;
    /// True when a plot opened; it then moves the battle on when it ends.
    virtual bool openPlot(uint16_t dungeonId, PlotCue cue, uint8_t wave, uint8_t round) = 0;
    virtual bool isPlotShown() const = 0;

    // The course of the battle.
    /// Loads the battle's pictures behind the wait indicator, then enters kPveStateInitData.
    virtual void beginLoading() {}
    /// Creates the battle layer, which calls InitBatchUpdate when it is ready.
    virtual void openBattleScene() {}
    virtual void beginWaitForResult() {}
    virtual void showState(E_BTUI_State) {}
    virtual void showRound(uint32_t /*round*/) {}
    virtual void startAutoBattle() {}
    virtual void endUniqueSkill() {}
    virtual void letMonstersFlee() {}
    virtual void restoreBattleSpeed() {}
    virtual void slowDownForBossDeath() {}
    virtual void hideSettingsScreen() {}
    virtual void refreshTutorialHeroes() {}
    virtual void openGuide(BattleGuide) {}
    virtual void playSound(BattleSound) {}
    virtual void playSkillSound(SkillKind) {}
    virtual void refuseLaunch() {}
    virtual void showStarCondition(const StarCondition&, bool /*met*/) {}
    virtual void showCombo(uint16_t /*hits*/) {}
    virtual void hideCombo() {}
    virtual void showWorldBossDamage(int32_t /*total*/) {}

    // Reviving.
    virtual void offerRevive(const Hero&) {}
    virtual void showRevivePrice(int32_t /*price*/) {}
    virtual void showRevive(uint8_t /*slot*/) {}
    virtual void hideNextWaveButton() {}
    virtual void withdrawReviveOffer(uint8_t /*slot*/) {}

    // Heroes and monsters alike.
    virtual void showHit(const Creature&, const HitNotice&) {}
    /// `added` is a buff that may not be in the creature's list.
    virtual void refreshBuffs(const Creature&, BuffType /*added*/) {}
    virtual void refreshSkillRounds(const Creature&) {}
    /// The large caption in the arena's upper right corner.
    virtual void showBanner(TextId) {}

    // Heroes.
    virtual void showHeroStarting(const Hero&) {}
    virtual void showHeroMoving(const Hero&) {}
    virtual void showHeroTurning(const Hero&) {}
    virtual void hideAfterimage(const Hero&) {}
    virtual void showHeroAtRest(const Hero&) {}
    virtual void stopLaunchEffect(const Hero&) {}
    virtual void showMultipleAttack(const Hero&) {}
    virtual void showBuffAura(const Hero&, BuffType /*speed or attack*/) {}
    /// A caption on the hero's view, where the hero stands.
    virtual void showHeroCaption(const Hero&, std::string_view /*text*/) {}
    virtual void floatHeroDamage(const Hero&, int32_t /*change*/, Element, float /*elementBonus*/) {}
    virtual void showHealing(const Hero&, int32_t /*amount*/) {}
    virtual void playHealEffect(const T_Point&) {}
    virtual void refreshHeroHp(const Hero&) {}
    virtual void refreshTeamHp() {}

    // Monsters.
    virtual void showMonsterAttack(const Monster&) {}
    virtual void settleMonsterHp(const Monster&) {}
    virtual void showMonsterDeath(const Monster&) {}
    virtual void showWeakPoint(const Monster&, const T_Point& /*offset*/) {}
    virtual void showMonsterCaption(const Monster&, std::string_view /*text*/) {}

    // Props.
    virtual void showProp(const Prop&, const T_PropInfo&, const T_Point& /*source*/, bool /*slideIn*/) {}
    virtual void resetPropHp(const Prop&, int32_t /*hp*/) {}
    virtual void showPropDamage(const Prop&, int32_t /*damage*/, const T_Point& /*from*/) {}
    virtual void showPropEffect(const Prop&, const Hero&) {}
    virtual void restorePropOpacity(const Prop&, uint8_t /*propType*/) {}
    virtual void removeProp(const Prop&) {}
    virtual void removeAllProps() {}

    // Effects.
    virtual void playWallHit(const T_Point&) {}
    virtual void playWallCrossing(const T_Point&) {}
    /// Ends the hit pause when it is over.
    virtual void playTeleport(const Hero&, const T_Point& /*from*/, const T_Point& /*through*/,
                              const T_Point& /*to*/) {}
    virtual void playWeakPointHit(const T_Point&, float /*delay*/) {}
    /// `kind` is the buff's type, or the skill's kind for a heal.
    virtual void playFriendSkillRelease(uint8_t /*kind*/, const T_Point&) {}
    /// Without a place it plays at its usual one.
    virtual void playWholeFieldSkill(Element, const std::optional<T_Point>& /*place*/) {}
    virtual void playExplosion(const SkillLook&, const T_Point& /*centre*/) {}
    virtual void playHomingShot(const SkillLook&, const T_Point& /*from*/, const T_Point& /*to*/) {}
    virtual void playSpread(const SkillLook&, const T_Point& /*from*/, float /*secondsPerBullet*/) {}
    virtual void playShockWave(const SkillLook&, const T_Point& /*from*/, std::span<const float> /*angles*/) {
    }
    virtual void playLasers(const SkillLook&, const T_Point& /*through*/, SkillKind /*pattern*/) {}
    virtual void playRay(const SkillLook&, const T_Point& /*from*/, float /*angle*/, uint16_t /*length*/) {}
};
