/*
 * Runs a small state machine on a countdown. StartAutoBattle picks the first state,
 * SetAutoBattleState performs what a state does on entry, and update moves on when the time is up:
 * an optional aid hero or unique skill, then the drag, then Off. During the drag the arrow gets
 * the same three touch calls that a finger would cause, and its touchEnded makes the launch.
 */
#include "battle/view/input/AutoBattle.h"

#include "battle/sim/PveBattle.h"
#include "battle/view/CBattleMenu.h"
#include "battle/view/CBattleUI.h"
#include "battle/view/input/CAngleSel.h"
#include "data/tables/rows/Format.h"

namespace {

constexpr float kPauseSeconds = 0.5f;
constexpr float kDragSeconds = 1.0f;
constexpr float kDragLength = 200;

bool oneInFive() {
    return Random::below(5) == 0;
}

/// The unsteadiness of a hand, in points.
int wobble() {
    return Random::below(21) - 10;
}

std::optional<Vec2> placeOf(const Object* object) {
    return object ? std::optional(toVec(object->GetPosition())) : std::nullopt;
}

// The dice come last, so they are rolled only while the aid hero is unused and the wave is the
// last one or a boss wave.
bool callsAidHero(const PveBattle& battle) {
    const bool available = battle.hasAidHero() && battle.GetUseAidHeroNum() == 0;
    const bool worthIt = battle.GetBatch() == battle.GetMaxBatch() || battle.IsBossBatch();
    return available && worthIt && oneInFive();
}

}  // namespace

void AutoBattle::StartAutoBattle() {
    if (isLaunching()) return;

    // Calling the aid hero leads straight to the drag, so that launch skips the unique skill even
    // if it is ready.
    if (callsAidHero(pveBattle())) {
        SetAutoBattleState(State::BeforeAidHero);
    } else {
        SetAutoBattleState(attackingHero().GetSklRound() == 0 ? State::BeforeUniqueSkill : State::Drag);
    }
}

void AutoBattle::SetAutoBattleState(State state) {
    writeBattleRecord(formatString("(AutoBattleState) State: %d", codeOf(state)));
    m_state = state;
    m_secondsLeft = state == State::Drag ? kDragSeconds : kPauseSeconds;
    switch (state) {
        case State::UseAidHero: battleLayer().getBattleMenu()->UseAidHero(); break;
        case State::UseUniqueSkill: battleLayer().getBattleMenu()->UseUniqueSkill(); break;
        case State::Drag:
            m_dragStart = toVec(attackingHero().GetPosition());
            m_arrow.touchBagan(m_dragStart);
            chooseDragEnd();
            break;
        default: break;
    }
}

void AutoBattle::update(float dt) {
    if (!isLaunching()) return;

    // Stopping at 0 makes the last move end exactly on m_dragEnd. With 0.75 s left, the drag has
    // covered a quarter of its way.
    m_secondsLeft = std::max(0.0f, m_secondsLeft - dt);
    // Also in the last frame: one long frame must not end the drag before the arrow has shown.
    if (m_state == State::Drag) {
        m_arrow.touchMoved(m_dragStart + (m_dragEnd - m_dragStart) * (1 - m_secondsLeft / kDragSeconds));
    }
    if (m_secondsLeft > 0) return;

    switch (m_state) {
        case State::BeforeAidHero: SetAutoBattleState(State::UseAidHero); break;
        case State::BeforeUniqueSkill: SetAutoBattleState(State::UseUniqueSkill); break;
        case State::Drag:
            // Off is set first, so whatever the launch sets off inside touchEnded already finds
            // isLaunching() false.
            SetAutoBattleState(State::Off);
            m_arrow.touchEnded();
            break;
        default: SetAutoBattleState(State::Drag); break;
    }
}

void AutoBattle::chooseDragEnd() {
    if (pveBattle().GetRound() != 1) {
        aimAt(laterRoundTarget());
    } else if (oneInFive()) {
        // A stray opening shot, up and to the right.
        m_dragEnd = Vec2{-kDragLength, wobble()} - m_dragStart;
    } else {
        aimAt(placeOf(pveBattle().GetRandMonster(Random::below(100))));
    }
}

// A fellow who is no farther than the nearest monster is the better target: it sets off a friend skill.
std::optional<Vec2> AutoBattle::laterRoundTarget() const {
    PveBattle& battle = pveBattle();
    // A lone monster is the target even if a fellow stands nearer.
    if (battle.GetLiveMonsterNum() == 1) return placeOf(battle.GetRandMonster(0));

    const T_Point start = toPoint(m_dragStart);
    const auto monster = placeOf(battle.GetMonsterByDis(start, Extreme::Least));
    const auto fellow = placeOf(battle.GetHeroByDis(start, Extreme::Least, battle.GetAttackerIdx()));
    if (!monster || !fellow) return monster;
    return m_dragStart.distanceTo(*fellow) > m_dragStart.distanceTo(*monster) ? monster : fellow;
}

// Without a target the old drag end stays. The wobble turns a 200 point drag by about 4 degrees at
// most.
void AutoBattle::aimAt(std::optional<Vec2> target) {
    if (target) m_dragEnd = _getAutoDirEnd(m_dragStart, *target) + Vec2{wobble(), wobble()};
}

// The end lies on the far side of the start from the target: from {300, 200} toward {300, 500} it
// is {300, 0}.
Vec2 AutoBattle::_getAutoDirEnd(Vec2 from, Vec2 target) {
    // A drag of no length would be cancelled, and the battle would stall.
    const Vec2 back = from == target ? Vec2{0, -1} : (from - target).normalized();
    return from + back * kDragLength;
}
