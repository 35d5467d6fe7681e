/*
 * Builds a popup that describes one dungeon and lets the player start it. init lays out the fixed
 * parts with placeholder text, and RefreshDungeon fills them from the static tables for a given
 * id, so callers run it before they show the popup. The id it stores is what the challenge button
 * later looks up again. The tab chosen on CCopyMain decides both which criteria are written and
 * whether the battle starts as an active or a story one.
 */
#include "adventure/dungeons/CDungeonCheckInfo.h"

#include "adventure/dungeons/CCopyMain.h"
#include "adventure/dungeons/DropSlots.h"
#include "adventure/entry/EntryCheck.h"
#include "data/tables/CStaticDB.h"
#include "data/tables/GameText.h"
#include "home/CMainMenu.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kTitle{40945};
constexpr TextId kStaminaCost{40062};
constexpr TextId kRewards{40067};
constexpr TextId kChallenge{40388};
constexpr TextId kWinTheBattle{60012};
constexpr TextId kNoCriterion{40715};

constexpr Rgb kCostColor{206, 179, 50};

// False also while no CCopyMain exists, so the popup then treats its dungeon as a story stage.
bool isActiveTabChosen() {
    const auto* maps = existingScreen<CCopyMain>();
    return maps && maps->getCopyType() == MapTab::Active;
}

/// Gives the label of the amount, which ends 2 points before the box does.
CJXLabelFont* addRewardBox(Node* parent, Vec2 at, std::string_view icon, Vec2 iconAt, float amountX) {
    // The amount may use what is left of the box after its own start and the 2 points of margin:
    // in a box 120 wide with amountX 50, that is 120 - 2 - 50 = 68 points.
    Sprite* box = addPicture(parent, "btn_2.png", at);
    addPicture(box, icon, iconAt, {.scale = 0.65f});
    return addLabel(box, FontStyle::Text22, "669", {amountX, 20},
                    {.anchor = anchors::kLeft, .maxWidth = box->getContentSize().width - 2 - amountX});
}

}  // namespace

bool CDungeonCheckInfo::init() {
    logInfo("CDungeonInfo::init");
    if (!CBigCenterFrame::init(/*withCloseButton=*/true)) return false;
    setTitle(kTitle);
    createHead();
    createCriteria();

    addPicture(m_centerLayer, "new_ui/CopyMonster_Drop.png", {320, 420});
    m_drops = addList(m_centerLayer, {70, 245}, {.cell = {120, 120}, .horizontal = true, .view = {500, 150}});
    addButton(m_centerLayer, "new_ui/btn_6.png", {320, 195},
              {.caption = kChallenge, .onClick = [this] { OnChallengeClicked(); }});
    return true;
}

void CDungeonCheckInfo::createHead() {
    m_name = addLabel(m_frame, FontStyle::Text30, "", {314, 665}, {.maxWidth = 260});
    addLabel(m_frame, FontStyle::Text20, kStaminaCost, {550, 665},
             {.anchor = anchors::kRight, .color = kCostColor});
    m_stamina = addLabel(m_frame, FontStyle::Text20, "0", {558, 665},
                         {.anchor = anchors::kLeft, .color = kCostColor});

    addLabel(m_frame, FontStyle::Text24, kRewards, {125, 585}, {.color = colors::kGold});
    m_gold = addRewardBox(m_frame, {275, 585}, currencyPicture(RewardType::Gold), {18, 20}, 50);
    m_experience = addRewardBox(m_frame, {435, 585}, "Icons_Exp.png", {30, 17}, 70);
}

