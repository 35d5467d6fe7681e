// Props: when they come and go, and what they do to a hero that touches them.
#include "battle/sim/Formulas.h"
#include "battle/sim/PveBattle.h"
#include "data/tables/rows/MonsterRows.h"

namespace {

constexpr T_Point kScheduledPropSource{400, 700};
constexpr uint8_t kCountsDown = 1;  // a bomb's parameter
constexpr uint8_t kHealsTeam = 1;   // a heal pad's parameter
constexpr uint8_t kWallStripType = 1;
// A strip whose start has this value covers its whole side.
constexpr float kWholeSide = 10000;
constexpr int32_t kTeleportPauseMs = 1200;
constexpr float kBlastHitDelay = 0.05f;

bool isScheduledIn(const Prop& prop, uint16_t round) {
    const T_PropInfo& row = prop.row();
    if (row.firstRound == T_PropInfo::kUnscheduled || row.spawnValue == T_PropInfo::kUnscheduled)
        return false;
    // A prop owned by a monster keeps to its schedule while that monster lives. One owned by
    // another prop is never scheduled; CreateByProps brings it out.
    if (const Object* master = prop.GetMaster()) {
        if (master->GetType() != E_Object_Type::Monster || static_cast<const Monster*>(master)->IsDead()) {
            return false;
        }
    }
    // A spawnValue of 0 means a single appearance, and the only one that can fall in round 0.
    if (row.spawnValue == 0) return round == row.firstRound;
    const int start = std::max<int>(row.firstRound, 1);
    // With firstRound 2 and spawnValue 3 the prop comes in rounds 2, 5, 8 and so on. A firstRound
    // of 0 counts as 1 here.
    return round >= start && (round - start) % row.spawnValue == 0;
}

// A wall strip's position is a code: x names the side, y where the strip begins along it.
bool stripCovers(const Prop& strip, const T_Point& wallPoint) {
    const auto [sideCode, start] = strip.GetPosition();
    const auto covers = [&, start = start](float along) {
        // A strip is twice its radius long, both ends included: start 200 and radius 50 cover 200
        // to 300.
        return start == kWholeSide || (along >= start && along <= start + toFloat(2 * strip.row().radius));
    };
    switch (Side{truncateTo<uint8_t>(sideCode)}) {
        // Compared exactly, so the point handed in must carry the wall's own coordinate.
        case Side::Top: return wallPoint.y == kArenaWalls.top && covers(wallPoint.x);
        case Side::Bottom: return wallPoint.y == kArenaWalls.bottom && covers(wallPoint.x);
        case Side::Left: return wallPoint.x == kArenaWalls.left && covers(wallPoint.y);
        case Side::Right: return wallPoint.x == kArenaWalls.right && covers(wallPoint.y);
    }
    return false;
}

// A percent of the hero's maximum HP plus a flat amount, times the bonus, less its resistances.
int32_t hazardDamage(const Prop& hazard, const Hero& hero, float elementBonus) {
    // The percent of the HP is counted in whole points before the flat amount comes in.
    const int64_t share = int64_t{hero.GetMaxHp()} * hazard.row().value1 / 100;
    // At 1234 maximum HP, a value1 of 10 and a value2 of 50, the share is 123 and the sum 173
    // before the random factor. The wide type keeps HP times percent from overflowing.
    const int32_t base = truncateTo(GetDamageRand() * toFloat(share + hazard.row().value2));
    return scaled(scaled(base, elementBonus),
                  hero.GetByHitParam(HitKind::None, SkillKind::None, hazard.element(), 0));
}

// Teleporters and direction pads keep a point of the arena in the two value fields.
T_Point targetOf(const T_PropInfo& row) {
    return {toFloat(row.value1), toFloat(row.value2)};
}

}  // namespace

void PveBattle::_createProp(Prop& prop, bool slideIn, const T_Point& source) {
    const T_PropInfo& row = prop.row();
    // A prop that is already out is not shown a second time; its HP and rounds start afresh.
    if (prop.IsAffect()) {
        m_environment.resetPropHp(prop, row.hp);
    } else {
        prop.SetAffect(true);
        m_environment.showProp(prop, row, source, slideIn);
    }
    prop.SetHp(row.hp);
    prop.SetExistRound(static_cast<uint8_t>(row.existRounds));
    prop.SetSpe(row.paramA);
}

void PveBattle::removeProp(Prop& prop) {
    // The prop stays in the list with its flag cleared, so _createProp can bring it back later.
    prop.SetAffect(false);
    m_environment.removeProp(prop);
}

