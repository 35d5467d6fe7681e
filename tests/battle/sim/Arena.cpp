/*
 * Sets up a battle from rows made by hand or by dice and runs it in fixed time steps without a
 * screen. The rows and records have to be complete before start() hands them to the battle. From
 * then on runToNextMove() advances time until a launch is due, a wave has ended or the result is
 * out, and playOut() repeats that with random launches. Randomness is drawn from the caller's
 * generator, so a seed repeats its dungeon and its launches.
 */
#include "tests/battle/sim/Arena.h"

namespace {

// Ten minutes of battle time, not of real time, granted afresh to each call of runToNextMove().
constexpr int64_t kLongestTurnMs = 600'000;
constexpr int kMostLaunches = 2000;

// Unlike the standard distributions, the same with every library.
class Picker {
public:
    // Holds a reference, so pickers made one after another continue a single sequence instead of
    // repeating it.
    explicit Picker(std::mt19937& dice) : m_dice(dice) {}

    template <class Value = uint16_t>
    Value between(uint32_t low, uint32_t high) {
        // Both ends are included: between(0, 99) takes the remainder by 100. high must not be
        // below low.
        return static_cast<Value>(low + m_dice() % (high - low + 1));
    }

    bool chance(uint32_t percent) { return between(0, 99) < percent; }
    // Braces evaluate from left to right, so x is drawn before y with every compiler.
    T_Point place() { return {between<float>(60, 580), between<float>(260, 900)}; }

private:
    std::mt19937& m_dice;
};

uint16_t addRandomSkill(Arena& arena, Picker& pick) {
    // The reference stays valid while further skills are added, because a map does not move its
    // elements.
    T_SkillInfo& skill = arena.addSkill(pick.between<SkillKind>(0, 15));
    skill.readyRounds = pick.between(0, 4);
    skill.range = pick.between(0, 150);
    skill.repetitions = pick.between(0, 4);
    skill.element = pick.between<Element>(0, 5);
    skill.speed = pick.chance(10) ? 0 : pick.between(500, 4000);
    skill.intervalMs = pick.between(0, 3) * 100;
    skill.count = pick.between(0, 7);
    skill.effect = pick.between<SkillEffect>(0, 14);
    skill.scope = pick.between<SkillScope>(0, 2);
    skill.rounds = skill.onTouchRounds = pick.between(0, 2);
    skill.onTouch = pick.chance(50);
    skill.value = pick.between(1, 120);
    skill.value2 = pick.between(0, 60);
    skill.propId = pick.chance(20);
    return skill.id;
}

// Death talents stay away from healing, which would make a hero immortal.
uint16_t addRandomTalent(Arena& arena, Picker& pick) {
    constexpr uint8_t kEffects[]{1,   2,   3,   4,   5,   6,   7,   100, 101, 103,
                                 110, 111, 113, 130, 131, 200, 201, 202, 120, 121};
    // Talents are numbered apart from the other rows, from 1 upwards. The size gives a free id as
    // long as none is removed or numbered with a gap.
    const auto id = static_cast<uint16_t>(arena.talents.size() + 1);
    const auto trigger = pick.between<TalentTrigger>(1, 5);
    // The two healing effects must stay last in the table: for a death talent the 20 choices
    // shrink to 18, so the highest index drawn is 17.
    const uint32_t choices = std::size(kEffects) - (trigger == TalentTrigger::OwnDeath ? 2 : 0);
    arena.talents[id] = {.id = id,
                         .trigger = trigger,
                         .triggerRound = pick.between<uint8_t>(1, 3),
                         .effect = TalentEffect{kEffects[pick.between(0, choices - 1)]},
                         .target = pick.between<uint8_t>(1, 7),
                         .rounds = pick.between<uint8_t>(0, 2),
                         .value = pick.between(0, 60)};
    return id;
}

void addRandomProp(Arena& arena, Picker& pick, uint8_t wave, const T_MonsterInfo* master) {
    const auto kind = pick.between<PropKind>(1, 10);
    const bool leads = kind == PropKind::Teleporter || kind == PropKind::DirectionPad;
    const T_Point place =
        kind == PropKind::WallStrip ? T_Point{pick.between<float>(1, 4), 300} : pick.place();
    T_PropInfo& prop = arena.addProp(wave, kind, place, master);
    // Drawn for each prop, even though only the kinds that lead somewhere use it as their target.
    const T_Point target = pick.place();
    prop.paramA = pick.between(0, 7);
    // A bomb gets 0, 100 or 200 here, any other kind 0, 1 or 2.
    prop.paramR = pick.between(0, 2) * (kind == PropKind::Bomb ? 100 : 1);
    prop.value1 = leads ? static_cast<uint16_t>(target.x) : pick.between(0, 5);
    prop.value2 = leads ? static_cast<uint16_t>(target.y) : pick.between(0, 60);
    prop.firstRound = pick.between(0, 1);
    prop.spawnValue = pick.chance(15) ? T_PropInfo::kUnscheduled : pick.between(0, 3);
    prop.existRounds = pick.between(0, 3);
    prop.hp = pick.between(0, 3) * 2;
    prop.onePointPerHit = pick.chance(70);
    prop.rebound = pick.chance(40);
    // A speed pad that stayed could keep a flight going for ever.
    prop.consumed = kind == PropKind::BuffPad || pick.chance(20);
    prop.propType = pick.between(1, 7);
}

}  // namespace

