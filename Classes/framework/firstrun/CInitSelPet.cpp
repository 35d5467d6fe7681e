/*
 * Builds the screen on which a new player picks a starting pet, and keeps its panel in step with
 * the carousel. init() creates the widgets and then fills them through _setPetInfo, which looks up
 * the hero at the carousel's current position. A swipe is noted while the finger moves and acted
 * on when it lifts: the carousel turns and the panel is filled again. OK asks to accept the
 * starting pet's task, and getCurrentPetIndex gives the position chosen.
 */
#include "framework/firstrun/CInitSelPet.h"

#include "data/HeroValueManager.h"
#include "data/tables/CStaticDB.h"
#include "framework/firstrun/PetCarousel.h"
#include "home/CTeamDisplay_Sky.h"
#include "net/Requests.h"
#include "net/protocol/LoginDataRecords.h"
#include "net/protocol/TaskRecords.h"
#include "ui/Kit.h"
#include "ui/guide/CPlot.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kTitle{40467};

// The values at which a bar has its picture's length.
constexpr float kFullStat = 3000;
constexpr float kFullSpeed = 150;

/// Returns the label for the skill's description.
CJXLabelFont* addSkillRow(Node* panel, std::string_view caption, float y) {
    addPicture(panel, "change_describeBG.png", {346, y});
    addPicture(panel, "heroInfo_SkillBG.png", {85, y});
    // The caption is the file name of a picture that holds the row's title, placed on the centre
    // of its plate.
    addPicture(panel, caption, {85, y});
    return addLabel(panel, FontStyle::Text22, "", {180, y}, {.anchor = anchors::kLeft, .maxWidth = 410});
}

Caption descriptionOf(uint16_t skillId) {
    const T_SkillInfo* skill = CStaticDB::Instance()->getSkillInfo(skillId);
    // An unknown skill gives an empty caption, which also clears the text of the pet shown before.
    return skill ? Caption(skill->description) : Caption("");
}

}  // namespace

bool CInitSelPet::init() {
    if (!CJXUpdateLayer::init()) return false;

    m_sky = addChild(CTeamDisplay_Sky::create());
    Layer* stage = addCenterLayer(this);
    m_carousel = stage->addChild(PetCarousel::create());
    // They only hint at the swipe, above the pets.
    constexpr int kArrowZ = 4;
    m_arrows = {addButton(stage, "ArrowLeft.png", {55, 540}, {.z = kArrowZ}),
                addButton(stage, "ArrowRight.png", {586, 540}, {.z = kArrowZ})};

    Layer* panel = addCenterLayer(this, kPinBottom);
    buildStats(panel);
    buildSummary(panel);
    addLabel(panel, FontStyle::Text30, kTitle, {200, 75}, {.color = colors::kGold, .maxWidth = 350});
    addButton(panel, "btn_15.png", {490, 65},
              {.caption = texts::kOk, .captionAt = {2, 0}, .font = FontStyle::Text30, .onClick = [this] {
                   OnSureBtnClick();
               }});

    // Has to follow buildStats and buildSummary: it writes to their widgets, whose pointers are
    // null until then.
    _setPetInfo();
    setStateEnabled(true);
    return true;
}

void CInitSelPet::buildStats(Node* panel) {
    for (int index = 0; Sprite * &star : m_stars) {
        // The stars stand 27 apart, at x 60, 87, 114, 141 and 168.
        star = addPicture(panel, "icon_star.png", {60 + 27.0f * static_cast<float>(index++), 453}, {.z = 2});
    }
    // Our sky is bare behind the figures: a plate of our own keeps them readable. It reaches x 343, past the
    // longest bar of the starting pets (the Red Fox's speed, to x 327), and up to y 441 over the top row, so
    // it covers the lowest 21 points of the middle pet's picture: the foot of its card, which the figure
    // never reaches.
    addPicture(panel, "new_ui/InitSelPet_StatsBG.png", {178, 395});
    // The number sets both the row and its pictures, so their numbering has to follow the order of
    // m_stats. The rows come out at y 425, 395 and 365, with the plate centred on the middle one.
    for (int number = 1; Stat & stat : m_stats) {
        const float y = 455 - 30.0f * static_cast<float>(number);
        // Anchored at its left end, so that scaling the bar moves only the right end.
        stat.bar = addPicture(panel, formatString("heroInfoPro_%d.png", number), {89, y},
                              {.anchor = anchors::kLeft});
        addPicture(panel, "heroInfo_AttributeBG.png", {52, y});
        addPicture(panel, formatString("attributeName_%d.png", number), {52, y});
        stat.value = addLabel(panel, FontStyle::Number22, "", {95, y}, {.anchor = anchors::kLeft});
        ++number;
    }
}