// Round 0 is the wave's set-up.
void PveBattle::_progressPropRound(uint16_t round) {
    for (Prop& prop : props()) {
        if (isScheduledIn(prop, round)) {
            // A prop that is due again is renewed instead of aged. Sliding in is kept for the
            // set-up of waves after the first.
            _createProp(prop, round == 0 && m_Batch != 0, kScheduledPropSource);
        } else if (prop.IsAffect()) {
            ageProp(prop);
        }
    }
}

void PveBattle::ageProp(Prop& prop) {
    if (prop.row().kind == PropKind::Bomb) {
        // A bomb's countdown is its HP, one point a round. damageProp needs a hero to record the
        // change for, so the first one stands in.
        if (prop.row().paramA == kCountsDown) damageProp(*m_Heros[0], prop, 1);
    } else if (prop.GetExistRound() != 0) {
        // Reached with rounds left to count; a prop created with 0 rounds stays until something
        // else removes it.
        prop.AutoSubExistRound();
        if (prop.GetExistRound() == 0) removeProp(prop);
    }
}

void PveBattle::DelMonsterProps(const Monster& master) {
    for (Prop& prop : props()) {
        if (prop.GetMaster() != &master) continue;
        // At its master's death an unscheduled prop appears where the master stood, while
        // scheduled ones that are out disappear.
        if (prop.row().spawnValue == T_PropInfo::kUnscheduled) {
            _createProp(prop, false, master.GetPosition());
        } else if (prop.IsAffect()) {
            removeProp(prop);
        }
    }
}

void PveBattle::CreateByProps(const Prop& destroyed) {
    // The drop list serves as a switch here; which props appear is decided by their master.
    if (destroyed.row().dropProps.empty()) return;
    for (Prop& prop : props()) {
        if (prop.GetMaster() == &destroyed) _createProp(prop, false, {});
    }
}

Prop* PveBattle::_getPropByPos(const T_Point& point, PropKind kind) {
    for (Prop& prop : props()) {
        if (prop.IsAffect() && prop.row().kind == kind && prop.IsCollision(point)) return &prop;
    }
    return nullptr;
}

void PveBattle::_onHeroHitPropEvent(Hero& hero, Prop& prop) {
    // Asked before the prop is added to the round's list, which would make the answer true.
    if (!hero.IsRoundHitProps()) _onHeroFirstHitEvent(hero);
    hero.AddRoundHitProp(&prop);
    if (applyPropEffect(hero, prop)) m_environment.showPropEffect(prop, hero);

    const T_PropInfo& row = prop.row();
    // Props without HP cannot be damaged, and a bomb takes damage from touches only when its
    // rebound is 1.
    if (row.hp <= 0 || (row.kind == PropKind::Bomb && row.rebound != 1)) return;
    // The parameter is an extra share: 200 attack with 0.5 gives 300 before the random factor.
    const float blow =
        toFloat(hero.GetAttack()) * GetDamageRand() * (hero.GetPropAtkUpParam(row.propType) + 1);
    damageProp(hero, prop, row.onePointPerHit ? 1 : truncateTo(blow));
}

// False for the kinds that do nothing on touch.
bool PveBattle::applyPropEffect(Hero& hero, Prop& prop) {
    const T_PropInfo& row = prop.row();
    switch (row.kind) {
        case PropKind::Trap: springTrap(hero, prop); return true;
        case PropKind::Stopper:
            hero.SetImmediatelyStop(true);
            // Here value2 is the share of speed that is kept, and 0 means a full stop. Teleporters
            // and direction pads store the loss in paramA instead, so 30 there leaves 0.7.
            row.value2 == 0 ? hero.Stop() : hero.SetSpeedScale(fromPercent(row.value2));
            return true;
        // The hero is both mover and owner, so the pad sets off its own next friend skill.
        case PropKind::FriendSkillPad: _heroFreSkillIsAttack(hero, hero, false); return true;
        case PropKind::HealPad:
            row.paramA == kHealsTeam ? _restoreAllHp(fromPercent(row.value1), row.value2)
                                     : _restoreHeroHp(hero.GetIdx(), fromPercent(row.value1), row.value2);
            return true;
        case PropKind::Teleporter: teleport(hero, prop); return true;
        case PropKind::BuffPad:
            // For this kind paramR is the number of rounds; PropBomb reads the same field as the
            // blast radius.
            hero.InsertBuffEffect(BuffType{row.paramA}, row.value1, row.value2, row.paramR, true);
            if (BuffType{row.paramA} == BuffType::SpeedUp) hero.boostFlight(row.value1);
            return true;
        case PropKind::DirectionPad:
            hero.SetImmediatelyStop(true);
            // The vector runs from the pad to its target: a pad at (100, 100) aiming at (400, 500)
            // gives (300, 400).
            hero.SetDirection(targetOf(row) - prop.GetPosition());
            hero.SetSpeedScale(1 - fromPercent(row.paramA));
            return true;
        default: return false;
    }
}

