/*
 * Carries out on screen what the battle simulation reports: it takes heroes, monsters, props and
 * simulation points, finds the matching view and passes the call on to the battle layer or to its
 * menu, hud, revival or effects. The layer is looked up afresh on each call, and without a loaded
 * one the calls that need it do nothing, while the two queries answer with a neutral value.
 * Sounds, the refusal tip and the removal of props work without the layer. The methods keep
 * nothing between calls.
 */
#include "battle/view/BattleScreen.h"

#include "battle/sim/Hero.h"
#include "battle/sim/Monster.h"
#include "battle/sim/Prop.h"
#include "battle/view/BTPropUIMg.h"
#include "battle/view/CBattleMenu.h"
#include "battle/view/CBattleUI.h"
#include "battle/view/actors/BTHeroUI.h"
#include "battle/view/actors/BTMonsterUI.h"
#include "battle/view/actors/BTPropUI.h"
#include "battle/view/arena/BTMap.h"
#include "battle/view/arena/SlowMotion.h"
#include "battle/view/effects/BattleEffects.h"
#include "battle/view/hud/BattleHud.h"
#include "battle/view/input/HeroRevival.h"
#include "data/tables/GameText.h"
#include "data/tables/rows/DungeonRows.h"
#include "framework/CGameManager.h"
#include "framework/overlay/CStateCenter.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kNotYourTurn{40126};
constexpr TextId kStarWon{40270};
constexpr TextId kStarLost{40271};

constexpr FontStyle kCaptionFont = FontStyle::Text25;
// Shared by lasers and rays, so both fade at the same pace.
constexpr float kBeamFadeSeconds = 0.4f;
// Lasers have this fixed length; a ray is given its length by the caller.
constexpr uint16_t kLaserLength = 800;

// Gives null not just when there is no layer but also while it is still loading, so that its menu,
// hud and effects are not reached too early. Callers must test the result before using it.
CBattleUI* layer() {
    CBattleUI* found = gameManager().getBattleUI();
    return found && found->isLoaded() ? found : nullptr;
}

BTPropUIMg& propViews() {
    return *BTPropUIMg::Instance();
}

bool isHero(const Creature& creature) {
    return creature.GetType() == E_Object_Type::Hero;
}

/// The aid hero has no slot, and so no view, until it flies.
BTHeroUI* viewOf(const Hero& hero) {
    // A view is found only through a loaded layer. Methods below rely on this: after viewOf has
    // returned a hero's or monster's view, they use layer() without testing it again.
    return layer() && hero.GetIdx() != kNoSlot ? layer()->getHeroUI(hero.GetIdx()) : nullptr;
}

BTMonsterUI* viewOf(const Monster& monster) {
    return layer() ? layer()->getMonsterUI(monster.GetIdx()) : nullptr;
}

// Hands over to the two overloads above, which must stay declared before this one; otherwise the
// casts would lead back to this function without end. Whatever is not a hero is taken for a
// monster, so no other type of creature may be passed in.
BTCreatureUI* viewOf(const Creature& creature) {
    if (isHero(creature)) return viewOf(static_cast<const Hero&>(creature));
    return viewOf(static_cast<const Monster&>(creature));
}

// Goes by the prop manager's own map and therefore needs no layer; an unknown id gives null.
BTPropUI* viewOf(const Prop& prop) {
    return propViews().getPropUI(prop.GetID());
}

// There is no default case, which lets a compiler point out a sound that was added without an
// entry here. A value outside the list ends up as None.
MusicID musicOf(BattleSound sound) {
    switch (sound) {
        case BattleSound::WaveSetUp: return MusicID::WaveSetUp;
        case BattleSound::NextWave: return MusicID::NextWave;
        case BattleSound::Victory: return MusicID::Victory;
        case BattleSound::HeroHitsHero: return MusicID::HeroHitsHero;
        case BattleSound::WallHit: return MusicID::WallHitLight;
        case BattleSound::WallCrossed: return MusicID::WallHitHeavy;
        case BattleSound::UniqueLaunch: return MusicID::UniqueLaunch;
    }
    return MusicID::None;
}

}  // namespace

// The course of the battle

E_BTUI_State BattleScreen::displayState() const {
    // Without a layer the answer is kBTUIStateNone, so PveBattle::CallHeroRevive, which compares
    // it with kBTUIStateNextBatch, does not take a wave to be waiting.
    return layer() ? layer()->getState() : kBTUIStateNone;
}

// The state set here is what displayState returns later: PveBattle::CurBeachEndEvent sets
// kBTUIStateNextBatch, and a revival then checks for it.
void BattleScreen::showState(E_BTUI_State state) {
    if (layer()) layer()->setState(state);
}

void BattleScreen::showRound(uint32_t round) {
    if (layer()) layer()->getBattleMenu()->setRound(round);
}

