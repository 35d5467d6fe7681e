/*
 * Keeps two RankViewFrame lists in the same place and makes the one of the chosen kind visible.
 * Both lists ask for pages through _requestWorldBossRank, which answers from a page
 * WorldBossManager has kept or else sends a request. Either way refresh passes the page to the
 * list of its kind, even if that list is hidden at the time.
 */
#include "home/ranks/WBDamageRankFrame.h"

#include "data/Lookup.h"
#include "data/managers/WorldBossManager.h"
#include "home/ranks/RankViewFrame.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kTotalTab{40936};
constexpr TextId kLastFightTab{40937};
constexpr TextId kTitle{40938};

}  // namespace

bool WBDamageRankFrame::init() {
    if (!CBigCenterFrame::init(/*withCloseButton=*/true)) return false;
    setTitle(kTitle);
    m_tabs = addTabBar(m_centerLayer, {133, 790},
                       {.captions = {kLastFightTab, kTotalTab},
                        .firstTag = 100,
                        .font = FontStyle::Text26,
                        .onTap = [this](int tab) { _onRankTypeBtnClicked(tab); },
                        .otherSize = 26});
    addView(BossDamageKind::LastFight, RankKind::LastFightDamage);
    addView(BossDamageKind::Total, RankKind::TotalDamage);
    // Both views must be in the map by now. This sets m_btRankType, with which setUpdate and the
    // tab handler index m_views, and operator[] would insert a null view for a missing kind.
    _refreshRankType(BossDamageKind::LastFight);
    return true;
}

void WBDamageRankFrame::addView(BossDamageKind kind, RankKind listKind) {
    auto* view = RankViewFrame::create(listKind, 556.0f,
                                       [this, kind](int page) { _requestWorldBossRank(kind, page); });
    view->retainPlayerCeilFrames(kRanksPerPage);
    m_views[kind] = addNode(m_centerLayer, view, {0, -27});
}

void WBDamageRankFrame::setUpdate(bool show, unsigned /*arg*/) {
    if (show) m_views[m_btRankType]->openFirstPage();
}

void WBDamageRankFrame::refresh(BossDamageKind kind, const MSG_RESP_BATTLE_RANK& page) {
    if (RankViewFrame* view = valueIn(m_views, kind)) view->refresh(page);
}

void WBDamageRankFrame::_refreshRankType(BossDamageKind kind) {
    m_btRankType = kind;
    for (const auto& [each, view] : m_views) view->setVisible(each == kind);
}

void WBDamageRankFrame::_onRankTypeBtnClicked(int tab) {
    m_tabs->select(tab);
    // Tab 0 is the last fight because its caption comes first in the list given to addTabBar, so
    // the two orders must change together.
    _refreshRankType(tab == 0 ? BossDamageKind::LastFight : BossDamageKind::Total);
    m_views[m_btRankType]->openFirstPage();
}

void WBDamageRankFrame::_requestWorldBossRank(BossDamageKind kind, int page) {
    WorldBossManager* ranks = WorldBossManager::Instance();
    // With a kept page, the list is refreshed before its own fetch call returns, and no message is
    // sent.
    if (const MSG_RESP_BATTLE_RANK* kept = ranks->getDamageRankContent(kind, page))
        return refresh(kind, *kept);

    ranks->sendRequestDamageRankMsg(kind, page);
}
