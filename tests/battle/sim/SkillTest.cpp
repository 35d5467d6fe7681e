// Whom each shape of skill hits, from either side.
#include <gmock/gmock.h>

#include "tests/battle/sim/Arena.h"

namespace {

constexpr T_Point kCaster{320, 600};
constexpr int32_t kTargetHp = Arena::kHeroHp;

// To the right and nearest; behind that one; above; on the rising diagonal. A caster of either side has the
// same four targets.
constexpr std::array<T_Point, 4> kTargets{{{440, 600}, {580, 600}, {320, 880}, {120, 400}}};

struct ShapeCase {
    SkillKind kind;
    uint16_t range;
    std::string_view hits;  // a mark for each target
};

// The aimed shapes are made to aim at the first target.
constexpr ShapeCase kShapes[]{
    {SkillKind::Explosion, 100, "x..."},     {SkillKind::ChainExplosion, 180, "x..x"},
    {SkillKind::HomingShot, 0, "x..."},      {SkillKind::Spread, 0, "x.xx"},
    {SkillKind::ShockWave, 0, "x..."},       {SkillKind::Ray, 0, "xx.."},
    {SkillKind::HorizontalLaser, 0, "xx.."}, {SkillKind::VerticalLaser, 0, "..x."},
    {SkillKind::CrossLaser, 0, "xxx."},      {SkillKind::DiagonalLaser, 0, "...x"},
    {SkillKind::WholeField, 0, "xxxx"},      {SkillKind::BouncingBeam, 0, "xx.."},
    {SkillKind::Heal, 500, "...."},
};

T_SkillInfo& addShape(Arena& arena, const ShapeCase& shape) {
    T_SkillInfo& skill = arena.addSkill(shape.kind);
    skill.range = shape.range;
    skill.count = 3;
    return skill;
}

// The aim value is the random parameter plus the round, the caster's id and `salt`.
void aimAtFirstTarget(Arena& arena, uint32_t casterId, uint32_t salt) {
    arena.entry.randParam = 0U - (1 + casterId + salt);
}

char markOf(const Creature& target) {
    return target.GetHp() < kTargetHp ? 'x' : '.';
}

TEST(SkillShapeTest, AHerosSkillHitsTheExpectedMonsters) {
    for (const ShapeCase& shape : kShapes) {
        Arena arena;
        T_SkillInfo& skill = addShape(arena, shape);
        skill.effect = SkillEffect::CastInPlace;
        skill.value = 100;
        arena.heroes[1].ActiveSklID = skill.id;
        for (const T_Point& place : kTargets) arena.addMonster(0, place, kTargetHp);
        aimAtFirstTarget(arena, 1, skill.id);
        arena.start();
        arena.hero(0).SetPosition(kCaster);
        ASSERT_TRUE(arena.launch(0, true));

        std::string hits;
        for (const Monster& monster : arena.battle.monsters()) hits += markOf(monster);
        EXPECT_EQ(hits, shape.hits) << "kind " << int{codeOf(shape.kind)};
    }
}

TEST(SkillShapeTest, AMonstersSkillHitsTheExpectedHeroes) {
    for (const ShapeCase& shape : kShapes) {
        Arena arena;
        const T_SkillInfo& skill = addShape(arena, shape);
        T_MonsterInfo& caster = arena.addMonster(0, kCaster, kTargetHp);
        caster.skills = {{skill.id, 100}};
        const uint32_t salt =
            shape.kind == SkillKind::Ray ? 0 : skill.id + (shape.kind == SkillKind::BouncingBeam);
        aimAtFirstTarget(arena, caster.id, salt);
        arena.start();
        for (uint8_t slot = 0; slot < kTargets.size(); ++slot) arena.hero(slot).SetPosition(kTargets[slot]);
        arena.hero(0).SetStandSpeed(0);
        ASSERT_TRUE(arena.launch(0));

        std::string hits;
        for (const Hero* hero : arena.battle.heroes()) hits += markOf(*hero);
        EXPECT_EQ(hits, shape.hits) << "kind " << int{codeOf(shape.kind)};

        // On a hero every shape but the homing shot lands with the sound of an explosion.
        const SkillKind shown = shape.kind == SkillKind::HomingShot ? shape.kind : SkillKind::Explosion;
        EXPECT_EQ(arena.hitsOnHeroes.empty(), hits.find('x') == std::string::npos)
            << "kind " << int{codeOf(shape.kind)};
        for (const HitNotice& hit : arena.hitsOnHeroes) {
            EXPECT_EQ(hit.skill, shown) << "kind " << int{codeOf(shape.kind)};
        }
    }
}

TEST(HeroSkillTest, AFriendSkillFiresOnceHoweverOftenItsOwnerIsTouched) {
    Arena arena;
    T_SkillInfo& skill = arena.addSkill(SkillKind::WholeField);
    skill.repetitions = 3;
    arena.heroes[3].PassiveSklID = skill.id;
    arena.addMonster(0, {320, 850}, kTargetHp);
    arena.start();
    ASSERT_TRUE(arena.launch(0));  // to and fro through the third hero
    EXPECT_EQ(arena.monster(0).GetHp(), kTargetHp - 3 * 50);
}

TEST(HeroSkillTest, AMultipleAttackWithoutAFinaleStrikesOnceLessThanItsCount) {
    Arena arena;
    T_SkillInfo& skill = arena.addSkill(SkillKind::None);
    skill.effect = SkillEffect::MultipleHit;
    skill.value = 4;
    skill.readyRounds = 5;
    arena.heroes[1].ActiveSklID = skill.id;
    arena.addMonster(0, {116, 600}, kTargetHp);
    arena.start();
    arena.hero(0).SetSklRound(0);
    ASSERT_TRUE(arena.launch(90, true));
    EXPECT_EQ(arena.monster(0).GetHp(), kTargetHp - (1 + 3) * Arena::kHeroAttack);
    EXPECT_EQ(arena.hero(0).GetSklRound(), 5);
}

}  // namespace
