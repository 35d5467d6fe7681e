// The fixed-step clock, the state machine and the player's launch.
#include "battle/sim/PveBattle.h"

namespace {

// The time that the views get before the next state.
constexpr int32_t kBeatMs = 500;
constexpr int32_t kLongBeatMs = 1000;
constexpr int32_t kWaveEntranceMs = 3600;
constexpr int32_t kBossEntranceMs = 4600;
constexpr int32_t kCutInMs = 3000;
constexpr int32_t kMonsterTurnBannerMs = 2000;
constexpr int32_t kAbandonMs = 2000;
constexpr int32_t kDefeatMs = 3000;
constexpr int32_t kVictoryMs = 6000;

// One guide and the moment it is due. The wave counts from 0, and an empty round stands for every
// round of that wave.
struct TutorialLesson {
    uint8_t wave;
    std::optional<uint32_t> round;
    BattleGuide guide;
};

constexpr TutorialLesson kTutorialLessons[]{
    {0, std::nullopt, BattleGuide::FirstLaunch},
    {1, 0, BattleGuide::SecondWave},
    {2, 1, BattleGuide::ThirdWave},
    {3, 0, BattleGuide::UniqueSkill},
};

}  // namespace

// Cuts the frame's time into fixed steps and carries the remainder over to the next call. With a
// 16 ms step and 10 ms carried, a 40 ms frame runs two steps, then 8 + 10 = 18 gives a third and
// leaves 2.
void PveBattle::Update(int32_t ms) {
    for (; ms > 0; ms -= kStepMs) {
        // A hit pause is counted in frames: the rest of the frame's time is dropped.
        if (m_HitPauseTime > 0) {
            // Each call takes one step off the pause, however long the frame was, and leaves the
            // carried time alone.
            m_HitPauseTime = std::max(0, m_HitPauseTime - kStepMs);
            return;
        }
        if (ms < kStepMs) {
            const int32_t carried = m_FillFrameDt + ms;
            SetFillFrameDt(carried < kStepMs ? carried : carried - kStepMs);
            if (carried < kStepMs) return;
        }
        step();
    }
}

// Actors move first, then the end of the running attack is checked, then the waits run down. An
// attack that finishes in this step can therefore end its turn in the same step.
void PveBattle::step() {
    for (Hero* hero : m_Heros) _heroUpdate(*hero, kStepMs);
    for (Monster& monster : monsters()) _monsterUpdate(monster, kStepMs);

    if (m_State == kPveStateHeroAttack) {
        ProgressIsHeroRoundOver();
    } else if (m_State == kPveStateMonsterAttack) {
        _progressIsMonsterRoundOver();
    }

    for (uint8_t state = 0; state < m_UIWaits.size(); ++state) {
        T_UIWait& wait = m_UIWaits[state];
        // A wait of zero is idle and must be skipped, or it would count as having just run out.
        if (wait.delayMs <= 0) continue;
        wait.delayMs = std::max(0, wait.delayMs - kStepMs);
        // A wait that runs out without a pending change just lapses. The flag is cleared before
        // SetState, so that the new state may set it again. A wait begun there for a state with a
        // higher number still loses one step in this same pass.
        if (wait.delayMs == 0 && std::exchange(wait.pending, false)) SetState(E_PveState{state});
    }
}

// A wait can be lengthened but not shortened: 300 ms asked for while 1000 remain leaves 1000.
void PveBattle::SetWaitTime(E_PveState state, int32_t ms) {
    m_UIWaits[state].delayMs = std::max(m_UIWaits[state].delayMs, ms);
}

// Enters the state at once if nothing holds it. Otherwise it marks the state as pending, and
// step() enters it when the wait has run out.
void PveBattle::_progressState(E_PveState state) {
    if (m_UIWaits[state].delayMs == 0) {
        SetState(state);
    } else {
        m_UIWaits[state].pending = true;
    }
}

