/*
 * Puts a rank view into a pop-up and supplies its pages. The view asks for a page through the
 * callback given in init(); a page that RankManager has kept is shown at once, and any other is
 * requested. refresh() passes a page on to the view.
 */
#include "home/ranks/FightRankFrame.h"

#include "data/managers/RankManager.h"
#include "framework/overlay/WaitId.h"
#include "home/ranks/RankViewFrame.h"

namespace {

constexpr TextId kTitle{40908};

}  // namespace

bool FightRankFrame::init() {
    if (!CBigCenterFrame::init(/*withCloseButton=*/true)) return false;
    setTitle(kTitle);
    m_view = m_centerLayer->addChild(
        RankViewFrame::create(RankKind::FightPower, 610.0f, [this](int page) { _requestBattleRank(page); }));
    m_view->retainPlayerCeilFrames(kRanksPerPage);
    return true;
}

void FightRankFrame::setUpdate(bool show, unsigned /*arg*/) {
    // Each opening starts from the first page; hiding needs nothing.
    if (show) m_view->openFirstPage();
}

void FightRankFrame::refresh(const MSG_RESP_BATTLE_RANK& page) {
    m_view->refresh(page);
}

void FightRankFrame::_requestBattleRank(int page) {
    RankManager* ranks = RankManager::Instance();
    if (const MSG_RESP_BATTLE_RANK* kept = ranks->getFightRankContent(page)) return refresh(*kept);

    // The wait begins only when a request really goes out.
    beginWait(WaitId::RankPage);
    ranks->sendRequestBattleRankMsg(page);
}