Arena::Arena() {
    for (uint16_t id = 1; id <= kBattleHeroSlots + 1; ++id) {
        heroes[id] = {.ID = id, .Star = 1, .AtkType = AttackType::Rebound};
        // The ids up to kBattleHeroSlots fill the slots from 0 on, and the one id after them
        // becomes the aid hero.
        BattleHeroRecord& record = id <= kBattleHeroSlots ? entry.heroes[id - 1] : entry.aidHero;
        record = {.id = id,
                  .baseId = id,
                  .attack = kHeroAttack,
                  .friendAttack = 50,
                  .hp = kHeroHp,
                  .standSpeed = 100};
    }
    weakPlans[0].positions = {{.side = 1, .place = 0}, {.side = 2, .place = 10}};
    weakPlans[1].positions = {{.side = 3, .place = 5}};
    // The dungeon's row and the entry record must share this id, since dungeonRow() answers to no
    // other.
    dungeon.id = entry.dungeonId = kDungeon;
    battle.Init();
}

uint32_t Arena::weakPositionTotal() const {
    uint32_t total = 0;
    // Adds up the positions of all plans; the two plans from the constructor give 2 + 1 = 3.
    for (const auto& [id, plan] : weakPlans) total += plan.positions.size();
    return total;
}

T_MonsterInfo& Arena::addMonster(uint8_t wave, T_Point place, int32_t hp) {
    const uint16_t id = m_nextId++;
    // The number of monsters so far is the next free place, so this has to run before the
    // push_back. It keeps both lists in the same order.
    info.monsterIds[wave][dungeon.monsters[wave].size()] = id;
    dungeon.monsters[wave].push_back({id, static_cast<uint16_t>(place.x), static_cast<uint16_t>(place.y)});
    // The caller may go on filling this row, as later monsters do not move it.
    return monsters[id] = {.id = id, .quality = MonsterQuality::Common, .hp = hp, .radius = 50};
}

T_PropInfo& Arena::addProp(uint8_t wave, PropKind kind, T_Point place, const T_MonsterInfo* master) {
    const uint16_t id = m_nextId++;
    const auto x = static_cast<uint16_t>(place.x);
    const auto y = static_cast<uint16_t>(place.y);
    // Only the master's type and id are noted, so the master has to have its id already. Without
    // one the owner is None with id 0.
    info.props[wave][dungeon.props[wave].size()] = {
        id, id, x, y, master ? E_Object_Type::Monster : E_Object_Type::None, master ? master->id : 0U};
    dungeon.props[wave].push_back({id, x, y});
    return props[id] = {.id = id, .kind = kind, .radius = 30, .halfWidth = 30, .halfHeight = 30};
}

