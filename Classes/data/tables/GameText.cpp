/*
 * Maps the small codes in the tables to words, colours, font styles and sounds, without keeping
 * any state. Texts are found by a fixed id or by counting on from the first id of a run, which
 * ties the order of the text table to the order of the codes. Star conditions and fetters use
 * templates that are filled with numbers or with other texts, such as the name of an element or a
 * hero. Codes without a text give an empty string, while colours and skill sounds fall back to a
 * default.
 */
#include "data/tables/GameText.h"

#include <array>
#include <vector>

#include "data/tables/CStaticDB.h"
#include "data/tables/Text.h"
#include "engine/core/Color.h"
#include "framework/audio/AudioManager.h"

namespace {

constexpr TextId kRaceNames{2000};  // plus the race
constexpr TextId kFirstPassiveType{40029};
constexpr int kPassiveTypeCount = 4;
constexpr TextId kFirstElement{40280};
constexpr TextId kPierce{40285};
constexpr TextId kRebound{40286};

constexpr TextId kWinTheBattle{25001};
constexpr TextId kOnlyHeroesOf{40272};
constexpr TextId kNoHeroesOf{40273};
constexpr TextId kQualityAtMost{40274};
constexpr TextId kRoundsAtMost{40275};
constexpr TextId kFinalHpAtLeast{40276};
constexpr TextId kHpNeverBelow{40277};
constexpr TextId kComboAtLeast{40278};
constexpr TextId kNoUniqueSkill{40279};
constexpr TextId kAllSurvive{40720};
constexpr TextId kSurvivorsAtLeast{40721};
constexpr uint16_t kWholeTeam = 4;

/// For each number of partners a run of texts, one for each stat.
constexpr TextId kFirstFetterFormat{40513};
// These bounds and kStatKindCount fix the size of the block: 4 partner counts with 4 stats each
// are 16 texts, 40513 to 40528.
constexpr int kMinPartners = 2;
constexpr int kMaxPartners = 5;

/// The text of a code that counts from 1; empty for a code outside the run.
std::string textOfCode(TextId first, int code, int count) {
    // Passive type 4 gives 40029 + 3 = 40032; types 0 and 5 give no text.
    return code >= 1 && code <= count ? textOf(first + (code - 1)) : "";
}

}  // namespace

std::string GetRaceName(uint8_t race) {
    // There is no range check here: race 3 reads text 2003, and a race without a text comes back
    // empty.
    return textOf(kRaceNames + race);
}

std::string GetPassiveTypeResume(uint8_t passiveType) {
    return textOfCode(kFirstPassiveType, passiveType, kPassiveTypeCount);
}

std::string GetAttributeTypeResume(Element element) {
    return textOfCode(kFirstElement, codeOf(element), kElementCount);
}

std::string GetAttackTypeResume(AttackType type) {
    // Piercing is tested first and wins for a type that does both.
    return pierces(type) ? textOf(kPierce) : rebounds(type) ? textOf(kRebound) : "";
}

std::string GetStageStarCondision(StarConditionKind kind, uint16_t value) {
    using enum StarConditionKind;
    // Elements, attack types and races are 8-bit codes; the conditions that compare a number use
    // the full 16-bit value.
    const auto code = static_cast<uint8_t>(value);
    switch (kind) {
        case Victory: return textOf(kWinTheBattle);
        case OnlyElement: return formatText(kOnlyHeroesOf, GetAttributeTypeResume(Element{code}));
        case WithoutElement: return formatText(kNoHeroesOf, GetAttributeTypeResume(Element{code}));
        case OnlyAttackType: return formatText(kOnlyHeroesOf, GetAttackTypeResume(AttackType{code}));
        case OnlyRace: return formatText(kOnlyHeroesOf, GetRaceName(code));
        case QualityAtMost: return formatText(kQualityAtMost, value);
        case RoundsAtMost: return formatText(kRoundsAtMost, value);
        case FinalHpAtLeast: return formatText(kFinalHpAtLeast, value);
        case HpNeverBelow: return formatText(kHpNeverBelow, value);
        case ComboAtLeast: return formatText(kComboAtLeast, value);
        case NoUniqueSkill: return textOf(kNoUniqueSkill);
        case SurvivorsAtLeast:
            return value == kWholeTeam ? textOf(kAllSurvive) : formatText(kSurvivorsAtLeast, value);
        default: return {};
    }
}

std::string GetFetterResume(const T_Fetters& fetter) {
    const int partners = static_cast<int>(fetter.partners.size());
    const int stat = codeOf(fetter.bonusKind);
    // Outside these bounds the sum below would pick the text of another stat or leave the block.
    if (partners < kMinPartners || partners > kMaxPartners || stat < 1 || stat > kStatKindCount) return {};

    std::vector<std::string> names;
    for (const uint16_t partner : fetter.partners) {
        names.push_back(textOf(CStaticDB::Instance()->getHeroNameByFetterID(partner)));
    }
    std::vector<FormatArg> args(names.begin(), names.end());
    // The names come first and the value last, so the arguments of every template follow that
    // order.
    args.emplace_back(fetter.bonusValue);
    // 3 partners and stat 2 give 4 * 1 + 2 - 1 = 5, hence text 40518.
    return formatArgs(textOf(kFirstFetterFormat + (kStatKindCount * (partners - kMinPartners) + stat - 1)),
                      args);
}

engine::Rgb GetColorByAttribute(Element element) {
    switch (element) {
        case Element::Fire: return {252, 122, 51};
        case Element::Water: return {14, 239, 246};
        case Element::Wood: return {118, 211, 43};
        case Element::Light: return {251, 247, 96};
        // Dark and any unknown code share this colour.
        default: return {172, 115, 244};
    }
}

int GetFontTypeByAttType(Element element) {
    constexpr std::array kStyles{99, 116, 133, 150, 167, 184};
    // Codes above Dark are capped to it to keep the index inside the array; code 0 takes the first
    // style.
    return kStyles[codeOf(std::min(element, Element::Dark))];
}

void PlaySkillAudioEffect(SkillKind kind) {
    switch (kind) {
        case SkillKind::Explosion: return playSound(MusicID::SkillType1);
        case SkillKind::HomingShot: return playSound(MusicID::SkillType2);
        case SkillKind::Spread: return playSound(MusicID::SkillType3);
        case SkillKind::ShockWave: return playSound(MusicID::SkillType4);
        default: return playSound(MusicID::SkillOther);
    }
}

void PlayBattleBgMusic(uint16_t /*dungeonId*/) {
    AudioManager::Instance()->PlayBGMusic(MusicID::BattleMusic, true);
}
