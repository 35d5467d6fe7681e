/*
 * Builds a sheet of two pages, each 640 points wide, and fills it for one hero. init places all
 * the nodes once; show then changes pictures, texts, bar lengths and the visibility of rows, so it
 * can be called again for the next hero. The sheet's own x is the state of the paging: 0 rests on
 * the first page and -640 on the second. dragBy moves x between the two and hides the arrows,
 * which stay hidden until _actionInfoLy or _initMoveLyInfo brings the sheet to rest and
 * _callEndMove shows one again.
 */
#include "heroes/detail/HeroSheet.h"

#include <algorithm>

#include "data/tables/CStaticDB.h"
#include "data/tables/GameText.h"
#include "heroes/HeroNumbers.h"
#include "ui/Kit.h"

namespace {

// Nodes of the second page stand this much further right: its panel is centred at 320 + 640 = 960.
constexpr float kPageWidth = 640;
constexpr Size kPanelSize{620, 225};
// Shared by the slide between pages and the growth of the stat bars.
constexpr float kMoveSeconds = 0.2f;

// The values that fill the bars.
constexpr float kFullHp = 10000;
constexpr float kFullAttack = 10000;
constexpr float kFullSpeed = 200;

// The level ends on its plate; three digits stand 13 points further right, to keep clear of the "Lv" picture.
constexpr float kLevelEnd = 359;
constexpr float kLongLevelEnd = 372;
constexpr int kFirstLongLevel = 100;

}  // namespace

bool HeroSheet::init() {
    buildStats();
    buildSummary();
    buildSkills();
    buildFetters();
    // The arrows ride on the sheet. At rest on the first page the right one stands at x 630, near
    // the page's right edge; on the second the left one stands at 650 - 640 = 10.
    m_leftArrow = addPicture(this, "ArrowLeft.png", {650, 253});
    m_rightArrow = addPicture(this, "ArrowRight.png", {630, 253});
    return true;
}

void HeroSheet::buildStats() {
    for (int i = 0; i < std::ssize(m_stats); ++i) {
        // The rows stand at heights 583, 553 and 523. Their order is that in which showStats fills
        // them, health, attack and speed, and the numbered pictures follow it from 1.
        Node* row = addGroup(this, {0, 583 - 30 * i});
        addPicture(row, formatString("AttributeIcon_%d.png", i + 1), {37, 0});
        addPicture(row, "heroInfo_AttributeBG.png", {86, 2}, {.scale = {0.95, 0.8}});
        addPicture(row, formatString("attributeName_%d.png", i + 1), {86, 2}, {.scale = 0.9});
        // The bar runs on a track as long as a full bar, from the same left end.
        constexpr Vec2 kBarStart{56, 0};
        addPicture(row, "heroInfoPro_BG.png", kBarStart, {.anchor = anchors::kLeft});
        // Anchored at its left end, the bar grows to the right when showStats scales its width.
        m_stats[i] = {
            addPicture(row, formatString("heroInfoPro_%d.png", i + 1), kBarStart, {.anchor = anchors::kLeft}),
            addLabel(row, FontStyle::Number20, "", {382, 0})};
    }
}

void HeroSheet::buildSummary() {
    addPicture(this, "new_ui/HeroInfo_baseBG.png", {320, 440});
    addPicture(this, "ActiveAwardItemBG.png", {60, 437}, {.scale = 0.9});
    // The pictures without a name get theirs in show, once the hero is known.
    m_icon = addPicture(this, "", {60, 437}, {.scale = 0.9});
    m_frame = addPicture(this, "", {60, 437}, {.scale = 0.9});
    m_friendSkillIcon = addPicture(this, "", {90, 407}, {.scale = 0.6});
    m_element = addPicture(this, "", {30, 470}, {.scale = 0.95});
    m_attackType = addPicture(this, "", {155, 425});

    addPicture(this, "new_ui/heroInfo_lvBG.png", {320, 453});
    addPicture(this, "icon_Lv.png", {235, 453});
    // Anchored at its right end, the text grows to the left: at its widest it reaches from 359
    // back to 247, or from 372 back to 260 when the level is long.
    m_level = addLabel(this, FontStyle::Number26, "", {kLevelEnd, 453},
                       {.anchor = anchors::kRight, .maxWidth = 112});
    addPicture(this, "HeroInfo_FigBG.png", {515, 453});
    addPicture(this, "FriendsIcons_Fight.png", {405, 453});
    m_fight = addLabel(this, FontStyle::Number26, "", {515, 453});
    addPicture(this, "CommonName_BG.png", {320, 400});
    m_stars = addStarRow(this, {320, 400});
    m_passiveType = addLabel(this, FontStyle::Text22, "", {530, 403}, {.maxWidth = 170});
}

