/*
 * Builds the list of worlds that open on certain weekdays and keeps their clocks, badges and
 * attempts current. A schedule sorts the worlds into m_openWorlds and m_closedWorlds, and
 * _createActiveView then fills a cell for each. Filling an open world's cell stores its key, clock
 * and badge in the OpenWorld entry, so the cells must exist before a clock or badge is refreshed.
 * A one-second timer counts the clocks down and drops a world when its time is up. Attempt counts
 * are read from the player model, and a tap on a row hands its world to the stage screen.
 */
#include "adventure/dungeons/CopyMap_Active.h"

#include <set>

#include "adventure/dungeons/CCopyMain.h"
#include "adventure/dungeons/CDungeon_Active.h"
#include "adventure/dungeons/DailyLists.h"
#include "data/Lookup.h"
#include "data/player/ActiveDungeonGates.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "framework/util/TimeUtil.h"
#include "home/CMainMenu.h"
#include "ui/Kit.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kOpensOn{40862};  // %s: the weekdays, whose names are the next seven texts, from Monday
constexpr uint8_t kSunday = 7;

constexpr Vec2 kListAt{0, 163};

const CStaticDB& tables() {
    return *CStaticDB::Instance();
}

// The world's first dungeon supplies the weekdays, with id 0 standing in if the world has none.
// Values outside 1 to 7 are skipped. A day is an offset from kOpensOn, so day 1 gives text 40863
// and day 7 gives 40869.
std::string openDaysOf(const T_WorldInfo& world) {
    std::string names;
    for (const uint8_t day : player().getAvtiveDay(world.dungeonIds.empty() ? 0 : world.dungeonIds.front())) {
        if (day == 0 || day > kSunday) continue;
        if (!names.empty()) names += ',';
        names += textOf(static_cast<TextId>(codeOf(kOpensOn) + day));
    }
    return names;
}

/// Other worlds let everyone in, and leave the level gates to their stage lists.
int levelToEnter(const T_WorldInfo& world) {
    if (world.kind != WorldKind::Active) return 0;
    // The first dungeon's gate stands for the whole world. A gate that refuses somewhere other
    // than the map is passed over, and the late world's level can still apply.
    const ActiveDungeonGate* gate =
        world.dungeonIds.empty() ? nullptr : activeDungeonGateOf(world.dungeonIds.front());
    if (gate && gate->refusedAt == GateRefusedAt::Map) return gate->level;
    return world.subType == kLateWorldSubType ? kLateWorldLevel : 0;
}

}  // namespace

bool CopyMap_Active::init() {
    if (!CJXUpdateLayer::init()) return false;
    // This number from the player is what getAttemptsLeft returns until a schedule has been read.
    m_wActiveLeftTimes = static_cast<uint16_t>(player().getActiveTimes());
    m_list = addDailyList(this, kListAt);
    addPicture(this, "BaseLine.png", {320, kListAt.y});
    return true;
}

void CopyMap_Active::setUpdate(bool show, unsigned /*arg*/) {
    if (!show) return;
    // Its answer shows it here if this map is still in view by then.
    if (!player().hasActiveInfo()) return CMainMenu::SentActiveMsg(/*wait=*/false);
    getCopyActiveinfo(player().getActiveInfo());
    refreshAttempts();

    // During a guide the list is held at its top and cannot be scrolled, so its rows stay in
    // place.
    const bool isGuided = popups().isShown(PopupKind::Guide);
    m_list->setTouchEnabled(!isGuided);
    if (isGuided) m_list->setScrollPercent(0);
}

// ---- The schedule

void CopyMap_Active::getCopyActiveinfo(const MSG_RESP_DUNGEON_ACTIVE& answer) {
    m_scheduleRead = true;
    std::set<uint16_t> decidedWorlds;
    bool foundOpen = false;
    for (size_t index = 0; index < answer.dungeonCount(); ++index) {
        const T_DungeonInfo* dungeon = tables().getDungeonInfo(answer.dungeonIds[index]);
        const T_WorldInfo* world = dungeon ? tables().getWorldInfo(dungeon->worldId) : nullptr;
        if (!world) continue;
        // The first dungeon listed for a world decides for all of it. If dungeons 11 and 12 share
        // a world, 12 changes neither its state nor its closing time.
        if (!decidedWorlds.insert(world->id).second) continue;
        if (_isDungonOpen(dungeon->id)) {
            // The seconds are added to getActiveInfoTime and not to the current time, so reading
            // the same answer again later gives the same closing moment.
            noteOpen(*world, player().getActiveInfoTime() + answer.secondsUntilClosed[index]);
            foundOpen = true;
        } else {
            noteClosed(*world);
        }
    }
    if (foundOpen) _createActiveView();

    auto* maps = existingScreen<CCopyMain>();
    if (!maps) return;
    maps->RefreshActiveNums();
    if (maps->takeReselectActive()) maps->setCopyType(MapTab::Active);
}

