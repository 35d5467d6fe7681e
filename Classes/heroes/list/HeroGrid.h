#pragma once

#include <span>

#include "heroes/list/HeroGridCell.h"

class HeroSelection;
struct PickContext;

/// The scrolling grid in which heroes are picked: a cell for each hero slot, five to a row, and after the
/// last one a cell that offers more slots.
class HeroGrid : public Creatable<HeroGrid, Node> {
public:
    struct Handlers {
        HeroGridCell::Handler onTap;
        HeroGridCell::Handler onHold;
        std::function<void()> onAddCell;
    };

    bool init(Handlers handlers);

    CJXTableView* getView() const { return m_view; }
    std::size_t getCellCount() const { return m_cells.size(); }
    /// Cells come and go at the end; new ones are empty.
    void setCellCount(std::size_t count);

    /// Fills the cells from the first on, and empties the rest.
    void showHeroes(std::span<const uint32_t> order, HeroSortKey sortKey);
    void _setTipIcon(const PickContext& pick);
    void showSelection(const HeroSelection& selection);

private:
    void place(Node* cell, std::size_t index, float y);

    Handlers m_handlers;
    CJXTableView* m_view = nullptr;
    std::vector<HeroGridCell*> m_cells;
    Node* m_addCell = nullptr;
};
