/*
 * Plays effects on the offline battle's layer and checks the nodes they leave: their number,
 * pictures, rotation, scale and position. Most tests call effects(), the drops or the hud
 * directly, run a few frames or seconds, and then search the layer's children or the skill batch.
 * Since the tests look nodes up by picture or type, one effect usually has to be gone before the
 * next is measured. The rest covers the object pool and the skill tables of the sample heroes.
 */
#include <algorithm>
#include <set>

#include "battle/view/ObjectPool.h"
#include "battle/view/actors/BTHeroUI.h"
#include "battle/view/effects/BattleEffects.h"
#include "battle/view/effects/CSpreadBullet.h"
#include "battle/view/effects/CTrack.h"
#include "battle/view/hud/BattleDrops.h"
#include "battle/view/hud/BattleHud.h"
#include "battle/view/hud/OutcomeBanners.h"
#include "battle/view/spare/CBattleLoading.h"
#include "battle/view/spare/CShockWave.h"
#include "battle/view/spare/CommonBomb.h"
#include "data/tables/CStaticDB.h"
#include "tests/battle/view/BattleViewTest.h"
#include "ui/widgets/CJXLabelFont.h"

namespace {

using BattleEffectsTest = BattleViewTest;

constexpr Vec2 kMiddle{320, 450};

BattleEffects& effects() {
    return battleLayer().effects();
}

// Counts direct children only, hidden ones too, and matches the start of the name, so one call
// covers the numbered pictures of a series.
std::ptrdiff_t countOnLayer(std::string_view picture) {
    return std::ranges::count_if(battleLayer().getChildren(), [&](const Node* node) {
        return node->getPictureName().starts_with(picture);
    });
}

// Hidden ones included.
const Node* findPictureBelow(const Node* root, std::string_view picture) {
    // Goes depth first: a child is compared before its own subtree is searched, and the root
    // itself is never compared.
    for (const Node* child : root->getChildren()) {
        if (child->getPictureName() == picture) return child;
        if (const Node* found = findPictureBelow(child, picture)) return found;
    }
    return nullptr;
}

// Keeps the order of the batch's children, which the tests rely on when they compare whole lists
// or pick an index.
std::vector<float> rotationsInBatch() {
    std::vector<float> rotations;
    for (const Node* node : effects().skillBatch()->getChildren()) rotations.push_back(node->getRotation());
    return rotations;
}

// Starts the effects that depend on an element without waiting between them, so they overlap. The
// caller has to give them time to end.
void playEverythingOf(Element element) {
    const SkillLook look{E_Object_Type::Hero, 900, 30, 1, element};
    effects().playByHitEffect(kMiddle, element, HitKind{codeOf(element)}, false, SkillKind::Ray, kZHit);
    effects().playAttByHit(kMiddle, element);
    effects().playBombEffect(kMiddle, element, kZEffect);
    effects().playTrackEffect(look, kMiddle, {100, 800}, kZEffect);
    effects().playSpreadEffect(look, kMiddle, 0.01f);
    effects().playShockWaveEffect(look, kMiddle, std::array{45.0f, 90.0f});
    effects().callFriendSkillEft(element, std::nullopt);
    for (const uint8_t style : {1, 2, 3}) {
        effects().playRayLaserEffect({E_Object_Type::Hero, 900, 30, style, element}, kMiddle, 30, 0.4f, 1000);
    }
    battleLayer().addChild(CommonBomb::create(kMiddle, 100, codeOf(element), 0.1f * codeOf(element)));
}

TEST_F(BattleEffectsTest, EveryEffectHasItsContentAndClearsUpAfterItself) {
    wait(3);
    // This is the baseline for the final comparison. A child of the battle's start that was still
    // counted here and left later would upset the equality, hence the wait before it.
    const int restingChildren = battleLayer().getChildCount();

    // The bound is inclusive, so code 0 is played as well as the codes from 1 to kElementCount.
    for (uint8_t element = 0; element <= kElementCount; ++element) playEverythingOf(Element{element});
    for (const PropKind kind : {PropKind::Block, PropKind::Stopper}) {
        effects().playPropByHitEffect(kind, kMiddle, 1, kZHit);
        effects().playPropRemoveEft(kind, kMiddle, 1);
    }
    for (const uint8_t buff : {1, 2, 12}) effects().playBuffReleaseEft(buff, kMiddle);
    for (const uint16_t type : {0, 1, 2, 3, 4})
        battleLayer().drops().callDropAction({kMiddle, 1, 0, BattleDropType{type}});
    effects().playHitWallEffect(kMiddle, kZWallHit);
    effects().callSpaceEft(kMiddle);
    effects().playHealEffect(kMiddle);
    effects().playAppearEffect(kMiddle, 1, 2);
    effects().playSmogEffect(kMiddle, 1);
    effects().playTrackEffect({.style = 1}, kMiddle, kMiddle, kZEffect);  // no way and no speed
    battleLayer().hud().showFloatDamage(kMiddle, 40, 500, 28, 1);
    _createVictoryEffect(battleLayer());
    _createFailureEffect(battleLayer());
    // The loading screen is only created, never added to the layer, so it has no part in the count
    // below.
    EXPECT_NE(CBattleLoading::create(), nullptr);

    wait(4);
    // Equality catches both an effect that stays behind and one that takes a resting child away
    // with it. The batch is checked separately because its children are not the layer's own.
    EXPECT_EQ(battleLayer().getChildCount(), restingChildren);
    EXPECT_EQ(effects().skillBatch()->getChildCount(), 0);
}

TEST_F(BattleEffectsTest, BeamsAndBulletsGoWhereTheirShapeSays) {
    effects().playLaserEffect({E_Object_Type::Hero, 2400, 25, 2, Element::Water}, kMiddle,
                              SkillKind::DiagonalLaser, 0.4f, 600);
    runFrames(3);
    // Four beams a quarter turn apart, starting at 45 degrees: 45, -45, -135, -225. The angles are
    // not brought back into one turn, so -225 must not become 135.
    ASSERT_EQ(rotationsInBatch(), (std::vector<float>{45, -45, -135, -225}));
    const Node* beam = effects().skillBatch()->getChildren().front();
    EXPECT_FLOAT_EQ(beam->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(beam->getScaleY(), 2);  // shorter than its speed, so whole at once
    // The beams have to leave the batch first, or they would be counted among the bullets below.
    wait(2);

    effects().playSpreadEffect({E_Object_Type::Hero, 900, 20, 1, Element::Fire}, kMiddle, 0);
    ASSERT_EQ(rotationsInBatch().size(), 16U);
    // A sixteenth of a circle is 22.5 degrees, but the second bullet is expected at exactly -22,
    // in whole degrees.
    EXPECT_EQ(rotationsInBatch()[1], -22);

    const T_Point monster = pveBattle().GetMonster(0)->GetPosition();
    // Shoots one bullet straight up the first monster's column from y = 500 and returns the height
    // at which it ended. A hero's bullet must stop just below the monster, while a monster's own
    // bullet must pass it and leave the 960 high screen.
    const auto heightReached = [&](E_Object_Type caster) {
        // The handle keeps the bullet alive after it has left its parent, so its last position can
        // still be read.
        const Handle<CSpreadBullet> bullet =
            CSpreadBullet::create(Vec2{monster.x, 500}, 90, "EftSpread_1_1.png", 600, 0);
        effects().skillBatch()->addChild(bullet)->setCol(caster, true, 0);
        wait(1);
        EXPECT_EQ(bullet->getParent(), nullptr);
        return bullet->getPositionY();
    };
    EXPECT_NEAR(heightReached(E_Object_Type::Hero), monster.y - 25, 30);
    EXPECT_GT(heightReached(E_Object_Type::Monster), 970);
}

TEST_F(BattleEffectsTest, ATracksHeadPointsFromItsStartToItsTarget) {
    const SkillLook look{E_Object_Type::Hero, 900, 30, 1, Element::Fire};
    // Positive rotation is clockwise, the reverse of the usual angle: straight up is 90 degrees
    // and gives -90, down to the left is -135 and gives 135. The first case has no direction at
    // all and must give 0.
    const std::pair<Vec2, float> cases[]{{kMiddle, 0},
                                         {kMiddle + Vec2{100, 0}, 0},
                                         {kMiddle + Vec2{0, 100}, -90},
                                         {kMiddle + Vec2{-100, -100}, 135}};
    for (const auto& [target, rotation] : cases) {
        effects().playTrackEffect(look, kMiddle, target, kZEffect);
        runFrames(2);
        const auto& children = battleLayer().getChildren();
        // Takes the first track among the children, which is the right one only because the wait
        // at the end of each round lets the previous track go.
        const auto found = std::ranges::find_if(
            children, [](const Node* node) { return dynamic_cast<const CTrack*>(node) != nullptr; });
        ASSERT_NE(found, children.end());
        const Node* track = *found;
        // The head is told from the track's other children by its picture name, the first that
        // ends in .png.
        const auto head = std::ranges::find_if(
            track->getChildren(), [](const Node* node) { return node->getPictureName().ends_with(".png"); });
        ASSERT_NE(head, track->getChildren().end());
        EXPECT_FLOAT_EQ((*head)->getRotation(), rotation) << target.x << ", " << target.y;
        wait(1);
    }
}

TEST_F(BattleEffectsTest, AKillsDropsFlyOnceInEitherOrder) {
    BattleDrops& drops = battleLayer().drops();
    const std::vector<T_BattleDrop> coins{{kMiddle, 3, 40, BattleDropType::Gold}};

    // Coins fly once a monster has been both reported and seen to die, whichever comes first. Here
    // 7 has only its report and 8 only its death, so nothing flies yet. The death of 7 then brings
    // three coins and the report of 8 three more.
    drops.onReported(7, coins);
    drops.onViewDied(8);
    EXPECT_EQ(countOnLayer("DropGold_"), 0);
    drops.onViewDied(7);
    EXPECT_EQ(countOnLayer("DropGold_"), 3);
    drops.onReported(8, coins);
    EXPECT_EQ(countOnLayer("DropGold_"), 6);

    // Both pairs are already complete, so repeating either half must not pay out again.
    drops.onViewDied(7);
    drops.onReported(8, coins);
    EXPECT_EQ(countOnLayer("DropGold_"), 6);
}

TEST_F(BattleEffectsTest, EachRatingComesOnceInACombo) {
    // Looks half a second after the hit, while the stamp is up, and waits two seconds more so that
    // it cannot be mistaken for the answer to the next call.
    const auto isPraised = [&](uint16_t hits, std::string_view picture) {
        battleLayer().hud().showCombo(hits);
        wait(0.5f);
        const bool seen = seesPicture(picture);
        wait(2);
        return seen;
    };
    // The top rating waits hidden at its own size, and hides again after its stamp.
    const Node* amazing = findPictureBelow(&battleLayer(), "AmazingIcon.png");
    ASSERT_NE(amazing, nullptr);
    EXPECT_FALSE(amazing->isVisible());
    EXPECT_FLOAT_EQ(amazing->getScale(), 1);

    // Ratings start at 5 hits. The call with 17 shows that a rating already given does not return
    // while the combo grows, although 16 had just earned it.
    EXPECT_FALSE(isPraised(4, "GreateIcon"));
    EXPECT_TRUE(isPraised(5, "GreateIcon"));
    EXPECT_TRUE(isPraised(16, "ExcellentIcon"));
    EXPECT_FALSE(isPraised(17, "ExcellentIcon"));
    EXPECT_TRUE(isPraised(30, "AmazingIcon"));
    EXPECT_FALSE(amazing->isVisible());

    // Hiding the combo ends it, so the first rating can be earned again at 5.
    battleLayer().hud().hideCombo();
    EXPECT_TRUE(isPraised(5, "GreateIcon"));
    EXPECT_TRUE(seesPicture("Combo.png"));
    // The caption stands on the number.
    const Node* caption = findPictureBelow(&battleLayer(), "Combo.png");
    ASSERT_NE(caption, nullptr);
    const auto* number = dynamic_cast<const CJXLabelFont*>(caption->getParent());
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getString(), "5");
    // The caption is a child of the number, so this position is relative to the number and moves
    // along with it.
    EXPECT_EQ(caption->getPosition(), (Vec2{80, 0}));
    EXPECT_EQ(number->getPosition(), (Vec2{500, 830}));
}

TEST_F(BattleEffectsTest, AConveyanceHidesTheAttackerAndTheSixthTakesNoTime) {
    const Node* attacker = battleLayer().getAttackerUI();
    for (int count = 1; count <= 7; ++count) {
        effects().callHeroHitConveyAct(attackingHero().GetBaseID(), {}, kMiddle, {500, 800});
        runFrames(2);
        // For counts 1 to 5 the attacker is hidden after two frames. For 6 and 7 it is already
        // back by then, and after another second it is visible in every case.
        EXPECT_EQ(attacker->isVisible(), count >= 6) << count;
        wait(1);
        EXPECT_TRUE(attacker->isVisible());
    }
}

TEST_F(BattleEffectsTest, TheSpareShockWaveAndThePoolWork) {
    // The wave node stays on the layer when its pictures have gone, which is why its child count
    // can still be read after the wait.
    const Node* wave = battleLayer().addChild(CShockWave::create(Vec2{320, 300}, Vec2{-1, 0}));
    ASSERT_EQ(wave->getChildCount(), 3);
    EXPECT_NEAR(wave->getChildren()[1]->getRotation(), -90, 0.01);
    wait(2);
    EXPECT_EQ(wave->getChildCount(), 0);

    ObjectPool& pool = *ObjectPool::Instance();
    // The style is registered before init(), and the twelve labels taken below are of this style.
    // Type7 is never registered, and asking for it gives null.
    pool.registerFont(FontStyle::Type6);
    pool.init();
    Sprite* first = battleLayer().addChild(pool.getSprite());
    // With the first one, 61 sprites are now out and 61 were made, so the pool has none in stock.
    // The next request can only be met from stock by the sprite that is given back.
    for (int i = 1; i < 61; ++i) pool.getSprite();
    EXPECT_EQ(pool.spritesMade(), 61);
    first->setOpacity(0);
    pool.recycleSprite(first);
    runFrames(1);
    ASSERT_EQ(pool.getSprite(), first);
    EXPECT_EQ(first->getOpacity(), kOpaque);

    // A label comes back at full opacity but keeps its scale; only its font size is reset.
    CJXLabelFont* label = battleLayer().addChild(pool.getFont(FontStyle::Type6));
    ASSERT_NE(label, nullptr);
    label->setOpacity(0);
    label->setScale(2);
    pool.recycleFont(label, FontStyle::Type6);
    runFrames(1);
    // The label above and these eleven make twelve, so the thirteenth request is the one that must
    // bring the returned label back.
    for (int i = 1; i < 12; ++i) pool.getFont(FontStyle::Type6);  // the rest of those prepared come first
    ASSERT_EQ(pool.getFont(FontStyle::Type6), label);
    EXPECT_EQ(label->getOpacity(), kOpaque);
    EXPECT_EQ(label->givenScale(), Vec2(2, 2));
    EXPECT_EQ(pool.getFont(FontStyle::Type7), nullptr);
    EXPECT_EQ(pool.getParticleSystemQuard(1), nullptr);
}

TEST_F(BattleEffectsTest, TheSampleHeroesUseEverySkillShapeAndUniqueEffect) {
    const CStaticDB& tables = *CStaticDB::Instance();
    std::set<SkillKind> shapes;
    std::set<SkillEffect> uniqueEffects;
    for (const auto& [id, hero] : tables.heroes()) {
        // The two skills serve different purposes: PassiveSklID gives the shape and ActiveSklID
        // the unique effect. The sets drop repeats, so their sizes count distinct values.
        shapes.insert(tables.getSkillInfo(hero.PassiveSklID)->kind);
        uniqueEffects.insert(tables.getSkillInfo(hero.ActiveSklID)->effect);
    }
    // An enumerator's code serves as the expected count. That works while it is the last one and
    // the codes in use run from 1 without gaps, so a shape added behind it needs a new bound here.
    EXPECT_EQ(shapes.size(), codeOf(SkillKind::BouncingBeam));
    EXPECT_EQ(uniqueEffects.size(), codeOf(SkillEffect::BuffMonsters));
}

TEST_F(BattleEffectsTest, EachElementHasItsFriendSkillMuzzleFlashAndBombPieces) {
    wait(3);
    // Unlike countOnLayer(), this wants the full name and passes over hidden children.
    const auto shownArmature = [](std::string_view name) -> const Node* {
        for (const Node* child : battleLayer().getChildren())
            if (child->isVisible() && child->getPictureName() == name) return child;
        return nullptr;
    };
    // Without a position the effect goes to its default place, (320, 700). With one, as for Light
    // below, it goes exactly there.
    effects().callFriendSkillEft(Element::Water, std::nullopt);
    const Node* water = shownArmature("Js_FriendSkill_3");
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->getPosition(), (Vec2{320, 700}));
    effects().callFriendSkillEft(Element::Light, Vec2{100, 200});
    const Node* light = shownArmature("Js_FriendSkill_1");
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->getPosition(), (Vec2{100, 200}));

    // Light's beam starts with its second and third flash at twice their size; water's bomb has three parts.
    effects().playRayLaserEffect({E_Object_Type::Hero, 900, 30, 1, Element::Light}, kMiddle, 30, 0.4f, 1000);
    // No frame runs between the call and these counts, so they show what the call itself puts on
    // the layer. The first flash must not be among it.
    EXPECT_EQ(countOnLayer("BattleSkill/LasetParticle_1_4_2"), 1);
    EXPECT_EQ(countOnLayer("BattleSkill/LasetParticle_1_4_3"), 1);
    EXPECT_EQ(countOnLayer("BattleSkill/LasetParticle_1_4_1"), 0);
    for (const Node* child : battleLayer().getChildren()) {
        if (child->getPictureName().starts_with("BattleSkill/LasetParticle_1_4_")) {
            EXPECT_FLOAT_EQ(child->getScaleX(), 2);
        }
    }
    effects().playBombEffect(kMiddle, Element::Water, kZEffect);
    effects().playBombEffect(kMiddle, Element::Fire, kZEffect);
    EXPECT_EQ(countOnLayer("BattleSkill/BombPu_2_"), 3);
    EXPECT_EQ(countOnLayer("BattleSkill/BombPu_1_"), 2);
}

}  // namespace
