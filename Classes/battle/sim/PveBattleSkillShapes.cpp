// The shapes of skills and the damage they deal. Heroes and monsters share them; only a hero's skill
// scores combos and weak points.
#include "battle/sim/Formulas.h"
#include "battle/sim/PveBattle.h"
#include "battle/sim/SkillCast.h"

namespace {

// How long a shape keeps the turn open.
constexpr int32_t kBulletHoldMs = 300;
constexpr int32_t kExplosionHoldMs = 1000;
constexpr int32_t kBeamHoldMs = 1200;
constexpr int32_t kBouncingBeamHoldMs = 1000;
// A float, because the homing shot adds its flight time to it before truncating.
constexpr float kHomingHoldMs = 200;

// Seconds before a view shows the hit.
constexpr float kExplosionHitDelay = 0.05f;
constexpr float kBeamHitDelay = 0.1f;

// Spread over the full circle, this puts 22.5 degrees between neighbouring bullets.
constexpr int kSpreadBullets = 16;
// The outermost rays of a shock wave lie this many degrees to either side of its middle ray.
constexpr float kFanHalfAngle = 45;
constexpr uint32_t kImpactPlaces = 18;
constexpr uint16_t kRayLength = 1000;  // across the whole arena

// Returns null for a hero as well as for a monster without a weak point, so the caller needs one
// test before it asks for a weak hit.
const Monster* withWeakPoint(const Creature& target) {
    const auto* monster =
        target.GetType() == E_Object_Type::Monster ? static_cast<const Monster*>(&target) : nullptr;
    return monster && monster->hasWeakPoint() ? monster : nullptr;
}

bool isOnLine(const SkillCast& cast, const Creature& target, const T_Line& line) {
    return IsCollisionByCircleAndRect(target.GetPosition(), target.GetCollisionR(), line, cast.skill.range);
}

// Adds the flight time to the base delay, unless the origin already lies within the target's
// circle. With a flight of 0.3 seconds a laser shows its hit after 0.4 seconds and a bouncing beam
// after 0.3.
float beamDelay(const SkillCast& cast, const Creature& target) {
    const float delay = cast.skill.kind == SkillKind::BouncingBeam ? 0 : kBeamHitDelay;
    const bool isAway = distanceBetween(cast.origin(), target.GetPosition()) > target.GetCollisionR();
    return isAway ? delay + cast.flightSecondsTo(target.GetPosition()) : delay;
}

/// A monster's skill lands on a hero with the sound of an explosion, whatever its shape, but for the homing
/// shot, which keeps its own.
SkillKind shownKindOf(const SkillCast& cast) {
    const SkillKind kind = cast.skill.kind;
    return cast.byHero() || kind == SkillKind::HomingShot ? kind : SkillKind::Explosion;
}

template <class Entity>
std::vector<Creature*> asCreatures(const std::vector<Entity*>& entities) {
    return {entities.begin(), entities.end()};
}

}  // namespace

// Picks the routine for the shape. A kind without a case does nothing at all and doesn't hold the
// turn either.
void PveBattle::castShape(const SkillCast& cast) {
    switch (cast.skill.kind) {
        case SkillKind::Explosion:
        case SkillKind::ChainExplosion: return castExplosion(cast);
        case SkillKind::HomingShot: return castHomingShot(cast);
        case SkillKind::Spread: return castSpread(cast);
        case SkillKind::ShockWave: return castShockWave(cast);
        case SkillKind::Ray: return castRay(cast);
        case SkillKind::HorizontalLaser: return castLasers(cast, Scatter::UpAndDown, {0});
        case SkillKind::VerticalLaser: return castLasers(cast, Scatter::LeftAndRight, {90});
        // Both angles run through one shared point, so the two beams cross there.
        case SkillKind::CrossLaser: return castLasers(cast, Scatter::Corners, {0, 90});
        case SkillKind::DiagonalLaser: return castLasers(cast, Scatter::Corners, {45, 135});
        case SkillKind::WholeField: return castOnWholeField(cast);
        case SkillKind::BouncingBeam: return castBouncingBeam(cast);
        default: return;
    }
}

void PveBattle::castExplosion(const SkillCast& cast) {
    const T_Point centre = cast.sendPosition(Scatter::Corners);
    const uint16_t range = cast.skill.range;
    // The target list is built once, before the first strike, so a death during the loop doesn't
    // change who is tested.
    for (Creature* target : targetsOf(cast)) {
        if (!target->IsCollision(centre, range, range)) continue;
        const Monster* monster = withWeakPoint(*target);
        strike(cast, *target, kExplosionHitDelay, monster && monster->IsWeakCollision(centre, range, 0));
    }
    // A chain explosion shares the code above but doesn't set off fellow heroes. The caster is
    // left out below, or it would set off itself.
    if (cast.byHero() && cast.skill.kind == SkillKind::Explosion) {
        auto& hero = static_cast<Hero&>(cast.caster);
        for (Hero* fellow : livingHeroes()) {
            if (fellow != &hero && fellow->IsCollision(centre, range, range)) {
                _heroFreSkillIsAttack(hero, *fellow, true);
            }
        }
    }
    m_environment.playExplosion(cast.look(), centre);
    // An explosion with an element of its own holds the turn for 300 ms, any other for 1000 ms.
    holdTurn(cast, cast.hasOwnElement() ? kBulletHoldMs : kExplosionHoldMs);
}

