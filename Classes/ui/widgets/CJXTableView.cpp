/*
 * Keeps the order of the list in m_keys and its cells in m_cells; the two must always hold the
 * same keys. Each change creates or destroys cells first, then places them all, then resizes the
 * container, which also scrolls back to the start. Motion runs through deaccelerateScrolling until
 * the fling ends, and then through relocateContainer, which brings the list back within its limits
 * or on to a cell's edge.
 */
#include "ui/widgets/CJXTableView.h"

namespace {

/// A list with cells of this length is flung at the finger's own speed; one with shorter cells more slowly.
constexpr float kFlingReferenceLength = 200;
// The snap's time grows with its distance: 0.4 of a cell takes 0.18 seconds.
constexpr float kSnapSecondsPerCell = 0.45f;

/// The cell edge ahead in the direction of the motion, unless `cells` is within 0.3 of the one behind.
float snapWithBias(float cells, float motion) {
    // Outward means away from offset zero; no motion counts as negative.
    const bool outward = (cells > 0) == (motion > 0);
    // Works in tenths of a cell. At -2.4 moving negative, 24 + 7 = 31 gives edge -3, while -2.2
    // gives 29 and falls back to -2. Moving positive, -2.8 gives 28 + 3 = 31 and returns to -3,
    // but -2.4 gives 27 and goes on to -2.
    const float tenths = std::abs(cells) * 10 + (outward ? 7 : 3);
    return std::copysign(std::trunc(tenths / 10), cells);
}

}  // namespace

bool CJXTableView::init(Size viewSize, Size cellSize, const Keys& keys, Direction direction,
                        CJXTableViewSortDirection sortDirection) {
    if (!ScrollView::init(viewSize, direction)) return false;
    m_cellSize = cellSize;
    m_sortDirection = sortDirection;
    // updateContent resizes only when the number of keys changes, so an empty first list gets its
    // size here. The cell size and sort direction must be set by now.
    _updateContentSize();
    updateContent(keys);
    return true;
}

CJXLayer* CJXTableView::getCellContent(Key key) const {
    const auto found = m_cells.find(key);
    return found == m_cells.end() ? nullptr : found->second;
}

void CJXTableView::updateContent(const Keys& keys) {
    Keys added;
    Keys removed;
    updateContentWithResponse(keys, added, removed);
}

void CJXTableView::updateContentWithResponse(const Keys& keys, Keys& added, Keys& removed) {
    added.clear();
    removed.clear();
    std::set<Key> listed;
    Keys ordered;
    for (const Key key : keys) {
        // A repeated key counts once, at its first place: 5, 7, 5 lists 5, 7.
        if (!listed.insert(key).second) continue;
        ordered.push_back(key);
        if (!m_cells.contains(key)) added.push_back(key);
    }
    // Keys are gathered before any cell is destroyed, because destroyCell takes entries out of the
    // map being walked here. They come in ascending order, while `added` follows the list's order.
    for (const auto& [key, cell] : m_cells) {
        if (!listed.contains(key)) removed.push_back(key);
    }

    for (const Key key : added) createCell(key);
    for (const Key key : removed) destroyCell(key);
    m_keys = std::move(ordered);
    placeCells();
    // As many keys in as out leaves the length unchanged, so the list keeps its scroll position.
    if (added.size() != removed.size()) _updateContentSize();
}

bool CJXTableView::push_back(Key key) {
    return insertAt(m_keys.end(), key);
}

bool CJXTableView::push_front(Key key) {
    return insertAt(m_keys.begin(), key);
}

bool CJXTableView::insertContent(Key after, Key key) {
    const auto place = std::find(m_keys.begin(), m_keys.end(), after);
    return place != m_keys.end() && insertAt(place + 1, key);
}

bool CJXTableView::insertAt(Keys::const_iterator place, Key key) {
    if (m_cells.contains(key)) return false;
    m_keys.insert(place, key);
    // The cell must exist before placeCells, whose lookup by [] would otherwise put a null cell in
    // the map.
    createCell(key);
    placeCells();
    _updateContentSize();
    return true;
}

bool CJXTableView::deleteContent(Key key) {
    if (std::erase(m_keys, key) == 0) return false;
    destroyCell(key);
    placeCells();
    _updateContentSize();
    return true;
}

void CJXTableView::createCell(Key key) {
    CJXLayer* cell = getContainer()->addChild(CJXLayer::create());
    cell->setContentSize(m_cellSize);
    m_cells[key] = cell;
}

void CJXTableView::destroyCell(Key key) {
    // The key must have a cell: an empty node handle has no mapped value to read. Callers check
    // this first.
    CJXLayer* cell = m_cells.extract(key).mapped();
    // What a screen keeps to use again must not stay the child of a dead cell.
    cell->removeAllChildren();
    cell->removeFromParent();
}

