/*
 * Builds a hidden panel of a hero's portrait, values and skills, fills it from a Hero and the
 * static tables, and animates it out of an icon and back. init creates the labels and pictures, so
 * it must run before _setPetInfo, which only writes into them. _setPetInfo finds its rows first,
 * then leaves the name, fight value and icons to showIdentity and the talent to showTalent.
 * growFrom stores the icon's place in m_origin, where shrinkBack later returns, so growFrom comes
 * first.
 */
#include "battle/view/menu/HeroInfoPanel.h"

#include "battle/sim/Hero.h"
#include "data/HeroValueManager.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "ui/Kit.h"

namespace {

constexpr Size kPanelSize{631, 304};
constexpr Size kTextBox{300, 50};

/// Returns the label of the value.
CJXLabelFont* addStatRow(Node* panel, TextId caption, float y, float valueY) {
    addPicture(panel, "new_ui/change_NumberBG.png", {545, y});
    addPicture(panel, "change_AttibuteBG.png", {470, y});
    addLabel(panel, FontStyle::Text20, caption, {470, y}, {.maxWidth = 66});
    return addLabel(panel, FontStyle::Number26, "", {665, valueY}, {.box = kTextBox});
}

// The number picks the caption picture, so row 2 shows skillname_2.png; it has no effect on the
// height, which the caller passes.
void addSkillRow(Node* panel, int number, float y) {
    addPicture(panel, "change_describeBG.png", {340, y});
    addPicture(panel, "heroInfo_SkillBG.png", {80, y});
    addPicture(panel, formatString("skillname_%d.png", number), {80, y});
}

}  // namespace

bool HeroInfoPanel::init() {
    setContentSize(kPanelSize);
    // Stays hidden until growFrom, so the panel can be filled before it is seen.
    setVisible(false);
    addMirroredHalves(this, "ui_half/changeHero_BG.png", {160, 152}, {470, 152});
    m_name = addLabel(this, FontStyle::Title26, "", {308, 282});
    addPortrait();
    addStats();
    addSkills();
    return true;
}

void HeroInfoPanel::addPortrait() {
    m_frame = addPicture(this, "", {67, 209});
    m_icon = addPicture(this, "", {67, 209});
    // Comes after the icon, since pictures of equal z are drawn in the order they were added.
    addPicture(this, "HeroFrame_lucency.png", {65, 210});
    m_attribute = addPicture(this, "", {32, 243}, {.scale = 0.8f});
    m_attackType = addPicture(this, "", {165, 207});
    addPicture(this, "icon_Lv.png", {238, 225}, {.scale = 0.8f});
    m_level = addLabel(this, FontStyle::Number26, "", {415, 228}, {.box = kTextBox, .color = colors::kGold});
}

void HeroInfoPanel::addStats() {
    // The rows stand 31 points apart. The last argument places the figure on its own, one point
    // above its caption in the second and third rows.
    m_hp = addStatRow(this, texts::kHp, 241, 241);
    m_attack = addStatRow(this, texts::kAttack, 210, 211);
    m_speed = addStatRow(this, texts::kSpeed, 179, 180);

    addPicture(this, "FightIconBG.png", {320, 190}, {.scale = 0.8f});
    addPicture(this, "FriendsIcons_Fight.png", {240, 190});
    m_fightValue =
        addLabel(this, FontStyle::Number30, "", {200, 190}, {.align = HAlign::Right, .box = {360, 50}});
}

void HeroInfoPanel::addSkills() {
    addSkillRow(this, 1, 133);
    m_uniqueName = addLabel(this, FontStyle::Text20, "", {448, 133}, {.box = {300, 50}});
    m_uniqueRounds =
        addLabel(this, FontStyle::Number28, "", {400, 133}, {.align = HAlign::Right, .box = {220, 50}});
    addLabel(this, FontStyle::Text20, texts::kSkillRounds, {575, 133}, {.maxWidth = 80});

    addSkillRow(this, 2, 92);
    m_friendName = addLabel(this, FontStyle::Text18, "", {448, 92}, {.box = {270, 50}});
    m_friendIcon = addPicture(this, "", {440, 92}, {.scale = 0.6f});
    addPicture(this, "heroInfo_power.png", {500, 90});
    // The "999" lasts only until _setPetInfo writes the hero's own value.
    m_friendAttack = addLabel(this, FontStyle::Number28, "999", {680, 92}, {.box = {290, 50}});

    addSkillRow(this, 3, 51);
    m_talent = addLabel(this, FontStyle::Text20, "", {448, 51}, {.box = {400, 50}});
}