// The wait has to be set first. In the other order the state would be entered at once and the wait
// would come too late.
void PveBattle::progressStateAfter(E_PveState state, int32_t ms) {
    SetWaitTime(state, ms);
    _progressState(state);
}

void PveBattle::SetState(E_PveState state) {
    // Set before the handler runs, because a handler may move straight on to another state, and
    // that later value has to remain.
    m_State = state;
    switch (state) {
        case kPveStateInitData: return enterInitData();
        case kPveStateBatchUpdate: return enterWaveSetUp();
        case kPveStateInitRoundUpdate: return m_Batch == 0 ? enterFirstRound() : enterLaterWaveRound();
        case kPveStateHeroAtkChange: return enterAttackerChange();
        case kPveStateHeroAtkReady: return enterAiming();
        case kPveStateHeroUniqueSklEftWait:
            m_environment.showState(kBTUIStateHeroUniqueSklEftWait);
            return progressStateAfter(kPveStateHeroAttack, kCutInMs);
        case kPveStateHeroAttack:
            _heroAttack(attacker(), m_AttackDir, m_bDoUniqueSkl);
            return m_environment.showState(kBTUIStateHeroAttack);
        case kPveStateHeroRoundOver: return enterHeroRoundOver();
        case kPveStateRoundCalt: return enterRoundCount();
        case kPveStateMonsterAtkReady: return enterMonsterTurn();
        case kPveStateMonsterAttack:
            m_environment.showState(kBTUIStateMonsterAttack);
            return _progressIsMonsterAtk();
        case MonsterAtkOver:
            m_environment.showState(kBTUIStateMonsterAtkOver);
            // The hp asked for here is the battle's and not that of a single hero. It decides
            // between the next attacker and defeat.
            return progressStateAfter(GetHp() > 0 ? kPveStateHeroAtkChange : kPveStateFailure, kLongBeatMs);
        case kPveStateBatchOver: return enterWaveOver();
        case kPveStateFailure: return progressStateAfter(kPveStateSendOverMsgToSrv, kDefeatMs);
        case kPveStateVictory: return enterVictory();
        case kPveStateSendOverMsgToSrv: return enterResult();
        case kPveStateNone: return;
    }
}

void PveBattle::enterInitData() {
    // An attacker slot that is already set stays. Otherwise the first living hero begins, and with
    // none living the slot stays unset.
    if (const Hero* first = _getRandHero(0); first && m_AttackerIdx == kNoSlot)
        SetAttackerIdx(first->GetIdx());
    _progressIsBossComing();
    m_environment.openBattleScene();
}

void PveBattle::enterWaveSetUp() {
    // The monsters and props of the wave must be in place before the view is told of it and before
    // the props get their round 0.
    _updateBatchMonsterData();
    _updateBatchPropData();
    m_environment.playSound(BattleSound::WaveSetUp);
    m_environment.showState(kBTUIStateBatchUpdate);
    _progressPropRound(0);
    progressStateAfter(kPveStateInitRoundUpdate, m_bBossBatch ? kBossEntranceMs : kWaveEntranceMs);
}

void PveBattle::enterFirstRound() {
    using enum StarConditionKind;
    // The first wave starts at round 1, because it goes straight to aiming and doesn't pass
    // through enterAttackerChange, which would count the round up.
    SetBatchRound(1);
    _progressPropRound(1);
    SetIsInitBatchUpdate(false);
    for (const auto kind : {OnlyElement, WithoutElement, OnlyAttackType, OnlyRace, QualityAtMost}) {
        _progressIsFinishStarCondision(kind);
    }
    _progressTalentTime(TalentTrigger::BattleStart, m_BatchRound);
    m_environment.showState(kBTUIStateHeroAtkSelected);
    progressStateAfter(kPveStateHeroAtkReady, kBeatMs);
}