// The three rows sit 55 points apart from the top down, at y 145, 90 and 35 in the panel. Their
// labels stay empty until showCriteria writes them.
void CDungeonCheckInfo::createCriteria() {
    Sprite* panel = addPicture(m_centerLayer, "new_ui/CopyInfo_BG.png", {320, 560});
    for (size_t star = 0; star < m_criteria.size(); ++star) {
        Sprite* row = addPicture(panel, "new_ui/CopyCriteria_BG.png", Vec2(270, 145 - 55 * star));
        addPicture(row, "new_ui/CopyCriteria_Name.png", {70, 24});
        m_criteria[star] =
            addLabel(row, FontStyle::Text22, "", {140, 24}, {.anchor = anchors::kLeft, .maxWidth = 365});
    }
}

void CDungeonCheckInfo::setUpdate(bool show, unsigned) {
    if (show) setShowAction(true);
}

// Showing the popup closes the menu's layer shield, and hiding it calls setLayerShow instead.
// Nothing happens while there is no main menu.
void CDungeonCheckInfo::setShowAction(bool show) {
    if (CMainMenu* menu = mainMenu()) show ? menu->closeLayerChgShield() : menu->setLayerShow();
}

// An unknown id leaves the former dungeon in place, and the id already shown returns early, so the
// labels and the drop list are rebuilt only when the dungeon changes.
void CDungeonCheckInfo::RefreshDungeon(uint16_t dungeonId) {
    const T_DungeonInfo* dungeon = CStaticDB::Instance()->getDungeonInfo(dungeonId);
    if (!dungeon || dungeonId == m_wDungeonId) return;
    m_wDungeonId = dungeonId;
    m_name->setString(dungeon->name);
    m_stamina->setString(dungeon->staminaCost);
    m_gold->setString(dungeon->gold);
    m_experience->setString(dungeon->experience);
    showCriteria(*dungeon);
    showDrops(*dungeon);
}

// Row 0 is always winning the battle for a story stage, and the table's star conditions follow
// from row 1. The iterator is not checked against the end, so starConditions may hold at most two
// entries for the three labels.
void CDungeonCheckInfo::showCriteria(const T_DungeonInfo& dungeon) {
    if (isActiveTabChosen()) {
        for (CJXLabelFont* criterion : m_criteria) criterion->setString(kNoCriterion);
        return;
    }
    auto criterion = m_criteria.begin();
    (*criterion++)->setString(kWinTheBattle);
    for (const StarCondition& condition : dungeon.starConditions) {
        (*criterion++)->setString(GetStageStarCondision(condition.kind, condition.value));
    }
}

void CDungeonCheckInfo::showDrops(const T_DungeonInfo& dungeon) {
    const std::vector<T_Reward> drops = possibleDrops(dungeon);
    // The callback borrows the local drops by reference, so it must not be kept beyond this call.
    fillList(m_drops, drops.size(), [&](Node* cell, int index) {
        // Here a hero's fragment is an item like any other.
        RewardSlotOptions options{.nameAt = {0, -70}};
        if (drops[index].type == RewardType::Hero) {
            // Only whole heroes get this handler, which leaves the popup for the hero's detail and
            // names this popup as the opener.
            options.onHeroClick = [this](uint16_t baseId) {
                leaveForHeroDetail(*this, HeroInfoOpener::DungeonInfo, baseId);
            };
        }
        // Tagged with the item's or the hero's id, a hero's fragment with its own.
        addDropSlot(cell, {53, 85}, drops[index], options)->button()->setTag(drops[index].id);
    });
}

void CDungeonCheckInfo::OnChallengeClicked() {
    const T_DungeonInfo* dungeon = CStaticDB::Instance()->getDungeonInfo(m_wDungeonId);
    if (!dungeon) return;
    // An active dungeon must pass the attempt check before enterStage is called at all, as &&
    // stops at the first refusal. A story stage goes straight to enterStage.
    const bool entered = isActiveTabChosen() ? requireActiveAttempt(*dungeon) &&
                                                   enterStage(dungeon->id, BattleKind::Active, MapTab::Active)
                                             : enterStage(dungeon->id, BattleKind::Story, MapTab::Normal);
    // A refused entry leaves the popup open, so the player still sees the dungeon.
    if (entered) setShow(false, 0);
}