void HeroInfoPanel::_setPetInfo(const Hero& hero, bool isAid) {
    const CStaticDB& tables = *CStaticDB::Instance();
    const T_HeroInfo* row = tables.getHeroInfo(hero.GetBaseID());
    if (!row) return;
    // These lookups come before the first write; a failure halfway would leave one hero's name
    // above another's numbers.
    const T_SkillInfo* uniqueSkill = tables.getSkillInfo(row->ActiveSklID);
    const T_SkillInfo* friendSkill = tables.getSkillInfo(row->PassiveSklID);
    if (!uniqueSkill || !friendSkill) return;

    showIdentity(hero, *row, isAid);
    m_level->setString(hero.GetLvl());
    m_hp->setString(hero.GetHpWithoutBuff());
    m_attack->setString(hero.GetAtkWithoutBuff());
    // Two decimals are kept, so a speed of 1.5 reads "1.50".
    m_speed->setString(formatString("%.2f", static_cast<float>(hero.GetStandSpeed())));

    m_uniqueName->setString(uniqueSkill->name);
    m_uniqueRounds->setString(uniqueSkill->readyRounds);
    m_friendName->setString(friendSkill->name);
    SetFreSkillIcon(m_friendIcon, row->ID);
    m_friendAttack->setString(hero.GetFreAtkWithoutBuff());
    showTalent(*row);
}

void HeroInfoPanel::showIdentity(const Hero& hero, const T_HeroInfo& row, bool isAid) {
    const HeroValueManager& values = *HeroValueManager::Instance();
    // An aid hero belongs to another player, so its id is not looked up among this player's
    // heroes, where it might match a different one. With owned null, the name is shown with
    // advance 0 and the fight value is worked out from the hero's level, HP, attack and speed.
    const MSG_HERO_DB* owned = isAid ? nullptr : player().getHeroInfo(hero.GetID());
    SetHeroNameWithAdvance(m_name, textOf(row.name), owned ? owned->advance : 0);
    // The heroes of the offline battle are nobody's either.
    m_fightValue->setString(owned ? values.getHeroFightSelf(hero.GetID())
                                  : values.getHeroFightByVal(hero.GetLvl(), row.ID, hero.GetHp(),
                                                             hero.GetAttack(),
                                                             static_cast<float>(hero.GetStandSpeed())));
    SetHeroFrame(m_frame, row.ID);
    SetHeroIcon(m_icon, row.ID);
    SetAttributeIcon(m_attribute, row.ID);
    SetAtkTypeIcon(m_attackType, row.ID);
}

void HeroInfoPanel::showTalent(const T_HeroInfo& row) {
    // Tested first because front() on an empty list is undefined. When there are several talents,
    // only the first is shown.
    if (row.talentIds.empty()) {
        m_talent->setString(texts::kNoTalent);
    } else {
        // A talent that its table lacks shows nothing, not the talent of the hero shown before.
        const T_TalentInfo* talent = CStaticDB::Instance()->getTalentInfo(row.talentIds.front());
        m_talent->setString(talent ? textOf(talent->description) : "");
    }
}

void HeroInfoPanel::growFrom(Vec2 icon) {
    m_origin = icon;
    // Stops a shrink that is still running; its closing hide would otherwise take the reopened
    // panel away.
    stopAllActions();
    // The anchor lies as far along the panel as the icon lies from x 0, so the full-size panel
    // spans 0 to 631 whichever icon was held. For an icon at 192 the anchor is about 0.304, and
    // 192 - 0.304 * 631 is about 0.
    setAnchorPoint({icon.x / kPanelSize.width, 0});
    setPosition(icon);
    setScale(0);
    setVisible(true);
    run(act::spawn(act::scaleTo(0.2f, 1), act::moveTo(0.2f, icon + Vec2(0, 85))));
}

void HeroInfoPanel::shrinkBack() {
    stopAllActions();
    // The move needs m_origin because growFrom has lifted the panel by 85. The hide comes last, so
    // the panel stays visible while it shrinks.
    run(act::sequence(act::spawn(act::scaleTo(0.3f, 0), act::moveTo(0.3f, m_origin)), act::hide()));
}
