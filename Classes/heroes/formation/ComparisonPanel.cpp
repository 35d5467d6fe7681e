/*
 * Lays out one hero's card for a comparison and afterwards only changes the text, pictures and
 * visibility of its widgets. init builds the whole layout with empty contents; _refreshHeroInfo
 * then fills it from the owned hero's record and the static tables, and keeps the id in m_hero.
 * compareWith reads the values of m_hero and of the other hero afresh, so it judges the hero shown
 * last and has to follow a refresh. The label texts, the comparison and the widgets share one
 * order of values.
 */
#include "heroes/formation/ComparisonPanel.h"

#include "data/HeroValueManager.h"
#include "data/tables/CStaticDB.h"
#include "data/tables/CommonTexts.h"
#include "heroes/OwnedHero.h"
#include "ui/Kit.h"

namespace {

// These index m_values, while valuesOf returns its figures by position, so a change of order here
// must be made there too.
enum ValueIndex { kHp, kAttack, kSpeed, kFight };

// Row centres from the top down, 41 apart; the index is the row number given to addSkillRow.
constexpr std::array kSkillRowY{133.0f, 92.0f, 51.0f};

// The casts bring the figures to one type, so that a single loop can format them and another
// compare them.
std::array<double, 4> valuesOf(uint32_t onlyId) {
    const HeroValueManager& values = *HeroValueManager::Instance();
    return {static_cast<double>(values.getHeroHpSelf(onlyId)),
            static_cast<double>(values.getHeroAttackSelf(onlyId)), values.getHeroSpeedSelf(onlyId),
            static_cast<double>(values.getHeroFightSelf(onlyId))};
}

// Serves skill rows and talent rows alike; a null row, from a failed lookup, gives an empty
// caption instead of being dereferenced.
template <class Row>
Caption descriptionOf(const Row* row) {
    return row ? Caption(row->description) : Caption();
}

}  // namespace

bool ComparisonPanel::init(std::string_view titlePicture) {
    setContentSize({631, 304});
    setAnchorPoint({0.5f, 0.5f});
    addMirroredHalves(this, "ui_half/changeHero_BG.png", {160, 152}, {470, 152});
    addPicture(this, titlePicture, {308, 280});
    buildPortrait();
    buildValues();
    buildSkills();
    return true;
}

void ComparisonPanel::buildPortrait() {
    const Vec2 at{67, 209};
    m_frame = addPicture(this, "", at);
    m_icon = addPicture(this, "", at);
    addPicture(this, "HeroFrame_lucency.png", at);
    m_attribute = addPicture(this, "", {35, 240});
    // The friend skill shows in the passive skill's row; this one stays hidden.
    m_hiddenFriendSkill = addPicture(this, "", {100, 177}, {.hidden = true, .scale = 0.6});
    m_attackType = addPicture(this, "", {165, 207});
    addPicture(this, "icon_Lv.png", {238, 225}, {.scale = 0.8});
    m_level = addLabel(this, FontStyle::Number26, "", {262, 228},
                       {.anchor = anchors::kLeft, .color = colors::kGold});
}

// The arrows beside the values stand on the candidate's panel only: the current hero is the one compared
// with.
void ComparisonPanel::buildValues() {
    const auto addValue = [this](Node* plate, FontStyle font, Vec2 at, Vec2 arrowAt, float room) {
        // The label belongs to the panel but the arrow to the plate, so `at` is in the panel's
        // space and `arrowAt` in the plate's own.
        return Value{addLabel(this, font, "", at, {.anchor = anchors::kLeft, .maxWidth = room}),
                     addPicture(plate, "", arrowAt, {.hidden = true})};
    };
    const auto addRow = [&](TextId caption, float y) {
        Sprite* plate = addPicture(this, "new_ui/change_NumberBG.png", {545, y});
        addPicture(this, "change_AttibuteBG.png", {470, y});
        addLabel(this, FontStyle::Text22, caption, {470, y}, {.maxWidth = 68});
        return addValue(plate, FontStyle::Number26, {512, y}, {108, 16}, 66);
    };
    m_values[kHp] = addRow(texts::kHp, 241);
    m_values[kAttack] = addRow(texts::kAttack, 211);
    m_values[kSpeed] = addRow(texts::kSpeed, 180);

    // The plate's scale applies to its arrow as well: {200, 20} lands 160 and 16 points from the
    // plate's corner, and the arrow is drawn at 0.8 of its size.
    Sprite* fightPlate = addPicture(this, "FightIconBG.png", {320, 190}, {.scale = 0.8});
    addPicture(this, "FriendsIcons_Fight.png", {240, 190});
    m_values[kFight] = addValue(fightPlate, FontStyle::Number30, {262, 190}, {200, 20}, 120);
}

// Returns the row's empty text label for the refresh to fill. `textWidth` keeps the text clear of
// what stands to its right: in row 0 it runs from 126 to at most 492, and the rounds caption
// begins at 500.
CJXLabelFont* ComparisonPanel::addSkillRow(int row, FontStyle font, float textWidth) {
    const float y = kSkillRowY[row];
    addPanel(this, "change_describeBG.png", {315, y}, {584, 38});
    addPanel(this, "heroInfo_SkillBG.png", {71, y}, {96, 38});
    // Rows count from 0 but the pictures from 1, so row 0 takes skillname_1.png.
    addPicture(this, formatString("skillname_%d.png", row + 1), {71, y});
    return addLabel(this, font, "", {126, y}, {.anchor = anchors::kLeft, .maxWidth = textWidth});
}

