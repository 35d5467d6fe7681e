// What the battle layer does on entering each display state.

#include "battle/sim/PveBattle.h"
#include "battle/view/BTPropUIMg.h"
#include "battle/view/CBattleMenu.h"
#include "battle/view/CBattleUI.h"
#include "battle/view/actors/BTHeroUI.h"
#include "battle/view/actors/BTMonsterUI.h"
#include "battle/view/actors/BTPropUI.h"
#include "battle/view/arena/AidHeroMarks.h"
#include "battle/view/arena/BTMapMg.h"
#include "battle/view/effects/BattleEffects.h"
#include "battle/view/hud/BattleHud.h"
#include "battle/view/hud/CUniqueSkl.h"
#include "battle/view/input/HeroRevival.h"
#include "battle/view/menu/TurnBanners.h"
#include "battle/view/result/CBattleResult.h"
#include "data/tables/CStaticDB.h"
#include "framework/CGameManager.h"
#include "framework/audio/Sound.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr float kBossWaveDelay = 1.0f;
constexpr uint8_t kIgnoredPropOpacity = 120;

// In the tutorial the first hero fights alone, but for one companion in each of the waves 1 and 2, who
// stands in the slot of that number.
constexpr uint8_t kTutorialLastWave = 3;
constexpr float kTutorialMoveSeconds = 0.5f;
constexpr float kSecondCompanionDelay = 1.5f;
constexpr uint8_t kTutorialLeaderPlace = 1;
constexpr uint8_t kTutorialCompanionPlace = 2;

/// Null for the states that the log leaves out.
const char* recordedNameOf(E_BTUI_State state) {
    // kBTUIStateMonsterRound and kBTUIStateNextBatch have an action in setState() but no name
    // here, so they pass without a record. kBTUIStateRoundCal is the reverse: it is recorded and
    // does nothing more.
    switch (state) {
        case kBTUIStateInitData: return "kBTUIStateInitData";
        case kBTUIStateBatchUpdate: return "kBTUIStateBatchUpdate";
        case kBTUIStateInitRoundUpdate: return "kBTUIStateInitRoundUpdate";
        case kBTUIStateHeroAtkSelected: return "kBTUIStateHeroAtkSelected";
        case kBTUIStateHeroUniqueSklEftWait: return "kBTUIStateHeroUniqueSklEftWait";
        case kBTUIStateHeroAttack: return "kBTUIStateHeroAttack";
        case kBTUIStateHeroRoundOver: return "kBTUIStateHeroRoundOver";
        case kBTUIStateRoundCal: return "kBTUIStateRoundCal";
        case kBTUIStateMonsterAtkOver: return "kBTUIStateMonsterAtkOver";
        case kBTUIStateBatchOver: return "kBTUIStateBatchOver";
        case kBTUIStateFailure: return "kBTUIStateFailure";
        case kBTUIStateVictory: return "kBTUIStateVictory";
        default: return nullptr;
    }
}

/// The first talent that lets the hero pass a type of prop.
const T_TalentInfo* propTalentOf(const Hero& hero) {
    const CStaticDB& tables = *CStaticDB::Instance();
    const T_HeroInfo* row = tables.getHeroInfo(hero.GetBaseID());
    if (!row) return nullptr;
    // The order of ids in the row decides: with two such talents the later one has no effect here.
    // An id without a talent row is passed over.
    for (const uint16_t id : row->talentIds) {
        const T_TalentInfo* talent = tables.getTalentInfo(id);
        if (talent && talent->effect == TalentEffect::IgnoreProps) return talent;
    }
    return nullptr;
}

}  // namespace

// The new state is stored before its action runs, so code called from the action already sees it.
// There is no test for a repeated state: setting the current one again records it and runs its
// action again.
void CBattleUI::setState(E_BTUI_State state) {
    m_state = state;
    if (const char* name = recordedNameOf(state))
        writeBattleRecord(std::string("CBattleUI state is ") + name);
    switch (state) {
        case kBTUIStateInitData: showBattleStart(); break;
        case kBTUIStateBatchUpdate: showWaveSetUp(); break;
        case kBTUIStateInitRoundUpdate: showRoundSetUp(); break;
        case kBTUIStateHeroAtkSelected: showAttackerChosen(); break;
        case kBTUIStateHeroUniqueSklEftWait:
            m_starNews.hold();
            m_cutIn->start(attackingHero());
            break;
        case kBTUIStateHeroAttack:
            // The hold is repeated because this state does not rely on the cut-in having come
            // before it. Here the news is let go again after the next attacker's banner, or when
            // the battle is won or lost.
            m_starNews.hold();
            showLaunch();
            break;
        case kBTUIStateHeroRoundOver: getAttackerUI()->stopUniquePu(); break;
        case kBTUIStateMonsterRound: m_menu->playMonsterRoundEffect(); break;
        case kBTUIStateMonsterAtkOver:
            // The total is brought up to date only if the monsters' attack has hit a hero.
            if (pveBattle().IsHeroByHit()) m_menu->refreshTotalRedHp();
            break;
        case kBTUIStateBatchOver: m_hud->announceNextWave(); break;
        case kBTUIStateNextBatch: setNextBatchBtnVisible(true); break;
        case kBTUIStateFailure:
            m_starNews.release();
            for (BTHeroUI* view : m_heroViews) view->setState(HeroViewState::Failure);
            break;
        case kBTUIStateVictory:
            m_starNews.release();
            for (BTHeroUI* view : m_heroViews) view->setState(HeroViewState::Victory);
            break;
        default: break;
    }
}

