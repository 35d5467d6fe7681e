#include "heroes/list/HeroRowList.h"

#include "heroes/list/HeroRow.h"
#include "ui/Kit.h"

namespace {

/// The positions within a block at which the next block is loaded going down, and the previous going up.
/// The gap between them spares a list that rocks about one point from loading again and again.
constexpr int kLoadNextAt = 6;
constexpr int kLoadPreviousAt = 4;

}  // namespace

bool HeroRowList::init() {
    m_view = addList(this, {11, 200}, {.cell = {640, 160}, .view = {640, 566 + GetAdaptiveAddHeight()}});
    m_view->setScrollCallback([this] { _updateCellContent(); });
    return true;
}

void HeroRowList::_refreshCellNum(const std::vector<uint32_t>& order, bool fromTop) {
    const bool resized = order.size() != m_order.size();
    m_order = order;
    if (!resized && !fromTop) {
        for (Block& block : m_blocks) _setCellInfo(block, block.number);
        return;
    }
    setListLength(m_view, order.size());
    m_view->setScrollPercent(0);
    m_position = 0;
    _setCellInfo(m_blocks[0], 0);
    _setCellInfo(m_blocks[1], -1);
}

void HeroRowList::_updateCellContent() {
    const int position = static_cast<int>(m_view->getScrollPercent() * static_cast<float>(m_order.size()));
    // A fling passes many rows in one frame.
    while (m_position != position) {
        const int step = position > m_position ? 1 : -1;
        m_position += step;
        const int block = m_position / kBlockRows;
        if (m_position % kBlockRows == (step > 0 ? kLoadNextAt : kLoadPreviousAt))
            loadBeside(block + step, block);
    }
}

void HeroRowList::loadBeside(int number, int kept) {
    if (number < 0 || number * kBlockRows >= std::ssize(m_order)) return;
    Block& spare = m_blocks[m_blocks[0].number == kept ? 1 : 0];
    if (spare.number != number) _setCellInfo(spare, number);
}

void HeroRowList::_setCellInfo(Block& block, int number) {
    block.number = number;
    int index = number * kBlockRows;
    for (Handle<HeroRow>& row : block.rows) {
        Node* cell = m_view->getCellContent(index);
        if (row && row->getParent() != cell) row->removeFromParent();
        if (cell) {
            if (!row) row = HeroRow::create();
            if (!row->getParent()) cell->addChild(row);
            row->_setVerHeroInfo(m_order[index]);
        }
        ++index;
    }
}