void PveBattle::castHomingShot(const SkillCast& cast) {
    Creature* target = aimedTargetOf(cast);
    // With nobody left to aim at, the cast ends without an effect and without holding the turn.
    if (!target) return;

    // A monster's shot flies to the centre of its target. A hero's shot is moved to a place on the
    // monster's edge below, and that place decides whether the weak point is met.
    T_Point impact = target->GetPosition();
    bool weak = false;
    if (cast.byHero()) {
        const auto& monster = static_cast<const Monster&>(*target);
        const Side side = GetSurfacePointAtPoint(cast.origin(), impact, monster.GetCollisionR(),
                                                 [this] { return m_environment.drawRandom(); });
        // The place follows from the shared numbers and not from a random draw. An aim value of 40
        // gives 40 % 18 = 4, and each repetition moves on by one place.
        const uint32_t place = aimValue(cast.caster, cast.skill.id + cast.repetition) % kImpactPlaces;
        impact = monster.GetSurfaceEdgePositionInWorld(side, place);
        weak = monster.hasWeakPoint() && monster.IsWeakCollision(impact, 0, 1);
    }
    // Measured to the final impact point, so it has to follow the block above. It times the hit
    // and the weak point effect, and goes into the hold: a flight of 0.8 gives 200.8, which
    // truncates to 200 ms.
    const float flightSeconds = cast.flightSecondsTo(impact);
    strike(cast, *target, flightSeconds, weak, flightSeconds);
    m_environment.playHomingShot(cast.look(), cast.origin(), impact);
    // Seconds added to milliseconds, as a replaying server expects.
    holdTurn(cast, truncateTo(flightSeconds + kHomingHoldMs));
}

void PveBattle::castSpread(const SkillCast& cast) {
    for (int bullet = 0; bullet < kSpreadBullets; ++bullet) {
        // A hero's bullets are staggered, bullet 3 taking three steps of skill.count and bullet 0
        // none. A monster's bullets all share a delay of one step.
        const float delay = fromPercent((cast.byHero() ? bullet : 1) * cast.skill.count);
        // Bullet 3, for instance, leaves at 360 * 3 / 16 = 67.5 degrees. Each bullet strikes one
        // target at most, but a large target can be struck by several bullets.
        strikeNearestOnRay(cast, toFloat(360 * bullet) / kSpreadBullets, delay);
    }
    m_environment.playSpread(cast.look(), cast.origin(), fromPercent(cast.skill.count));
    holdTurn(cast, kBulletHoldMs);
}

void PveBattle::castShockWave(const SkillCast& cast) {
    const Creature* nearest = cast.byHero()
                                  ? static_cast<Creature*>(GetMonsterByDis(cast.origin(), Extreme::Least))
                                  : GetHeroByDis(cast.origin(), Extreme::Least);
    // Without an opponent there is no direction for the fan, so nothing is cast and the turn isn't
    // held.
    if (!nearest) return;

    std::vector<float> angles;
    _doShockWaveAngle(angles, FormatFloat(angleOf(nearest->GetPosition() - cast.origin())),
                      (cast.skill.count - 1) / 2);
    for (const float angle : angles) strikeNearestOnRay(cast, angle, 0);
    m_environment.playShockWave(cast.look(), cast.origin(), angles);
    holdTurn(cast, kBulletHoldMs);
}

// Fills the list with the middle ray first and then pairs that turn outwards. A skill count of 5
// gives 2 rays per side, so a base of 90 yields 90, 112.5, 67.5, 135 and 45. An even count loses
// one ray to the integer division: 4 gives 3 rays.
void PveBattle::_doShockWaveAngle(std::vector<float>& angles, float base, int raysPerSide) {
    angles = {GetStandFormatAngle(base)};
    for (int ray = 1; ray <= raysPerSide; ++ray) {
        // With no rays per side the loop doesn't run, so this division never meets a zero.
        const float turn = kFanHalfAngle * toFloat(ray) / toFloat(raysPerSide);
        angles.push_back(GetStandFormatAngle(base + turn));
        angles.push_back(GetStandFormatAngle(base - turn));
    }
}

