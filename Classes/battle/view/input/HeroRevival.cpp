/*
 * Keeps one grave per hero slot, made of mist, a button and a blinking mark, and leads a fallen
 * hero through it. callHeroDead starts the mist, and showHeroReviveBtn puts the button in the
 * hero's place. A tap passes through isOnOffer and offer to a confirmation, and sendHeroReviveMsg
 * asks the server. The battle and the view change only when the answer brings callHeroRevive and
 * hideHeroReviveBtn. m_revivingSlot ties these steps together, so it must not change between the
 * offer and the end of the revive.
 */
#include "battle/view/input/HeroRevival.h"

#include "battle/sim/PveBattle.h"
#include "battle/view/CBattleMenu.h"
#include "battle/view/CBattleUI.h"
#include "battle/view/actors/BTHeroUI.h"
#include "battle/view/arena/SlowMotion.h"
#include "data/managers/CVipManager.h"
#include "data/tables/CStaticDB.h"
#include "framework/CGameManager.h"
#include "net/Requests.h"
#include "net/protocol/ReviveRecords.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kRevived{40544};

/// The texts of one of the two ways to pay.
struct ReviveTexts {
    TextId confirm;  ///< takes the hero's name and the price
    TextId noneLeft;
    TextId tooPoor;
};
constexpr ReviveTexts kForGold{TextId{40553}, TextId{40745}, TextId{40545}};
constexpr ReviveTexts kForDiamonds{TextId{40683}, TextId{40746}, TextId{40684}};

constexpr int kReviveEmitters = 5;
constexpr int kFirstReviveTag = 100;

const ReviveTexts& reviveTexts() {
    return pveBattle().isRevivePaidInGold() ? kForGold : kForDiamonds;
}

// Gold and diamond revives are counted apart, and each count has its own limit in
// revivesAllowed().
uint8_t revivesBought() {
    const PveBattle& battle = pveBattle();
    return battle.isRevivePaidInGold() ? battle.GetHeroReviveNum() : battle.GetHeroReviveCreditNum();
}

// Without a VIP row the limit is 0, so offer() refuses every revive.
uint8_t revivesAllowed() {
    const T_VipInfo* vip = playerVip();
    if (!vip) return 0;
    return pveBattle().isRevivePaidInGold() ? vip->goldRevives : vip->creditRevives;
}

std::string heroName(uint8_t slot) {
    const T_HeroInfo* row = CStaticDB::Instance()->getHeroInfo(pveBattle().GetHero(slot)->GetBaseID());
    return row ? textOf(row->name) : std::string();
}

}  // namespace

// Builds all graves up front, hidden and without a place; they get one when a hero falls. The
// click handlers hold this object, so it must live as long as the buttons can be tapped.
HeroRevival::HeroRevival(CBattleUI& layer) : m_layer(layer) {
    for (uint8_t slot = 0; slot < m_graves.size(); ++slot) {
        Grave& grave = m_graves[slot];
        grave.mist = addParticles(&layer, "BattleSkill/HeroDiePu_0.plist", {},
                                  {.scale = {0.23, 0.08}, .z = kZHeroDeath});
        grave.mist->stop();

        // The hero lies on its side, and the mark on it stands upright.
        grave.button = addButton(&layer, CreateHeroCircleIconBtn(1), {},
                                 {.hidden = true,
                                  .onClick = [this, slot] { _onHeroReviveClick(slot); },
                                  .tag = kFirstReviveTag + slot,
                                  .z = kZReviveButton});
        grave.button->setRotation(90);
        grave.icon = addPicture(grave.button, "HeroReviveIcon.png", {}, {.rotation = -90, .z = 1});
    }
}

void HeroRevival::setHeroReviveBtnIcon(uint8_t slot, uint16_t baseId, float scale) {
    CJXButton* button = m_graves[slot].button;
    SetHeroCircleIconBtn(button, baseId);
    button->setScale(scale);
    button->setColor(colors::kGray);
}

// Expects the battle to have taken the hero off its living count already, since the check at the
// end uses that count to tell whether the whole team is down.
void HeroRevival::callHeroDead(uint8_t slot) {
    BTHeroUI* view = m_layer.getHeroUI(slot);
    m_layer.slowMotion().markDeath();
    view->setState(HeroViewState::Failure);
    view->setZOrder(kZHeroDeath);
    m_graves[slot].mist->setPosition(view->getPosition() + Vec2{0, 45});
    m_graves[slot].mist->restart();
    m_layer.getBattleMenu()->setHeroDieBtnState(slot, true);

    if (pveBattle().GetLiveHeroNum() == 0) {
        playSound(MusicID::HeroDeath);
        m_layer.setState(kBTUIStateFailure);
    }
}

