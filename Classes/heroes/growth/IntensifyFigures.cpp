/*
 * Shows five figures of a hero and their growth with its level. Values, the labels and the tip
 * texts are all indexed by Index, and speed is carried as whole hundredths so that one integer
 * array can hold all five. show sets the present figures, previewGains rolls up what the offerings
 * would add, and playResult rolls the figures themselves and floats the tips. Gains are worked out
 * from the growth per level, except that of the fight value, which is the difference of two
 * totals.
 */
#include "heroes/growth/IntensifyFigures.h"

#include "framework/overlay/CStateCenter.h"
#include "heroes/HeroNumbers.h"
#include "heroes/OwnedHero.h"
#include "ui/Kit.h"
#include "ui/kit/Rolling.h"

namespace {

// The order is shared by Values, kGainTips and m_figures, so a new entry needs a place in each of
// them. The enum is unscoped so that its names can serve directly as indices.
enum Index : std::size_t { Fight, Hp, Attack, Speed, SkillAttack, Count };
/// Speed is in hundredths.
using Values = std::array<int, Count>;

constexpr TextId kLevelsGained{40804};
/// Each takes a whole number, but that of speed a fraction.
constexpr std::array kGainTips{TextId{40794}, TextId{40795}, TextId{40798}, TextId{40805}, TextId{40797}};
constexpr float kTipInterval = 0.6f;
constexpr Rgb kGainColor{247, 249, 0};

// Rounding keeps a product that falls just short of 115 from becoming 114. Skill attack starts
// from its base at level 1: with a base of 20 and 5 per level, level 10 gives 9 * 5 + 20 = 65.
Values valuesOf(const HeroNumbers& numbers, const T_HeroInfo& kind, uint8_t level) {
    return {numbers.fight, numbers.hp, numbers.attack, static_cast<int>(std::lround(numbers.speed * 100)),
            (level - 1) * kind.skillAttackPerLevel + kind.PassiveSklAtk};
}

Values valuesNow(const OwnedHero& hero) {
    return valuesOf(HeroNumbers::ofOwned(hero.record.onlyId), hero.kind, hero.record.level);
}

// The same owned hero, as it would be at another level.
Values valuesAt(const OwnedHero& hero, uint8_t level) {
    return valuesOf(HeroNumbers::ofOwnedAt(hero.record.onlyId, level), hero.kind, level);
}

/// Only the fight value allows for advance and fetters; the others gain their plain growth.
Values gainsOf(const T_HeroInfo& kind, int levels, int fightGain) {
    return {fightGain, levels * kind.hpPerLevel, levels * kind.attackPerLevel, levels * kind.speedPerLevel,
            levels * kind.skillAttackPerLevel};
}

void floatTip(const std::string& text) {
    overlay().setFloatingScreenTip(text, {320, 550}, colors::kGreen);
}

}  // namespace

bool IntensifyFigures::init() {
    // A value starts at the left edge of its box of 250, its gain ends at the right edge of one.
    const auto addFigure = [this](Vec2 value, Vec2 gain) {
        return Figure{addLabel(this, FontStyle::Text24, "", value, {.box = {250, 50}}),
                      addLabel(this, FontStyle::Text24, "", gain,
                               {.align = HAlign::Right, .box = {250, 50}, .color = kGainColor})};
    };
    addPicture(this, "HeroInfo_FigBG.png", {340, 446}, {.scale = {1.15, 1}});
    addPicture(this, "FriendsIcons_Fight.png", {225, 446});
    // The fight stands in the middle of its plate; its gain ends where the plate does.
    m_figures[Fight] = {
        addLabel(this, FontStyle::Text24, "", {295, 446}, {.color = {255, 213, 83}}),
        addLabel(this, FontStyle::Text24, "", {320, 446},
                 {.align = HAlign::Right, .box = {250, 25}, .color = kGainColor, .valign = VAlign::Center})};

    addPicture(this, "new_ui/IntensifyInfoNumBG.png", {317, 290});
    const auto addStat = [&](const Caption& caption, Vec2 at, Vec2 value, Vec2 gain) {
        addLabel(this, FontStyle::Text22, caption, at);
        return addFigure(value, gain);
    };
    // Boxes are centred on their points. The value's box therefore starts at 243 - 125 = 118 and
    // the gain's ends at 160 + 125 = 285, which leaves the two texts room on one line.
    m_figures[Hp] = addStat(texts::kHp, {62, 332}, {243, 330}, {160, 330});
    m_figures[Attack] = addStat(texts::kAttack, {359, 332}, {545, 330}, {459, 330});
    m_figures[Speed] = addStat(texts::kSpeed, {62, 289}, {243, 285}, {160, 285});
    m_figures[SkillAttack] = addStat("技能", {359, 289}, {545, 285}, {459, 285});  // "skill"
    return true;
}