void BattleScreen::startAutoBattle() {
    if (layer()) layer()->StartAutoBattle();
}

void BattleScreen::endUniqueSkill() {
    if (layer()) layer()->setDoUniqueSkl(false);
}

void BattleScreen::letMonstersFlee() {
    if (layer()) layer()->callComMonstersFleeAct();
}

void BattleScreen::restoreBattleSpeed() {
    if (layer()) layer()->slowMotion().restoreBattleSpeed();
}

void BattleScreen::slowDownForBossDeath() {
    if (layer()) layer()->slowMotion().markDeath();
}

void BattleScreen::refreshTutorialHeroes() {
    if (layer()) layer()->updateGuideDataUI();
}

void BattleScreen::playSound(BattleSound sound) {
    ::playSound(musicOf(sound));
}

void BattleScreen::playSkillSound(SkillKind kind) {
    PlaySkillAudioEffect(kind);
}

// The tip goes to the screen itself, so it appears even without a battle layer.
void BattleScreen::refuseLaunch() {
    showScreenTip(kNotYourTurn);
}

// The same description is used for both outcomes; met chooses the sentence around it and the
// colour, green for a star won and red for one lost.
void BattleScreen::showStarCondition(const StarCondition& condition, bool met) {
    if (!layer()) return;
    const std::string description = GetStageStarCondision(condition.kind, condition.value);
    layer()->starNews().tell(formatText(met ? kStarWon : kStarLost, description),
                             met ? colors::kGreen : colors::kRed);
}

void BattleScreen::showCombo(uint16_t hits) {
    if (layer()) layer()->hud().showCombo(hits);
}

void BattleScreen::hideCombo() {
    if (layer()) layer()->hud().hideCombo();
}

// Expects the total so far, not the latest hit, since the value is passed on as it is.
void BattleScreen::showWorldBossDamage(int32_t total) {
    if (layer()) layer()->updateWorldBossHurt(total);
}

// Reviving

uint8_t BattleScreen::revivingSlot() const {
    // kNoSlot stands for the lack of a layer, so the caller must be ready for a slot that belongs
    // to no hero.
    return layer() ? layer()->getReviveSlot() : kNoSlot;
}

// The button and the menu label appear together and are taken back together by
// withdrawReviveOffer. A hero without a view gets no offer.
void BattleScreen::offerRevive(const Hero& hero) {
    if (!viewOf(hero)) return;
    layer()->revival().showHeroReviveBtn(hero.GetIdx());
    layer()->getBattleMenu()->setHeroReviveLbVisible(hero.GetIdx());
}

// Shows the price it is given and does not work it out, so the caller has to determine it before
// counting the revival.
void BattleScreen::showRevivePrice(int32_t price) {
    if (layer()) layer()->revival().callHeroReviveSuccessClue(price);
}

void BattleScreen::showRevive(uint8_t slot) {
    if (layer()) layer()->revival().callHeroRevive(slot);
}

void BattleScreen::hideNextWaveButton() {
    if (layer()) layer()->setNextBatchBtnVisible(false);
}

void BattleScreen::withdrawReviveOffer(uint8_t slot) {
    if (!layer()) return;
    layer()->revival().hideHeroReviveBtn();
    layer()->getBattleMenu()->hideSoloHeroReviveLb(slot);
}

// Heroes and monsters alike

void BattleScreen::showHit(const Creature& target, const HitNotice& hit) {
    // Heroes and monsters share this path through their common view type. The elementBonus of the
    // hit becomes the scale of the damage word, and the delay is passed on for the view to apply,
    // as with the 0.1 of the companion's death.
    BTCreatureUI* view = viewOf(target);
    if (!view) return;
    view->noticeByHit({.value = hit.damage,
                       .wordScale = hit.elementBonus,
                       .position = toVec(hit.from),
                       .element = hit.element,
                       .attackType = hit.kind,
                       .skill = hit.skill,
                       .delay = hit.delay});
}

// Monsters take this path too, although the hud method is named after heroes.
void BattleScreen::refreshBuffs(const Creature& creature, BuffType added) {
    if (viewOf(creature)) layer()->hud().updateHeroBuffStateUI(creature, added);
}

// A hero's rounds are shown in the battle menu, a monster's on its own view.
void BattleScreen::refreshSkillRounds(const Creature& creature) {
    if (!viewOf(creature)) return;
    if (isHero(creature)) {
        layer()->getBattleMenu()->refreshRound(creature.GetIdx(), true);
    } else {
        // The result needs no test, because viewOf has just found the view under the same index.
        layer()->getMonsterUI(creature.GetIdx())->refreshRounds();
    }
}

void BattleScreen::showBanner(TextId text) {
    if (layer()) layer()->hud().showCaption(text);
}

