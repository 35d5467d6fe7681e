#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "ui/KitFwd.h"
#include "ui/frames/CBigCenterFrame.h"
#include "ui/popups/PopupKind.h"

struct MSG_PLAYER_BASE_DB;

/// The players who climbed highest. Nobody opens it: a page is asked for, its answer names the players, and
/// the pop-up shows itself when the last of their cards has come.
class CTowerRank : public Creatable<CTowerRank, CBigCenterFrame> {
public:
    static constexpr PopupKind kKind = PopupKind::TowerRanks;

    /// Pages count from 1.
    static void requestPage(int page);

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;

    /// Makes room for the players of a page, best first, whose cards are to come. An own rank of 0 lies
    /// outside the list.
    void refreshRankPage(uint8_t pages, uint8_t page, std::span<const int64_t> userIds, uint16_t ownRank);
    /// Fills the row of the card's player. A card of a page asked for before is passed over: pages asked for
    /// one after another may overlap, and each card answer names only its players.
    void refreshPlayerInfo(const MSG_PLAYER_BASE_DB& record);

private:
    struct Row {
        Sprite* heroFrame;
        Sprite* hero;
        CJXLabelFont* level;
        CJXLabelFont* name;
        Sprite* medal;
        CJXLabelFont* rank;
        CJXLabelFont* floor;
    };

    static Row buildRow(Node* cell);
    static void fillRow(const Row& row, int rank, const MSG_PLAYER_BASE_DB& record);
    void setRowCount(size_t count);
    void refreshPlayerHighest();

    int m_page = 1;
    std::vector<int64_t> m_rowUsers;  ///< the page's players, by row
    std::vector<bool> m_rowFilled;
    std::vector<Row> m_rows;
    CJXTableView* m_list = nullptr;
    CJXLabelFont* m_ownRank = nullptr;
    CJXLabelFont* m_bestFloor = nullptr;
    PageBar* m_pageBar = nullptr;
};