void PveBattle::enterLaterWaveRound() {
    // Outside the tutorial the next state is the attacker change, which raises this to 1. The
    // tutorial goes straight to aiming, so its first round in a later wave is 0, as the lesson
    // table expects.
    SetBatchRound(0);
    for (Hero* hero : livingHeroes()) {
        hero->SetProgressPosOverlap(false);
        // Only a hero whose place overlaps with something is shown moving.
        if (_heroPosIsOverlap(*hero, false) != kNoSlot) m_environment.showHeroMoving(*hero);
    }
    // The exchange comes first, so the flag is cleared in the tutorial too. If it was set, this
    // wave start sends no snapshot, and the next one does.
    if (!std::exchange(m_bInitBatchUpdate, false) && !isTutorial()) reportSnapshot();
    _progressTalentTime(TalentTrigger::LaterWaveStart, m_BatchRound);
    m_environment.showState(kBTUIStateInitRoundUpdate);
    progressStateAfter(isTutorial() ? kPveStateHeroAtkReady : kPveStateHeroAtkChange, kBeatMs);
}

void PveBattle::reportSnapshot() {
    MSG_REQUEST_ROUND_CHECK snapshot;
    snapshot.progress = {.dungeonId = m_BaseID,
                         .wave = m_Batch,
                         .round = static_cast<uint16_t>(m_Round),
                         .goldRevives = m_iHeroReviveNum,
                         .creditRevives = m_iHeroReviveCreditNum,
                         .randomParameter = m_RandParam,
                         .attackerSlot = m_AttackerIdx,
                         .aidLaunches = m_iUseAidHeroNum,
                         .starFlags = {m_FinishCondision[0], m_FinishCondision[1]}};
    // Each hero is filed under its own slot, whatever its place in the list. The fallen are
    // included with their hp.
    for (const Hero* hero : m_Heros) {
        const auto [x, y] = hero->GetPosition();
        snapshot.heroes[hero->GetIdx()] = {hero->GetID(), hero->GetHp(), hero->GetSklRound(), x, y};
    }
    m_environment.report(snapshot);
}

// An aid launch is an extra one: the round and, outside the guide stages, the attacker stay.
void PveBattle::enterAttackerChange() {
    // After the last slot the turn comes back to slot 0. Fallen heroes are not skipped here.
    const auto passTurn = [this] { SetAttackerIdx((m_AttackerIdx + 1) % kBattleHeroSlots); };
    const bool newRound = !m_bUseAidHeroCur;
    // The counters go up first, so that the props and talents below are given the number of the
    // new round.
    if (newRound) {
        SetRound(m_Round + 1);
        SetBatchRound(m_BatchRound + 1);
        _progressPropRound(m_BatchRound);
        _progressTalentTime(TalentTrigger::HeroTurn, m_BatchRound);
    }
    _caltWeakShowPlan();

    if (newRound || IsGuideStage()) passTurn();
    // In a guide stage a fallen hero costs no turn.
    for (size_t tries = 0; IsGuideStage() && attacker().IsDead() && tries < kBattleHeroSlots; ++tries)
        passTurn();
    if (newRound) m_environment.showRound(m_Round);

    // Outside the guide stages a fallen attacker still uses up its turn: the battle goes on to the
    // round count without a launch, and the monsters may act.
    if (attacker().IsDead() && !IsGuideStage()) {
        progressStateAfter(kPveStateRoundCalt, kBeatMs);
    } else {
        m_environment.showState(kBTUIStateHeroAtkSelected);
        progressStateAfter(kPveStateHeroAtkReady, kBeatMs);
    }
    // Cleared at the end, once the flag has told an aid launch from a new round. The next state
    // comes after a beat at the earliest, so it already finds the flag down.
    SetUseAidHeroCur(false);
}

