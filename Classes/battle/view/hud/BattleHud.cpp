/*
 * Brings the health bars, buff marks, captions and floating numbers up to date with the battle. It
 * keeps no health or buffs of its own: each update reads them from the simulation or the creature
 * and hands them to the menu and the creature's view. A floating number is a label of its own that
 * counts up, hops away and removes itself. The nodes of the wave banner are created once, unseen,
 * and used again for each wave.
 */
#include "battle/view/hud/BattleHud.h"

#include "battle/sim/PveBattle.h"
#include "battle/view/CBattleMenu.h"
#include "battle/view/CBattleUI.h"
#include "battle/view/actors/BTHeroUI.h"
#include "battle/view/actors/BTMonsterUI.h"
#include "framework/overlay/CStateCenter.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kHealed{5001};
constexpr FontStyle kCaptionFont{88};

struct NumberLook {
    FontStyle font;
    float growthFactor;
};

// Only a size of exactly 1 keeps the plain look: 1.5 gives the strong font and a factor of 1.3,
// 0.5 the weak font and 0.7.
NumberLook lookOfSize(float size) {
    if (size > 1) return {FontStyle::Type7, 1.3f};
    if (size < 1) return {FontStyle::Type8, 0.7f};
    return {FontStyle::Type6, 1};
}

/// Three hops, each shorter and lower than the last.
Action bounceAway(float spread) {
    // The hops cover 1/2, 1/4 and 1/6 of the way, so a way of 120 points moves the number 110. A
    // spread of 30 gives a height of 60, and hops of 30, 15 and 7.5.
    const float right = spread * Random::between(-2, 2);
    const Vec2 way{right, spread * 0.3f * static_cast<float>(Random::below(2))};
    const float height = spread + 30;
    return act::sequence(act::jumpBy(0.9f, way / 2, height / 2, 1), act::jumpBy(0.5f, way / 4, height / 4, 1),
                         act::jumpBy(0.3f, way / 6, height / 8, 1));
}

}  // namespace

// The label is a child of the wave number's node, so that member has to be initialized before it.
BattleHud::BattleHud(CBattleUI& layer)
    : m_layer(layer),
      m_combo(layer),
      m_waveCaption(addPicture(&layer, "Area.png", {366, 580},
                               {.anchor = anchors::kRight, .opacity = 0, .z = kZWaveBanner})),
      m_waveNumber(addGroup(&layer, {}, {.hidden = true, .z = kZWaveBanner})),
      m_waveLabel(addLabel(m_waveNumber, FontStyle::Text36, "", {},
                           {.anchor = anchors::kLeft, .color = colors::kGold})) {}

void BattleHud::updateHeroHpUI(uint8_t slot) {
    refreshPartyBars();
    // A slot without a hero still gets the party's totals refreshed above.
    if (const Hero* hero = pveBattle().GetHero(slot)) refreshHeroBars(*hero);
}

void BattleHud::updateAllHeroHpUI() {
    refreshPartyBars();
    for (const Hero* hero : pveBattle().livingHeroes()) refreshHeroBars(*hero);
}

void BattleHud::refreshPartyBars() {
    m_layer.getBattleMenu()->refreshTotalHp();
    m_layer.getBattleMenu()->refreshTotalRedHp();
}

void BattleHud::refreshHeroBars(const Hero& hero) {
    const uint8_t slot = hero.GetIdx();
    m_layer.getBattleMenu()->refreshHeroHp(slot, hero.GetHp(), hero.GetMaxHp());
    m_layer.getBattleMenu()->refreshHeroRedHp(slot, hero.GetHp(), hero.GetMaxHp());
    m_layer.getHeroUI(slot)->refreshHeroBattleHp();
}

void BattleHud::setHeroRestoreHpTip() {
    showCaption(kHealed);
}

void BattleHud::showCaption(TextId text) {
    overlay().setPositionTip(kCaptionFont, {560, 800}, textOf(text), &m_layer, false);
}

void BattleHud::updateHeroBuffStateUI(const Creature& creature, BuffType extra) {
    const bool isHero = creature.GetType() == E_Object_Type::Hero;
    if (!isHero && creature.GetType() != E_Object_Type::Monster) return;

    BTCreatureUI* view = m_layer.getMonsterUI(creature.GetIdx());
    if (isHero) view = m_layer.getHeroUI(creature.GetIdx());
    // The loop below only adds marks, so they are cleared first; otherwise those of buffs that
    // have ended would stay.
    view->setBuffTag(BTCreatureUI::kClearBuffTags);
    for (const BuffType buff : creature.GetBuffStates(extra)) {
        view->setBuffTag(codeOf(buff));
        if (isHero) {
            writeBattleRecord(formatString("HeroID: %d Hasbuff: %d", creature.GetID(), codeOf(buff)));
        }
    }
}

void BattleHud::showFloatDamage(Vec2 position, float spread, int value, float growth, float size) {
    const NumberLook look = lookOfSize(size);
    CJXLabelFont* label = addLabel(&m_layer, look.font, 0, position, {.z = kZFloatingNumber});
    // The label starts at 0 and counts up to the value in 1.6 seconds, just before its hops end at
    // 0.9 + 0.5 + 0.3 = 1.7.
    overlay().registerNumJumpEft(
        {.kind = NumJumpKind::Battle, .to = value, .label = label, .duration = 1.6f});
    // The two factors multiply: a growth of 1.5 on a strong hit scales the number by 1.95.
    label->runChildAction(act::scaleBy(0.2f, growth * look.growthFactor));
    // The overlay was given a pointer to the label, so it is unregistered before the label removes
    // itself.
    label->run(act::sequence(bounceAway(spread),
                             act::call([label] { overlay().unregisterNumJumpEft(label); }),
                             act::removeSelf()));
}
