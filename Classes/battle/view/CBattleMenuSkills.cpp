// What the next launch will be: a plain one, the attacker's unique skill, or the aid hero's.
#include "battle/sim/PveBattle.h"
#include "battle/view/CBattleMenu.h"
#include "battle/view/CBattleUI.h"
#include "battle/view/actors/BTHeroUI.h"
#include "battle/view/arena/AidHeroMarks.h"
#include "battle/view/hud/BattleHud.h"
#include "battle/view/input/HeroRevival.h"
#include "data/tables/rows/SkillRows.h"
#include "ui/Kit.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr uint8_t kTutorialSkillWave = 3;
constexpr uint16_t kSkillLessonDungeon = 4;
constexpr Vec2 kMarkerOffset{1.5f, -5};

bool isPlayersTurn() {
    return pveBattle().GetState() == kPveStateHeroAtkReady;
}

/// The guide has just had the player arm the skill, and expects it to be used.
bool isSkillLesson() {
    return pveBattle().GetBaseID() == kSkillLessonDungeon && pveBattle().GetRound() == 1;
}

BTHeroUI* showInArena(uint8_t slot, const Hero& hero) {
    // Only the picture and radius change; the view stays the slot's own. That lets the aid hero
    // stand in the attacker's place, and the same call puts the attacker back.
    BTHeroUI* view = battleLayer().getHeroUI(slot);
    view->setHeroIcon(hero.GetBaseID(), hero.GetOjRadius());
    return view;
}

}  // namespace

void CBattleMenu::OnOKBtnClicked(uint8_t slot) {
    const PveBattle& battle = pveBattle();
    // In the tutorial the cards stay dead to taps during waves 1 and 2.
    if (battle.isTutorial() && battle.GetBatch() < kTutorialSkillWave) return;

    playClick();
    HeroRevival& revival = battleLayer().revival();
    // In a guide stage only the fallen hero in the arena takes the tap.
    if (battle.GetHero(slot)->IsDead() && revival.isOnOffer() && !battle.IsGuideStage()) {
        return revival.offer(slot);
    }
    // From here on only the attacker's card counts, and only while its ready button shows.
    if (!isPlayersTurn() || slot != battle.GetAttackerIdx() || !slotAt(slot).isReadyShown()) return;

    popups().noticeGuideContinue();
    if (!battleLayer().isDoUniqueSkl()) {
        // The same card switches the skill on and off, except in the skill lesson, where a second
        // tap leaves it armed.
        UseUniqueSkill();
    } else if (!isSkillLesson()) {
        cancelUniqueSkill(slot);
    }
}

void CBattleMenu::UseUniqueSkill() {
    CBattleUI& layer = battleLayer();
    // Acts on the attacker without checking the turn or the rounds left, so the caller must have
    // done so.
    const Hero& hero = attackingHero();
    const T_SkillInfo* skill = hero.uniqueSkill();

    playSound(MusicID::UniqueSkillChosen);
    layer.setDoUniqueSkl(true);
    layer.hud().updateHeroBuffStateUI(hero,
                                      skill ? GetBuffTypeByUniqueSklType(skill->effect) : BuffType::None);
    layer.getAttackerUI()->startUniquePu();
    layer.getAttackerUI()->callHeroUniqueAct();

    HeroSlot& slot = slotAt(pveBattle().GetAttackerIdx());
    slot.showArmed();
    // Ends the blinking from an earlier use, so that two actions do not run on the marker
    // together.
    m_uniqueMarker->stopAllActions();
    m_uniqueMarker->setPosition(slot.iconPosition() + kMarkerOffset);
    m_uniqueMarker->setVisible(true);
    m_uniqueMarker->run(blinking(0.3f));
}

// Takes back what UseUniqueSkill did. The slot must be the attacker's, because the buff display is
// reset for the attacking hero and the rest for the slot.
void CBattleMenu::cancelUniqueSkill(uint8_t slot) {
    CBattleUI& layer = battleLayer();
    layer.setDoUniqueSkl(false);
    layer.hud().updateHeroBuffStateUI(attackingHero(), BuffType::None);
    layer.getHeroUI(slot)->stopUniquePu();
    layer.getHeroUI(slot)->stopHeroUniqueAct();

    // The skill has not been spent, so its button blinks again and it can be armed anew.
    setOKBtnState(slot, true);
    slotAt(slot).showDisarmed();
    resetHeroIcon(slot);
    hideUniqueMarker();
}

void CBattleMenu::hideUniqueMarker() {
    m_uniqueMarker->stopAllActions();
    m_uniqueMarker->setVisible(false);
}

