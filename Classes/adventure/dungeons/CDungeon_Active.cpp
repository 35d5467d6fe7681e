/*
 * Shows the dungeons of one active world as a list of rows, each with its cost, recommended power,
 * attempts and buttons to enter, buy or inspect. setSelWouldID picks the world and builds its list
 * on first use; later visits only make that list visible again. m_lists and m_cells share the same
 * nodes, so a world's entries must leave both together. Attempt counts are read through the active
 * map of CCopyMain, and a refreshed row passes the change back to that map's world badge.
 */
#include "adventure/dungeons/CDungeon_Active.h"

#include "adventure/dungeons/CCopyMain.h"
#include "adventure/dungeons/CDungeonCheckInfo.h"
#include "adventure/dungeons/CopyMap_Active.h"
#include "adventure/dungeons/DailyLists.h"
#include "adventure/entry/EntryCheck.h"
#include "data/HeroValueManager.h"
#include "data/Lookup.h"
#include "data/player/ActiveDungeonGates.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "home/CMainMenu.h"
#include "ui/Kit.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kAttemptsLeft{40194};
constexpr TextId kRecommendedPower{40230};
constexpr TextId kStaminaCost{40381};
constexpr TextId kBuyAttempt{40714};

constexpr Rgb kPowerNotReached{179, 179, 179};
/// A dungeon's buy button carries its id plus this, its row the id itself.
constexpr int kBuyButtonTagOffset = 100;

const CStaticDB& tables() {
    return *CStaticDB::Instance();
}

// Null while CCopyMain does not exist, which the callers must check before they read any counts.
CopyMap_Active* activeMap() {
    const auto* maps = existingScreen<CCopyMain>();
    return maps ? maps->getActiveMap() : nullptr;
}

}  // namespace

bool CDungeon_Active::init() {
    logInfo("CDungeon_Active::init");
    if (!MenuScreen::init()) return false;

    m_listLayer = addCenterLayer(this, kPinBottom);
    Layer* head = addCenterLayer(this, kPinTop);
    addPicture(head, "btn_21.png", {320, 783}, {.scale = {1.5f, 1}});
    m_title = addLabel(head, FontStyle::Text24, "", {320, 783}, {.maxWidth = 180});
    addBackButton(head, [this] { OnBackBtnClicked(); });
    return true;
}

// The order matters: without a list for the selected world there is nothing to show, so the player
// is sent back to the maps before the schedule is asked for or a cell is touched.
void CDungeon_Active::setUpdate(bool show, unsigned /*arg*/) {
    if (!show) return;
    setShowAction(true);
    if (!shownList()) return mainMenu()->setLayerState(MenuState::DungeonMaps);
    // The counts come with the day's schedule, which each login asks for anew.
    if (!player().hasActiveInfo()) CMainMenu::SentActiveMsg(/*wait=*/false);

    // The formation may have changed since the rows were built, so the power colours are set anew
    // on each showing. Reaching the recommended power exactly counts as enough: 5000 against 5000
    // is gold, 4999 is grey.
    const int power = HeroValueManager::Instance()->getFormationFightSelf();
    for (const auto& [dungeonId, cell] : m_cells) {
        // m_cells holds the rows of every world built so far, so those of the hidden lists are
        // skipped.
        if (cell.dungeon->worldId != m_wSelWorldId) continue;
        cell.power->setColor(power >= cell.dungeon->recommendedPower ? colors::kGold : kPowerNotReached);
        refreshActiveDungeonTimes(dungeonId);
    }
    // The list takes no touches while the guide popup is up.
    shownList()->setTouchEnabled(!popups().isShown(PopupKind::Guide));
}

void CDungeon_Active::OnBackBtnClicked() {
    playClick();
    mainMenu()->setLayerState(MenuState::DungeonMaps);
}

void CDungeon_Active::setSelWouldID(uint16_t worldId) {
    const T_WorldInfo* world = tables().getWorldInfo(worldId);
    if (!world || worldId == m_wSelWorldId) return;

    // shownList looks up m_wSelWorldId, so the former list has to be hidden before the id changes.
    // After the change the same call finds the new world's list, or null if it has yet to be
    // built.
    if (shownList()) shownList()->setVisible(false);
    m_wSelWorldId = worldId;
    m_title->setString(world->name);
    if (!shownList()) m_lists[worldId] = createList(*world);
    shownList()->setVisible(true);
}

// Drops a world's list, after which selecting the world again builds it afresh. A world that has
// no list is ignored.
void CDungeon_Active::delDungeonView(uint16_t worldId) {
    CJXTableView* list = valueIn(m_lists, worldId);
    if (!list) return;

    list->removeFromParent();
    m_lists.erase(worldId);
    // The cells point at labels and badges inside the removed list, so they have to go with it; a
    // later refreshAttempts would otherwise write to nodes that are gone.
    std::erase_if(m_cells, [=](const auto& entry) { return entry.second.dungeon->worldId == worldId; });
    if (worldId != m_wSelWorldId) return;
    // With the id back at 0, setSelWouldID no longer takes this world for the one already shown,
    // and can select it again.
    m_wSelWorldId = 0;
    if (mainMenu()->getLayerState() == kState) mainMenu()->setLayerState(MenuState::DungeonMaps);
}

CJXTableView* CDungeon_Active::shownList() const {
    return valueIn(m_lists, m_wSelWorldId);
}

