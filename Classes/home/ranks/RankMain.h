#pragma once

#include <optional>

#include "home/MenuScreen.h"
#include "ui/KitFwd.h"

struct T_RankPlayer_Info;

/// The leaderboard as a full screen, which shows the pages kept by the player model and asks for the others.
/// The menu has no way to it; whoever opens it gives it the player's rank, page and the last page.
class RankMain : public Creatable<RankMain, MenuScreen> {
public:
    bool init() override;
    void setUpdate(bool show, unsigned arg) override;

    /// Goes to the page that holds the player. Pages count from 0; a page below 0 means the player has none.
    void setPlayerRankPage(int page);
    void setPlayerRankInfo(uint32_t rank, uint32_t value, uint32_t lastPage);
    void refreshLeaderBoardInfo();

private:
    void _createLeaderBoard(Node* listLayer, Node* topLayer);
    static void _createLeaderBoardCell(Node* cell, int rank, const T_RankPlayer_Info& entry);
    void _onChangePageClick(int step);
    void _onPlayerRankClick();
    void _onRequestRankPlayerInfo();

    int m_page = 0;
    int m_lastPage = 0;
    std::optional<int> m_ownPage;
    uint32_t m_ownRank = 0;

    CJXTableView* m_list = nullptr;
    CJXLabelFont* m_ownRankLabel = nullptr;
    CJXLabelFont* m_pageLabel = nullptr;
    CJXButton* m_previous = nullptr;
    CJXButton* m_next = nullptr;
};