void HeroRevival::showHeroReviveBtn(uint8_t slot) {
    const Grave& grave = m_graves[slot];
    m_layer.getHeroUI(slot)->setVisible(false);
    grave.button->setPosition(toVec(pveBattle().GetHero(slot)->GetPosition()));
    grave.button->setVisible(true);

    // Blinking switches visibility, so the old action has to stop before visibility is set. This
    // also keeps a second call from stacking two blinks.
    grave.icon->stopAllActions();
    grave.icon->setVisible(!pveBattle().isTutorial());
    if (grave.icon->isVisible()) grave.icon->run(act::forever(act::blink(0.5f, 1)));
}

// Unlike hideHeroReviveBtn, this leaves the hero's view hidden and works on the given slot, not on
// the one last offered.
void HeroRevival::clearGrave(uint8_t slot) {
    const Grave& grave = m_graves[slot];
    grave.mist->stop();
    grave.button->setVisible(false);
    grave.icon->stopAllActions();
}

// Revives are open only while a hero waits to be launched or the next wave is coming. Other taps
// on a grave do nothing.
bool HeroRevival::isOnOffer() const {
    const PveBattle& battle = pveBattle();
    if (battle.isTutorial() || battle.environment().isWorldBossBattle()) return false;
    return battle.GetState() == kPveStateHeroAtkReady || m_layer.getState() == kBTUIStateNextBatch;
}

void HeroRevival::_onHeroReviveClick(uint8_t slot) {
    if (isOnOffer()) offer(slot);
}

void HeroRevival::offer(uint8_t slot) {
    // Stored before anything else, because the confirmation below is not given the slot.
    m_revivingSlot = slot;
    if (gameManager().isBattleTest()) return sendHeroReviveMsg(slot);
    // With a limit of 2, the third attempt ends here, before any price is shown.
    if (revivesBought() >= revivesAllowed()) return showScreenTip(reviveTexts().noneLeft);

    showMessage(formatText(reviveTexts().confirm, heroName(slot), pveBattle().revivePrice()),
                TipType::ReviveHero);
}

void HeroRevival::sendHeroReviveMsg(uint8_t slot) {
    PveBattle& battle = pveBattle();
    const Hero* hero = battle.GetHero(slot);
    if (!hero) return;

    // Set again for a caller that comes here without offer(). A slot without a hero has returned
    // above and leaves the old value.
    m_revivingSlot = slot;
    if (gameManager().isBattleTest()) return battle.CallHeroRevive();
    // Funds are checked only now, after the player has agreed to the price.
    if (!battle.IsHeroCanRevive()) return showScreenTip(reviveTexts().tooPoor);

    MSG_REQUEST_HERO_REVIVE request;
    request.heroId = hero->GetID();
    request.paidInGold = battle.isRevivePaidInGold();
    request.revivesBought = revivesBought();
    sendAndWait(request);
}

void HeroRevival::callHeroReviveSuccessClue(int32_t price) const {
    showScreenTip(formatText(kRevived, heroName(m_revivingSlot), price));
}

// Brings the figure and its menu entries back at full HP. The grave's button stays until
// hideHeroReviveBtn.
void HeroRevival::callHeroRevive(uint8_t slot) {
    const Hero& hero = *pveBattle().GetHero(slot);
    playSound(MusicID::Revive);
    m_layer.getHeroUI(slot)->revive();
    m_graves[slot].mist->stop();
    _playHeroReviveEft(toVec(hero.GetPosition()));

    CBattleMenu& menu = *m_layer.getBattleMenu();
    menu.setHeroDieBtnState(slot, false);
    menu.setHeroHp(slot, hero.GetMaxHp());
    menu.refreshHeroHp(slot, hero.GetMaxHp(), hero.GetMaxHp());
    // This also ends a number that is still rolling down to 0, and would fell the hero again.
    menu.refreshHeroRedHp(slot, hero.GetMaxHp(), hero.GetMaxHp());
    menu.refreshRound(slot, true);
}

void HeroRevival::_playHeroReviveEft(Vec2 position) {
    for (int i = 0; i < kReviveEmitters; ++i) {
        playParticles(&m_layer, formatString("BattleSkill/HeroRevivePu_%d.plist", i), position,
                      {.z = kZEffect});
    }
}

// Takes no slot: it acts on the one stored by the last offer or request.
void HeroRevival::hideHeroReviveBtn() {
    const Grave& grave = m_graves[m_revivingSlot];
    m_layer.getHeroUI(m_revivingSlot)->setVisible(true);
    grave.button->setVisible(false);
    grave.icon->stopAllActions();
}