void CInitSelPet::buildSummary(Node* panel) {
    addPicture(panel, "new_ui/InitSelPet_BG.png", {320, 160});
    addPanel(panel, "PlayerInfoLvBG.png", {320, 105}, {614, 185});
    // Pictures and labels created empty here get their content from _setPetInfo.
    m_portrait = addPicture(panel, "", {65, 275}, {.scale = 0.7});
    addPicture(panel, "btn_1.png", {230, 295}, {.rotation = 180});
    addPicture(panel, "icon_Lv.png", {150, 295});
    m_level = addLabel(panel, FontStyle::Text22, "", {260, 295}, {.anchor = anchors::kRight});
    addPicture(panel, "CommonBg_2.png", {295, 246});
    m_name = addLabel(panel, FontStyle::Text24, "", {192, 246}, {.anchor = anchors::kLeft, .maxWidth = 250});
    m_attribute = addPicture(panel, "", {165, 245});
    addPicture(panel, "HeroInfo_FigBG.png", {402, 296}, {.scale = {0.8, 1}});
    addPicture(panel, "FriendsIcons_Fight.png", {317, 296});
    m_fight = addLabel(panel, FontStyle::Number30, "", {390, 296},
                       {.anchor = anchors::kLeft, .color = colors::kGold});
    m_uniqueSkill = addSkillRow(panel, "skillname_1.png", 165);
    m_friendSkill = addSkillRow(panel, "skillname_2.png", 125);
    m_friendSkillIcon = addPicture(panel, "", {160, 125}, {.scale = 0.65});
    // The badge stands so near the frame's right rim that only a smaller one stays inside it.
    m_attackType = addPicture(panel, "", {585, 270}, {.scale = 0.72f});
}

void CInitSelPet::setUpdate(bool show, unsigned) {
    m_sky->setUpdate(show, 0);
    for (CJXButton* arrow : m_arrows) {
        // An earlier pulse is stopped first, so that showing the screen again does not stack a
        // second one; on hiding, the arrows just stop.
        arrow->stopAllActions();
        if (show) arrow->run(pulsing(1, 1.5f, 1.2f));
    }
    auto* plot = popup<CPlot>();
    if (show && plot) plot->openPlotById(CPlot::kStartingPetPlot);
}

void CInitSelPet::_setPetInfo() {
    // The carousel's position indexes kStartingPets directly, so both have to list the pets in the
    // same order.
    const uint16_t id = kStartingPets[m_carousel->current()];
    const T_HeroInfo* hero = CStaticDB::Instance()->getHeroInfo(id);
    // A hero that the tables lack leaves the panel as it was.
    if (!hero) return;

    // A hero with 3 stars shows indexes 0 to 2 and hides 3 and 4. More than five would show just
    // the five there are.
    for (size_t index = 0; index < m_stars.size(); ++index) m_stars[index]->setVisible(index < hero->Star);
    setPicture(m_portrait, formatString("new_03/PetSelIcon_%d.png", id));
    SetAttributeIcon(m_attribute, id);
    SetAtkTypeIcon(m_attackType, id);
    SetFreSkillIcon(m_friendSkillIcon, id);
    m_name->setString(hero->name);
    m_level->setString(formatString("1/%d", hero->levelCap));
    m_fight->setString(HeroValueManager::Instance()->getHeroFightByLvl(0, id, 1, 0));
    m_uniqueSkill->setString(descriptionOf(hero->ActiveSklID));
    m_friendSkill->setString(descriptionOf(hero->PassiveSklID));

    const auto showStat = [](const Stat& stat, const Caption& value, float barScale) {
        stat.value->setString(value);
        // The bar takes 0.3 seconds to go from the previous pet's length to the new one; its
        // height keeps scale 1.
        stat.bar->run(act::scaleTo(0.3f, barScale, 1));
    };
    // The table holds the speed in hundredths: 12000 is shown as 120.00 and scales the bar to 120
    // / 150 = 0.8.
    const float speed = static_cast<float>(hero->Speed) / 100;
    // 1500 HP gives half the picture's length. Nothing caps the scale, so a value above 3000 makes
    // the bar longer than its picture.
    showStat(m_stats[0], hero->Hp, static_cast<float>(hero->Hp) / kFullStat);
    showStat(m_stats[1], hero->Attack, static_cast<float>(hero->Attack) / kFullStat);
    showStat(m_stats[2], formatString("%.2f", speed), speed / kFullSpeed);
}

bool CInitSelPet::onTouchBegan(const Touch&) {
    playClick();
    // Forgets the last swipe, so that a tap without sideways movement turns nothing.
    m_lastMoveWentRight.reset();
    return true;
}

void CInitSelPet::onTouchMoved(const Touch& touch) {
    // The latest sideways step decides: dragging 50 to the right and then 2 back counts as left.
    // Purely vertical steps keep the direction noted before.
    if (touch.delta().x != 0) m_lastMoveWentRight = touch.delta().x > 0;
}

void CInitSelPet::onTouchEnded(const Touch&) {
    // A swipe that ends while the carousel is still turning is dropped, not queued.
    if (!m_lastMoveWentRight || m_carousel->isTurning()) return;
    m_carousel->turn(*m_lastMoveWentRight);
    // Runs right after the turn is started, not when it ends, so it relies on current() already
    // giving the new pet.
    _setPetInfo();
}

uint8_t CInitSelPet::getCurrentPetIndex() const {
    return static_cast<uint8_t>(m_carousel->current());
}

void CInitSelPet::OnSureBtnClick() {
    // The request names only the task; the chosen pet is not part of it.
    sendAndWait(MSG_REQUEST_ACCEPT_TASK{{}, kStartingPetTask});
}
