// The heroes' unique skills and friend skills: what sets them off and what they do besides damage.
#include "battle/sim/Formulas.h"
#include "battle/sim/PveBattle.h"
#include "battle/sim/SkillCast.h"

namespace {

constexpr TextId kHealBanner{5001};

// The value of a skill's count that keeps the hero in place once its launch effect is applied.
constexpr uint16_t kCastWithoutFlight = 1;
constexpr int32_t kStandingCastMs = 1000;
// Milliseconds between the touch and the first repetition of the skill it sets off.
constexpr int32_t kTouchCastDelayMs = 100;

// Kinds that pass have a shape to cast. The two unique casts below ask this; friend skills are
// sorted by the switch in _heroFreSkillIsAttack instead.
bool dealsDamage(SkillKind kind) {
    return kind != SkillKind::None && kind != SkillKind::Buff && kind != SkillKind::Heal &&
           kind != SkillKind::Hurry;
}

// The buff that a unique skill gives to heroes, if any.
std::optional<BuffType> heroBuffOf(const T_SkillInfo& skill) {
    // For BuffHeroes the code of the skill's kind is itself the buff type; other effects are
    // mapped to a type, and None becomes an empty optional. Friend skills differ: giveFriendBuff
    // takes the type from the effect.
    if (skill.effect == SkillEffect::BuffHeroes) return BuffType{codeOf(skill.kind)};
    const BuffType type = GetBuffTypeByUniqueSklType(skill.effect);
    return type == BuffType::None ? std::nullopt : std::optional(type);
}

}  // namespace

// Returns whether the hero flies afterwards.
bool PveBattle::castUniqueSkill(Hero& hero) {
    m_environment.playSound(BattleSound::UniqueLaunch);
    // Set before the row is looked up, so a hero without a skill row is marked too and simply
    // flies.
    hero.SetDoUniqueSkl(true);
    const T_SkillInfo* skill = hero.uniqueSkill();
    if (!skill) return true;

    if (skill->effect == SkillEffect::CastInPlace) {
        // The raise comes before the cast because startHeroSkill fires the first repetition within
        // the same call.
        hero.AddUniqueAtkUpParam(skill->value);
        _heroStaticUniqueFreSkillAttack(hero, *skill);
        return false;
    }
    // Without a scope nothing happens at launch; such a skill can still act on touch, through
    // applyTouchEffect or _onHeroHitMonsterEvent.
    if (skill->scope == SkillScope::None) return true;

    applyUniqueEffect(hero, *skill);
    // Any count other than 1, zero included, lets the hero fly after the effect.
    if (skill->count != kCastWithoutFlight) return true;
    SetWaitTime(kPveStateHeroRoundOver, kStandingCastMs);
    return false;
}

void PveBattle::applyUniqueEffect(Hero& hero, const T_SkillInfo& skill) {
    const bool reachesAll = skill.scope == SkillScope::All;
    if (!reachesAll && skill.scope != SkillScope::One) return;

    if (const std::optional<BuffType> buff = heroBuffOf(skill)) {
        // With scope One the caster alone gets the buff, while for monsters the same scope means
        // the one nearest to the caster.
        for (Hero* receiver : reachesAll ? livingHeroes() : std::vector{&hero}) {
            receiver->InsertBuffEffect(*buff, skill.value, skill.value2, skill.rounds, true);
        }
    } else if (skill.effect == SkillEffect::Heal) {
        // A launch heals by value; a heal on touch takes its percentage from value2.
        const float share = fromPercent(skill.value);
        reachesAll ? _restoreAllHp(share, 0) : _restoreHeroHp(hero.GetIdx(), share, 0);
    }

    const Monster* nearest = GetMonsterByDis(hero.GetPosition(), Extreme::Least);
    for (Monster* monster : livingMonsters()) {
        if (!reachesAll && monster != nearest) continue;
        if (skill.effect == SkillEffect::DelayMonsters) {
            monster->AddRound(skill.rounds);
        } else if (skill.effect == SkillEffect::BuffMonsters) {
            monster->InsertBuffEffect(BuffType{codeOf(skill.kind)}, skill.value, skill.value2, skill.rounds,
                                      true);
        }
    }
}

// What a unique launch does to a fellow that it touches for the first time.
void PveBattle::applyTouchEffect(Hero& hero, Hero& fellow, const T_SkillInfo& skill) {
    const std::optional<BuffType> buff = heroBuffOf(skill);
    if (skill.effect == SkillEffect::LaunchFellows) {
        hero.SetHitFreHeroDoSkill(fellow.GetIdx(), false);
        // The vector runs from the fellow to the hero: a fellow at (100, 100) and a hero at (160,
        // 180) give (60, 80).
        _heroByOrderAttack(fellow, hero.GetPosition() - fellow.GetPosition());
    } else if (skill.effect == SkillEffect::CastOnTouch) {
        // Added before the cast makes its own checks, so the raise stays even when no run is left
        // for the cast.
        hero.AddUniqueAtkUpParam(skill.value);
        _heroHitUniqueFreSkillAttack(hero, skill);
    } else if (skill.onTouch && buff) {
        fellow.InsertBuffEffect(*buff, skill.value, skill.value2, skill.onTouchRounds, true);
    } else if (skill.onTouch && skill.effect == SkillEffect::Heal) {
        _restoreHeroHp(fellow.GetIdx(), fromPercent(skill.value2), 0);
    }
}

// Serves both skills cast in place and the finale of a multiple hit. It uses unique run 0 and
// leaves the count of unique runs alone.
void PveBattle::_heroStaticUniqueFreSkillAttack(Hero& hero, const T_SkillInfo& skill) {
    if (dealsDamage(skill.kind)) startHeroSkill(hero, skill, true, 0, hero.GetDirection());
}

