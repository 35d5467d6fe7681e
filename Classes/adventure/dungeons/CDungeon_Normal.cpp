/*
 * Shows the stages of one story world in a list that grows upwards as stages are cleared, with the
 * world's star total and up to three star chests above it. setSelWouldID chooses the world and
 * builds its list once, up to the first stage without a score. After a victory refreshDungeonById
 * updates the stage's cell and, on a first clear, adds the next stage or returns to the maps. The
 * star total is read from the player before the chests are judged, as their states depend on it.
 */
#include "adventure/dungeons/CDungeon_Normal.h"

#include "adventure/dungeons/CCopyMain.h"
#include "adventure/dungeons/CDungeonCheckInfo.h"
#include "adventure/dungeons/CopyMap_Normal.h"
#include "adventure/dungeons/StageCell.h"
#include "adventure/dungeons/StarChestView.h"
#include "adventure/entry/EntryCheck.h"
#include "battle/view/result/CBattleResult.h"
#include "data/Lookup.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "home/CMainMenu.h"
#include "home/FeatureLevels.h"
#include "net/Requests.h"
#include "net/protocol/DungeonAnswers.h"
#include "net/protocol/DungeonRequests.h"
#include "ui/Kit.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kStars{40456};
constexpr TextId kTooFewStars{40483};
constexpr TextId kClaimInOrder{40484};
constexpr TextId kSweepItemMissing{40752};  // %s: the item

constexpr Vec2 kListAt{15, 145};

const CStaticDB& tables() {
    return *CStaticDB::Instance();
}

}  // namespace

bool CDungeon_Normal::init() {
    logInfo("CDungeon_Normal::init");
    if (!MenuScreen::init()) return false;

    m_listLayer = addCenterLayer(this, kPinBottom);
    // One line for every world's list, drawn over the lists that are added after it.
    addPicture(m_listLayer, "BaseLine.png", {320, kListAt.y}, {.z = 1});

    Layer* head = addCenterLayer(this, kPinTop);
    addPicture(head, "btn_21.png", {320, 783}, {.scale = {1.5f, 1}});
    m_title = addLabel(head, FontStyle::Text24, "", {320, 783}, {.maxWidth = 180});
    createTopBar(head);
    addBackButton(head, [this] { OnBackBtnClicked(); });
    return true;
}

void CDungeon_Normal::createTopBar(Node* layer) {
    Sprite* bar = addPicture(layer, "customsTop_BG.png", {320, 700});
    addPicture(bar, "customsTitle_1.png", {130, 80});
    addPicture(bar, "HeroListTitle_BG.png", {175, 35}, {.flipX = true});
    addLabel(bar, FontStyle::Text24, kStars, {73, 35});
    addPicture(bar, "icon_star.png", {157, 36}, {.scale = 1.3f});
    // Left-aligned in a box of 300 centred at x 330.
    m_starTotal = addLabel(bar, FontStyle::Text24, "29/30", {180, 35}, {.anchor = anchors::kLeft});

    // The chests stand 78 points apart, at x 410, 488 and 566. Each handler keeps its own index,
    // which OnRewardBtnClicked uses to find the chest in the table.
    for (size_t chest = 0; chest < m_chests.size(); ++chest) {
        auto* view =
            StarChestView::create(static_cast<int>(chest), [this, chest] { OnRewardBtnClicked(chest); });
        m_chests[chest] = addNode(bar, view, Vec2(410 + 78 * chest, 70));
    }
}

void CDungeon_Normal::setUpdate(bool show, unsigned) {
    if (!show) {
        // refreshRewardInfo only ever raises this flag; leaving the screen is what lowers it.
        m_bCanReceive = false;
        return;
    }
    refreshAllStarNum();
    setShowAction(true);
    // Covers the cells of every world built so far, not just the visible list.
    for (const auto& [dungeonId, cell] : m_cells) cell->refreshSweepButton();
    if (CJXTableView* list = shownList()) list->setTouchEnabled(!popups().isShown(PopupKind::Guide));
}

void CDungeon_Normal::setShowAction(bool show) {
    if (CJXTableView* list = shownList(); list && show) slideCellsIn(list);
    MenuScreen::setShowAction(show);
}

