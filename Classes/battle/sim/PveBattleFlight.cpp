// A hero's flight: the launch, the sub-moves, the walls, and the contacts on the way.
#include "battle/sim/Formulas.h"
#include "battle/sim/PveBattle.h"
#include "data/tables/rows/MonsterRows.h"

namespace {

// Short enough that no hero passes through a box between two tests.
constexpr float kLongestSubMove = 30;

// Goes into the battle's m_HitPauseTime, and only when the current attacker crosses a wall; a
// pushed fellow's crossing pauses nothing.
constexpr int32_t kWallCrossingPauseMs = 100;
constexpr float kFellowPushShare = 0.1f;
constexpr float kFellowPushMs = 800;

// Null for anything but a prop. _progressCritical relies on that: no prop means a monster, which
// is never ignored and always rebounds.
const Prop* asProp(const Object& object) {
    return object.GetType() == E_Object_Type::Prop ? static_cast<const Prop*>(&object) : nullptr;
}

void launch(Hero& hero, SpeedProfile profile) {
    hero.InitSpeed();
    hero.SetMoveParam(toFloat(hero.GetAttackTime()), profile, true);
}

// Where a hero came into a box, and which parts of its direction a rebound there reverses.
struct Entry {
    T_Point point;
    bool reversesX = false;
    bool reversesY = false;
};

// Works out the edge point from the direction and the stored start of the sub-move. Example with
// nearX 100 and nearY 50: a diagonal path from (90, 60) meets x = 100 at y = 70, within the side,
// so only X reverses. From (90, 40) it meets it at y = 50, the corner, so both reverse.
Entry findEntry(const Hero& hero, const Bounds& box) {
    const T_Point& dir = hero.GetDirection();
    const T_Point& position = hero.GetPosition();
    const float nearX = box.nearX(dir);
    const float nearY = box.nearY(dir);
    // Paths along an axis are settled first, as they can meet only one pair of edges and need no
    // line equation.
    if (dir.x == 0) return {.point = {position.x, nearY}, .reversesY = true};
    if (dir.y == 0) return {.point = {nearX, position.y}, .reversesX = true};

    const T_Point& source = hero.GetCriticalSrcPos();
    const T_Ray path(angleOf(dir), source);
    const bool cameFromBeside = source.x < box.left || source.x >= box.right;
    // Only a hero that started beside the box can have come in through its side. If the path
    // misses the side's span, the entry is sought on the top or bottom below.
    if (const float y = path.yAt(nearX); cameFromBeside && path.b != 0 && box.spansY(y)) {
        return {.point = {nearX, y}, .reversesX = true, .reversesY = y == nearY};
    }
    // A path within a degree of level counts as level, and so never meets the top or bottom.
    const float x = path.a == 0 ? position.x : path.xAt(nearY);
    return {.point = {x, nearY}, .reversesX = x == nearX, .reversesY = true};
}

// One axis of the arena.
struct WallPair {
    // Member pointers let one loop in returnToPlayfield treat both axes alike.
    float T_Point::*coordinate;
    float Bounds::*low;
    float Bounds::*high;
    void (Hero::*bounce)();
};

constexpr WallPair kWallPairs[]{
    {&T_Point::x, &Bounds::left, &Bounds::right, &Hero::OppositeDirX},
    {&T_Point::y, &Bounds::bottom, &Bounds::top, &Hero::OppositeDirY},
};

// Both points lie on kArenaWalls, where effects are shown, while the hero itself is held within
// kPlayfield.
struct WallTouch {
    T_Point point;
    T_Point oppositePoint;
};

// Bounces the hero off the walls it has passed, or brings it in through the opposite ones.
std::optional<WallTouch> returnToPlayfield(Hero& hero) {
    T_Point position = hero.GetPosition();
    std::optional<WallTouch> touch;
    // Both axes are checked, so a hero past a corner is corrected on both in one call. A position
    // exactly on a limit is not a touch.
    for (const auto& [coordinate, low, high, bounce] : kWallPairs) {
        const bool below = position.*coordinate < kPlayfield.*low;
        if (!below && position.*coordinate <= kPlayfield.*high) continue;

        const auto touched = below ? low : high;
        const auto opposite = below ? high : low;
        // Filled on the first axis only; a second axis then overwrites just its own coordinate,
        // and a corner hit yields the corner itself. The hero's position is still the uncorrected
        // one here.
        if (!touch) touch = {hero.GetPosition(), hero.GetPosition()};
        touch->point.*coordinate = kArenaWalls.*touched;
        touch->oppositePoint.*coordinate = kArenaWalls.*opposite;
        position.*coordinate = kPlayfield.*(hero.crossesWalls() ? opposite : touched);
        if (!hero.crossesWalls()) (hero.*bounce)();
    }
    hero.SetPosition(position);
    return touch;
}

}  // namespace