T_SkillInfo& Arena::addSkill(SkillKind kind) {
    const uint16_t id = m_nextId++;
    return skills[id] = {.id = id, .kind = kind, .range = 10, .repetitions = 1, .speed = 2000};
}

void Arena::fillAtRandom(std::mt19937& dice, uint8_t waves, uint8_t objectsPerWave) {
    Picker pick(dice);
    for (auto& [id, row] : heroes) {
        row.Star = pick.between(1, 6);
        row.AtkType = pick.between<AttackType>(1, 4);
        row.Attribute = pick.between<Element>(1, 5);
        row.PassiveType = pick.between(0, 3);
        row.ActiveSklID = addRandomSkill(*this, pick);
        row.PassiveSklID = addRandomSkill(*this, pick);
        row.talentIds = {addRandomTalent(*this, pick), addRandomTalent(*this, pick)};
    }
    for (uint8_t wave = 0; wave < waves; ++wave) {
        for (uint8_t slot = 0; slot < objectsPerWave; ++slot) {
            // Drawn in a statement of its own: as arguments of one call, place and HP could be
            // drawn in either order, and a seed would not give the same dungeon everywhere.
            const T_Point place = pick.place();
            T_MonsterInfo& row = addMonster(wave, place, pick.between(50, 500));
            // The first monster of a wave alone can get the highest of the three qualities.
            row.quality = pick.between<MonsterQuality>(1, slot == 0 ? 3 : 2);
            row.element = pick.between<Element>(0, 5);
            row.radius = pick.between(30, 90);
            row.skills = {{addRandomSkill(*this, pick), pick.between(5, 60)},
                          {addRandomSkill(*this, pick), 10}};
            row.talentIds = {addRandomTalent(*this, pick)};
            addRandomProp(*this, pick, wave, pick.chance(30) ? &row : nullptr);
        }
    }
    for (StarCondition& condition : dungeon.starConditions) {
        condition = {pick.between<StarConditionKind>(0, 12), pick.between(1, 20)};
    }
    entry.randParam = dice();
    battle.SetAidPos(0);
}

void Arena::start() {
    battle.InitDungeonData(entry);
    battle.InitMonsterData(info);
    battle.InitPropData(info);
    battle.Start();
    runToNextMove();
}

bool Arena::runToNextMove() {
    for (const int64_t end = playedMs + kLongestTurnMs; playedMs < end; playedMs += frameMs) {
        // Checked before the update, so a battle that already waits for the player returns at once
        // and no time passes.
        if (battle.GetState() == kPveStateHeroAtkReady || isOver() || waitsForNextWave()) return true;
        battle.Update(frameMs);
    }
    return false;
}

bool Arena::launch(int16_t angle, bool useSkill) {
    battle.UINoticeHeroAttack(angle, useSkill);
    return runToNextMove();
}

bool playOut(Arena& arena, std::mt19937& dice) {
    Picker pick(dice);
    for (int launches = 0; launches < kMostLaunches && !arena.isOver(); ++launches) {
        if (arena.waitsForNextWave()) {
            arena.battle.CallNextBatchEvent();
            if (!arena.runToNextMove()) return false;
            // Calling a wave uses up one of the kMostLaunches rounds too, so a battle that kept
            // calling waves would also come to an end.
            continue;
        }
        const bool byAid = arena.battle.hasAidHero() && pick.chance(5);
        // The aid hero always launches with the skill. The chance stands first so that the dice
        // are rolled in either case.
        const bool useSkill = pick.chance(50) || byAid;
        arena.battle.SetUseAidHeroCur(byAid);
        if (!arena.launch(pick.between<int16_t>(0, 359), useSkill)) return false;
    }
    // False here means that the rounds ran out before the battle had a result.
    return arena.isOver();
}
