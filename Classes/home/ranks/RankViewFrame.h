#pragma once

#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "home/ranks/RankKind.h"
#include "ui/KitFwd.h"
#include "ui/widgets/CJXUpdateLayer.h"

class PlayerCeilFrame;
struct MSG_RESP_BATTLE_RANK;

/// The paged rank list of the rank pop-ups: the player's own standing above ten rows, and the page buttons.
/// It only shows pages; its owner fetches them and hands each to `refresh`.
class RankViewFrame : public Creatable<RankViewFrame, CJXUpdateLayer> {
public:
    using PageSource = std::function<void(int page)>;

    /// `fetchPage` is called for each page that is wanted.
    bool init(RankKind kind, float height, PageSource fetchPage);

    /// Makes rows in advance, so that turning a page only moves them.
    void retainPlayerCeilFrames(uint8_t count);
    /// Asks for the first page until a page has come: afterwards the list keeps the page last seen.
    void openFirstPage();
    void refresh(const MSG_RESP_BATTLE_RANK& page);
    void setPageButtonVisible(bool visible);
    /// Null for a player who is not on the page.
    PlayerCeilFrame* getPlayerCeilFrame(int64_t userId) const;

private:
    void buildHead(Node* frame, float height);
    void turnTo(int page);
    void showOwnStanding(int32_t rank);
    void _refreshAllUserIDs(const std::vector<int64_t>& userIds);
    void _refreshPage(int page, int lastPage);

    RankKind m_btRankKind = RankKind::FightPower;
    PageSource m_fetchPage;
    bool m_hasPage = false;

    CJXTableView* m_list = nullptr;
    CJXLabelFont* m_ownRank = nullptr;
    CJXLabelFont* m_ownValue = nullptr;
    PageBar* m_pageBar = nullptr;
    std::deque<Handle<PlayerCeilFrame>> m_CeilPool;
    std::map<int64_t, Handle<PlayerCeilFrame>> m_CeilFrames;
};
