/*
 * Shows the story worlds as spots on a map, opens them as the player advances and leads from a
 * spot to its stage list. The worlds are placed once in init, and m_btOpenWorldNums then says how
 * many from the front of m_worlds are open. The first plain showing opens the worlds already
 * reached, while a showing with a stage id opens just the next one. That new world is opened in
 * two steps: its spot opens at once, and OpenDungeronAction plays the uncovering later.
 */
#include "adventure/dungeons/CopyMap_Normal.h"

#include "adventure/dungeons/CDungeon_Normal.h"
#include "adventure/dungeons/WorldSpot.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "home/CMainMenu.h"
#include "net/protocol/DungeonAnswers.h"
#include "ui/Kit.h"
#include "ui/guide/GuideIds.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kWorldOpensAtLevel{40943};  // %d: the level, %s: the world
constexpr size_t kMaxWorlds = 11;
constexpr Vec2 kArrowAboveWorld{0, 70};
constexpr int kArrowZ = 11;  // above every world's lock and name

Vec2 placeOf(const T_WorldInfo& world) {
    return Vec2(world.mapX, world.mapY);
}

// A world is cleared when its last dungeon has a score. The list of dungeons must not be empty,
// which addWorlds ensures for everything in m_worlds.
bool isCleared(const T_WorldInfo& world) {
    return player().getDungeonScore(world.dungeonIds.back()) != 0;
}

}  // namespace

bool CopyMap_Normal::init() {
    if (!CJXUpdateLayer::init()) return false;

    // The view only clips the map: the player cannot scroll it.
    auto* view = ScrollView::create(Size{640, 680 + GetAdaptiveAddHeight()}, ScrollView::Direction::Vertical);
    addNode(this, view, {0, 75}, {.pin = kPinBottom})->setTouchEnabled(false);
    Sprite* map = addPicture(view->getContainer(), "JPG/CopyMap.jpg", {}, {.anchor = {0, 0}});
    view->setContainerSize(map->getContentSize());
    // Half the lowest offset puts the middle of the map in view: a map 280 taller than the view
    // has a lowest offset of -280 and is placed at -140.
    view->setContentOffset({0, view->minContainerOffset().y / 2});

    addWorlds(map);
    m_arrow = addPicture(map, "CopyMapArrow.png", {}, {.anchor = {0.5f, 0}, .z = kArrowZ});
    if (!m_worlds.empty()) _arrowAction(m_worlds.front());
    return true;
}

void CopyMap_Normal::addWorlds(Node* map) {
    const CStaticDB& tables = *CStaticDB::Instance();
    for (const uint8_t worldId : tables.storyWorldIds()) {
        const T_WorldInfo* row = tables.getWorldInfo(worldId);
        const size_t index = m_worlds.size();
        // Stops at the first unusable world and does not skip it, because openWorldAfter uses ids
        // as indexes and a gap would shift every later world.
        if (!row || row->dungeonIds.empty() || index == kMaxWorlds) break;

        // The vector from this world to the one before it, so a world at (160, 260) after one at
        // (100, 200) gets (-60, -60). The first world has none and gets zero.
        const Vec2 wayBack = index == 0 ? Vec2{} : placeOf(*m_worlds.back().row) - placeOf(*row);
        auto* spot = WorldSpot::create(*row, static_cast<int>(index), wayBack,
                                       [this, index] { _onCopyMapSelBtnClicked(index); });
        m_worlds.push_back({row, addNode(map, spot, placeOf(*row))});
    }
}

void CopyMap_Normal::setUpdate(bool show, unsigned dungeonId) {
    if (!show) return mainMenu()->setLayerShow();
    mainMenu()->closeLayerChgShield();
    // A showing with a stage id leaves m_bMapInited alone, so the next plain showing still opens
    // the reached worlds if that has not been done.
    if (const T_DungeonInfo* cleared = CStaticDB::Instance()->getDungeonInfo(dungeonId)) {
        openWorldAfter(cleared->worldId);
    } else if (!std::exchange(m_bMapInited, true)) {
        openReachedWorlds();
    }
}

// With 2 of 5 worlds cleared, the search stops at index 2 and the count is 3. If all 5 are
// cleared, the search ends at 5 and the minimum cuts 6 back to 5. An empty map gives 0.
size_t CopyMap_Normal::countReachedWorlds() const {
    const auto newest =
        std::ranges::find_if(m_worlds, [](const World& world) { return !isCleared(*world.row); });
    return std::min<size_t>(newest - m_worlds.begin() + 1, m_worlds.size());
}

