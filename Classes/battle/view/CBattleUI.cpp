/*
 * Runs the battle layer once it is set up and is the way in for the rest of the view: touches, the
 * automatic launch, reviving and the next-wave button. Until the display state leaves
 * kBTUIStateNone, update() spends each frame on loading. After that each frame steps the
 * simulation first, then the automatic launch, the monsters' chatter and the slow motion. A touch
 * is accepted only while the simulation waits for the player's launch, and is then handed on to
 * the aim arrow in this layer's own coordinates.
 */
#include "battle/view/CBattleUI.h"

#include "battle/sim/PveBattle.h"
#include "battle/view/CBattleMenu.h"
#include "battle/view/actors/BTHeroUI.h"
#include "battle/view/actors/BTMonsterUI.h"
#include "battle/view/arena/AidHeroMarks.h"
#include "battle/view/arena/LoadingCurtain.h"
#include "battle/view/arena/SlowMotion.h"
#include "battle/view/arena/TalkBubble.h"
#include "battle/view/effects/BattleEffects.h"
#include "battle/view/hud/BattleDrops.h"
#include "battle/view/hud/BattleHud.h"
#include "battle/view/input/AutoBattle.h"
#include "battle/view/input/CAngleSel.h"
#include "battle/view/input/HeroRevival.h"
#include "battle/view/input/SelectionRings.h"
#include "data/tables/CStaticDB.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kGoOnWithoutFallen{40549};

// A monster with something to say speaks when a draw below the first number gives the second.
constexpr int kChatOdds = 20;
constexpr int kChatDraw = 10;

// The walls are edges, while a Rect wants an origin and a size: walls at 20 and 620 would give x
// 20 and width 600.
constexpr Rect kAimingArea{kArenaWalls.left, kArenaWalls.bottom, kArenaWalls.right - kArenaWalls.left,
                           kArenaWalls.top - kArenaWalls.bottom};

}  // namespace

CBattleUI::CBattleUI() = default;
CBattleUI::~CBattleUI() = default;

bool CBattleUI::init() {
    // These three exist before loading starts; the curtain must, because the first loading frame
    // already advances it.
    m_curtain = addChild(LoadingCurtain::create(), kZLoading);
    m_drops = std::make_unique<BattleDrops>(*this);
    m_slowMotion = std::make_unique<SlowMotion>();
    // _load() finds the step by this key. The map keeps the first step registered for a stage, so
    // a second one for the same stage would be ignored.
    _registerLoadEvt(E_BattleLoad_State::BaseUI, &CBattleUI::_load_BaseUI);
    return true;
}

void CBattleUI::setUpdate(bool on, unsigned) {
    on ? scheduleUpdate() : unscheduleUpdate();
}

void CBattleUI::update(float dt) {
    if (!isLoaded()) return _loadingBattle(dt);

    // The simulation counts whole milliseconds: a frame of 0.0167 s passes 16.
    pveBattle().Update(truncateTo(dt * 1000));
    m_autoBattle->update(dt);
    letMonstersChat();
    m_slowMotion->update(dt);
}

// Every slot draws in every frame, even one that this wave leaves empty.
void CBattleUI::letMonstersChat() {
    for (uint8_t slot = 0; slot < kSlotsPerWave; ++slot) {
        // One draw in twenty passes, so at 60 frames a second a slot gets through about three
        // times a second on average.
        if (Random::below(kChatOdds) != kChatDraw) continue;

        const Monster& monster = *pveBattle().GetMonster(slot);
        const T_MonsterInfo* row = CStaticDB::Instance()->getMonsterInfo(monster.GetBaseID());
        // The test for an empty list must come before the modulo below, which would otherwise
        // divide by zero.
        if (!row || row->idleTalks.empty()) continue;
        m_talk->CallCreatureTalk(monster, row->idleTalks[Random::next() % row->idleTalks.size()]);
    }
}

BTHeroUI* CBattleUI::getAttackerUI() const {
    return getHeroUI(pveBattle().GetAttackerIdx());
}

Sprite* CBattleUI::getAimArrow() const {
    return m_arrow;
}

bool CBattleUI::onTouchBegan(const Touch& touch) {
    if (pveBattle().IsAutoBattle() || pveBattle().GetState() != kPveStateHeroAtkReady) return false;

    const Vec2 point = toLocal(touch.location);
    if (!kAimingArea.contains(point)) return false;
    m_arrow->touchBagan(point);
    return true;
}

void CBattleUI::onTouchMoved(const Touch& touch) {
    m_arrow->touchMoved(toLocal(touch.location));
}

void CBattleUI::onTouchEnded(const Touch&) {
    m_arrow->touchEnded();
}

void CBattleUI::onTouchCancelled(const Touch&) {
    m_arrow->touchCancelled();
}

Hero& CBattleUI::launchingHero() const {
    return m_menu->isAidInUse() ? pveBattle().GetAidHero() : attackingHero();
}

void CBattleUI::refreshAtkSelected() {
    // While the aid hero is in use, its skill round and attack type count, but the burst and the
    // rings still appear at the attacker.
    const Hero& hero = launchingHero();
    if (hero.GetSklRound() == 0) {
        playParticles(this, "BattleSkill/AtkSkillPu_2.plist", toVec(attackingHero().GetPosition()),
                      {.z = kZEffect});
    }
    writeBattleRecord(formatString("(Selected) add attack%%: %d", codeOf(hero.GetAttackType())));
    m_rings->showUnder(*getAttackerUI(), hero.GetAttackType());
    for (BTHeroUI* view : m_heroViews) {
        view->setState(view == getAttackerUI() ? HeroViewState::Ready : HeroViewState::Stand);
    }
}

void CBattleUI::closeAtkSelected() {
    writeBattleRecord(
        formatString("(Selected) remove attack%%: %d", codeOf(launchingHero().GetAttackType())));
    m_rings->hide();
}

void CBattleUI::setFreSklVisible(bool visible) {
    for (uint8_t slot = 0; slot < kBattleHeroSlots; ++slot) {
        if (slot == pveBattle().GetAttackerIdx()) continue;
        // Hiding reaches fallen heroes too; only showing is limited to the living. The attacker's
        // own mark stays as it is.
        getHeroUI(slot)->setFreSklVisible(visible && !pveBattle().GetHero(slot)->IsDead());
    }
}

void CBattleUI::StartAutoBattle() {
    if (isLoaded()) m_autoBattle->StartAutoBattle();
}

void CBattleUI::sendHeroReviveMsg(uint8_t slot) {
    if (isLoaded()) m_revival->sendHeroReviveMsg(slot);
}

uint8_t CBattleUI::getReviveSlot() const {
    // Before loading ends there is no revival helper to ask, so the answer is that no slot is
    // being revived.
    return isLoaded() ? m_revival->getReviveSlot() : kNoSlot;
}

void CBattleUI::setNextBatchBtnVisible(bool visible) {
    if (isLoaded()) m_nextWaveButton->setVisible(visible);
}

void CBattleUI::_callNextBatchClick() {
    showMessage(kGoOnWithoutFallen, TipType::NextWave);
}

void CBattleUI::callComMonstersFleeAct() {
    for (const Monster* monster : pveBattle().livingMonsters()) {
        if (monster->isCommon()) getMonsterUI(monster->GetIdx())->callComMonsterFleeAct();
    }
}

void CBattleUI::updateWorldBossHurt(int damage) {
    // The label is built only for a world boss battle; in other battles the damage is dropped
    // here.
    if (m_worldBossDamage) m_worldBossDamage->setString(std::to_string(damage));
}