void HeroSheet::buildSkills() {
    m_skillPanel = addPanel(this, "PlayerInfoLvBG.png", {320, 253}, kPanelSize);
    // A row's pictures stand at its height, its name and description beside and below them.
    const auto addEntry = [this](int number, float y, float descriptionWidth, const Caption& description) {
        // The group stands at x 0, so the row's contents use the sheet's own x and count their
        // height from the row.
        Node* row = addGroup(this, {0, y});
        addPicture(row, "change_describeBG.png", {316, -31}, {.scale = {1.12, 0.75}});
        addPicture(row, "heroInfo_SkillBG.png", {80, 0}, {.scale = {1, 0.88}});
        addPicture(row, formatString("skillname_%d.png", number), {80, 0});
        return Entry{
            row, addLabel(row, FontStyle::Text22, "", {146, 0}, {.anchor = anchors::kLeft, .maxWidth = 290}),
            addLabel(row, FontStyle::Text20, description, {36, -31},
                     {.anchor = anchors::kLeft, .maxWidth = descriptionWidth})};
    };
    m_activeSkill = addEntry(1, 335, 550, "");
    m_passiveSkill = addEntry(2, 268, 550, "");
    // showSkills replaces this description for every hero shown, so it is seen at most before the
    // first one.
    m_talent = addEntry(3, 200, 410, texts::kNotOpenYet);

    // The extra figures hang on the rows of the two skills and so share their height. Both numbers
    // end at x 604.
    addLabel(m_activeSkill.row, FontStyle::Text20, texts::kSkillRounds, {490, 0});
    m_rounds = addLabel(m_activeSkill.row, FontStyle::Number26, "", {604, 0}, {.anchor = anchors::kRight});
    addPicture(m_passiveSkill.row, "heroInfo_power.png", {490, 0});
    m_skillAttack =
        addLabel(m_passiveSkill.row, FontStyle::Number26, "", {604, 0}, {.anchor = anchors::kRight});
}

void HeroSheet::buildFetters() {
    m_fetterPanel = addPanel(this, "PlayerInfoLvBG.png", {960, 253}, kPanelSize);
    addPicture(this, "TextIcon_23.png", {688, 254});
    for (int i = 0; i < std::ssize(m_fetters); ++i) {
        Node* row = addGroup(this, {0, 331 - 52 * i});
        // The plate reaches from 995 - 260 = 735 to 1255, inside the second page, which spans 640
        // to 1280.
        addPanel(row, "change_describeBG.png", {995, 0}, {520, 45});
        addPicture(row, "btn_1.png", {783, 0}, {.scale = 1.29});
        m_fetters[i] = {
            row, addLabel(row, FontStyle::Text22, "", {885, 0}, {.box = {300, 50}, .valign = VAlign::Center}),
            // Begins just after the button and breaks onto a second line at the plate's end.
            addLabel(row, FontStyle::Text21, "", {1162, 0}, {.box = {605, 100}, .valign = VAlign::Center})};
    }
}

void HeroSheet::show(const T_HeroInfo& kind, uint8_t level, const HeroNumbers& numbers) {
    SetHeroIcon(m_icon, kind.ID);
    SetHeroFrame(m_frame, kind.ID);
    SetFreSkillIcon(m_friendSkillIcon, kind.ID);
    SetAttributeIcon(m_element, kind.ID);
    SetAtkTypeIcon(m_attackType, kind.ID);
    m_level->setString(formatString("%d/%d", level, kind.levelCap));
    // The cap counts as well as the level: "9/100" is already long.
    const bool isLong = level >= kFirstLongLevel || kind.levelCap >= kFirstLongLevel;
    m_level->setPositionX(isLong ? kLongLevelEnd : kLevelEnd);
    m_passiveType->setString(GetPassiveTypeResume(kind.PassiveType));
    // The stars that the hero has are centred; the hollow one hangs over.
    m_stars->showHeroWithNextStar(kind);
    m_stars->setPositionX(rowX(0, kind.Star, 30, 320));

    showStats(numbers);
    showSkills(kind);
    _refreshFetterInfo(kind);
}