// Heroes

void BattleScreen::showHeroStarting(const Hero& hero) {
    if (BTHeroUI* view = viewOf(hero)) view->stopAction();
}

void BattleScreen::showHeroMoving(const Hero& hero) {
    if (BTHeroUI* view = viewOf(hero)) view->setState(HeroViewState::Flying);
}

void BattleScreen::showHeroTurning(const Hero& hero) {
    if (BTHeroUI* view = viewOf(hero)) view->setAtkLaunchAngle();
}

void BattleScreen::hideAfterimage(const Hero& hero) {
    if (BTHeroUI* view = viewOf(hero)) view->setHeroGhostVisible(false);
}

// Resets the drawing order along with the pose, so that a hero at rest does not keep a depth it
// was given on the way.
void BattleScreen::showHeroAtRest(const Hero& hero) {
    BTHeroUI* view = viewOf(hero);
    if (!view) return;
    view->resetZOrder();
    view->setState(HeroViewState::Stand);
}

void BattleScreen::stopLaunchEffect(const Hero& hero) {
    if (BTHeroUI* view = viewOf(hero)) view->stopLaunghEffect();
}

void BattleScreen::showMultipleAttack(const Hero& hero) {
    if (BTHeroUI* view = viewOf(hero)) view->multipleAttacksAction();
}

// There are two looks: SpeedUp has its own, and every other type is shown as an attack buff.
void BattleScreen::showBuffAura(const Hero& hero, BuffType type) {
    if (BTHeroUI* view = viewOf(hero))
        view->createBuffDisplay(type == BuffType::SpeedUp ? BuffDisplay::Speed : BuffDisplay::Attack);
}

// The tip is handed the hero's view with an empty position, and takes its scale from that view. It
// rises by the collision radius, so larger heroes get a higher caption.
void BattleScreen::showHeroCaption(const Hero& hero, std::string_view text) {
    BTHeroUI* view = viewOf(hero);
    if (!view) return;
    overlay().setPositionTip(kCaptionFont, {}, std::string(text), view, true,
                             {.rise = toFloat(hero.GetCollisionR()), .scale = view->getViewScale()});
}

// The element is not needed for the word; its effect on the damage arrives as elementBonus.
void BattleScreen::floatHeroDamage(const Hero& hero, int32_t change, Element, float elementBonus) {
    if (BTHeroUI* view = viewOf(hero)) view->callFloatWord(change, elementBonus);
}

// The hud is told just that healing took place; the new HP values reach the screen through
// refreshHeroHp or refreshTeamHp.
void BattleScreen::showHealing(const Hero&, int32_t) {
    if (layer()) layer()->hud().setHeroRestoreHpTip();
}

void BattleScreen::playHealEffect(const T_Point& place) {
    if (layer()) layer()->effects().playHealEffect(toVec(place));
}

void BattleScreen::refreshHeroHp(const Hero& hero) {
    if (viewOf(hero)) layer()->hud().updateHeroHpUI(hero.GetIdx());
}

void BattleScreen::refreshTeamHp() {
    if (layer()) layer()->hud().updateAllHeroHpUI();
}

// Monsters

void BattleScreen::showMonsterAttack(const Monster& monster) {
    if (BTMonsterUI* view = viewOf(monster)) view->setState(MonsterViewState::Attack);
}

void BattleScreen::settleMonsterHp(const Monster& monster) {
    if (BTMonsterUI* view = viewOf(monster)) view->setState(MonsterViewState::SettleHp);
}

void BattleScreen::showMonsterDeath(const Monster& monster) {
    if (BTMonsterUI* view = viewOf(monster)) view->setState(MonsterViewState::SettleOrDie);
}

void BattleScreen::showWeakPoint(const Monster& monster, const T_Point& offset) {
    if (BTMonsterUI* view = viewOf(monster)) view->setWeakEnabled(true, toVec(offset));
}

// Unlike a hero's caption, this one is given a place instead of a view, so it also works for a
// monster that has none. The place goes from simulation to layer, from there to world coordinates
// and then into those of the overlay; leaving out a step would misplace the text.
void BattleScreen::showMonsterCaption(const Monster& monster, std::string_view text) {
    if (!layer()) return;
    const Vec2 place = overlay().toLocal(layer()->toWorld(toVec(monster.GetPosition())));
    overlay().setPositionTip(kCaptionFont, place, std::string(text),
                             {.rise = toFloat(monster.GetCollisionR())});
}

// Props

void BattleScreen::showProp(const Prop& prop, const T_PropInfo& row, const T_Point&, bool slideIn) {
    if (!layer()) return;
    // The place comes from the prop itself, so the prop must have its position before it is shown.
    BTPropUI* view = propViews().createPropUI({prop.GetID(), row.id, toVec(prop.GetPosition())});
    if (!view || !slideIn) return;

    // The prop's place was already handed over on creation. The slide therefore moves the view
    // from one screen height away to the zero position, not to the prop's place.
    view->setPosition({0, BTMap::kScreenHeight});
    view->run(act::moveTo(BTMap::kSlideSeconds, {}));
}

