// The team as a whole: its HP, revives, timed talents, star conditions, and its way from wave to wave.
#include "battle/sim/PveBattle.h"
#include "data/tables/rows/DungeonRows.h"
#include "data/tables/rows/HeroRows.h"
#include "data/tables/rows/MonsterRows.h"
#include "data/tables/rows/SkillRows.h"

namespace {

constexpr int32_t kGoldPerRevive = 5000;
constexpr int32_t kCreditPerRevive = 10;
// Once a dungeon's best score has reached this, its star conditions are still worked out and
// stored but no longer announced.
constexpr uint8_t kFullScore = 3;
constexpr int32_t kWaveChangeMs = 1000;
constexpr int32_t kTutorialWaveChangeMs = 3000;

// Adds up one HP getter over a range of hero pointers. The sum saturates, so very large values
// stop at the limit of int32_t instead of wrapping to a negative number; an empty range gives 0.
int32_t sumOver(const auto& heroes, int32_t (Creature::*value)() const) {
    int32_t sum = 0;
    for (const Hero* hero : heroes) sum = addSaturating(sum, (hero->*value)());
    return sum;
}

// The share is taken of the maximum HP, not of what is left, and the fraction is cut off at the
// very end: flat 50 and a share of 0.1 for a hero with a maximum of 999 make 50 + 99.9 = 149.9, so
// 149.
int32_t healingFor(const Hero& hero, float share, int32_t flat) {
    return truncateTo(toFloat(flat) + toFloat(hero.GetMaxHp()) * share);
}

// These are watched all through the battle, and speak up only when they change.
bool isWatchedThroughout(StarConditionKind kind) {
    using enum StarConditionKind;
    return kind == HpNeverBelow || kind == ComboAtLeast || kind == NoUniqueSkill;
}

}  // namespace

int32_t PveBattle::GetHp() const {
    return sumOver(livingHeroes(), &Creature::GetHp);
}

int32_t PveBattle::GetMaxHp() const {
    return sumOver(livingHeroes(), &Creature::GetMaxHp);
}

// Measures against the maximum of the whole team, so a fallen hero still weighs on the result.
// With two heroes of 1000, one fallen and one at 500, this works from 500 of 2000, a quarter,
// where GetMaxHp would make it a half.
float PveBattle::GetRealHpPercent() const {
    return hpPercentOf(GetHp(), sumOver(m_Heros, &Creature::GetMaxHp));
}

// Books the value that AlterHp returns, not the delta asked for, on the creature that caused the
// change. It leaves the star conditions alone, so code that lowers HP must go through _alterHp or
// ask for HpNeverBelow itself.
void PveBattle::_alterHeroHp(int32_t delta, Hero& hero, Creature& source) {
    source.RecordHeroHpAlter(hero.GetIdx(), hero.AlterHp(delta));
}

void PveBattle::_alterHp(int32_t delta, Hero& hero, Creature& source) {
    _alterHeroHp(delta, hero, source);
    // Has to follow the change, since the test reads the team's HP as it stands now.
    _progressIsFinishStarCondision(StarConditionKind::HpNeverBelow);
}

void PveBattle::_restoreHeroHp(uint8_t slot, float share, int32_t flat) {
    Hero& hero = *m_Heros[slot];
    const int32_t amount = healingFor(hero, share, flat);
    _alterHp(amount, hero, hero);
    m_environment.refreshHeroHp(hero);
    m_environment.showHealing(hero, amount);
    m_environment.playHealEffect(hero.GetPosition());
}

// Heals the living, but plays the effect at the place of every filled slot. HpNeverBelow is not
// tested here: healing cannot break it, and once lost it stays lost. The team's HP display is
// refreshed once, after all heroes have changed.
void PveBattle::_restoreAllHp_Single(float share, int32_t flat) {
    for (Hero* hero : livingHeroes()) {
        const int32_t amount = healingFor(*hero, share, flat);
        m_environment.showHealing(*hero, amount);
        _alterHeroHp(amount, *hero, *hero);
    }
    m_environment.refreshTeamHp();
    for (const Hero* hero : m_Heros) {
        if (!hero->isVacant()) m_environment.playHealEffect(hero->GetPosition());
    }
}

