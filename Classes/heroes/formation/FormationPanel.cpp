/*
 * Builds the labels, charts and buttons around the formation loop once, then refills them for
 * whichever hero is in front. init creates the value labels empty, and nodes passed through
 * slidesFrom are also noted in m_sliders with their resting place. showHero writes the hero's
 * figures, picks one of the two charts, refreshes the fetter names and replays the slides;
 * showNobody blanks or hides what belongs to a hero. Both read HeroValueManager at that moment and
 * do not follow later changes, so a new value needs a new call.
 */
#include "heroes/formation/FormationPanel.h"

#include "data/HeroValueManager.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "data/tables/CommonTexts.h"
#include "heroes/OwnedHero.h"
#include "heroes/formation/Fetters.h"
#include "home/FeatureLevels.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kFettersTitle{40624};
constexpr TextId kFettersOpenAt{40882};  // %d: the level
constexpr TextId kSkillAttack{40631};

constexpr std::string_view kButtonPicture = "new_ui/HeroSquad_NumBG.png";
constexpr float kSlideSeconds = 0.32f;
constexpr int kFetterButtonTag = 101;

struct ChartPiece {
    std::string_view picture;
    Vec2 at;
};
/// Fire, wood and water beat each other in turn; light and dark beat one another.
constexpr std::array kCycleChart{
    ChartPiece{"AttributeIconBall_1.png", {0, 30}},
    ChartPiece{"AttributeIconBall_3.png", {36, -28}},
    ChartPiece{"AttributeIconBall_2.png", {-36, -28}},
    ChartPiece{"new_ui/AttControlArrow_0.png", {24, 4}},
    ChartPiece{"new_ui/AttControlArrow_1.png", {0, -32}},
    ChartPiece{"new_ui/AttControlArrow_2.png", {-24, 4}},
};
constexpr std::array kPairChart{
    ChartPiece{"AttributeIconBall_4.png", {-38, 0}},
    ChartPiece{"AttributeIconBall_5.png", {38, 0}},
    ChartPiece{"new_ui/AttControlArrow_3.png", {}},
};

// Both charts sit at the same spot and start hidden; showHero shows one of them.
Node* addChart(Node* parent, std::span<const ChartPiece> pieces) {
    Node* chart = addGroup(parent, {80, 755}, {.hidden = true});
    for (const ChartPiece& piece : pieces) addPicture(chart, piece.picture, piece.at);
    return chart;
}

}  // namespace

template <class T>
T* FormationPanel::slidesFrom(float startX, T* node) {
    // The node's position at this moment becomes its resting place, so it must be placed before
    // the call. startX is in the coordinates of the node's own parent, as that position is.
    m_sliders.push_back({node, node->getPosition(), startX});
    return node;
}

bool FormationPanel::init(const Handlers& handlers) {
    buildTeamInfo(addCenterLayer(this, kPinTop));

    Node* bottom = addCenterLayer(this, kPinBottom);
    addPicture(bottom, "new_ui/HeroSquad_InfoBG.png", {320, 180});
    addPanel(bottom, "CommonName_BG.png", {185, 305}, {320, 40});
    m_attribute = slidesFrom(-370, addPicture(bottom, "", {80, 305}));
    // The name and the level start at the left edges of their boxes of 300.
    m_name = slidesFrom(
        -400, addLabel(bottom, FontStyle::Title28, "", {300, 305}, {.box = {300, 35}, .maxWidth = 300}));
    m_level = addLabel(bottom, FontStyle::Text24, "", {560, 305}, {.box = {300, 35}});
    addPanel(bottom, "btn_11.png", {320, 210}, {628, 146});
    buildFetterButton(bottom, handlers.onFetters);
    buildValueButton(bottom, handlers.onDetail);
    return true;
}

void FormationPanel::buildTeamInfo(Node* top) {
    // Below the icon bar, which reaches down to y 820, and with the stars as far below as ever.
    addPicture(top, "new_ui/TotalFightBG.png", {320, 806});
    addPicture(top, "new_ui/TotalFightingIcon.png", {270, 806});
    m_teamFight = addLabel(top, FontStyle::Number25, "", {348, 806}, {.anchor = anchors::kLeft});
    addPicture(top, "new_ui/StarMaterial_BG.png", {320, 758});
    m_stars = addStarRow(top, {320, 758},
                         {.centered = true, .spacing = 50, .starScale = 1.5f, .starZ = 1, .allFive = true});
    m_cycleChart = addChart(top, kCycleChart);
    m_pairChart = addChart(top, kPairChart);
}

void FormationPanel::buildFetterButton(Node* bottom, std::function<void()> onClick) {
    const Vec2 at{163, 210};
    m_fetterButton =
        addButton(bottom, kButtonPicture, at, {.onClick = std::move(onClick), .tag = kFetterButtonTag});
    addPicture(m_fetterButton, "new_ui/SquadTitle_BG.png", {0, 44});
    addLabel(m_fetterButton, FontStyle::Text22, kFettersTitle, {0, 44});
    for (int index = 0; index < std::ssize(m_fetterNames); ++index) {
        // Two names to a row, 27 apart: 0 and 1 at y 12, 2 and 3 at -15, 4 alone at -42.
        const Vec2 nameAt{rowX(index % 2, 2, 144, 0), 12 - 27 * static_cast<float>(index / 2)};
        m_fetterNames[index] = addLabel(m_fetterButton, FontStyle::Text20, "", nameAt, {.maxWidth = 136});
    }
    // The lock is a sibling of the button at the same place; _refreshFetterName shows the one when
    // it disables the other.
    m_fetterLock = addPicture(bottom, "new_ui/HeroSquad_Lock.png", at);
    addLabel(m_fetterLock, FontStyle::Text28, formatText(kFettersOpenAt, kFetterLevel), {150, 55},
             {.color = colors::kRed, .maxWidth = 280});
}

