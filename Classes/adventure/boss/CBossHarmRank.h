#pragma once

#include <map>
#include <string>
#include <vector>

#include "home/MenuScreen.h"
#include "ui/KitFwd.h"

/// The world-boss damage ranks as a full screen. No screen opens it and no answer fills it: the player sees
/// those ranks in a pop-up.
class CBossHarmRank : public Creatable<CBossHarmRank, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::BossDamageRanks;

    struct Rank {
        std::string name;
        int32_t damage = 0;
    };

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;
    void OnBackBtnClicked() override;

    /// Pages count from 0.
    void setHarmRankData(uint32_t value, uint8_t page, uint8_t lastPage);
    /// The rows for the next refresh, by their index.
    std::map<int, Rank>& harmRanks() { return m_HarmRanks; }
    /// Shows those rows, and forgets them.
    void refreshBossHarmLeaderBoard();

private:
    struct Row {
        CJXLabelFont* name = nullptr;
        CJXLabelFont* damage = nullptr;
    };

    void setRowCount(size_t count);
    static Row _createLeaderBoardCell(Node* cell);
    void _onChangePageClick(int step);
    void _onRefreshPageBtnState();

    CJXTableView* m_list = nullptr;
    std::vector<Row> m_rows;
    CJXLabelFont* m_pageLabel = nullptr;
    CJXButton* m_previous = nullptr;
    CJXButton* m_next = nullptr;

    std::map<int, Rank> m_HarmRanks;
    uint32_t m_RankValue = 0;
    uint8_t m_btCurPage = 0;
    uint8_t m_btPageCount = 0;  ///< the last page's index
};