void CJXTableView::placeCells() {
    for (size_t index = 0; index < m_keys.size(); ++index) {
        _setCellPosition(m_cells[m_keys[index]], index, m_keys.size());
    }
}

void CJXTableView::_setCellPosition(CJXLayer* cell, size_t index, size_t count) const {
    // Positions grow upwards, so a column counts from the bottom: of 5 cells 100 high, index 0
    // gets place 4 and stands at 400. A row starts at 0.
    const size_t place = isColumn() ? count - 1 - index : index;
    // Across the list a cell stays where it is: it may be sliding in.
    cell->setPosition(withAlong(cell->getPosition(), static_cast<float>(place) * cellLength()));
}

void CJXTableView::_updateContentSize() {
    const float length = static_cast<float>(m_keys.size()) * cellLength();
    setContainerSize(isColumn() ? Size{m_cellSize.width, length} : Size{length, m_cellSize.height});
    setContentOffset(startOffset());
}

Vec2 CJXTableView::withAlong(Vec2 vector, float value) const {
    return isColumn() ? Vec2{vector.x, value} : Vec2{value, vector.y};
}

Vec2 CJXTableView::startOffset() const {
    // The scroll direction decides here, whereas along() goes by the sort direction, so both need
    // to name the same axis.
    return getDirection() == Direction::Horizontal ? Vec2{} : Vec2{0, minContainerOffset().y};
}

Vec2 CJXTableView::endOffset() const {
    return clampOffset(getDirection() == Direction::Horizontal ? Vec2{minContainerOffset().x, 0} : Vec2{});
}

float CJXTableView::getScrollPercent() const {
    const float range = along(endOffset() - startOffset());
    // Start and end coincide when there is nothing to scroll, and the division below would fail. A
    // negative range is fine, as the distance moved has the same sign: -150 of -600 is 0.25.
    if (range == 0) return 0;
    return std::clamp(along(getContentOffset() - startOffset()) / range, 0.0f, 1.0f);
}

void CJXTableView::setScrollPercent(float fraction) {
    setContentOffset(startOffset() + (endOffset() - startOffset()) * std::clamp(fraction, 0.0f, 1.0f));
}

void CJXTableView::setScrollCallback(std::function<void()> callback) {
    constexpr std::string_view kTimer = "watch scrolling";
    if (!callback) {
        unschedule(kTimer);
        return;
    }
    // `seen` lives in the closure from frame to frame, hence `mutable`. It starts at the present
    // offset, so setting a callback does not itself count as a move.
    schedule(kTimer, 0, [this, callback = std::move(callback), seen = getContentOffset()]() mutable {
        if (std::exchange(seen, getContentOffset()) != getContentOffset()) callback();
    });
}

void CJXTableView::relocateContainer(bool animated) {
    const Vec2 offset = getContentOffset();
    const Vec2 clamped = clampOffset(offset);
    // Getting back within the limits comes before snapping. A list resting exactly at its start or
    // end is left there, even if that is no cell's edge.
    if (clamped != offset) {
        setContentOffset(clamped, animated);
    } else if (m_snapsToCells && offset != startOffset() && offset != endOffset()) {
        _setRuleContentOffsetInDuration(offset);
    }
}

void CJXTableView::_setRuleContentOffsetInDuration(Vec2 target) {
    if (cellLength() <= 0) return;
    const float cells = along(target) / cellLength();
    // What is left of the last fling; a touch that stopped it has cleared it, and snaps as after no motion.
    const float motion = along(getFlingDistance());
    // Without the bias the edge ahead is taken however near the one behind is: -2.4 goes to -3
    // when moving negative, otherwise to -2.
    const float edge = m_snapBias ? snapWithBias(cells, motion) : std::ceil(cells) - (motion < 0 ? 1 : 0);
    // A view that is no whole number of cells long has its last edge beyond the list's limit.
    const Vec2 snapped = clampOffset(withAlong(target, edge * cellLength()));
    setContentOffsetInDuration(snapped,
                               std::abs(along(snapped - target)) * kSnapSecondsPerCell / cellLength());
}

void CJXTableView::deaccelerateScrolling(float) {
    if (isDragging()) {
        stopFling();
        return;
    }
    // Scaled on the first step only, or the factor would compound with every step. Cells 100 long
    // halve the fling.
    if (isFirstFlingStep()) {
        const Vec2 fling = getFlingDistance();
        setFlingDistance(withAlong(fling, along(fling) * cellLength() / kFlingReferenceLength));
    }

    const bool goesOn = advanceFling();
    // Measured from where the touch began, so the distance dragged by the finger counts towards
    // the page as well.
    const bool pageTurned =
        m_paging && std::abs(along(getContentOffset() - getOffsetAtTouchStart())) >= cellLength();
    if (goesOn && !pageTurned) return;
    stopFling();
    relocateContainer(true);
}