// The running total saturates, and it is this total, not the single hit, that is shown.
void PveBattle::AddBossByHitValue(int32_t damage) {
    SetBossByHitValue(addSaturating(m_BossByHitValue, damage));
    m_environment.showWorldBossDamage(m_BossByHitValue);
}

// Gold and credit revivals are counted apart, and each price grows by its own base: 5000, 10000,
// 15000 in gold, or 10, 20, 30 in credit. A revival in one currency leaves the price in the other
// unchanged.
int32_t PveBattle::revivePrice() const {
    return isRevivePaidInGold() ? kGoldPerRevive * (m_iHeroReviveNum + 1)
                                : kCreditPerRevive * (m_iHeroReviveCreditNum + 1);
}

bool PveBattle::IsHeroCanRevive() const {
    return (isRevivePaidInGold() ? m_environment.gold() : m_environment.credit()) >= revivePrice();
}

void PveBattle::CallHeroRevive() {
    const uint8_t slot = m_environment.revivingSlot();
    Hero* hero = GetHero(slot);
    if (!hero || hero->isVacant()) return;

    // The price must be worked out before the counter goes up below. The first gold revival shows
    // 5000; asked for afterwards, it would show 10000.
    m_environment.showRevivePrice(revivePrice());
    hero->Reset();
    if (isRevivePaidInGold()) {
        SetHeroReviveNum(m_iHeroReviveNum + 1);
    } else {
        SetHeroReviveCreditNum(m_iHeroReviveCreditNum + 1);
        // Part of a credit revival only; after a gold one the hero keeps the skill round that
        // Reset left.
        hero->SetSklRound(0);
    }
    m_environment.showRevive(slot);
    // When this revival completes the team while the player is being asked whether to go on, the
    // question is settled and the next wave starts by itself. With another hero still fallen, the
    // choice stays open.
    if (GetLiveHeroNum() == kBattleHeroSlots && m_environment.displayState() == kBTUIStateNextBatch) {
        m_environment.hideNextWaveButton();
        CallNextBatchEvent();
    }
    m_environment.withdrawReviveOffer(slot);
}

void PveBattle::_progressTalentTime(TalentTrigger trigger, uint32_t round) {
    for (Hero* hero : m_Heros) ProgressHeroTalent(trigger, round, *hero);
}

void PveBattle::ProgressHeroTalent(TalentTrigger trigger, uint32_t round, Hero& hero) {
    const T_HeroInfo* row = m_environment.heroRow(hero.GetBaseID());
    if (!row) return;
    for (const uint16_t id : row->talentIds) {
        const T_TalentInfo* talent = m_environment.talentRow(id);
        if (!talent || talent->trigger != trigger) continue;
        // The round matters to HeroTurn talents alone: one with triggerRound 3 applies when round
        // is 3 and at no other time. Talents with another trigger apply whenever that trigger is
        // reported, whatever the round.
        if (trigger != TalentTrigger::HeroTurn || talent->triggerRound == round)
            applyTimedTalent(*talent, hero);
    }
}