// Moves a world to the open list, or renews its closing time if it is there already. The final
// search goes by row address and its result is used unchecked, which relies on each world id
// having a single row object.
void CopyMap_Active::noteOpen(const T_WorldInfo& world, int64_t closesAt) {
    std::erase(m_closedWorlds, &world);
    if (!_isHaveCopyActive(world.id)) m_openWorlds.push_back({&world});
    std::ranges::find(m_openWorlds, &world, &OpenWorld::row)->closesAt = closesAt;
}

// An open world is closed by its count-down alone.
void CopyMap_Active::noteClosed(const T_WorldInfo& world) {
    if (!_isHaveCopyActive(world.id) && !_isHaveUnCopyActive(world.id)) m_closedWorlds.push_back(&world);
}

bool CopyMap_Active::_isDungonOpen(uint16_t dungeonId) {
    return player().isActiveDungeonOpenToday(dungeonId);
}

bool CopyMap_Active::_isHaveCopyActive(uint16_t worldId) const {
    return std::ranges::any_of(m_openWorlds,
                               [=](const OpenWorld& world) { return world.row->id == worldId; });
}

bool CopyMap_Active::_isHaveUnCopyActive(uint16_t worldId) const {
    return std::ranges::count(m_closedWorlds, worldId, &T_WorldInfo::id) != 0;
}

// Writes to each clock unchecked, so it may run only once the open cells are filled. A world with
// closesAt 1000 shows 60 seconds at 940 and is removed at exactly 1000.
void CopyMap_Active::refreshActiveTime() {
    const int64_t now = GetCurTime();
    for (auto world = m_openWorlds.begin(); world != m_openWorlds.end();) {
        if (world->closesAt > now) {
            world->clock->setString(GetDisplayTime_Hour(static_cast<int>(world->closesAt - now)));
            ++world;
        } else {
            // Copied first, because erasing moves the next entry into this place while close still
            // needs the key and row of the world that ended.
            const OpenWorld over = *world;
            world = m_openWorlds.erase(world);
            close(over);
        }
    }
}

void CopyMap_Active::close(const OpenWorld& world) {
    // The key is the one the cell was created with. Positions in m_openWorlds shift as worlds
    // close, so they cannot identify the cell.
    m_list->deleteContent(world.key);
    if (auto* stages = existingScreen<CDungeon_Active>()) stages->delDungeonView(world.row->id);
}

// ---- Attempts

void CopyMap_Active::refreshAttempts() {
    // Before a schedule is read there are no worlds to add up, and the number from init stays.
    if (m_scheduleRead) {
        m_wActiveLeftTimes = 0;
        for (const OpenWorld& world : m_openWorlds) m_wActiveLeftTimes += usableAttemptsIn(*world.row);
        // The total is complete before this loop, since every call also makes the dungeon screen
        // refresh its numbers.
        for (const OpenWorld& world : m_openWorlds) refreshActiveSubTimes(world.row->id);
    }
    if (auto* stages = existingScreen<CDungeon_Active>()) stages->refreshAttempts();
}

// Today's played and bought attempts are the player's, kept with the schedule (CPlayer::activeAttemptsOf) and
// changed by the victory and purchase answers there, so the map holds no counts of its own.
uint8_t CopyMap_Active::attemptsLeftOf(uint16_t dungeonId) const {
    const T_DungeonInfo* dungeon = tables().getDungeonInfo(dungeonId);
    return dungeon ? player().activeAttemptsOf(dungeonId).leftOf(dungeon->dailyAttempts) : 0;
}