// Runs as the last loading step, at counter 80, and needs the hud from step 28 and the menu from
// step 30.
void CBattleUI::showBattleStart() {
    // A fresh object drops whatever was still held.
    m_starNews = {};
    m_menu->initData();
    m_hud->_createStageStartEffect();
    if (gameManager().isBattleTest()) return;
    if (auto* victory = popup<CBattleResult>()) victory->refreshBattleInfo();
}

void CBattleUI::showWaveSetUp() {
    // A boss wave keeps the old scene for one more second; any other wave is built at once.
    if (!pveBattle().IsBossBatch()) return _generateScene();
    run(act::after(kBossWaveDelay, [this] { _generateScene(); }));
}

void CBattleUI::showRoundSetUp() {
    // The views are put at the simulation's positions in every round of the first wave and in no
    // later wave.
    if (pveBattle().GetBatch() != 1) return;
    for (uint8_t slot = 0; slot < kBattleHeroSlots; ++slot) {
        getHeroUI(slot)->setPosition(toVec(pveBattle().GetHero(slot)->GetPosition()));
    }
}

void CBattleUI::showAttackerChosen() {
    // This has to come before refreshAtkSelected(). While the aid is in use, launchingHero()
    // returns the aid hero, so the rings would show its attack type instead of the new attacker's.
    if (m_menu->isAidInUse()) restoreHeroAfterAid();
    refreshAtkSelected();
    if (attackingHero().GetSklRound() == 0) playSound(MusicID::PlayerRound);
    m_effects->resetConveyCount();

    m_menu->playPlayerRoundEffect();
    // Star news waits for the banner to pass, unless the player has launched by then.
    m_starNews.hold();
    run(act::after(TurnBanners::kSweepSeconds, [this] {
        if (m_state == kBTUIStateHeroAtkSelected) m_starNews.release();
    }));
    m_menu->refreshAtkSelected();
    m_menu->setAidHeroBtnShow();
    m_menu->callRoundsMaxAct();
    dimIgnoredProps();
}

// In a guide stage the turn has passed on by now, so this need not be the attacker.
void CBattleUI::restoreHeroAfterAid() {
    // The slot is read first, because the calls below give up the aid it belongs to.
    const uint8_t slot = m_menu->getAidSlot();
    const Hero& hero = *pveBattle().GetHero(slot);
    m_menu->clearAidInUse();
    m_menu->cancleAidHeroIcon();
    // Moves the shade along with the view, which setting the view's position alone would not do.
    placeHero(slot, toVec(hero.GetPosition()));
    getHeroUI(slot)->setHeroIcon(hero.GetBaseID(), hero.GetOjRadius());
    m_aidHero->HideAidHeroUI();
}

void CBattleUI::dimIgnoredProps() {
    const T_TalentInfo* talent = propTalentOf(attackingHero());
    if (!talent) return;

    // The simulation is told which type of prop the attacker passes, and the views then show it. A
    // hero without such a talent returns above and changes neither.
    pveBattle().SetPropAffectType(talent->target);
    for (const Prop& prop : pveBattle().props()) {
        if (BTPropUI* view = BTPropUIMg::Instance()->getPropUI(prop.GetID())) {
            // An opacity of 120 out of 255 leaves a prop a little under half visible. The kind
            // goes along so that the view can tell whether it is meant. A prop that has no view is
            // skipped.
            view->SetPropOpacity(PropKind{talent->target}, kIgnoredPropOpacity);
        }
    }
}

void CBattleUI::showLaunch() {
    const uint8_t slot = pveBattle().GetAttackerIdx();
    closeAtkSelected();
    // Ends the cut-in that kBTUIStateHeroUniqueSklEftWait started. The flag is read before the
    // menu clears the armed mark at the end.
    if (m_uniqueSkillArmed) m_cutIn->end();
    getAttackerUI()->setState(HeroViewState::Attack);

    if (m_menu->isAidInUse()) {
        m_aidHero->stopAidHeroPu();
    } else {
        // A launch by the aid hero leaves the attacker's own round display as it is.
        m_menu->refreshRound(slot, false);
    }
    m_menu->resetHeroIcon(slot);
    m_menu->clearUniqueArmed(slot);
}