// Shares setHp with showPropDamage, where the mode decides what the number means: 30 with Set
// leaves the prop at 30 HP, 30 with Subtract takes 30 off.
void BattleScreen::resetPropHp(const Prop& prop, int32_t hp) {
    if (BTPropUI* view = viewOf(prop)) view->setHp(hp, HpChange::Set, {});
}

void BattleScreen::showPropDamage(const Prop& prop, int32_t damage, const T_Point& from) {
    if (BTPropUI* view = viewOf(prop)) view->setHp(damage, HpChange::Subtract, toVec(from));
}

void BattleScreen::showPropEffect(const Prop& prop, const Hero& hero) {
    if (BTPropUI* view = viewOf(prop)) view->makeEffect(hero);
}

// The type arrives as a plain number and must be a value of PropKind.
void BattleScreen::restorePropOpacity(const Prop& prop, uint8_t propType) {
    if (BTPropUI* view = viewOf(prop)) view->SetPropOpacity(PropKind{propType}, kOpaque);
}

void BattleScreen::removeProp(const Prop& prop) {
    propViews().removePropUI(prop.GetID());
}

// Passing true removes the views from the screen; with false the manager would merely forget them
// and they would stay in the layer.
void BattleScreen::removeAllProps() {
    propViews().clearWithCleanup(true);
}

// Effects

void BattleScreen::playWallHit(const T_Point& place) {
    if (layer()) layer()->effects().playHitWallEffect(toVec(place), kZWallHit);
}

void BattleScreen::playWallCrossing(const T_Point& place) {
    if (layer()) layer()->effects().callSpaceEft(toVec(place));
}

// Works from the hero's base id and three points, not from its view, so the effect does not depend
// on the hero having one.
void BattleScreen::playTeleport(const Hero& hero, const T_Point& from, const T_Point& through,
                                const T_Point& to) {
    if (layer())
        layer()->effects().callHeroHitConveyAct(hero.GetBaseID(), toVec(from), toVec(through), toVec(to));
}

void BattleScreen::playWeakPointHit(const T_Point& place, float delay) {
    if (layer()) layer()->effects().playHitWeakEffect(toVec(place), delay);
}

void BattleScreen::playFriendSkillRelease(uint8_t kind, const T_Point& place) {
    if (layer()) layer()->effects().playBuffReleaseEft(kind, toVec(place));
}

// An absent place is passed on as absent, so that the effect can tell it from the point at zero.
// The explicit std::optional gives both branches a common type.
void BattleScreen::playWholeFieldSkill(Element element, const std::optional<T_Point>& place) {
    if (layer())
        layer()->effects().callFriendSkillEft(element, place ? std::optional(toVec(*place)) : std::nullopt);
}

// The depth depends on who cast the skill: explosions by heroes go to kZEffect, those by monsters
// to kZSkill.
void BattleScreen::playExplosion(const SkillLook& look, const T_Point& centre) {
    const int z = look.caster == E_Object_Type::Hero ? kZEffect : kZSkill;
    if (layer()) layer()->effects().playBombEffect(toVec(centre), look.element, z);
}

// Homing shots use kZSkill whoever fires them, unlike explosions.
void BattleScreen::playHomingShot(const SkillLook& look, const T_Point& from, const T_Point& to) {
    if (layer()) layer()->effects().playTrackEffect(look, toVec(from), toVec(to), kZSkill);
}

void BattleScreen::playSpread(const SkillLook& look, const T_Point& from, float secondsPerBullet) {
    if (layer()) layer()->effects().playSpreadEffect(look, toVec(from), secondsPerBullet);
}

void BattleScreen::playShockWave(const SkillLook& look, const T_Point& from, std::span<const float> angles) {
    if (layer()) layer()->effects().playShockWaveEffect(look, toVec(from), angles);
}

// The point is one that the beams pass through, not where they start, and the pattern decides how
// they are laid out.
void BattleScreen::playLasers(const SkillLook& look, const T_Point& through, SkillKind pattern) {
    if (layer())
        layer()->effects().playLaserEffect(look, toVec(through), pattern, kBeamFadeSeconds, kLaserLength);
}

// Has a start, an angle and a length of its own, where playLasers works with a pattern and
// kLaserLength.
void BattleScreen::playRay(const SkillLook& look, const T_Point& from, float angle, uint16_t length) {
    if (layer()) layer()->effects().playRayLaserEffect(look, toVec(from), angle, kBeamFadeSeconds, length);
}