uint8_t CopyMap_Active::usableAttemptsOf(uint16_t dungeonId) const {
    // A level equal to the gate is enough. Below it the dungeon counts as 0, so attempts of 2 and
    // 3 with the second dungeon gated add up to 2 for the world.
    return player().getLvl() >= CPlayer::getActiveDungeonGate(dungeonId) ? attemptsLeftOf(dungeonId) : 0;
}

int CopyMap_Active::usableAttemptsIn(const T_WorldInfo& world) const {
    int sum = 0;
    for (const uint16_t dungeonId : world.dungeonIds) sum += usableAttemptsOf(dungeonId);
    return sum;
}

void CopyMap_Active::refreshActiveSubTimes(uint16_t worldId) {
    for (const OpenWorld& world : m_openWorlds) {
        if (world.row->id == worldId)
            world.badge->setCount(static_cast<uint8_t>(usableAttemptsIn(*world.row)));
    }
    if (auto* maps = existingScreen<CCopyMain>()) maps->RefreshActiveNums();
}

// ---- The list

void CopyMap_Active::_createActiveView() {
    // Open worlds come first, then closed ones, and cells beyond them stay empty. With 2 open, 3
    // closed and 7 worlds in the tables, keys 0 and 1 are open, keys 2 to 4 take closed worlds 0
    // to 2, and keys 5 and 6 are blank. The callback refers to these local counts, so it must not
    // run after this method returns.
    const size_t openCount = m_openWorlds.size();
    const size_t knownCount = openCount + m_closedWorlds.size();
    fillList(m_list, std::max(knownCount, tables().activeWorldIds().size()), [&](Node* cell, int key) {
        const auto index = static_cast<size_t>(key);
        if (index < openCount) {
            m_openWorlds[index].key = key;
            fillOpenCell(cell, m_openWorlds[index]);
        } else if (index < knownCount) {
            fillClosedCell(cell, *m_closedWorlds[index - openCount]);
        }
    });
    schedule("clocks", 1, [this] { refreshActiveTime(); });
    // The clocks are created blank, so they are written at once and do not wait for the timer.
    refreshActiveTime();
}

CJXButton* CopyMap_Active::_createActiveViewContent(Node* cell, const T_WorldInfo& world, bool isOpen) {
    // The handler keeps a reference to the world, which must outlive the button. Both callers pass
    // the table row itself, not an entry of the vectors, whose elements move.
    CJXButton* row = addPressableDailyRow(cell, isOpen, {320, 61}, [&world] {
        popups().noticeGuideContinue();
        _onActiveIconBtnClicked(world);
    });
    row->setTag(world.id);
    addPicture(row, formatString("new_ui/IconActiveType_%d.png", world.subType), {-210, 0});
    addPicture(row, "CommonName_BG.png", {37, -20});
    addLabel(row, FontStyle::Text30, world.name, {-59, -21}, {.anchor = anchors::kLeft, .maxWidth = 210});
    return row;
}

void CopyMap_Active::fillOpenCell(Node* cell, OpenWorld& world) {
    CJXButton* row = _createActiveViewContent(cell, *world.row, /*isOpen=*/true);
    addPicture(row, "FighterBg.png", {10, 42}, {.scale = {0.8, 1}});
    addPicture(row, "new_03/ClockIcon.png", {-50, 41}, {.scale = 0.6});
    world.clock = addLabel(row, FontStyle::Number30, "", {180, 41}, {.box = {400, 50}});

    uint8_t attempts = 0;
    for (const uint16_t dungeonId : world.row->dungeonIds) attempts += attemptsLeftOf(dungeonId);
    world.badge = addBadge(row, {275, 41}, {}, FontStyle::Number26);
    world.badge->setCount(attempts);
}

void CopyMap_Active::fillClosedCell(Node* cell, const T_WorldInfo& world) {
    addLabel(_createActiveViewContent(cell, world, /*isOpen=*/false), FontStyle::Text28,
             formatText(kOpensOn, openDaysOf(world)), {-59, 25},
             {.anchor = anchors::kLeft, .color = colors::kRed, .maxWidth = 340});
}

void CopyMap_Active::_onActiveIconBtnClicked(const T_WorldInfo& world) {
    auto* stages = menuScreen<CDungeon_Active>();
    if (!stages || !requireLevel(levelToEnter(world))) return;
    // The stage screen is told its world before the menu switches to it.
    stages->setSelWouldID(world.id);
    mainMenu()->setLayerState(MenuState::ActiveStages);
}