void HeroSheet::showStats(const HeroNumbers& numbers) {
    // A value beyond the bar's full measure fills it and no more, so that the bar stays on its plate.
    const auto fill = [](const StatRow& row, const Caption& value, float share) {
        row.value->setString(value);
        // Stops a growth still running from the hero before, which would otherwise pull at the
        // same bar.
        row.bar->stopAllActions();
        row.bar->run(act::scaleTo(kMoveSeconds, std::min(share, 1.0f), 1));
    };
    // Health of 2500 gives a share of 0.25, a quarter of the bar; 12000 gives 1.2, which is cut to
    // 1.
    fill(m_stats[0], numbers.hp, static_cast<float>(numbers.hp) / kFullHp);
    fill(m_stats[1], numbers.attack, static_cast<float>(numbers.attack) / kFullAttack);
    fill(m_stats[2], numbers.speedText(), numbers.speed / kFullSpeed);
    m_fight->setString(numbers.fight);
    m_skillAttack->setString(numbers.skillAttack);
}

void HeroSheet::showSkills(const T_HeroInfo& kind) {
    // Takes a skill or a talent row, as both have a name and a description. A missing row clears
    // both labels, so that nothing of the previous hero stays.
    const auto describe = [](const Entry& entry, const auto* row) {
        entry.name->setString(row ? textOf(row->name) : "");
        entry.description->setString(row ? textOf(row->description) : "");
    };
    const CStaticDB& tables = *CStaticDB::Instance();
    const T_SkillInfo* active = tables.getSkillInfo(kind.ActiveSklID);
    describe(m_activeSkill, active);
    m_rounds->setString(active ? active->readyRounds : 0);
    describe(m_passiveSkill, tables.getSkillInfo(kind.PassiveSklID));
    // Only the first talent is shown. The empty list is caught before front(), which needs an
    // element.
    describe(m_talent, kind.talentIds.empty() ? nullptr : tables.getTalentInfo(kind.talentIds.front()));
    // Must follow describe, which has just cleared this label. The talent's name stays empty.
    if (kind.talentIds.empty()) m_talent.description->setString(texts::kNoTalent);
}

void HeroSheet::_refreshFetterInfo(const T_HeroInfo& kind) {
    const T_Fetters_Info* group = CStaticDB::Instance()->getFettersInfo(kind.fetterId);
    for (std::size_t i = 0; i < m_fetters.size(); ++i) {
        // A hero without a group hides all the rows, and a group of two shows the first two.
        // Fetters beyond the fourth have no row and are not shown.
        const bool exists = group && i < group->fetters.size();
        m_fetters[i].row->setVisible(exists);
        if (!exists) continue;
        m_fetters[i].name->setString(group->fetters[i].nameId());
        m_fetters[i].description->setString(GetFetterResume(group->fetters[i]));
    }
}

// Turning the pages

void HeroSheet::_initMoveLyInfo() {
    // A slide still under way would carry the sheet off again after the jump.
    stopAllActions();
    setPositionX(0);
    _callEndMove();
}

// Starts from wherever a drag has left the sheet and takes the same time for any distance.
// isTurning is true meanwhile. The move also sets y to 0, so the sheet's resting height has to be
// 0.
void HeroSheet::_actionInfoLy(bool secondPage) {
    run(act::sequence(act::moveTo(kMoveSeconds, {secondPage ? -kPageWidth : 0, 0}),
                      act::call([this] { _callEndMove(); })));
}

void HeroSheet::_callEndMove() {
    // Clears both arrows first, so that one shows at a time and no second pulse is laid over a
    // running one.
    _closeArrow();
    Sprite* arrow = showsMoreOfSecondPage() ? m_leftArrow : m_rightArrow;
    arrow->setVisible(true);
    arrow->run(pulsing(0.5f, 1.2f, 1));
}

void HeroSheet::_closeArrow() {
    for (Sprite* arrow : {m_leftArrow, m_rightArrow}) {
        arrow->setVisible(false);
        arrow->stopAllActions();
    }
}

void HeroSheet::dragBy(float distance) {
    _closeArrow();
    // Keeps the sheet between its two pages: at -600, a drag of -100 stops at -640.
    setPositionX(std::clamp(getPositionX() + distance, -kPageWidth, 0.0f));
}

bool HeroSheet::showsMoreOfSecondPage() const {
    // The halfway point, -320, already counts as the second page.
    return getPositionX() <= -kPageWidth / 2;
}

bool HeroSheet::isOnPanel(Vec2 worldPoint) const {
    // Both panels are asked whichever page is showing. They move with the sheet, and at rest the
    // other page's panel lies 10 points beyond the edge of the current page.
    return m_skillPanel->containsWorldPoint(worldPoint) || m_fetterPanel->containsWorldPoint(worldPoint);
}