// The field rounds has two uses: it goes along with a buff, and for the hurry and delay effects it
// is the amount taken from a hero's or added to a monster's rounds. Healing reads value as a
// percentage and adds no flat part. An effect without a case does nothing.
void PveBattle::applyTimedTalent(const T_TalentInfo& talent, Hero& hero) {
    const auto buff = [&](Creature* creature) {
        creature->InsertBuffEffect(BuffType{talent.target}, talent.value, talent.value2, talent.rounds,
                                   false);
    };
    const auto hurry = [&](Hero* fellow) { fellow->NoticeRoundSub(talent.rounds); };
    const auto delay = [&](Monster* monster) { monster->AddRound(talent.rounds); };
    switch (talent.effect) {
        case TalentEffect::BuffTeam: std::ranges::for_each(livingHeroes(), buff); break;
        case TalentEffect::BuffSelf: buff(&hero); break;
        case TalentEffect::BuffMonsters: std::ranges::for_each(livingMonsters(), buff); break;
        case TalentEffect::HurryTeam: std::ranges::for_each(livingHeroes(), hurry); break;
        case TalentEffect::HurrySelf: hurry(&hero); break;
        case TalentEffect::DelayMonsters: std::ranges::for_each(livingMonsters(), delay); break;
        case TalentEffect::HealTeam: _restoreAllHp(fromPercent(talent.value), 0); break;
        case TalentEffect::HealSelf: _restoreHeroHp(hero.GetIdx(), fromPercent(talent.value), 0); break;
        default: break;
    }
}

// Tests the dungeon's conditions of one kind and stores the result. m_FinishCondision and
// starConditions run in parallel, so one index serves both. World boss battles and dungeons
// without a row have nothing to test.
void PveBattle::_progressIsFinishStarCondision(StarConditionKind kind, bool isFinal) {
    const T_DungeonInfo* dungeon = m_environment.dungeonRow(m_BaseID);
    if (!dungeon || m_environment.isWorldBossBattle()) return;

    for (size_t index = 0; index < m_FinishCondision.size(); ++index) {
        const StarCondition& condition = dungeon->starConditions[index];
        if (condition.kind != kind) continue;

        const bool before = m_FinishCondision[index];
        const bool met = isStarConditionMet(condition, before, isFinal);
        SetFinishCondision(index, met);
        // A watched kind is tested again and again, so just a change is worth a tip. The other
        // kinds are announced at each test, even when the answer is the same as before.
        const bool isNews = met != before || !isWatchedThroughout(kind);
        if (isNews && m_environment.bestScore(m_BaseID) < kFullScore) {
            return m_environment.showStarCondition(condition, met);
        }
    }
}

// ComboAtLeast starts unmet and is won for good once the combo reaches the value. The other kinds
// work the opposite way: they must start as met, and a single failed test loses them for the rest
// of the battle.
bool PveBattle::isStarConditionMet(const StarCondition& condition, bool metSoFar, bool isFinal) const {
    const uint16_t value = condition.value;
    // Vacant slots count as fitting; fallen heroes are still tested.
    const auto everyHero = [this](auto fits) {
        return std::ranges::all_of(m_Heros,
                                   [&](const Hero* hero) { return hero->isVacant() || fits(*hero); });
    };
    using enum StarConditionKind;
    if (condition.kind == ComboAtLeast) return metSoFar || m_Combo >= value;
    if (!metSoFar) return false;
    switch (condition.kind) {
        case OnlyElement:
            return everyHero([=](const Hero& hero) { return codeOf(hero.GetAttribute()) == value; });
        case WithoutElement:
            return everyHero([=](const Hero& hero) { return codeOf(hero.GetAttribute()) != value; });
        case OnlyAttackType:
            return everyHero([=](const Hero& hero) { return codeOf(hero.GetAttackType()) == value; });
        case QualityAtMost: return everyHero([=](const Hero& hero) { return hero.GetQuality() <= value; });
        // The limit itself still counts: with a value of 10, round 10 meets the condition and
        // round 11 loses it.
        case RoundsAtMost: return m_Round <= value;
        case FinalHpAtLeast:
        // Both kinds make the same test and differ in when they are asked. HpNeverBelow is asked
        // by _alterHp at each change, so one dip is enough to lose it.
        case HpNeverBelow: return GetRealHpPercent() >= value;
        case NoUniqueSkill: return isFinal;  // asked at any other time because one was just used
        case SurvivorsAtLeast: return GetLiveHeroNum() >= value;
        // Kept: a team of one race is not tested and stays met, so that the score is the one that a
        // server replaying the battle by the same rules works out; its tip still names the race.
        default: return true;
    }
}

