/*
 * Shows one page of ranks at a time and moves PlayerCeilFrame rows between a pool and a map keyed
 * by user id, so that rows are reused where possible. A page turn goes out through the fetch
 * callback, and the answer comes back through refresh, either inside that call or later. refresh
 * stores the players' cards, matches the rows to the new users, fills them and then updates the
 * page bar. init has to come first, because it sets the kind and creates the list, labels and bar
 * that the other steps use.
 */
#include "home/ranks/RankViewFrame.h"

#include "data/HeroValueManager.h"
#include "data/Lookup.h"
#include "data/managers/PlayerBaseInfoManager.h"
#include "data/managers/WorldBossManager.h"
#include "framework/overlay/WaitId.h"
#include "home/ranks/PlayerCeilFrame.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kPage{40907};
constexpr TextId kBeyondTheRanks{40910};

constexpr uint32_t kLastNamedPowerRank = 1000;
constexpr int kLastReachablePage = 9;

// Ranks 0 and -1 both come out as 0. For fight power, rank 1000 is still shown as a number while
// 1001 gives the text. The cast to unsigned also sends other negative ranks there, as -2 becomes
// 4294967294.
Caption ownRankCaption(RankKind kind, int32_t rank) {
    if (rank == 0 || rank == -1) return 0;
    if (kind == RankKind::FightPower && static_cast<uint32_t>(rank) > kLastNamedPowerRank)
        return kBeyondTheRanks;
    return rank;
}

// The player's own value comes from the local managers and not from the page, which supplies the
// own rank alone.
int ownValue(RankKind kind) {
    if (kind == RankKind::FightPower) return HeroValueManager::Instance()->getFormationFightSelf();
    const WorldBossManager* boss = WorldBossManager::Instance();
    return kind == RankKind::LastFightDamage ? boss->getMyTimesDamage() : boss->getMySumDamage();
}

}  // namespace

bool RankViewFrame::init(RankKind kind, float height, PageSource fetchPage) {
    if (!CJXUpdateLayer::init()) return false;
    m_btRankKind = kind;
    m_fetchPage = std::move(fetchPage);
    setContentSize({});

    Node* frame = addPanel(this, "Public/ViewBG.png", {320, 518}, {564, height});
    buildHead(frame, height);
    m_list = addList(frame, {}, {.cell = {560, 184}, .view = {560, height - 50}});
    addLabel(frame, FontStyle::Text30, kPage, {332, -36}, {.box = {300, 50}});
    m_pageBar = addPageBar(frame, {.captionAt = {2, 0},
                                   .labelAt = {372, -36},
                                   .labelFont = FontStyle::Text30,
                                   .nextAt = {482, -36},
                                   .onRequest = [this](int page) { turnTo(page); },
                                   .previousAt = {82, -36}});
    return true;
}

void RankViewFrame::buildHead(Node* frame, float height) {
    Node* strip = addPicture(frame, "StripBg_1.png", {282, height - 26});
    const auto addText = [strip](const Caption& text, float x, float width, Rgb color) {
        return addLabel(strip, FontStyle::Text28, text, {x, strip->getContentCenter().y},
                        {.anchor = anchors::kLeft, .color = color, .maxWidth = width});
    };
    addText(rank_captions::kRank, 10, 84, rank_captions::kColor);
    m_ownRank = addText("", 100, 200, colors::kWhite);
    addText(rank_captions::valueOf(m_btRankKind), 308, 124, rank_captions::kColor);
    m_ownValue = addText("", 438, 114, colors::kWhite);
}

// The pool's handles own the rows while they hang from no cell. Rows are made for m_btRankKind, so
// this must follow init.
void RankViewFrame::retainPlayerCeilFrames(uint8_t count) {
    for (; count > 0; --count) m_CeilPool.emplace_back(PlayerCeilFrame::create(m_btRankKind));
}

void RankViewFrame::openFirstPage() {
    if (!m_hasPage) m_fetchPage(0);
}

void RankViewFrame::turnTo(int page) {
    // The buttons are hidden before the fetch because the owner may call refresh within it. Hiding
    // them afterwards would come after the page bar had already been updated for the new page.
    setPageButtonVisible(false);
    m_fetchPage(page);
    m_list->setScrollPercent(0);
}

void RankViewFrame::setPageButtonVisible(bool visible) {
    m_pageBar->setButtonsVisible(visible);
}

PlayerCeilFrame* RankViewFrame::getPlayerCeilFrame(int64_t userId) const {
    return valueIn(m_CeilFrames, userId).get();
}

void RankViewFrame::refresh(const MSG_RESP_BATTLE_RANK& page) {
    m_hasPage = true;
    showOwnStanding(page.ownRank);

    std::vector<int64_t> userIds;
    for (const MSG_PLAYER_BASE_DB& card : page.players()) {
        userIds.push_back(int64_t{card.userId});
        // The cards are stored before the rows are refreshed, since a row is handed just the user
        // id, rank and value.
        PlayerBaseInfoManager::Instance()->SavePlayerBaseInfo(card);
    }
    _refreshAllUserIDs(userIds);
    for (size_t index = 0; index < userIds.size(); ++index) {
        // Pages count from 0 and ranks from 1: with ten ranks a page, index 3 on page 2 is rank
        // 24. The values run parallel to the players, so the same index serves both.
        const auto rank = static_cast<int>(page.page * kRanksPerPage + index + 1);
        if (PlayerCeilFrame* row = getPlayerCeilFrame(userIds[index])) {
            row->refresh(userIds[index], rank, page.values[index]);
        }
    }
    _refreshPage(page.page, page.lastPage);
    endWait(WaitId::RankPage);
}

void RankViewFrame::showOwnStanding(int32_t rank) {
    m_ownRank->setString(ownRankCaption(m_btRankKind, rank));
    m_ownValue->setString(ownValue(m_btRankKind));
}

void RankViewFrame::_refreshAllUserIDs(const std::vector<int64_t>& userIds) {
    CJXTableView::Keys added;
    CJXTableView::Keys removed;
    m_list->updateContentWithResponse(userIds, added, removed);

    // Rows that leave go back to the pool before new ones are taken. Ten rows can therefore serve
    // a page of ten entirely different players without another being created. The extracted entry
    // still holds its handle when the row is taken off its parent, which keeps the row alive until
    // the pool has it.
    for (const int64_t userId : removed) {
        if (auto entry = m_CeilFrames.extract(userId)) {
            entry.mapped()->removeFromParent();
            m_CeilPool.push_back(std::move(entry.mapped()));
        }
    }
    for (const int64_t userId : added) {
        if (m_CeilPool.empty()) retainPlayerCeilFrames(1);
        // The map gets its handle before the pool's front is popped, so the row stays owned
        // throughout.
        m_CeilFrames[userId] = m_CeilPool.front();
        addNode(m_list->getCellContent(userId), m_CeilPool.front().get(), {280, 92});
        m_CeilPool.pop_front();
    }
}

void RankViewFrame::_refreshPage(int page, int lastPage) {
    // The last page counts from 0, hence the 1 added: 4 is passed on as 5, while 25 is first cut
    // to 9 and passed on as 10.
    m_pageBar->showPage(page, std::min(lastPage, kLastReachablePage) + 1);
}
