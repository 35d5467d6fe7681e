/*
 * Draws one half of the evolution comparison, a hero's picture, stars, stats and skills. init lays
 * out empty pictures and labels once for the given side, and show fills them, as often as needed.
 * The right half repeats the left with its own shift for each column and a mirrored background.
 * Rows are matched by index, so the captions laid out in buildRows and the values set in show must
 * keep the same order.
 */
#include "heroes/growth/EvolutionPanel.h"

#include "data/tables/CStaticDB.h"
#include "data/tables/GameText.h"
#include "heroes/HeroNumbers.h"
#include "heroes/growth/GrowthTexts.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kPassiveType{40812};
constexpr std::array kSkillCaptions{TextId{40181}, TextId{60007}, TextId{40409}};
constexpr Rgb kSkillColor{0, 246, 255};
constexpr float kQuarterTurn = 90;
// The heights of the skill rows, from the top; their frames are not evenly spaced.
constexpr std::array kSkillRowY{386.0f, 354.0f, 323.0f};

/// Each column of the right panel stands its own distance from its place on the left.
float columnX(bool after, float left, float shift) {
    return after ? left + shift : left;
}

// An id that the tables do not know yields a null row, and its line then stays empty.
template <class Row>
std::string nameOf(const Row* row) {
    return row ? textOf(row->name) : "";
}

}  // namespace

bool EvolutionPanel::init(Side side) {
    const bool after = side == Side::After;
    const auto x = [after](float left, float shift) { return columnX(after, left, shift); };
    buildBackground(after);
    // Each pair is the left position and the shift to the right half: the icon stands at 135 on
    // the left and at 135 + 272 = 407 on the right.
    m_icon = addPicture(this, "", {x(135, 272), 670}, {.scale = 1.3});
    m_frame = addPicture(this, "", {x(135, 272), 670}, {.scale = 1.3});
    m_skillIcon = addPicture(this, "", {x(248, 272), 705});
    m_attackType = addPicture(this, "", {x(248, 275), 643}, {.scale = 1.3});
    // The row is turned to run down the outer edge.
    m_stars = addStarRow(this, {after ? 598 : 40, 711}, {.spacing = 50, .starScale = 1.3f});
    m_stars->setRotation(kQuarterTurn);
    buildRows(after, after ? colors::kGreen : colors::kWhite);
    return true;
}

void EvolutionPanel::buildBackground(bool mirrored) {
    const Vec2 at{mirrored ? 470 : 165, 520};
    Sprite* background = addPicture(this, "HeroSelBG.png", at, {.flipX = mirrored});
    addPicture(this, "HeroGoldFrame.png", at, {.flipX = mirrored});
    // The frames inside are mirrored by position: 182 and 148 lie 17 points to either side of 165.
    const float x = mirrored ? 148 : 182;
    addPicture(background, "HeroSelFrame.png", {x, 182});
    for (int row = 0; row < 5; ++row) addPicture(background, "HeroArticleFrame.png", {x, 160 + 36 * row});
    for (int row = 0; row < 3; ++row) addPicture(background, "HeroSkillFrame.png", {x, 58 + 33 * row});
}

void EvolutionPanel::buildRows(bool after, Rgb valueColor) {
    const auto x = [after](float left, float shift) { return columnX(after, left, shift); };
    // The texts end where the rows' frames do.
    const float rowsEnd = after ? 569 : 298;
    // The values and names start at the left ends of their boxes, 60 points tall, and shrink to end there.
    const auto addValue = [&](FontStyle font, Vec2 centre, float width, Rgb color) {
        // The limit is the distance from the box's left end to the end of the rows. A stat on the
        // left is centred at 317 in a box of 300, so it starts at 167 and may take 298 - 167 = 131
        // points; on the right it starts at 450 and gets 119.
        return addLabel(this, font, "", centre,
                        {.box = {width, 60}, .color = color, .maxWidth = rowsEnd - (centre.x - width / 2)});
    };
    addPicture(this, "FriendsIcons_Lv.png", {x(95, 276), 565}, {.scale = 0.8});
    m_level = addLabel(this, FontStyle::Text20, "", {x(170, 275), 570},
                       {.anchor = anchors::kLeft, .color = valueColor, .maxWidth = rowsEnd - x(170, 275)});
    addLabel(this, FontStyle::Text22, kPassiveType, {x(99, 270), 530});
    m_passiveType = addValue(FontStyle::Text18, {x(418, 280), 533}, 500, valueColor);
    // The numbers have heights of their own, within a point of the captions, which run evenly at
    // 494, 458 and 422.
    constexpr std::array kStatY{495.0f, 457.0f, 421.0f};
    for (int row = 0; row < 3; ++row) {
        const float captionY = 494 - 36.0f * static_cast<float>(row);
        addLabel(this, FontStyle::Text22, kStatCaptions[row], {x(99, 271), captionY});
        m_stats[row] = addValue(FontStyle::Number28, {x(317, 283), kStatY[row]}, 300, valueColor);
        const float skillY = kSkillRowY[row];
        addLabel(this, FontStyle::Text18, kSkillCaptions[row], {x(110, 278), skillY}, {.color = kSkillColor});
        m_skills[row] = addValue(FontStyle::Text18, {x(400, 283), skillY}, 500, kSkillColor);
    }
}

void EvolutionPanel::show(const T_HeroInfo& kind, uint8_t level, uint16_t advance) {
    SetHeroIcon(m_icon, kind.ID);
    SetHeroFrame(m_frame, kind.ID);
    SetFreSkillIcon(m_skillIcon, kind.ID);
    SetAtkTypeIcon(m_attackType, kind.ID);
    // The row itself is turned a quarter, so each star is turned back to stand upright. This
    // follows the call that sets the stars, so that it reaches those now in the row.
    m_stars->showHeroWithNextStar(kind);
    for (Node* star : m_stars->getChildren()) star->setRotation(-kQuarterTurn);

    // The numbers come from the kind, level and advance alone, so the panel can show a form that
    // the player does not own yet.
    const HeroNumbers numbers = HeroNumbers::ofKind(kind.ID, level, advance);
    m_level->setString(formatString("%d/%d", level, kind.levelCap));
    m_passiveType->setString(GetPassiveTypeResume(kind.PassiveType));
    m_stats[0]->setString(numbers.hp);
    m_stats[1]->setString(numbers.attack);
    m_stats[2]->setString(numbers.speedText());

    const CStaticDB& tables = *CStaticDB::Instance();
    m_skills[0]->setString(nameOf(tables.getSkillInfo(kind.PassiveSklID)));
    m_skills[1]->setString(nameOf(tables.getSkillInfo(kind.ActiveSklID)));
    // Only the first talent is shown. The check for an empty list must come first, as front() on
    // an empty one is undefined.
    m_skills[2]->setString(kind.talentIds.empty() ? ""
                                                  : nameOf(tables.getTalentInfo(kind.talentIds.front())));
}

// show leaves this colour alone, so the caller has to set it again when the hero's standing
// changes.
void EvolutionPanel::setLevelColor(Rgb color) {
    m_level->setColor(color);
}
