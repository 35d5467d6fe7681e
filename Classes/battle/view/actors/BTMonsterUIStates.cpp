// How a monster's view arrives, attacks, flees and dies.

#include "battle/sim/PveBattle.h"
#include "battle/view/CBattleMenu.h"
#include "battle/view/CBattleUI.h"
#include "battle/view/actors/BTMonsterUI.h"
#include "battle/view/actors/MockLoot.h"
#include "battle/view/actors/Moves.h"
#include "battle/view/arena/BTMapMg.h"
#include "battle/view/arena/TalkBubble.h"
#include "battle/view/effects/BattleEffects.h"
#include "battle/view/hud/BattleDrops.h"
#include "data/tables/rows/MonsterRows.h"
#include "framework/CGameManager.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kBossEscaped{40128};
constexpr TextId kBossDefeated{40129};

bool isLastWave() {
    return pveBattle().GetBatch() == pveBattle().GetMaxBatch();
}

Action deathThroes(float seconds) {
    return act::shakeGrid(seconds, 16, 16, 10);
}

}  // namespace

void BTMonsterUI::setState(MonsterViewState state) {
    // A repeated Stand or Attack is dropped, so a running flash is not restarted. The other states
    // run again when repeated, since a second SettleHp may have a new HP to settle.
    if (m_state == state && (state == MonsterViewState::Stand || state == MonsterViewState::Attack)) return;

    // Stored before the switch because a branch can call setState() again: SettleOrDie goes on to
    // Dead, and storing afterwards would overwrite Dead with SettleOrDie.
    m_state = state;
    switch (state) {
        case MonsterViewState::Show: dropIn(); break;
        case MonsterViewState::Stand: _standAction(); break;
        case MonsterViewState::SettleHp: settleHp(); break;
        case MonsterViewState::SettleOrDie:
            settleHp();
            if (!monster().IsDead()) break;
            playSound(MusicID::MonsterDeath);  // 25, which the sound table names for an entrance
            setState(MonsterViewState::Dead);
            break;
        // The second's wait leaves time for the HP bar, which _deadAction() hides, to slide down
        // first.
        case MonsterViewState::Dead: run(act::after(1, [this] { _deadAction(); })); break;
        case MonsterViewState::Attack: _attackAction(); break;
        case MonsterViewState::None:
        case MonsterViewState::Hit: break;
    }
}

void BTMonsterUI::dropIn() {
    const Vec2 place = entityPosition();
    stopAction();
    setPosition(place + Vec2{0, 960});
    // Waits 1.3 s, falls for 0.6 s to 30 above its place and settles for 0.2 s, so land() comes at
    // 2.1 s. The targets are absolute, taken from the place read before the view was lifted by
    // 960.
    run(act::sequence(act::delay(1.3f), act::moveTo(0.6f, place + Vec2{0, 30}), act::moveTo(0.2f, place),
                      act::call([this] { land(); })));
    // Starts 0.1 s before the long fall ends at 1.9 s, so the shade appears as the monster reaches
    // the ground.
    shade()->run(act::sequence(act::delay(1.8f), act::fadeIn(0.8f)));
}

void BTMonsterUI::land() {
    setState(MonsterViewState::Stand);
    playSound(MusicID::MonsterLands);
    playLandingDust(entityPosition() - Vec2{0, getViewScale() * (getContentSize().height + 10) / 2}, kZDust);
    if (row() && row()->appearanceTalk != TextId{})
        battleLayer().talk().CallCreatureTalk(monster(), row()->appearanceTalk);
    if (monster().isBoss()) battleLayer().getBattleMenu()->callBossHpAction();
}

void BTMonsterUI::_standAction() {
    bobInPlace(0.24f);
}

void BTMonsterUI::settleHp() {
    _updateHpPrgAnim(m_hpBar.red);
    if (monster().isBoss()) _updateHpPrgAnim(battleLayer().getBattleMenu()->getBossTrailingBar());
}

void BTMonsterUI::_attackAction() {
    stopAction();
    // The hop moves by relative steps, so one cut short would leave the view off its place; each
    // attack starts from the place again.
    setPosition(entityPosition());
    m_body->stopAllActions();
    // Runs on the body, apart from the hop on the view. The flash takes 0.45 + 0.2 + 0.2 = 0.85 s,
    // and only then are the rounds refreshed.
    m_body->run(act::sequence(act::delay(0.45f), act::tintTo(0.2f, {128, 0, 128}),
                              act::tintTo(0.2f, colors::kWhite), act::call([this] {
                                  refreshRounds();
                                  // A blow or a death during the flash has moved the view on; it stays there.
                                  if (m_state == MonsterViewState::Attack) setState(MonsterViewState::Stand);
                              })));

    if (monster().isBoss()) {
        const auto quake = [] { CallShakeAction(E_ShakeAction_Type::Tremble, &battleLayer(), 0.02f, 3, 1); };
        // The hop lasts 0.25 + 0.2 = 0.45 s, so the quake begins on landing, just as the body
        // starts to change colour.
        run(act::sequence(hop(100, 0.25f, 0.2f), act::call(quake)));
    } else if (!monster().isCommon()) {
        run(hop(50, 0.25f, 0.2f));
    }
}