void PveBattle::enterAiming() {
    _noticeMonsterWeak();
    _caltMonsterBuff(BuffSide::Attack);

    // An aid launch in the first round comes back here in the same round: the opening has been told.
    const bool isOpening = m_Batch == 0 && m_BatchRound == 1;
    const bool retold = isOpening && m_iUseAidHeroNum != 0;
    // Waves and rounds count from 0 in the battle, but the plot is asked for with 1 added to both.
    const bool plotOpened = !retold && openFirstClearPlot(isOpening ? PlotCue::Opening : PlotCue::Round,
                                                          m_Batch + 1, m_BatchRound + 1);
    // A plot that has just opened keeps auto battle from launching behind it.
    if (!plotOpened && m_bAutoBattle) m_environment.startAutoBattle();
    if (!m_environment.isBattleTest() && !m_environment.isPlotShown()) openAimingGuide();
}

void PveBattle::openGuideAfterPlot() {
    if (m_State == kPveStateHeroAtkReady || isCompanionLesson()) openAimingGuide();
}

void PveBattle::openAimingGuide() {
    if (!isTutorial()) {
        if (hasAidHero()) m_environment.openGuide(BattleGuide::AidHero);
        return;
    }
    for (const TutorialLesson& lesson : kTutorialLessons) {
        // An empty round takes on the current one and so matches every time. The lesson for wave 2
        // appears in its round 1 alone.
        if (lesson.wave == m_Batch && lesson.round.value_or(m_BatchRound) == m_BatchRound) {
            m_environment.openGuide(lesson.guide);
        }
    }
}

// Opening the plot comes last, since it is the one call here that changes something. It isn't
// reached in a battle test or once the dungeon has a score. The result tells the caller whether a
// plot now has control.
bool PveBattle::openFirstClearPlot(PlotCue cue, uint8_t wave, uint8_t round) {
    return !m_environment.isBattleTest() && m_environment.bestScore(m_BaseID) == 0 &&
           m_environment.openPlot(m_BaseID, cue, wave, round);
}

void PveBattle::UINoticeHeroAttack(int16_t angle, bool useSkill) {
    if (m_State != kPveStateHeroAtkReady) return m_environment.refuseLaunch();

    m_AttackDir = directionOf(angle);
    const bool byAid = useSkill && m_bUseAidHeroCur && hasAidHero();
    // Asking for the skill isn't enough: without the aid hero the attacker's skill counter must
    // have reached 0. Otherwise the launch goes ahead as an ordinary one.
    SetIsDoUniqueSkl(byAid || (useSkill && attacker().GetSklRound() == 0));
    if (m_bDoUniqueSkl) {
        // Must come before the report below, which then carries the id of the aid hero who makes
        // the launch.
        byAid ? swapInAidHero() : attacker().NoticeRoundReset();
        _progressIsFinishStarCondision(StarConditionKind::NoUniqueSkill);
        // This starts just the cut-in. The attack itself follows after its wait, so the report
        // below still goes out first.
        SetState(kPveStateHeroUniqueSklEftWait);
    }

    m_environment.report(
        MSG_REQUEST_HERO_ATTACK{{}, attacker().GetID(), angle, m_bDoUniqueSkl, m_bUseAidHeroCur});
    // Counted after the report and before an ordinary attack begins.
    if (m_bUseAidHeroCur) SetUseAidHeroNum(m_iUseAidHeroNum + 1);
    // An ordinary attack starts within this call, so it has to come last, after the report.
    if (!m_bDoUniqueSkl) SetState(kPveStateHeroAttack);
}

// Puts the aid hero into the attacker's slot with the same place, hp and round buffs. The replaced
// hero is only remembered by pointer, and swapOutAidHero must bring it back.
void PveBattle::swapInAidHero() {
    Hero& replaced = attacker();
    m_AidHero.SetPosition(replaced.GetPosition());
    m_AidHero.SetIdx(replaced.GetIdx());
    m_AidHero.SetMaxHp(replaced.GetMaxHp());
    m_AidHero.SetHp(replaced.GetHp());
    m_AidHero.SetRoundBuffs(replaced.GetRoundBuffs());
    m_AidReplacedHero = &replaced;
    m_Heros[replaced.GetIdx()] = &m_AidHero;
}