void PveBattle::_heroAttack(Hero& hero, const T_Point& dir, bool unique) {
    SetCombo(0);
    hero.SetDirection(dir);
    hero.UpdateWhenAttackStart();
    hero.SetHitFreHeroDoSkill(true);
    // The aid hero's launch uses up no round of the attack buffs.
    if (!m_bUseAidHeroCur) hero.CaltBuffRound(BuffSide::Attack);

    if (!unique) {
        launch(hero, SpeedProfile::Fading);
    } else if (castUniqueSkill(hero)) {
        launch(hero, SpeedProfile::FadingLate);
    }
}

// Unlike _heroAttack, this keeps the running combo, counts no buff round and turns
// SetHitFreHeroDoSkill off.
void PveBattle::_heroByOrderAttack(Hero& hero, const T_Point& dir) {
    hero.SetDirection(dir);
    hero.UpdateWhenAttackStart();
    hero.SetHitFreHeroDoSkill(false);
    launch(hero, SpeedProfile::Fading);
}

void PveBattle::_heroUpdate(Hero& hero, int32_t ms) {
    if (hero.IsDead()) return;

    // The pending hit of a multiple attack comes before the flight, because fly() makes no
    // sub-move while this wait is above 0.
    if (hero.GetMultipleAtkWaitTime() > 0) {
        hero.SetMultipleAtkWaitTime(std::max(0, hero.GetMultipleAtkWaitTime() - ms));
        if (hero.GetMultipleAtkWaitTime() == 0) {
            HeroCommonAttack(hero, m_Monsters[hero.GetMultipleAtkTarget()], {.newHit = true, .fresh = true});
            _heroMultipleCommonAttack(hero);
        }
    }
    if (hero.GetMoveTime() > 0) {
        fly(hero, ms);
        // Walls and contacts can kill the hero on the way, and a dead one must not go on to repeat
        // skills.
        if (hero.IsDead()) return;
    }
    repeatHeroSkills(hero, ms);
}

void PveBattle::fly(Hero& hero, int32_t ms) {
    hero.SetInstantSpeed(hero.profileFactor());
    // The last step covers only the time that is left. At speed 2800, 25 ms give 70 units, flown
    // as 30, 30 and 10. The distance is fixed here, so a slowdown from a contact on the way does
    // not shorten this step.
    const int32_t flownMs = std::min(hero.GetMoveTime(), ms);
    float distance = toFloat(static_cast<uint32_t>(flownMs) * hero.GetInstantSpeed()) / 1000;
    while (!hero.IsDead() && hero.GetMultipleAtkWaitTime() <= 0 && !hero.IsImmediatelyStop()) {
        _heroMove(hero, std::min(distance, kLongestSubMove));
        if (distance <= kLongestSubMove) break;
        distance -= kLongestSubMove;
    }
    if (hero.IsDead()) return hero.Stop();

    m_environment.showHeroMoving(hero);
    // Move time runs down even when a wait or a stop cut the sub-moves short.
    hero.SetMoveTime(std::max(0, hero.GetMoveTime() - flownMs));
    if (hero.GetMoveTime() == 0) land(hero);
    // The flag ends the sub-moves of one step only; left set, it would block the loop above in the
    // next step.
    hero.SetImmediatelyStop(false);
}

// A hero that comes down on a monster is moved out first, once.
void PveBattle::land(Hero& hero) {
    // Returning here skips Stop(), so the hero can still be moved off the monster. While
    // IsProgressPosOverlap() holds, the test is skipped and the hero comes to rest.
    if (!hero.IsProgressPosOverlap() && _heroPosIsOverlap(hero, true) != kNoSlot) return;
    hero.Stop();
    if (hero.GetMultipleAtkWaitTime() <= 0) m_environment.showHeroAtRest(hero);
}