void PveBattle::springTrap(Hero& hero, const Prop& trap) {
    // The trap's element comes first, as the attacking side. The bonus goes into the damage and is
    // passed to the display as well.
    const float bonus = GetAttackBonusByAttType(trap.element(), hero.GetAttribute());
    const int32_t damage = hazardDamage(trap, hero, bonus);
    _alterHp(-damage, hero, hero);
    m_environment.floatHeroDamage(hero, -damage, trap.element(), bonus);
    m_environment.refreshHeroHp(hero);
}

void PveBattle::teleport(Hero& hero, Prop& teleporter) {
    // Kept before the move, since the animation at the end needs the place the hero left.
    const T_Point departure = hero.GetPosition();
    const T_Point destination = targetOf(teleporter.row());
    hero.SetImmediatelyStop(true);
    hero.SetPosition(destination);
    hero.SetSpeedScale(1 - fromPercent(teleporter.row().paramA));

    // The teleporter at the far end counts the hero as inside already, or it would send it back.
    hero.ClearInRectObject();
    teleporter.RemoveRectObject(&hero);
    if (Prop* exit = _getPropByPos(destination, PropKind::Teleporter)) exit->AddRectObject(&hero);
    // Contacts with monsters belong to the old place and are forgotten, so they do not carry over
    // to the new one.
    for (Monster& monster : monsters()) monster.RemoveCommonHitWeakObject(&hero);

    m_HitPauseTime = kTeleportPauseMs;
    m_environment.playTeleport(hero, departure, teleporter.GetPosition(), destination);
}

void PveBattle::damageProp(Hero& hero, Prop& prop, int32_t damage) {
    const int32_t change = prop.AlterHp(-damage);
    // A blow that leaves the HP unchanged is neither recorded nor shown.
    if (change == 0) return;
    hero.RecordPropHpAlter(prop.GetIdx(), change);
    m_environment.showPropDamage(prop, damage, hero.GetPosition());
}

void PveBattle::PropBomb(const Prop& bomb) {
    const uint8_t radius = bomb.row().paramR;
    for (Hero* hero : livingHeroes()) {
        if (!hero->IsCollision(bomb.GetPosition(), radius, radius)) continue;
        // A bonus of 1 leaves elemental advantage out, though the hero's resistance to the bomb's
        // element still applies. Each hero in reach gets its own random factor.
        const int32_t damage = hazardDamage(bomb, *hero, 1);
        _alterHp(-damage, *hero, *hero);
        m_environment.showHit(*hero, {.damage = damage,
                                      .from = bomb.GetPosition(),
                                      .element = bomb.element(),
                                      .skill = SkillKind::Explosion,
                                      .delay = kBlastHitDelay});
        m_environment.showPropEffect(bomb, *hero);
    }
    // Plays once per bomb, even when no hero was in reach.
    m_environment.playExplosion({.caster = E_Object_Type::Prop, .range = radius, .element = Element::Fire},
                                bomb.GetPosition());
}

void PveBattle::_progressWallDamage(Hero& hero, const T_Point& wallPoint) {
    // Strips act on the current attacker alone, not on fellows, and not while an aid hero is in
    // use.
    if (m_bUseAidHeroCur || &hero != &attacker() || hero.IsPropIgnore(kWallStripType)) return;

    // The first strip that covers the point is taken, so overlapping strips hurt the hero once per
    // call.
    const auto strip = std::ranges::find_if(props(), [&](const Prop& prop) {
        return prop.IsAffect() && prop.row().kind == PropKind::WallStrip && stripCovers(prop, wallPoint);
    });
    if (strip == props().end()) return;

    const float bonus = GetAttackBonusByAttType(strip->element(), hero.GetAttribute());
    const int32_t damage = hazardDamage(*strip, hero, bonus);
    _alterHp(-damage, hero, hero);
    m_environment.showHit(
        hero, {.damage = -damage, .elementBonus = bonus, .from = wallPoint, .element = strip->element()});
    m_environment.refreshHeroHp(hero);
}
