#pragma once

#include <array>
#include <vector>

#include "framework/Prelude.h"
#include "ui/KitFwd.h"

class HeroRow;

/// The browsed list, one hero to a row. However many heroes there are, it has only two blocks of ten row
/// widgets, and moves one block ahead of the view as the list scrolls.
class HeroRowList : public Creatable<HeroRowList, Node> {
public:
    bool init() override;

    CJXTableView* getView() const { return m_view; }
    /// Shows these heroes. The list keeps its place, unless their number has changed or `fromTop` is set.
    void _refreshCellNum(const std::vector<uint32_t>& order, bool fromTop);

private:
    static constexpr int kBlockRows = 10;

    struct Block {
        int number = -1;  ///< counted from 0; -1 for none
        std::array<Handle<HeroRow>, kBlockRows> rows;
    };

    void _updateCellContent();
    /// Loads a block into the widgets that do not hold the block to be kept.
    void loadBeside(int number, int kept);
    void _setCellInfo(Block& block, int number);

    CJXTableView* m_view = nullptr;
    std::vector<uint32_t> m_order;
    std::array<Block, 2> m_blocks;
    int m_position = 0;  ///< the scroll position in rows, as of the last move
};