void PveBattle::_heroMove(Hero& hero, float distance) {
    const T_Point start = hero.GetPosition();
    // findEntry traces the path from this point, so it must be stored before the position changes.
    // It is cut to whole numbers, 120.7 becoming 120, while the inside test uses the exact start.
    hero.SetCriticalSrcPos(truncateTo<uint16_t>(start.x), truncateTo<uint16_t>(start.y));
    hero.SetPosition(start + hero.GetDirection() * distance);

    // _progressCritical must stay first in this condition: it also does the rebound, which
    // colliding heroes need too. A hero that does not process collisions ends its move at the
    // first box it enters.
    if (_progressCritical(hero, start) && !hero.IsProgressCollision()) {
        hero.SetImmediatelyStop(true);
        hero.Stop();
    }
    // Walls come before contacts, so that contacts are tested at the corrected position.
    keepInsideWalls(hero);
    if (hero.IsProgressCollision()) _progressCollision(hero);
}

void PveBattle::keepInsideWalls(Hero& hero) {
    const std::optional<WallTouch> touch = returnToPlayfield(hero);
    if (!touch) return;

    // Wall damage and the wall event below apply to every hero that touched a wall; only the
    // effects and the slowdown depend on collision processing.
    _progressWallDamage(hero, touch->point);
    if (hero.IsProgressCollision() && hero.crossesWalls()) {
        m_environment.playWallCrossing(touch->point);
        m_environment.playWallCrossing(touch->oppositePoint);
        if (&hero == &attacker()) {
            hero.SetSpeedScale(GetHitSpaceWallSlow(hero.GetAttackType(), hero.GetPassiveType()));
            m_HitPauseTime = kWallCrossingPauseMs;
        }
    } else if (hero.IsProgressCollision()) {
        m_environment.playWallHit(touch->point);
    }
    _onHeroHitWallEvent(hero);
}

// Puts a hero that has just entered a box back on its edge, and bounces it there.
bool PveBattle::_progressCritical(Hero& hero, T_Point from) {
    // Nearest first, and only the first box entered counts. A box that already held the start is
    // skipped, so a hero inside one can fly out without bouncing.
    for (const Object* object : _sortObjectsByMinDis(hero.GetPosition())) {
        if (object->IsCollision(from) || !object->IsCollision(hero.GetPosition())) continue;
        const Prop* prop = asProp(*object);
        if (prop && hero.IsPropIgnore(prop->row().propType)) continue;

        const Entry entry = findEntry(hero, object->GetBox());
        hero.SetPosition(entry.point);
        // A prop without rebound still puts the hero on its edge and returns true, but leaves the
        // direction alone.
        if (!prop || prop->row().rebound == 1) {
            if (entry.reversesX) hero.HitCriticalOppositeDirX();
            if (entry.reversesY) hero.HitCriticalOppositeDirY();
        }
        return true;
    }
    return false;
}

void PveBattle::_progressCollision(Hero& hero) {
    // Unlike _progressCritical, this handles every object in the list, which is sorted once,
    // before any contact takes effect.
    for (Object* object : _sortObjectsByMinDis(hero.GetPosition())) {
        if (object->GetType() == E_Object_Type::Monster) {
            // The aid hero triggers no prop contacts, though the rebound in _progressCritical
            // makes no exception for it.
            touchMonster(hero, static_cast<Monster&>(*object));
        } else if (!m_bUseAidHeroCur) {
            touchProp(hero, static_cast<Prop&>(*object));
        }
    }
    for (Hero* fellow : m_Heros) {
        if (fellow != &hero && !fellow->IsDead()) touchFellow(hero, *fellow);
    }
}