void BTMonsterUI::callComMonsterFleeAct() {
    stopAllActions();
    _callAdditionalFadeOut(BossDeath::None);
    const Action flight = act::moveBy(0.5f, {getPositionX() <= kDesignCenter.x ? -400 : 400, 0});
    run(flight);
    shade()->run(flight);
}

void BTMonsterUI::_deadAction() {
    stopAction();
    battleLayer().drops().onViewDied(monster().GetID());
    shade()->setVisible(false);
    // Only bosses go further: on the last wave, say batch 3 of 3, they explode, and on an earlier
    // one they escape.
    if (!monster().isBoss()) return burst();

    if (m_bossAura) m_bossAura->removeFromParent();
    writeBattleRecord(formatString("(State) Boss Dead batch is %d, max batch is %d", pveBattle().GetBatch(),
                                   pveBattle().GetMaxBatch()));
    writeBattleRecord(
        formatString("(State) Boss visible %d, show %d", int{isVisible()}, int{m_body->isVisible()}));
    isLastWave() ? explodeAsLastBoss() : escapeAsBoss();
}

void BTMonsterUI::burst() {
    run(act::sequence(act::scaleBy(0.2f, 0.3f, 2), act::scaleBy(0.2f, 5, 0.3f), act::hide(),
                      act::call([this] { _callMonsterFall(); })));
    for (const char* file : {"BattleSkill/MonsterDiePu_0.plist", "BattleSkill/MonsterDiePu_1.plist"}) {
        playParticles(&battleLayer(), file, entityPosition(), {.z = kZAboveMonsters});
    }
    _callAdditionalFadeOut(BossDeath::None);
}

void BTMonsterUI::escapeAsBoss() {
    const Vec2 place = entityPosition();
    const auto vanishInSmoke = [place] {
        battleLayer().effects().playAppearEffect(place, 0.3f, 10);
        battleLayer().effects().playSmogEffect(place, 0.8f);
    };
    showScreenTip(kBossEscaped);
    // The steps add up to 3.7 s before _callMonsterFall(), which asks isLastWave() again and
    // throws nothing for a boss while an earlier wave is current.
    run(act::sequence(deathThroes(2.5f), act::call(vanishInSmoke),
                      act::spawn(act::scaleBy(0.1f, 3, 0.2f), act::moveBy(0.1f, {0, -20})),
                      act::scaleBy(0.5f, 0.3f, 5.5f), act::moveTo(0.6f, {place.x, 2000}),
                      act::call([this] { _callMonsterFall(); })));
    _callAdditionalFadeOut(BossDeath::EarlierWave);
}

void BTMonsterUI::explodeAsLastBoss() {
    showScreenTip(kBossDefeated);
    // Body, view and blast run side by side on one clock: at 1.5 s the fade and the shrinking
    // start, at 1.6 s the view is smallest and the blast goes off, and at 1.8 s both the fade and
    // the growth end.
    m_body->run(act::sequence(act::delay(1.5f), act::fadeOut(0.3f)));
    run(act::sequence(deathThroes(1.5f), act::removeGrid(), act::scaleTo(0.1f, 0.2f),
                      act::scaleTo(0.2f, 1.5f)));
    run(act::after(1.6f, [place = entityPosition()] {
        battleLayer().effects().callBossDead(place);
        battleLayer().getMapMg()->CallMapShakeAction();
    }));
    _callAdditionalFadeOut(BossDeath::LastWave);
}

void BTMonsterUI::_callAdditionalFadeOut(BossDeath death) {
    m_hpBar.setVisible(false);
    m_eliteFrame->setVisible(false);
    m_buffIcon->stopAllActions();
    m_buffIcon->setVisible(false);
    removeRoundsLabels();
    closeAngleAction();
    // The menu's bar belongs to a boss, so for other monsters the value of `death` has no effect.
    if (!monster().isBoss()) return;

    setWeakEnabled(false);
    battleLayer().getBattleMenu()->callBossDieHpAction(death);
}

void BTMonsterUI::_callMonsterFall() {
    // Mock loot appears in a battle test only. Other monsters throw it on any wave, a boss never
    // before the last.
    if (!gameManager().isBattleTest()) return;

    if (!monster().isBoss()) {
        throwMockLoot(getPosition(), monster().GetCollisionR(), !monster().isCommon());
    } else if (isLastWave()) {
        throwMockBossLoot(getPosition(), monster().GetCollisionR());
    }
}