void PveBattle::_heroHitUniqueFreSkillAttack(Hero& hero, const T_SkillInfo& skill) {
    // The count doubles as the index of the next free run, so each touch gets its own run until
    // all kUniqueSkillRuns are taken; later touches cast nothing.
    if (!dealsDamage(skill.kind) || hero.GetUniqueSklCount() >= Hero::kUniqueSkillRuns) return;
    SkillRun& run = hero.uniqueSkillRun(hero.GetUniqueSklCount());
    run.aimBeam(hero.GetPosition(), hero.GetDirection());
    // All repetitions are scheduled, the first included, whereas startHeroSkill fires one itself
    // and schedules one fewer.
    run.schedule(skill.repetitions, kTouchCastDelayMs);
    m_environment.playSkillSound(skill.kind);
    hero.AutoRiseUniqueSklCount();
}

// `reversed`: the owner was reached by the mover's explosion, and keeps a buff for itself.
void PveBattle::_heroFreSkillIsAttack(Hero& mover, Hero& owner, bool reversed) {
    // An owner's friend skills go off in slot order, one per call. An empty slot or a missing row
    // returns before the count rises, so the slots behind it are not reached.
    const uint8_t slot = owner.GetFreSklCount();
    if (slot >= Hero::kFriendSkillSlots || owner.GetFreSklID(slot) == 0) return;
    const T_SkillInfo* skill = m_environment.skillRow(owner.GetFreSklID(slot));
    if (!skill) return;
    owner.AutoRiseFreSklCount();

    switch (skill->kind) {
        case SkillKind::Buff:
            giveFriendBuff(reversed ? owner : mover, reversed ? mover : owner, *skill);
            break;
        case SkillKind::Heal:
            // The heal goes to the mover even when reversed is set. Its size is a flat amount from
            // the owner's friend attack, with no share of maximum HP.
            _restoreHeroHp(mover.GetIdx(), 0, scaled(owner.GetFreAttack(), GetDamageRand()));
            m_environment.playFriendSkillRelease(codeOf(skill->kind), owner.GetPosition());
            m_environment.showBanner(kHealBanner);
            break;
        case SkillKind::Hurry: mover.NoticeRoundSub(skill->rounds); break;
        // The owner casts from its own position but along the mover's direction, and the slot also
        // picks the friend run.
        default: startHeroSkill(owner, *skill, false, slot, mover.GetDirection()); break;
    }
}

// The buff lasts no rounds: it is gone when the modifiers are next rebuilt.
void PveBattle::giveFriendBuff(Hero& receiver, const Hero& giver, const T_SkillInfo& skill) {
    const BuffType type{codeOf(skill.effect)};
    receiver.InsertBuffEffect(type, skill.value, skill.value2, 0, true);
    // A speed buff also has to act on the flight itself, so boostFlight goes with it, as on a
    // BuffPad.
    if (type == BuffType::SpeedUp) receiver.boostFlight(skill.value);
    if (type == BuffType::SpeedUp || type == BuffType::AttackUp) {
        m_environment.playFriendSkillRelease(codeOf(type), giver.GetPosition());
    }
    if (Hero::bannerOf(type) != TextId::None) m_environment.showBanner(Hero::bannerOf(type));
}

// Fires the first repetition at once and schedules the others.
void PveBattle::startHeroSkill(Hero& hero, const T_SkillInfo& skill, bool unique, uint8_t slot,
                               const T_Point& dir) {
    SkillRun& run = unique ? hero.uniqueSkillRun(slot) : hero.friendSkillRun(slot);
    run.aimBeam(hero.GetPosition(), dir);
    // The clamp keeps a row with 0 repetitions from scheduling -1; the first cast below still
    // happens.
    run.schedule(std::max(0, skill.repetitions - 1), skill.intervalMs);
    _progressHeroFreSkl(hero, unique, slot, 0);
    m_environment.playSkillSound(skill.kind);
}

void PveBattle::repeatHeroSkills(Hero& hero, int32_t ms) {
    const auto repeat = [&](SkillRun& run, uint16_t skillId, bool unique, uint8_t slot) {
        if (!run.advance(ms)) return;
        const T_SkillInfo* skill = m_environment.skillRow(skillId);
        if (!skill) return run.cancel();
        // Turns what is left into a number counted from 0: of 3 repetitions with 2 left, this is 3
        // - 2 = 1, as startHeroSkill has already fired number 0.
        _progressHeroFreSkl(hero, unique, slot, skill->repetitions - run.repetitionsLeft);
        finishRepetition(run, *skill);
    };
    for (uint8_t slot = 0; slot < Hero::kFriendSkillSlots; ++slot) {
        repeat(hero.friendSkillRun(slot), hero.GetFreSklID(slot), false, slot);
    }
    // Every unique run fires through the first one's beam. The reported damage depends on that.
    for (uint8_t index = 0; index < Hero::kUniqueSkillRuns; ++index) {
        repeat(hero.uniqueSkillRun(index), hero.GetUniqueSklID(), true, 0);
    }
}

void PveBattle::_progressHeroFreSkl(Hero& hero, bool unique, uint8_t slot, uint8_t repetition) {
    // All unique runs share one skill row, while each friend slot has its own.
    const T_SkillInfo* skill = unique ? hero.uniqueSkill() : m_environment.skillRow(hero.GetFreSklID(slot));
    if (!skill) return;
    castShape({.caster = hero,
               .skill = *skill,
               .run = unique ? hero.uniqueSkillRun(slot) : hero.friendSkillRun(slot),
               .attack = unique ? hero.GetUniqueAttack() : hero.GetFreAttack(),
               .repetition = repetition});
}