void IntensifyFigures::show(const OwnedHero& hero) {
    const Values values = valuesNow(hero);
    for (std::size_t i = 0; i < Count; ++i) {
        // Speed is turned back from hundredths for display, so 123 reads 1.23.
        settleNumber(m_figures[i].value,
                     i == Speed ? formatString("%.2f", values[i] / 100.0) : std::to_string(values[i]));
    }
}

void IntensifyFigures::previewGains(const OwnedHero& hero, uint8_t endLevel) {
    const uint8_t level = hero.record.level;
    // From level 10 to 13, HP gains 3 * hpPerLevel. If the level would stay the same, all gains
    // are 0.
    const Values gains =
        gainsOf(hero.kind, endLevel - level, valuesAt(hero, endLevel)[Fight] - valuesAt(hero, level)[Fight]);
    for (std::size_t i = 0; i < Count; ++i) {
        rollNumber(m_figures[i].gain, 0, gains[i],
                   i == Speed ? NumJumpKind::GainHundredths : NumJumpKind::Gain);
    }
}

void IntensifyFigures::playResult(const OwnedHero& hero, uint8_t baseLevel, uint8_t levelBefore) {
    // Has to come before announceGains, because it stops all actions of this node and would take
    // the new tips with it.
    stopGains();
    Values from = valuesAt(hero, baseLevel);
    // The fight value rolls from levelBefore, the other four from baseLevel.
    from[Fight] = valuesAt(hero, levelBefore)[Fight];
    const Values to = valuesNow(hero);
    for (std::size_t i = 0; i < Count; ++i) {
        rollNumber(m_figures[i].value, from[i], to[i],
                   i == Speed ? NumJumpKind::Hundredths : NumJumpKind::Plain);
    }
    // Without a new level there is nothing to announce, though the rolls above still run.
    if (hero.record.level != levelBefore) announceGains(hero, levelBefore);
}

void IntensifyFigures::announceGains(const OwnedHero& hero, uint8_t levelBefore) {
    const int levels = hero.record.level - levelBefore;
    const Values gains =
        gainsOf(hero.kind, levels, valuesNow(hero)[Fight] - valuesAt(hero, levelBefore)[Fight]);
    floatTip(formatText(kLevelsGained, levels));
    for (std::size_t i = 0; i < Count; ++i) {
        const std::string tip =
            i == Speed ? formatText(kGainTips[i], gains[i] / 100.0) : formatText(kGainTips[i], gains[i]);
        // The tip for the levels floats at once and the five others follow at 0.6, 1.2, 1.8, 2.4
        // and 3.0 seconds. The text is captured by value because the local string is gone by then.
        run(act::after(kTipInterval * static_cast<float>(i + 1), [tip] { floatTip(tip); }));
    }
}

void IntensifyFigures::stopGains() {
    // The tips wait as actions of this node, so those still pending are dropped.
    stopAllActions();
    for (const Figure& figure : m_figures) settleNumber(figure.gain, "");
}