void PveBattle::swapOutAidHero() {
    // Needs a replaced hero, which the caller checks. Setting the pointer to null keeps the swap
    // from being undone a second time.
    Hero& hero = *std::exchange(m_AidReplacedHero, nullptr);
    m_Heros[hero.GetIdx()] = &hero;
    // Damage or healing during the aid launch stays with the slot: an aid hero who ends at 70 hp
    // leaves 70 to the hero who returns.
    hero.SetHp(m_AidHero.GetHp());
    hero.SetMaxHp(m_AidHero.GetMaxHp());
    // The old buffs have to go first, or those that were lent to the aid hero would be there
    // twice.
    hero.ClearRoundBuffs();
    for (const T_RoundBuff& buff : m_AidHero.GetRoundBuffs()) {
        hero.InsertBuffEffect(buff.Type, buff.Param1, buff.Param2, buff.Round, true);
    }
    // Only after the loop, which still reads this list.
    m_AidHero.ClearRoundBuffs();
}

void PveBattle::ProgressIsHeroRoundOver() {
    // A fallen hero can't hold up the turn, even if its attack never finished. A monster that is
    // still dying does hold it up.
    const auto isBusy = [](const Hero* hero) { return !hero->IsDead() && !hero->IsAttackOver(); };
    if (std::ranges::any_of(m_Heros, isBusy) || std::ranges::any_of(monsters(), &Monster::isDying)) return;

    for (Hero* hero : m_Heros) hero->SendSrvRoundMsg();
    const bool plotTakesOver =
        isTutorialBossWave() && !m_environment.isBattleTest() && m_Monsters[0].IsDead();
    // If the first monster of the tutorial's boss wave is dead, the state stays as it is and the
    // plot has to carry the battle on.
    if (!plotTakesOver) _progressState(kPveStateHeroRoundOver);
}

bool PveBattle::isTutorialBossWave() const {
    return isTutorial() && isCompanionWave();
}

void PveBattle::enterHeroRoundOver() {
    _noticeUIMonsterIsDamage();
    _clearCombo();
    // Before the round updates, so that they reach the returning hero and not the aid hero.
    if (m_AidReplacedHero) swapOutAidHero();
    for (Hero* hero : m_Heros) hero->UpdateWhenRoundOver();
    for (Monster& monster : monsters()) monster.UpdateWhenRoundOver();

    // Taking the type and resetting it in one go restores the props once for each dimming. Zero
    // means that nothing was dimmed.
    if (const uint8_t dimmedType = std::exchange(m_PropAffectType, 0); dimmedType != 0) {
        for (const Prop& prop : props()) m_environment.restorePropOpacity(prop, dimmedType);
    }
    m_environment.showState(kBTUIStateHeroRoundOver);
    progressStateAfter(kPveStateRoundCalt, isTutorialBossWave() ? kLongBeatMs : kBeatMs);
}

void PveBattle::enterRoundCount() {
    // An aid launch belongs to the same round, so it doesn't bring the heroes' skills any closer.
    if (!m_bUseAidHeroCur) _noticeHeroSklRoundSub();
    m_environment.endUniqueSkill();
    // Defeat is checked before the end of the wave: if both happen in one round, the battle is
    // lost.
    if (GetHp() <= 0) return progressStateAfter(kPveStateFailure, kLongBeatMs);

    if (const WaveOutcome outcome = _isBatchOver(); outcome != WaveOutcome::GoesOn) {
        if (outcome == WaveOutcome::BossDead) m_environment.letMonstersFlee();
        _progressState(kPveStateBatchOver);
    } else if (m_bUseAidHeroCur) {
        // After an aid launch the monsters don't act. The battle goes back to the attacker change,
        // which sees the flag and doesn't count a round.
        m_environment.showState(kBTUIStateRoundCal);
        progressStateAfter(kPveStateHeroAtkChange, kLongBeatMs);
    } else {
        _noticeMonsterSklRoundSub();
        m_environment.showState(kBTUIStateRoundCal);
        // The monsters' turn starts from its first attacker, with no hero marked as hit.
        SetMonsterAtksIdx(0);
        SetHeroByHit(false);
        _progressState(kPveStateMonsterAtkReady);
    }
}