void CBattleUI::_generateScene() {
    m_map->generate();
    _generateHeroUI();
    _generateMonsterUI();
}

void CBattleUI::_generateMonsterUI() {
    for (uint8_t slot = 0; slot < kSlotsPerWave; ++slot) {
        BTMonsterUI* view = getMonsterUI(slot);
        // Every slot is cleared before its monster is looked for. If a wave of five is followed by
        // one of three, slots 3 and 4 stay hidden instead of showing the last wave's monsters.
        view->setVisible(false);
        view->setWeakEnabled(false);
        getMonsterShade(slot)->setVisible(false);
        if (slot >= pveBattle().monsters().size()) continue;

        view->initData(slot);
        view->setState(MonsterViewState::Show);
    }
}

void CBattleUI::_generateHeroUI() {
    // True while the simulation sets up the start of the battle. Only then are the views filled
    // with data and do the heroes appear; in later waves they keep their data and walk on.
    const bool fresh = pveBattle().IsInitBatchUpdate();
    for (uint8_t slot = 0; slot < kBattleHeroSlots; ++slot) {
        if (fresh) getHeroUI(slot)->initData(slot);

        const bool onStage = isHeroOnStage(slot);
        // Outside the tutorial, visibility is set once at the start and later waves leave it
        // alone. The tutorial sets it for each wave, since its companions change.
        if (fresh || pveBattle().isTutorial()) setHeroShown(slot, onStage);
        // The tutorial sends its companions away between waves, fallen or not: none leaves a grave.
        if (pveBattle().isTutorial() && !onStage) m_revival->clearGrave(slot);
        if (onStage) getHeroUI(slot)->setState(fresh ? HeroViewState::Appear : HeroViewState::Walk);
    }
}

bool CBattleUI::isHeroOnStage(uint8_t slot) const {
    if (pveBattle().GetHero(slot)->isVacant()) return false;
    if (!pveBattle().isTutorial() || slot == 0) return true;
    // In wave 1 only slot 1 joins the leader, in wave 2 only slot 2. In wave 3 slot 3 would match
    // as well, and the second test keeps it away.
    return slot == pveBattle().GetBatch() && slot != kTutorialLastWave;
}

void CBattleUI::setHeroShown(uint8_t slot, bool shown) {
    getHeroUI(slot)->setVisible(shown);
    getHeroShade(slot)->setVisible(shown);
}

void CBattleUI::placeHero(uint8_t slot, Vec2 position) {
    getHeroUI(slot)->setPosition(position);
    getHeroShade(slot)->setPosition(getHeroUI(slot)->shadePosition(position));
}

// Moves the leader to his place for the wave and, once he has arrived, brings on the companion
// whose slot equals the wave number. Waves outside 1 to 3 are ignored.
void CBattleUI::updateGuideDataUI() {
    const uint8_t wave = pveBattle().GetBatch();
    if (wave == 0 || wave > kTutorialLastWave) return;

    const bool alone = wave == kTutorialLastWave;
    // In the last wave kNoSlot asks for the place of a hero who stands alone.
    const Vec2 place = toVec(GetHeroStageStartPos(alone ? kNoSlot : kTutorialLeaderPlace));
    BTHeroUI* leader = getHeroUI(0);
    leader->run(act::moveTo(kTutorialMoveSeconds, place));
    // The shade gets a move of its own over the same half second, so that it arrives together with
    // the leader.
    getHeroShade(0)->run(act::moveTo(kTutorialMoveSeconds, leader->shadePosition(place)));

    // The wait is 0.5 s, just the leader's walk, or 0.5 + 1.5 = 2 s in the wave of the second
    // companion.
    const float wait =
        kTutorialMoveSeconds + (wave == PveBattle::kSecondCompanionWave ? kSecondCompanionDelay : 0);
    // The wave is captured by value, so the companion is the one for the wave in which the move
    // began. The selection is refreshed only after he is on stage.
    run(act::after(wait, [this, wave, alone] {
        if (!alone) bringOnTutorialHero(wave);
        refreshAtkSelected();
        m_menu->refreshAllHeroRound();
    }));
}

void CBattleUI::bringOnTutorialHero(uint8_t slot) {
    const Hero& hero = *pveBattle().GetHero(slot);
    setHeroShown(slot, true);
    placeHero(slot, toVec(GetHeroStageStartPos(kTutorialCompanionPlace)));
    // The menu may still show this slot from before, so its fallen mark is taken off and both bars
    // get the hero's current health.
    m_menu->setHeroDieBtnState(slot, false);
    m_menu->refreshHeroHp(slot, hero.GetHp(), hero.GetMaxHp());
    m_menu->refreshHeroRedHp(slot, hero.GetHp(), hero.GetMaxHp());
}