void PveBattle::touchMonster(Hero& hero, Monster& monster) {
    const T_Point position = hero.GetPosition();
    // Must be read before IsCollisionEvt, which can change it; comparing the two values shows
    // whether the hero has just left.
    const bool wasInside = monster.IsInRect(&hero);
    const auto crossedWeakPoint = [&] {
        return monster.IsWeakMove(T_LineSeg(hero.GetCollSrcPos(&monster), position), 0, 1);
    };

    if (!monster.IsCollisionEvt(position, 0, 0, Shape::Box, &hero)) {
        // On the way out, a weak point already hit during this pass only has its mark cleared, so
        // the next pass can score it again. One crossed since the last contact and not yet hit
        // still earns a weak hit, without newHit.
        const bool hasJustLeft = wasInside && !monster.IsInRect(&hero);
        if (!hasJustLeft || !monster.hasWeakPoint()) return;
        if (monster.IsCommonHitWeak(&hero)) {
            monster.RemoveCommonHitWeakObject(&hero);
        } else if (crossedWeakPoint()) {
            HeroCommonAttack(hero, monster, {.weak = true});
        }
        return;
    }

    _onHeroHitMonsterEvent(hero, monster);
    // A hero already inside is tested along its path since the last contact, so it cannot skip
    // over the weak point; one just entering is tested at its position. The mark limits this to
    // one weak hit per pass.
    const bool weak = monster.hasWeakPoint() && !monster.IsCommonHitWeak(&hero) &&
                      (wasInside ? crossedWeakPoint() : monster.IsWeakCollision(position, 0, 1));
    if (weak) monster.AddCommonHitWeakObject(&hero);
    hero.SetSpeedScale(GetHitMonsterSlow(hero.GetAttackType(), hero.GetPassiveType()));
    // Starts the next path segment here, so it has to follow the weak test, which needs the old
    // start.
    hero.UpdateCollSrcPos(&monster);
    HeroCommonAttack(hero, monster, {.newHit = true, .weak = weak, .fresh = !wasInside});
}

void PveBattle::touchProp(Hero& hero, Prop& prop) {
    const T_PropInfo& row = prop.row();
    if (hero.IsPropIgnore(row.propType) ||
        !prop.IsCollisionEvt(hero.GetPosition(), 0, 0, Shape::Box, &hero)) {
        return;
    }
    _onHeroHitPropEvent(hero, prop);
    if (row.rebound == 1) hero.SetSpeedScale(GetHitPropSlow(hero.GetAttackType(), hero.GetPassiveType()));
    if (row.consumed != 1) return;

    if (row.kind == PropKind::Bomb) {
        // Takes exactly the HP that is left: 40 becomes 0, and a value already at or below 0 is
        // not changed. A bomb then leaves only the display here, while other consumed props go
        // through the battle's own removeProp.
        prop.AlterHp(-std::max(0, prop.GetHp()));
        m_environment.removeProp(prop);
    } else {
        removeProp(prop);
    }
}

void PveBattle::touchFellow(Hero& hero, Hero& fellow) {
    // Uses the mover's width and height, whereas monsters and props are tested against its
    // position alone.
    if (!fellow.IsCollisionEvt(hero.GetPosition(), hero.GetWidth(), hero.GetHeight(), Shape::Box, &hero))
        return;

    _onHeroHitHeroEvent(hero, fellow);
    if (!hero.mayTriggerFriendSkill(fellow.GetIdx())) return;
    _heroFreSkillIsAttack(hero, fellow, false);
    // A fellow being moved off a monster keeps that movement; a push would overwrite its direction
    // and speed.
    if (fellow.IsProgressPosOverlap()) return;

    fellow.SetDirection(fellow.GetPosition() - hero.GetPosition());
    // A tenth of the mover's current speed: 2000 pushes the fellow at 200.
    fellow.SetSpeed(truncateTo<uint32_t>(kFellowPushShare * toFloat(hero.GetInstantSpeed())));
    fellow.SetMoveParam(kFellowPushMs, SpeedProfile::Fading, false);
}

// Moves the hero out of the monster it stands on; returns that monster's slot, or kNoSlot.
uint8_t PveBattle::_heroPosIsOverlap(Hero& hero, bool fly) {
    // Monsters without HP do not block a landing. The first match decides, so one call resolves a
    // single overlap.
    for (const Monster* monster : monstersWithHp()) {
        if (!monster->IsCollision(hero.GetPosition())) continue;
        hero.NoticePosOverlap(monster->GetPosition(), monster->GetWidth(), monster->GetHeight(), fly);
        return monster->GetIdx();
    }
    return kNoSlot;
}