void CBattleMenu::refreshRound(uint8_t slot, bool animate) {
    const Hero* hero = pveBattle().GetHero(slot);
    const T_SkillInfo* skill = hero ? hero->uniqueSkill() : nullptr;
    if (!skill) return;

    slotAt(slot).showRounds(hero->GetSklRound(), skill->readyRounds, animate);
    // 0 rounds left means ready. Any other count means there is nothing to fire, so the marker
    // goes.
    if (hero->GetSklRound() != 0) hideUniqueMarker();
}

void CBattleMenu::refreshAllHeroRound() {
    for (const Hero* hero : pveBattle().livingHeroes()) refreshRound(hero->GetIdx(), true);
}

void CBattleMenu::callRoundsMaxAct() {
    // Announces only the attacker's skill, and only when no rounds are left to wait.
    if (attackingHero().GetSklRound() == 0) slotAt(pveBattle().GetAttackerIdx()).announceReady();
}

void CBattleMenu::OnUseAidHeroBtnClicked() {
    if (!isPlayersTurn()) return;
    playClick();
    popups().noticeGuideContinue();
    // Once the aid is spent, a tap still clicks and moves the guide on but changes nothing else.
    if (m_aidAvailable) m_aidInUse ? dismissAidHero() : UseAidHero();
}

void CBattleMenu::UseAidHero() {
    // The aid hero takes over the launch. Left armed, the attacker's skill would look so after the aid
    // hero is dismissed, yet not fire.
    const uint8_t slot = pveBattle().GetAttackerIdx();
    // This has to precede setAidChosen(true): cancelling clears the layer's unique-skill flag,
    // which the aid hero's launch uses too.
    if (isUniqueArmed(slot)) cancelUniqueSkill(slot);

    m_aidButton.showChosen();
    setAidChosen(true);
    setAidHeroIcon();

    BTHeroUI* view = showInArena(slot, pveBattle().GetAidHero());
    view->callHeroUniqueAct();
    battleLayer().aidHero().callAidHeroPu(view->getPosition());
    battleLayer().aidHero().CallAidHeroUI();
}

void CBattleMenu::dismissAidHero() {
    m_aidButton.showOnOffer();
    setAidChosen(false);
    cancleAidHeroIcon();

    showInArena(pveBattle().GetAttackerIdx(), attackingHero())->stopHeroUniqueAct();
    battleLayer().aidHero().stopAidHeroPu();
    battleLayer().aidHero().HideAidHeroUI();
}

void CBattleMenu::setAidChosen(bool chosen) {
    // The choice is held in three places, the menu, the battle and the layer, and they must change
    // together. The selection is then closed and shown again for whoever launches now.
    m_aidInUse = chosen;
    pveBattle().SetUseAidHeroCur(chosen);

    CBattleUI& layer = battleLayer();
    layer.setDoUniqueSkl(chosen);
    layer.closeAtkSelected();
    layer.refreshAtkSelected();
}

void CBattleMenu::setAidHeroIcon() {
    // Remembered so that the card can be given back later, when the attacker may be another hero.
    m_aidSlot = pveBattle().GetAttackerIdx();
    HeroSlot& slot = slotAt(*m_aidSlot);
    slot.showHero(pveBattle().GetAidHero().GetBaseID());
    slot.hideSkillMarks();
    hideUniqueMarker();

    m_aidMarker->setPosition(slot.iconPosition() + kMarkerOffset);
    m_aidMarker->setVisible(true);
    m_aidMarker->runChildAction(pulsing(0.5f, 0.625f, 0.6875f));
}

void CBattleMenu::cancleAidHeroIcon() {
    m_aidMarker->stopChildAction();
    m_aidMarker->setVisible(false);

    // Goes by the remembered slot, not the current attacker. If the aid hero was never chosen
    // there is no card to restore, and only the marker is hidden.
    const Hero* hero = m_aidSlot ? pveBattle().GetHero(*m_aidSlot) : nullptr;
    if (!hero) return;
    slotAt(*m_aidSlot).showHero(hero->GetBaseID());
    slotAt(*m_aidSlot).restoreSkillMarks(hero->GetSklRound() == 0);
}

void CBattleMenu::setAidHeroBtnShow() {
    // The offer stands while there is an aid hero who has not been used. Once withdrawn, it is not
    // renewed for this menu.
    if (pveBattle().hasAidHero() && pveBattle().GetUseAidHeroNum() == 0) return;
    m_aidAvailable = false;
    m_aidButton.showSpent();
}
