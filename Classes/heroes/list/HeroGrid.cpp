/*
 * Keeps a pool of hero cells in a scrolling list, one for each slot, followed by the cell for
 * adding slots. Set the cell count first, since showHeroes fills only the cells that exist. Marks
 * come after the heroes, because they depend on the hero in the cell, and the selection after the
 * marks, because setSelected reads whether a mark is visible.
 */
#include "heroes/list/HeroGrid.h"

#include "heroes/list/HeroSelection.h"
#include "heroes/list/PickRules.h"
#include "ui/Kit.h"

namespace {

constexpr std::size_t kColumns = 5;
constexpr float kHeroCellY = 72;
constexpr float kAddCellY = kHeroCellY + 5;  // 5 points above the heroes

Node* createAddCell(std::function<void()> onClick) {
    Node* cell = Node::create();
    CJXButton* frame =
        addButton(cell, qualityFramePicture(1), {},
                  {.inList = true, .onClick = std::move(onClick), .scale = HeroGridCell::kScale});
    addPicture(frame, "AddHero_BG.png", {});
    addPicture(frame, "HeroFrame_lucency.png", {});
    return cell;
}

}  // namespace

bool HeroGrid::init(Handlers handlers) {
    m_handlers = std::move(handlers);
    m_view = addList(this, {22, 200}, {.cell = {628, 125}, .view = {628, 500 + GetAdaptiveAddHeight()}});
    return true;
}

void HeroGrid::setCellCount(std::size_t count) {
    // The first call passes even for a count of 0, so that the add cell gets built.
    if (m_addCell && count == m_cells.size()) return;
    if (m_addCell) m_addCell->removeFromParent();
    for (; m_cells.size() > count; m_cells.pop_back()) m_cells.back()->removeFromParent();

    // The rows up to that of the add cell, and an empty one below.
    setListLength(m_view, count / kColumns + 2);
    while (m_cells.size() < count) {
        m_cells.push_back(HeroGridCell::create(static_cast<int>(m_cells.size() % kColumns), m_handlers.onTap,
                                               m_handlers.onHold));
        place(m_cells.back(), m_cells.size() - 1, kHeroCellY);
    }
    // Built anew because its place depends on the count: with 12 slots it takes index 12, column 2
    // of row 2.
    m_addCell = createAddCell(m_handlers.onAddCell);
    place(m_addCell, count, kAddCellY);
}

void HeroGrid::place(Node* cell, std::size_t index, float y) {
    // Index 7 goes into row 1, column 2, at x 298.
    Node* row = m_view->getCellContent(static_cast<CJXTableView::Key>(index / kColumns));
    addNode(row, cell, {66 + 116 * static_cast<float>(index % kColumns), y});
}

void HeroGrid::showHeroes(std::span<const uint32_t> order, HeroSortKey sortKey) {
    for (std::size_t index = 0; index < m_cells.size(); ++index) {
        m_cells[index]->showHero(index < order.size() ? order[index] : 0, sortKey);
    }
}

void HeroGrid::_setTipIcon(const PickContext& pick) {
    for (HeroGridCell* cell : m_cells) {
        // Empty cells keep their old mark, which is hidden along with their content.
        if (cell->getHero() != 0) cell->setStatusMark(statusMarkOf(cell->getHero(), pick));
    }
}

void HeroGrid::showSelection(const HeroSelection& selection) {
    for (HeroGridCell* cell : m_cells) cell->setSelected(selection.contains(cell->getHero()));
}