void FormationPanel::buildValueButton(Node* bottom, std::function<void()> onClick) {
    CJXButton* button = addButton(bottom, kButtonPicture, {476, 210}, {.onClick = std::move(onClick)});
    addPicture(button, "new_ui/SquadFight_BG.png", {0, 42});
    addPicture(button, "FriendsIcons_Fight.png", {-130, 40});
    addPicture(button, "new_ui/MagnifierIcon.png", {110, 42});
    m_fight = slidesFrom(400, addLabel(button, FontStyle::Number28, "", {0, 40}));

    // A value starts at the left edge of its box of 600, just after its caption's ground.
    const auto addValue = [&](TextId caption, Vec2 cell, float valueX) {
        addPanel(button, "btn_17.png", cell, {142, 30});
        const Vec2 captionAt = cell - Vec2{40, 0};
        addPicture(button, "change_AttibuteBG.png", captionAt, {.scale = 0.8});
        addLabel(button, FontStyle::Text18, caption, captionAt, {.maxWidth = 54});
        // A limit of our own: at 70 the value stays on its plate.
        return slidesFrom(600, addLabel(button, FontStyle::Number24, "", {valueX, cell.y},
                                        {.box = {600, 60}, .maxWidth = 70}));
    };
    m_hp = addValue(texts::kHp, {-70, 0}, 220);
    m_attack = addValue(texts::kAttack, {80, 0}, 370);
    m_speed = addValue(texts::kSpeed, {-70, -35}, 220);
    m_skillAttack = addValue(kSkillAttack, {80, -35}, 370);
}

void FormationPanel::showHero(const OwnedHero& hero) {
    const HeroValueManager& values = *HeroValueManager::Instance();
    const uint32_t id = hero.record.onlyId;
    m_teamFight->setString(values.getFormationFightSelf());
    // showNobody hides the stars and the attribute icon, so they are shown again here.
    m_stars->setVisible(true);
    m_attribute->setVisible(true);
    m_stars->showHeroWithNextStar(hero.kind);
    // Elements below Light take the cycle chart, the others the pair chart. The second line is
    // derived from the first, so that one of the two shows.
    m_cycleChart->setVisible(hero.kind.Attribute < Element::Light);
    m_pairChart->setVisible(!m_cycleChart->isVisible());

    SetAttributeIcon(m_attribute, hero.kind.ID);
    SetHeroNameWithAdvance(m_name, textOf(hero.kind.name), hero.record.advance);
    m_level->setString(formatString("Lv %d/%d", hero.record.level, hero.kind.levelCap));
    m_fight->setString(values.getHeroFightSelf(id));
    m_hp->setString(values.getHeroHpSelf(id));
    m_attack->setString(values.getHeroAttackSelf(id));
    m_speed->setString(formatString("%.2f", values.getHeroSpeedSelf(id)));
    m_skillAttack->setString(values.getHeroSKillAttackSelf(id));
    _refreshFetterName(hero);

    for (const Slider& slider : m_sliders) {
        // Showing another hero within the 0.32 seconds cuts the running slide short and starts it
        // over. The target is the place noted at build time, since the node's current position may
        // be halfway.
        slider.node->stopAllActions();
        slider.node->setPositionX(slider.startX);
        slider.node->run(act::moveTo(kSlideSeconds, slider.place));
    }
}

void FormationPanel::showNobody() {
    m_teamFight->setString(HeroValueManager::Instance()->getFormationFightSelf());
    m_stars->setVisible(false);
    m_cycleChart->setVisible(false);
    m_pairChart->setVisible(false);
    m_attribute->setVisible(false);
    // Emptied rather than hidden, because showHero sets these texts again but does not make the
    // labels visible.
    for (CJXLabelFont* label : {m_name, m_level, m_fight, m_hp, m_attack, m_speed, m_skillAttack})
        label->setString("");
    for (CJXLabelFont* label : m_fetterNames) label->setVisible(false);
}

void FormationPanel::_refreshFetterName(const OwnedHero& hero) {
    const bool open = player().getLvl() >= kFetterLevel;
    m_fetterButton->setStateEnabled(open);
    m_fetterLock->setVisible(!open);

    // Below kFetterLevel the group stays null, which hides the names in the loop below.
    const T_Fetters_Info* group = open ? CStaticDB::Instance()->getFettersInfo(hero.kind.fetterId) : nullptr;
    for (std::size_t index = 0; index < m_fetterNames.size(); ++index) {
        CJXLabelFont* label = m_fetterNames[index];
        // A group of three fetters fills the first three labels and hides the other two; beyond
        // five, the rest have no label.
        label->setVisible(group && index < group->fetters.size());
        if (!label->isVisible()) continue;
        const T_Fetters& fetter = group->fetters[index];
        label->setString(fetter.nameId());
        // Green once the members present reach the number of partners: with 3 partners, 2 present
        // stays grey.
        label->setColor(countMembersPresent(fetter) >= fetter.partners.size() ? colors::kGreen
                                                                              : colors::kGray);
    }
}