void CDungeon_Normal::OnBackBtnClicked() {
    playClick();
    mainMenu()->setLayerState(MenuState::DungeonMaps);
}

// ---- The stages

void CDungeon_Normal::setSelWouldID(uint16_t worldId) {
    // An unknown world or the one already shown changes nothing, so callers may select freely.
    const T_WorldInfo* world = tables().getWorldInfo(worldId);
    if (!world || worldId == m_wCurWorldId) return;

    // Has to come before the id changes, as shownList finds the list through m_wCurWorldId.
    if (CJXTableView* former = shownList()) former->setVisible(false);
    m_wCurWorldId = worldId;
    m_title->setString(world->name);
    if (!shownList()) m_lists[worldId] = createList(*world);
    shownList()->setVisible(true);
}

CJXTableView* CDungeon_Normal::shownList() const {
    return valueIn(m_lists, m_wCurWorldId);
}

CJXTableView* CDungeon_Normal::createList(const T_WorldInfo& world) {
    CJXTableView* list =
        addList(m_listLayer, kListAt, {.cell = {640, 120}, .view = {640, 490 + GetAdaptiveAddHeight()}});
    // The check comes after the cell is added, so the first stage without a score is still shown
    // and the rest are not. Scores of 3, 2, 0, 0 give three cells: two cleared stages and the one
    // to play next.
    for (size_t position = 0; position < world.dungeonIds.size(); ++position) {
        _createDungeonViewContent(list, world, position);
        if (player().getDungeonScore(world.dungeonIds[position]) == 0) break;
    }
    return list;
}

void CDungeon_Normal::_createDungeonViewContent(CJXTableView* list, const T_WorldInfo& world,
                                                size_t position) {
    const T_DungeonInfo* stage = tables().getDungeonInfo(world.dungeonIds[position]);
    const auto key = static_cast<int>(position);
    // Each stage is pushed to the front, which puts the newest on top. The position serves as the
    // key, and the number on the cell is one higher.
    if (!stage || !list->push_front(key)) return;

    const StageCell::Actions actions{.enter = [this, stage] { OnDungeonBtnClicked(*stage); },
                                     .inform = [this, stage] { OnRatingConditions(*stage); },
                                     .sweep = [this, stage] { OnSweepBtnClicked(*stage); }};
    m_cells[stage->id] =
        addNode(list->getCellContent(key), StageCell::create(*stage, key + 1, actions), {305, 60});
}

void CDungeon_Normal::refreshDungeonById(uint16_t dungeonId, uint8_t newScore) {
    // A resumed battle was not entered from here, so its world may not be the one shown.
    if (const T_DungeonInfo* stage = tables().getDungeonInfo(dungeonId)) setSelWouldID(stage->worldId);
    mainMenu()->setLayerState(MenuState::NormalStages);

    // Must run before the new score is stored, as a first clear is recognised by the old score
    // being 0. It also means that a list built just above still ends at this stage, so the next
    // one can be added without doubling it.
    const uint8_t oldScore = player().getDungeonScore(dungeonId);
    StageCell* cell = valueIn(m_cells, dungeonId);
    // A replay that does not beat the old score leaves the cell as it is.
    if (!cell || newScore <= oldScore) return;
    cell->showScore(newScore);
    if (oldScore == 0) refreshDungeonLookNums(dungeonId);
}

void CDungeon_Normal::refreshDungeonLookNums(uint16_t clearedId) {
    const T_WorldInfo* world = tables().getWorldInfo(m_wCurWorldId);
    if (!world) return;
    // Gives the position after the cleared stage. In a world of ten, clearing position 4 adds
    // position 5, while clearing position 9 gives 10, which is past the end and leads to the maps.
    // An id that is not in this world also ends up past the end.
    const size_t next = std::ranges::find(world->dungeonIds, clearedId) - world->dungeonIds.begin() + 1;
    if (next < world->dungeonIds.size()) return _createDungeonViewContent(shownList(), *world, next);

    if (const auto* maps = menuScreen<CCopyMain>()) {
        // The world is finished, so the map takes in its scores and the cleared stage before it is
        // brought up.
        maps->getNormalMap()->RefreshAllDungonScores(clearedId);
        maps->getNormalMap()->setUpdate(true, clearedId);
    }
    mainMenu()->setLayerState(MenuState::DungeonMaps);
}

