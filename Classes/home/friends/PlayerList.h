#pragma once

#include "home/friends/PlayerCell.h"

class PageBar;

/// Other players, ten to a page, with the page bar below. It fetches the cards that it lacks.
class PlayerList : public Creatable<PlayerList, Node> {
public:
    static constexpr int kPageSize = 10;

    struct Options {
        float bottom = 243;  ///< of the rows
        /// Builds the cell for one row of a page; each is built once.
        std::function<PlayerCell*(int row)> createCell;
        std::function<size_t()> entryCount;
        /// A row now stands for an entry; returns that entry's player.
        std::function<int64_t(int row, size_t entry)> assignRow;
        /// The row's cell has just been given its card.
        std::function<void(int row)> onRowShown;
    };

    bool init(Options options);

    /// Lists the current page afresh; `showWait` blocks touch while cards are being fetched.
    void refresh(bool showWait);
    /// Fills the rows of that player, if the page has any.
    void showCard(const MSG_PLAYER_BASE_DB& card);

private:
    Options m_options;
    CJXTableView* m_table = nullptr;
    PageBar* m_pages = nullptr;
    std::vector<Handle<PlayerCell>> m_cells;
    std::vector<int64_t> m_rowPlayers;
};