void CopyMap_Normal::openReachedWorlds() {
    m_btOpenWorldNums = countReachedWorlds();
    for (const World& world : std::span(m_worlds).first(m_btOpenWorldNums)) {
        world.spot->open();
        world.spot->uncover();
        // Each call replaces the one before, so the arrow ends over the last open world.
        _arrowAction(world);
    }
    RefreshAllDungonScores(0);
}

void CopyMap_Normal::openWorldAfter(uint8_t worldId) {
    // Ids count from 1, so a world's id is the index of the next one.
    const size_t next = worldId;
    if (next == 0 || next >= m_worlds.size() || m_btOpenWorldNums >= m_worlds.size()) return;
    // The new score must not be stored yet when this runs. A world that already counts as cleared
    // was finished earlier, and its successor is not opened a second time.
    if (isCleared(*m_worlds[next - 1].row)) return;

    m_worlds[next].spot->open();
    _arrowAction(m_worlds[next]);
    ++m_btOpenWorldNums;
    m_btNewWorldIndex = next;
    m_bOpenNewWorld = true;
}

void CopyMap_Normal::OpenDungeronAction() {
    // Index 0 can mean none because the first world never opens as the successor of another.
    if (m_btNewWorldIndex != 0) m_worlds[m_btNewWorldIndex].spot->playUncovering();
}

void CopyMap_Normal::RefreshAllDungonScores(uint16_t) {
    // A world that has just opened is left out until the score that leads to it is stored: with 4
    // open but only 3 reached, the first 3 get a rating.
    for (const World& world : std::span(m_worlds).first(std::min(countReachedWorlds(), m_btOpenWorldNums))) {
        world.spot->showRating(_getNormalCopyScore(world.row->id));
    }
}

int CopyMap_Normal::_getNormalCopyScore(uint16_t worldId) {
    const T_WorldInfo* world = CStaticDB::Instance()->getWorldInfo(worldId);
    if (!world || world->dungeonIds.empty()) return 0;
    // In single precision, so that exactly two thirds reach their threshold.
    const float ratio = static_cast<float>(player().getWouldScore(worldId, WorldScore::Stars)) /
                        static_cast<float>(kMaxStars * world->dungeonIds.size());
    // For 10 stages with 3 stars each, 9 of 30 stars rate 0, 10 rate 1, 20 rate 2, 29 still rate
    // 2, and only all 30 rate 3.
    return ratio < 0.33333334f ? 0 : ratio < 0.6666667f ? 1 : ratio < 1 ? 2 : kMaxStars;
}

void CopyMap_Normal::_arrowAction(const World& world) {
    const Vec2 spot = placeOf(*world.row) + kArrowAboveWorld;
    // The bobbing repeats forever and moves to fixed points, so the old run must stop or it would
    // pull the arrow back to the previous world.
    m_arrow->stopAllActions();
    m_arrow->setPosition(spot);
    m_arrow->run(
        act::forever(act::sequence(act::moveTo(0.3f, spot - Vec2{0, 15}), act::scaleTo(0.25f, 1, 0.9f),
                                   act::scaleTo(0.25f, 1), act::moveTo(0.3f, spot), act::delay(0.05f))));
}

void CopyMap_Normal::_onCopyMapSelBtnClicked(size_t index) {
    const T_WorldInfo& world = *m_worlds[index].row;
    const T_DungeonInfo* firstStage = CStaticDB::Instance()->getDungeonInfo(world.dungeonIds.front());
    // The first stage's level gates the whole world. If its row is missing, no level is checked.
    if (firstStage && player().getLvl() < firstStage->requiredLevel) {
        return showRefusal(formatText(kWorldOpensAtLevel, firstStage->requiredLevel, textOf(world.name)));
    }

    auto* stages = menuScreen<CDungeon_Normal>();
    if (!stages) return;
    stages->setSelWouldID(world.id);
    mainMenu()->setLayerState(MenuState::NormalStages);
    popups().noticeGuideContinue();
    if (stages->isGuidePending() && !popups().isShown(PopupKind::Guide)) {
        popups().openGuide(kChestGuide);
    }
}