void CDungeon_Normal::OnDungeonBtnClicked(const T_DungeonInfo& stage) {
    popups().noticeGuideContinue();
    enterStage(stage.id, BattleKind::Story, MapTab::Normal);
}

void CDungeon_Normal::OnRatingConditions(const T_DungeonInfo& stage) {
    if (auto* information = popup<CDungeonCheckInfo>()) {
        information->RefreshDungeon(stage.id);
        information->setShow(true, 0);
    }
}

void CDungeon_Normal::OnSweepBtnClicked(const T_DungeonInfo& stage) {
    // The level is asked for first, then room and stamina, and the sweep item last, so the player
    // is told of one obstacle at a time.
    if (!requireLevel(kSweepLevel) || !requireRoomAndStamina(stage)) return;
    if (player().getItemNums(stage.sweepItemId) == 0) {
        const std::string item = textOf(rewardName(RewardType::Item, stage.sweepItemId));
        return showMessage(formatText(kSweepItemMissing, item), TipType::SweepNotice);
    }
    // The result popup is refreshed and the battle kind set before the request goes out, so both
    // are in place when the answer arrives.
    if (auto* victory = popup<CBattleResult>()) victory->refreshBattleInfo();
    player().battle().kind = BattleKind::Story;
    sendAndWait(MSG_REQUEST_CLEAN_OUT{{}, stage.id});
}

// ---- Stars and chests

void CDungeon_Normal::refreshAllStarNum() {
    const T_WorldInfo* world = tables().getWorldInfo(m_wCurWorldId);
    m_wWorldStars = player().getWouldScore(m_wCurWorldId, WorldScore::Stars);
    // The most a world can give is kMaxStars for each stage: ten stages at 3 stars make 30. An
    // unknown world gives 0.
    const auto most = static_cast<uint8_t>(world ? kMaxStars * world->dungeonIds.size() : 0);
    m_starTotal->setString(formatString("%d/%d", m_wWorldStars, most));
    refreshRewardInfo();
}

// Points into the static table without copying, and is empty for a world that has no chest row.
std::span<const StarChest> CDungeon_Normal::shownChests() const {
    const T_DungeonReward_Info* row = tables().getDungeonRewardInfo(m_wCurWorldId);
    return row ? row->chests : std::span<const StarChest>{};
}

void CDungeon_Normal::refreshRewardInfo() {
    using enum StarChestView::State;
    const std::span<const StarChest> chests = shownChests();
    // The claimed value is a star count and not a number of chests. With chests at 10, 20 and 30
    // stars, 22 stars earned and 10 claimed, the first is Claimed, the second Claimable and the
    // third OutOfReach.
    const uint16_t claimed = player().getDungeonStarReward(m_wCurWorldId);
    for (size_t index = 0; index < m_chests.size(); ++index) {
        // A world with fewer than three chests hides the views left over.
        m_chests[index]->setVisible(index < chests.size());
        if (index >= chests.size()) continue;

        const StarChest& chest = chests[index];
        const auto state = chest.stars > m_wWorldStars ? OutOfReach
                           : chest.stars > claimed     ? Claimable
                                                       : Claimed;
        m_chests[index]->show(chest, state);
        if (state == Claimable) m_bCanReceive = true;
    }
}

void CDungeon_Normal::OnRewardBtnClicked(size_t index) {
    popups().noticeGuideContinue();
    const std::span<const StarChest> chests = shownChests();
    if (index >= chests.size()) return;

    const StarChest& chest = chests[index];
    const auto worldId = static_cast<uint8_t>(m_wCurWorldId);
    if (chest.stars > m_wWorldStars) {
        showScreenTip(kTooFewStars);
    } else if (index > 0 && player().getDungeonStarReward(worldId) < chests[index - 1].stars) {
        showScreenTip(kClaimInOrder);
    } else if (player().isHeroGridsEnough(heroSlotsFor(chest.type == RewardType::Hero ? chest.amount : 0))) {
        sendAndWait(MSG_REQUEST_DUNGEON_STAR_REWARD{{}, worldId});
    }
}
