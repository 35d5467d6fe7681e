/*
 * Switches between three dungeon maps under one tab bar and keeps count badges on the elite and
 * active tabs. The maps are made once in init; setCopyType then shows the chosen one and hides the
 * others, whether a tap or other code asks for it. The tab bar has to exist before the badges,
 * which hang on its buttons, and before the first setCopyType, which selects in it.
 */
#include "adventure/dungeons/CCopyMain.h"

#include "adventure/dungeons/CopyMap_Active.h"
#include "adventure/dungeons/CopyMap_Elite.h"
#include "adventure/dungeons/CopyMap_Normal.h"
#include "data/player/CPlayer.h"
#include "framework/config/CGameXML.h"
#include "home/BadgeRules.h"
#include "home/CMainMenu.h"
#include "ui/Kit.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

// The tab bar's captions and the maps array in setCopyType follow this order, so a new tab has to
// be added in those places too.
constexpr std::array kTabs{MapTab::Normal, MapTab::Elite, MapTab::Active};
constexpr Vec2 kBadgeAt{48, 25};
constexpr Vec2 kCountAt{-1, 0};
constexpr int kBadgeTag = 101;

// Counts from the first tab, which works while the tabs' codes follow one another without a gap.
int positionOf(MapTab tab) {
    return codeOf(tab) - codeOf(kTabs.front());
}

template <class Map>
Map* addMap(Node* parent) {
    Map* map = Map::create();
    return map ? parent->addChild(map) : nullptr;
}

}  // namespace

bool CCopyMain::init() {
    logInfo("CCopyMain::init");
    if (!MenuScreen::init()) return false;

    Layer* lists = addCenterLayer(this, kPinBottom);
    m_activeMap = addMap<CopyMap_Active>(lists);
    m_normalMap = addMap<CopyMap_Normal>(this);
    m_eliteMap = addMap<CopyMap_Elite>(lists);

    m_tabs = addTabBar(addCenterLayer(this, kPinTop), {103, 775},
                       {.captions = {texts::kStoryStages, texts::kEliteStages, texts::kActiveStages},
                        .firstTag = 1,
                        .font = FontStyle::Text26,
                        .onTap = [this](int position) { OnCopyTypeSelBtnClicked(kTabs[position]); },
                        .othersStartAtFontSize = true,
                        .restylesLeftTabOnly = true,
                        .silent = true});
    for (Badge** badge : {&m_eliteBadge, &m_activeBadge}) {
        const MapTab tab = badge == &m_eliteBadge ? MapTab::Elite : MapTab::Active;
        *badge = addBadge(m_tabs->button(positionOf(tab)), kBadgeAt, {.tag = kBadgeTag}, FontStyle::Number18);
        // The count stands a point left of the dot's middle.
        (*badge)->scalePicture(1, kCountAt);
    }

    setCopyType(MapTab::Normal);
    return true;
}

void CCopyMain::setUpdate(bool show, unsigned) {
    if (!show) return;
    setShowAction(true);
    if (popups().isShown(PopupKind::Guide)) setCopyType(MapTab::Normal);
    RefreshEliteNums();
    // The active map reads the day's schedule again, which each login asks for anew.
    if (m_btCopyType == MapTab::Active && m_activeMap) m_activeMap->setUpdate(true, 0);
    // Comes after the active map's update, because the number of attempts is read from that map.
    RefreshActiveNums();
}

void CCopyMain::setCopyType(MapTab tab) {
    // A tab outside kTabs could give an index beyond the maps array below.
    if (std::ranges::count(kTabs, tab) == 0) return;
    m_tabs->select(positionOf(tab));
    m_btCopyType = tab;
    mainMenu()->createChildLayer(MenuState::BattleReady);

    const std::array<CJXUpdateLayer*, kTabs.size()> maps{m_normalMap, m_eliteMap, m_activeMap};
    CJXUpdateLayer* chosen = maps[positionOf(tab)];
    for (CJXUpdateLayer* map : maps) {
        if (map && map != chosen) map->setShow(false, 0);
    }
    if (!chosen) return;
    // The active map refreshes only as it comes into view; the others on every selection.
    if (tab != MapTab::Active) chosen->setUpdate(true, 0);
    chosen->setShow(true, 0);
}

void CCopyMain::OnCopyTypeSelBtnClicked(MapTab tab) {
    // Comes before the early return, so a tap on the tab already open still reaches the guide.
    popups().noticeGuideContinue();
    if (tab == m_btCopyType) return;
    playClick();
    setCopyType(tab);
}

void CCopyMain::RefreshEliteNums() {
    if (m_eliteMap) m_eliteMap->RefreshEliteNums();
    // This goes below zero once bought attempts are used: 3 free, 4 played and 2 bought give -1,
    // so the badge counts 1 but stays hidden.
    const int free = static_cast<uint8_t>(gameConfig().other().eliteDungeonPlayTimes) -
                     player().getEliteDungeonPlayTimes();
    m_eliteBadge->setCount(free + player().getBuyEliteTimes());
    // Bought attempts count in the number, but do not bring the badge up.
    m_eliteBadge->setVisible(isEliteOpen() && free > 0);
}

void CCopyMain::RefreshActiveNums() {
    const int attemptsLeft = m_activeMap ? m_activeMap->getAttemptsLeft() : 0;
    // The exchange returns the old flag and sets it, so the first call shows the player model's
    // number and later calls show the map's.
    m_activeBadge->setCount(std::exchange(m_bActiveNumsShown, true) ? attemptsLeft
                                                                    : player().getActiveTimes());
    m_activeBadge->setVisible(attemptsLeft != 0);
}