void PveBattle::castRay(const SkillCast& cast) {
    const Creature* aimed = aimedTargetOf(cast);
    if (!aimed) return;

    // The chosen target only sets the direction. The ray goes through, and everyone on it is
    // struck.
    const T_Ray ray(angleOf(aimed->GetPosition() - cast.origin()), cast.origin());
    for (Creature* target : targetsOf(cast)) strikeOnLine(cast, *target, ray);
    m_environment.playRay(cast.look(), ray.origin, ray.angle, kRayLength);
    holdTurn(cast, kBeamHoldMs);
}

void PveBattle::castLasers(const SkillCast& cast, Scatter scatter, std::initializer_list<float> angles) {
    const T_Point through = cast.sendPosition(scatter);
    for (Creature* target : targetsOf(cast)) {
        for (const float angle : angles) {
            // Leaving the inner loop after a hit keeps a target that stands on both beams from
            // being struck twice by one cast.
            if (strikeOnLine(cast, *target, T_Line(angle, through))) break;
        }
    }
    m_environment.playLasers(cast.look(), through, cast.skill.kind);
    holdTurn(cast, kBeamHoldMs);
}

void PveBattle::castOnWholeField(const SkillCast& cast) {
    // No place is tested and no weak point is asked for, so each living opponent takes a plain
    // hit.
    for (Creature* target : targetsOf(cast)) strike(cast, *target, kBeamHitDelay);
    m_environment.playWholeFieldSkill(cast.element(), std::nullopt);
    holdTurn(cast, kBeamHoldMs);
}

// One leg of the beam, from wall to wall. The next leg starts when this one has arrived.
void PveBattle::castBouncingBeam(const SkillCast& cast) {
    const T_Point start = cast.run.beamStart;
    // The run carries the beam from leg to leg: this leg reads its start and direction there and
    // leaves the next ones in the same place.
    T_Point dir = cast.run.beamDir;
    const T_Point centre = kArenaWalls.centre();
    const T_Point end =
        GetPosWhenItOutRect(start, dir, centre, kArenaWalls.right - centre.x, kArenaWalls.top - centre.y);
    const float length = distanceBetween(start, end);

    // A segment and not a ray, so the beam ends at the wall, and weak points are tested by
    // IsWeakMove in _lineAttackMonster.
    const T_LineSeg leg(start, end);
    for (Creature* target : targetsOf(cast)) strikeOnLine(cast, *target, leg);
    m_environment.playRay(cast.look(), start, angleOf(dir), truncateTo<uint16_t>(length));

    // The part of the direction that points into the wall is turned round: (1, 1) at the right
    // wall becomes (-1, 1). In a corner both parts turn. The exact comparison relies on the end
    // point lying precisely on the wall's coordinate.
    if (end.x == kArenaWalls.left || end.x == kArenaWalls.right) dir.x = -dir.x;
    if (end.y == kArenaWalls.bottom || end.y == kArenaWalls.top) dir.y = -dir.y;
    cast.run.aimBeam(end, dir);
    // The travel time in ms: 600 units at speed 400 take 1500. The minimum of 1 keeps a leg of no
    // length, or a speed of zero, from giving no wait at all.
    cast.run.waitMs = std::max(1, truncateTo(divideOrZero(length * 1000, cast.skill.speed)));
    // One more than the wait, so that the turn stays open until the next leg can start: a wait of
    // 1500 holds for 1501 ms, a short one for the usual 1000.
    if (cast.byHero()) holdTurn(cast, std::max(kBouncingBeamHoldMs, addSaturating(cast.run.waitMs, 1)));
}

std::vector<Creature*> PveBattle::targetsOf(const SkillCast& cast) {
    return cast.byHero() ? asCreatures(livingMonsters()) : asCreatures(livingHeroes());
}

Creature* PveBattle::aimedTargetOf(const SkillCast& cast) {
    // A monster's ray is the one aimed shape that leaves the skill's id out of the mix.
    const bool mixesId = cast.byHero() || cast.skill.kind != SkillKind::Ray;
    // The repetition is part of the salt, so a repeated cast moves on to the next in the list
    // while the list stays the same.
    const uint32_t n = aimValue(cast.caster, (mixesId ? cast.skill.id : 0) + cast.repetition);
    return cast.byHero() ? static_cast<Creature*>(GetRandMonster(n)) : _getRandHero(n);
}

// Looks random, but follows from numbers that the server has.
uint32_t PveBattle::aimValue(const Creature& caster, uint32_t salt) const {
    // The sum is unsigned and may wrap without harm, since its users reduce it by a modulo. For
    // example 100 + 1 + 4 + 7 + 12 = 124 picks index 4 of 5 living targets.
    return m_RandParam + m_Batch + m_Round + caster.GetID() + salt;
}