// The difficulty is the dungeon's place in the world, counted from 1, so the third one shows
// DifficulIcon_3_1.png. An id without a table row leaves its cell empty and gets no entry in
// m_cells.
CJXTableView* CDungeon_Active::createList(const T_WorldInfo& world) {
    CJXTableView* list = addDailyList(m_listLayer, {14, 160});
    fillList(list, world.dungeonIds.size(), [&](Node* cell, int index) {
        const T_DungeonInfo* dungeon = tables().getDungeonInfo(world.dungeonIds[index]);
        if (dungeon) m_cells[dungeon->id] = _createActiveDungeonViewContent(cell, *dungeon, index + 1);
    });
    return list;
}

CDungeon_Active::Cell CDungeon_Active::_createActiveDungeonViewContent(Node* parent,
                                                                       const T_DungeonInfo& dungeon,
                                                                       int difficulty) {
    // The handlers hold a reference to the table's row and not a copy, so the static tables must
    // outlive this list.
    CJXButton* row =
        addDailyRow(parent, /*isOpen=*/true, {305, 64}, [&dungeon] { OnActiveDungeonBtnClicked(dungeon); });
    row->setTag(dungeon.id);
    addPanel(row, "CommonBg_2.png", {-25, 4}, {240, 36});
    addLabel(row, FontStyle::Text28, dungeon.name, {-25, 5}, {.maxWidth = 230});
    addPicture(row, "DifficulBg.png", {-183, -13});
    addPicture(row, formatString("DifficulIcon_%d_1.png", difficulty), {-183, -13});
    addLabel(row, FontStyle::Text20, kStaminaCost, {-105, -30});
    addLabel(row, FontStyle::Text20, dungeon.staminaCost, {-60, -31});
    addLabel(row, FontStyle::Text22, kAttemptsLeft, {190, -30}, {.maxWidth = 96});
    addPicture(row, "FighterBg.png", {-137, 47});
    addPicture(row, "FightBgIcon.png", {-250, 49});
    addLabel(row, FontStyle::Text22, kRecommendedPower, {-171, 49}, {.color = colors::kGold});

    addButton(row, "CopyInfo_Btn.png", {-260, -10},
              {.onClick = [&dungeon] { OnDropBtnClicked(dungeon.id); }});
    addRowButton(row, kBuyAttempt, {200, 20}, [&dungeon] {
        OnBuyTimesBtnClicked(dungeon);
    })->setTag(dungeon.id + kBuyButtonTagOffset);

    const Cell cell{
        .dungeon = &dungeon,
        .attempts = addLabel(row, FontStyle::Text24, "", {250, -31}),
        .power = addLabel(row, FontStyle::Text24, dungeon.recommendedPower, {19, 48}, {.box = {250, 50}}),
        .badge = addBadge(row, {273, 45}, {}, FontStyle::Number26)};
    // The count stands 2 points right of and 1 above the dot's middle.
    cell.badge->scalePicture(1, {2, 1});
    showAttempts(cell);
    return cell;
}

// The label shows the attempts left and the badge the usable ones, two separate counts from the
// map. Without the map both stay as they are.
void CDungeon_Active::showAttempts(const Cell& cell) {
    const CopyMap_Active* map = activeMap();
    if (!map) return;
    cell.attempts->setString(map->attemptsLeftOf(cell.dungeon->id));
    cell.badge->setCount(map->usableAttemptsOf(cell.dungeon->id));
}

void CDungeon_Active::refreshAttempts() {
    for (const auto& [dungeonId, cell] : m_cells) showAttempts(cell);
}

// An id whose world has no list here is ignored, and its map badge is then not refreshed from here
// either.
void CDungeon_Active::refreshActiveDungeonTimes(uint16_t dungeonId) {
    const Cell* cell = findIn(m_cells, dungeonId);
    if (!cell) return;
    showAttempts(*cell);
    if (CopyMap_Active* map = activeMap()) map->refreshActiveSubTimes(cell->dungeon->worldId);
}

// A gate's level is checked here only if the gate is marked as refusing at the stage list. The
// attempt is checked next, and the stage is entered last.
void CDungeon_Active::OnActiveDungeonBtnClicked(const T_DungeonInfo& dungeon) {
    popups().noticeGuideContinue();
    const ActiveDungeonGate* gate = activeDungeonGateOf(dungeon.id);
    if (gate && gate->refusedAt == GateRefusedAt::StageList && !requireLevel(gate->level)) return;
    if (requireActiveAttempt(dungeon)) enterStage(dungeon.id, BattleKind::Active, MapTab::Active);
}

void CDungeon_Active::OnBuyTimesBtnClicked(const T_DungeonInfo& dungeon) {
    // The limit less the purchases already made gives how many may still be bought: with 3 allowed
    // and 1 bought, the offer is for 2.
    const auto allowed =
        static_cast<uint8_t>(tables().getPlayerAttLimit(E_Att_Limit_Type::AttemptPurchases, dungeon.id));
    if (offerAttempt(dungeon.attemptPrice, allowed - player().activeAttemptsOf(dungeon.id).bought,
                     TipType::BuyActiveAttempts)) {
        // Remembers which dungeon the offer is for, and only if offerAttempt reports success.
        player().battle().activeDungeonToBuy = dungeon.id;
    }
}

void CDungeon_Active::OnDropBtnClicked(uint16_t dungeonId) {
    if (auto* information = popup<CDungeonCheckInfo>()) {
        information->RefreshDungeon(dungeonId);
        information->setShow(true, 0);
    }
}