// AllDead is tested first, so BossDead means that a boss has fallen while other monsters still
// stand. A wave without monsters counts as AllDead.
PveBattle::WaveOutcome PveBattle::_isBatchOver() {
    if (std::ranges::all_of(monsters(), &Monster::IsDead)) return WaveOutcome::AllDead;
    const auto isDeadBoss = [](const Monster& monster) { return monster.isBoss() && monster.IsDead(); };
    return std::ranges::any_of(monsters(), isDeadBoss) ? WaveOutcome::BossDead : WaveOutcome::GoesOn;
}

// The last wave's boss takes its followers with it.
void PveBattle::_progressCurrBatchMonstersDead() {
    for (Monster* monster : monstersWithHp()) {
        // Taking away exactly the HP that is left brings the monster to zero, and the attacker
        // gets the record of it.
        const int32_t change = monster->AlterHp(-monster->GetHp());
        attacker().RecordMonsterHpAlter(monster->GetIdx(), change);
        m_environment.showHit(*monster, {.damage = change,
                                         .elementBonus = 0,
                                         .from = attacker().GetPosition(),
                                         .element = attacker().GetAttribute()});
    }
}

void PveBattle::_progressIsBossComing() {
    SetIsBossBatch(false);
    for (const MSG_DUNGEON_MONSTER_DB& spawn : m_MonsterInfos[m_Batch]) {
        // The first empty entry ends the list; nothing behind it is looked at.
        if (spawn.BaseID == 0) return;
        const T_MonsterInfo* row = m_environment.monsterRow(spawn.BaseID);
        m_bBossBatch |= row && row->quality == MonsterQuality::Boss;
    }
}

// With a fallen hero the player chooses between reviving it and going on.
void PveBattle::CurBeachEndEvent() {
    // A tutorial goes straight on even with a fallen hero, without offering the choice.
    if (GetLiveHeroNum() == kBattleHeroSlots || isTutorial()) {
        CallNextBatchEvent();
    } else {
        m_environment.showState(kBTUIStateNextBatch);
    }
    _updateBatchGuideData();
}

void PveBattle::CallNextBatchEvent() {
    // A confirmation or a plot may answer late, when no wave is waiting any more.
    if (m_State != kPveStateBatchOver || m_Batch > m_MaxBatch) return;
    _progressIsBossComing();
    m_environment.playSound(BattleSound::NextWave);
    m_environment.showState(kBTUIStateBatchOver);
    progressStateAfter(kPveStateBatchUpdate, isTutorial() ? kTutorialWaveChangeMs : kWaveChangeMs);
}

void PveBattle::ProgressBossDeadGuide(const Monster& boss) {
    KillHeroWhenGuideBossDead(boss);
    _progressState(kPveStateHeroRoundOver);
}

// The story has the dying boss take the companion of its wave along.
void PveBattle::KillHeroWhenGuideBossDead(const Monster& boss) {
    if (!isCompanionWave()) return;
    // The wave number doubles as a slot here: in wave 2 the companion is the hero in slot 2.
    Hero& companion = *m_Heros[m_Batch];
    m_environment.playWholeFieldSkill(boss.GetAttribute(), companion.GetPosition());
    // Must come before the HP is set to 0, because the damage shown is the HP the companion still
    // has.
    m_environment.showHit(companion, {.damage = companion.GetHp(),
                                      .from = boss.GetPosition(),
                                      .element = boss.GetAttribute(),
                                      .skill = SkillKind::WholeField,
                                      .delay = 0.1f});
    // Set directly rather than through _alterHp, so this scripted death is neither recorded as an
    // HP change nor tested against HpNeverBelow.
    companion.SetHp(0);
    companion.Dead();
}