void ComparisonPanel::buildSkills() {
    const auto addFigure = [this](float y) {
        return addLabel(this, FontStyle::Number28, "", {602, y}, {.anchor = anchors::kRight, .maxWidth = 56});
    };
    m_activeSkill = addSkillRow(0, FontStyle::Text20, 366);
    addLabel(this, FontStyle::Text18, texts::kSkillRounds, {534, kSkillRowY[0]}, {.maxWidth = 68});
    m_activeRounds = addFigure(kSkillRowY[0]);

    m_passiveSkill = addSkillRow(1, FontStyle::Text18, 314);
    m_friendSkill = addPicture(this, "", {462, kSkillRowY[1]}, {.scale = 0.6});
    addPicture(this, "heroInfo_power.png", {512, kSkillRowY[1]});
    m_passiveAttack = addFigure(kSkillRowY[1]);

    m_talent = addSkillRow(2, FontStyle::Text20, 470);
}

void ComparisonPanel::_refreshHeroInfo(uint32_t onlyId) {
    const auto hero = findOwnedHero(onlyId);
    // An id that finds no owned hero clears the card, so nothing below has to deal with a missing
    // record.
    if (!hero) return showNobody();
    m_hero = onlyId;
    // Undoes the hiding done by showNobody, in case the panel was empty before.
    for (Sprite* picture : portraitParts()) picture->setVisible(true);
    const T_HeroInfo& kind = hero->kind;
    SetHeroIcon(m_icon, kind.ID);
    SetHeroFrame(m_frame, kind.ID);
    SetAttributeIcon(m_attribute, kind.ID);
    SetAtkTypeIcon(m_attackType, kind.ID);
    SetFreSkillIcon(m_friendSkill, kind.ID);
    SetFreSkillIcon(m_hiddenFriendSkill, kind.ID);
    m_level->setString(hero->record.level);

    const auto values = valuesOf(onlyId);
    for (std::size_t index = 0; index < kValueCount; ++index) {
        // Speed keeps two decimals and the others are rounded to whole numbers, for display only;
        // compareWith uses the unrounded values.
        m_values[index].label->setString(formatString(index == kSpeed ? "%.2f" : "%.0f", values[index]));
    }

    const CStaticDB& tables = *CStaticDB::Instance();
    const T_SkillInfo* active = tables.getSkillInfo(kind.ActiveSklID);
    m_activeSkill->setString(descriptionOf(active));
    // Without an active skill the description is empty and the rounds read 0.
    m_activeRounds->setString(active ? active->readyRounds : 0);
    m_passiveSkill->setString(descriptionOf(tables.getSkillInfo(kind.PassiveSklID)));
    // The base figure holds for level 1 and each further level adds the growth: with a base of 50
    // and a growth of 10, level 5 shows 50 + 10 * 4 = 90.
    m_passiveAttack->setString(kind.PassiveSklAtk + kind.skillAttackPerLevel * (hero->record.level - 1));
    // Just the first talent is shown. The list is tested first because front() on an empty vector
    // is undefined.
    m_talent->setString(kind.talentIds.empty() ? Caption(texts::kNoTalent)
                                               : descriptionOf(tables.getTalentInfo(kind.talentIds.front())));
}

// An empty slot, or a hero who has gone: what the panel showed before belongs to another hero.
void ComparisonPanel::showNobody() {
    // Forgets the id too, so that the panel no longer refers to the hero it showed before.
    m_hero = 0;
    for (Sprite* picture : portraitParts()) picture->setVisible(false);
    for (CJXLabelFont* label :
         {m_level, m_activeSkill, m_activeRounds, m_passiveSkill, m_passiveAttack, m_talent})
        label->setString("");
    for (const Value& value : m_values) {
        value.label->setString("");
        value.arrow->setVisible(false);
    }
}

// Refreshing to another owned hero writes new texts but leaves these colours and arrows alone, so
// call this again after such a refresh or they still tell of the earlier pair.
void ComparisonPanel::compareWith(uint32_t otherHero) {
    const auto own = valuesOf(m_hero);
    const auto other = valuesOf(otherHero);
    for (std::size_t index = 0; index < kValueCount; ++index) {
        // Compares the exact values, so speeds of 1.201 and 1.204 differ although both read 1.20.
        const bool equal = own[index] == other[index];
        const bool better = own[index] > other[index];
        m_values[index].label->setColor(equal ? colors::kWhite : better ? colors::kGreen : colors::kRed);
        m_values[index].arrow->setVisible(!equal);
        // For equal values this picks the down arrow, which does not show because the line before
        // has hidden it. With 1200 against 1000 the arrow points up and the label is green.
        setPicture(m_values[index].arrow, better ? "HeroAttup.png" : "HeroAttdown.png");
    }
}