void PveBattle::_noticeHeroSklRoundSub() {
    for (Hero* hero : livingHeroes()) {
        // The attacker who has just used the unique skill is left out, or the counter that was
        // reset at launch would lose a round at once.
        if (hero != &attacker() || !m_bDoUniqueSkl) hero->NoticeRoundSub(1);
    }
}

void PveBattle::enterMonsterTurn() {
    // If no monster is due to attack, the turn passes on without the banner.
    if (!_isMonsterAttackRound()) return _progressState(kPveStateHeroAtkChange);
    m_environment.showState(kBTUIStateMonsterRound);
    progressStateAfter(kPveStateMonsterAttack, kMonsterTurnBannerMs);
}

void PveBattle::enterWaveOver() {
    SetBatch(m_Batch + 1);
    for (Hero* hero : m_Heros) {
        hero->ClearRoundBuffs();
        m_environment.refreshBuffs(*hero, BuffType::None);
    }
    // The maximum is the index of the last wave: with a maximum of 2, waves 0 to 2 are played, and
    // the count of 3 brings victory.
    if (m_Batch > m_MaxBatch) return _progressState(kPveStateVictory);

    m_environment.removeAllProps();
    // The count has already gone up, so it equals the finished wave's number counted from 1, as
    // enterAiming passes it. If a plot opens, the wave's end event isn't called here.
    if (!openFirstClearPlot(PlotCue::Round, m_Batch, kAfterLastRound)) CurBeachEndEvent();
}

void PveBattle::enterVictory() {
    using enum StarConditionKind;
    for (const auto kind : {RoundsAtMost, FinalHpAtLeast, SurvivorsAtLeast})
        _progressIsFinishStarCondision(kind);
    for (const auto kind : {ComboAtLeast, NoUniqueSkill}) _progressIsFinishStarCondision(kind, true);
    // Winning alone gives 1, and each star condition met adds 1. The conditions must therefore be
    // settled before this line, and enterResult takes a score other than 0 as a victory.
    SetScore(1 + std::ranges::count(m_FinishCondision, true));

    m_environment.playSound(BattleSound::Victory);
    m_environment.showState(kBTUIStateVictory);
    if (!m_environment.isBattleTest()) m_environment.hideSettingsScreen();
    progressStateAfter(kPveStateSendOverMsgToSrv, kVictoryMs);
}

void PveBattle::enterResult() {
    // An abandoned battle must not play on into a second result.
    m_UIWaits = {};
    m_environment.restoreBattleSpeed();
    m_environment.removeAllProps();
    // A battle test ends here, so it neither opens a plot nor reports a result.
    if (m_environment.isBattleTest()) return;

    m_environment.hideSettingsScreen();
    // A closing plot sends the result itself.
    if (m_Score != 0 && openFirstClearPlot(PlotCue::Victory, 0, 0)) return;
    // Reached after a defeat, after an abandoned battle, or when no closing plot opens.
    reportResult();
}

void PveBattle::reportResult() {
    m_environment.report(MSG_REQUEST_LEAVE_DUNGEON{{}, m_BaseID, m_Score});
}

void PveBattle::Dispose() {
    // The confirmation may be answered after the battle has ended by itself.
    if (m_State == kPveStateSendOverMsgToSrv) return;
    m_environment.beginWaitForResult();
    // If defeat or victory has already set a longer wait for this state, the longer one remains.
    progressStateAfter(kPveStateSendOverMsgToSrv, kAbandonMs);
}