// The wait is tied to the state that ends the caster's side of the turn. SetWaitTime keeps the
// longer of two waits, so several skills in one turn can't shorten each other's hold.
void PveBattle::holdTurn(const SkillCast& cast, int32_t ms) {
    SetWaitTime(cast.byHero() ? kPveStateHeroRoundOver : MonsterAtkOver, ms);
}

// Walks the targets from near to far and stops at the first one struck, so a near body shields
// those behind it.
void PveBattle::strikeNearestOnRay(const SkillCast& cast, float angle, float extraDelay) {
    const T_Ray ray(angle, cast.origin());
    for (Creature* target : cast.byHero() ? asCreatures(_sortMonstersByMinDis(cast.origin()))
                                          : asCreatures(_sortHerosByMinDis(cast.origin()))) {
        if (strikeOnLine(cast, *target, ray, 1, extraDelay)) return;
    }
}

// The casts rely on targetsOf and the sorted lists: a hero's skill is only ever given monsters,
// and a monster's skill only heroes.
bool PveBattle::strikeOnLine(const SkillCast& cast, Creature& target, const T_Line& line, float weakScale,
                             float extraDelay) {
    return cast.byHero()
               ? _lineAttackMonster(cast, static_cast<Monster&>(target), line, weakScale, extraDelay)
               : _lineAttackHero(cast, static_cast<Hero&>(target), line, extraDelay);
}

bool PveBattle::_lineAttackHero(const SkillCast& cast, Hero& hero, const T_Line& line, float extraDelay) {
    if (!isOnLine(cast, hero, line)) return false;
    // Against a hero the extra delay postpones the hit itself. Against a monster it postpones only
    // the weak point effect.
    strike(cast, hero, beamDelay(cast, hero) + extraDelay);
    return true;
}

bool PveBattle::_lineAttackMonster(const SkillCast& cast, Monster& monster, const T_Line& line,
                                   float weakScale, float extraDelay) {
    if (!isOnLine(cast, monster, line)) return false;

    const auto meetsWeakPoint = [&] {
        // A laser or a beam segment is tested along its whole length. A ray is tested at the point
        // where it enters the monster, and only there does weakScale count.
        if (line.kind != LineKind::Ray) return monster.IsWeakMove(line, cast.skill.range, 0);
        const T_Point entry = GetCollisionPosByRayAndRect(monster.GetPosition(), monster.GetCollisionR(),
                                                          static_cast<const T_Ray&>(line));
        return monster.IsWeakCollision(entry, cast.skill.range, weakScale);
    };
    const float delay = beamDelay(cast, monster);
    // The monster is asked for a weak point first, so the geometry isn't worked out for one that
    // has none.
    strike(cast, monster, delay, monster.hasWeakPoint() && meetsWeakPoint(), delay + extraDelay);
    return true;
}

void PveBattle::strike(const SkillCast& cast, Creature& target, float delay, bool weak, float weakDelay) {
    Creature& caster = cast.caster;
    // A skill of the caster's element gets the element bonus; one with an element of its own meets the
    // target's resistance to the caster's element instead. Odd, but a server replays it so.
    const float bonus =
        cast.hasOwnElement() ? 1 : GetAttackBonusByAttType(caster.GetAttribute(), target.GetAttribute());
    const Element resisted = cast.hasOwnElement() ? caster.GetAttribute() : Element::None;

    // The damage is put back into a whole number after each of the three statements, so joining or
    // reordering the factors could change the result.
    int32_t damage = scaled(scaled(cast.attack, GetDamageRand()), bonus);
    // Only a hero's casts ever pass weak as true, which makes this cast to Hero valid, and
    // likewise the cast to Monster for the effect below.
    if (weak) damage = scaled(damage, static_cast<Hero&>(caster).GetHitWeakParam());
    damage =
        scaled(damage, target.GetByHitParam(HitKind::Skill, cast.skill.kind, resisted, caster.GetRace()) *
                           caster.GetAtkUpParam(target.GetAttribute(), target.GetRace()));

    // A weak hit counts double for the combo. Damage to a monster is taken from that monster and
    // recorded with the caster, while damage to a hero goes through the battle's own _alterHp.
    if (cast.byHero()) {
        _addCombo(weak ? 2 : 1);
        caster.RecordMonsterHpAlter(target.GetIdx(), target.AlterHp(-damage));
    } else {
        _alterHp(-damage, static_cast<Hero&>(target), caster);
    }
    if (weak) m_environment.playWeakPointHit(static_cast<Monster&>(target).GetWeakPosition(), weakDelay);
    m_environment.showHit(target, {.damage = damage,
                                   .elementBonus = bonus,
                                   .from = cast.origin(),
                                   .element = cast.element(),
                                   .skill = shownKindOf(cast),
                                   .delay = delay});
}
