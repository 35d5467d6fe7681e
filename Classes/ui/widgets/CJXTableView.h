#pragma once

#include <functional>
#include <map>
#include <vector>

#include "ui/widgets/CJXLayer.h"

enum class CJXTableViewSortDirection : uint32_t { LeftToRight = 0, TopToBottom = 1 };

/// The scrolling list: a row or a column of equal cells, one for each key, placed by its bottom-left corner.
/// A cell lasts as long as its key is listed, so a screen fills it once and updates it in place. Every
/// change in the number of keys scrolls the list back to its start.
class CJXTableView : public Creatable<CJXTableView, ScrollView> {
public:
    using Key = int64_t;
    using Keys = std::vector<Key>;

    bool init(Size viewSize, Size cellSize, const Keys& keys, Direction direction,
              CJXTableViewSortDirection sortDirection);

    const Keys& getKeys() const { return m_keys; }
    int getCellCount() const { return static_cast<int>(m_keys.size()); }
    /// Null for a key that is not listed.
    CJXLayer* getCellContent(Key key) const;

    /// Lists exactly these keys, in this order. The cells of keys that stay keep their content.
    void updateContent(const Keys& keys);
    void updateContentWithResponse(const Keys& keys, Keys& added, Keys& removed);
    // Each is false, and changes nothing, for a key that is listed already, or for one that should be.
    bool push_back(Key key);
    bool push_front(Key key);
    bool insertContent(Key after, Key key);
    bool deleteContent(Key key);

    /// Whether a point of the content shows.
    bool isPositionVisible(Vec2 point) const { return getVisibleContentRect().contains(point); }
    /// From 0 at the start of the list to 1 at its end.
    float getScrollPercent() const;
    void setScrollPercent(float fraction);
    /// Called once in every frame in which the list has moved.
    void setScrollCallback(std::function<void()> callback);

    /// On at first: the list comes to rest on whole cells.
    void setSnapToCells(bool on) { m_snapsToCells = on; }
    /// On at first: a list that has only just passed a cell's edge snaps back to it.
    void setSnapBias(bool on) { m_snapBias = on; }
    /// A fling ends after one cell.
    void setPaging(bool on) { m_paging = on; }

protected:
    void relocateContainer(bool animated) override;
    void deaccelerateScrolling(float seconds) override;

private:
    bool isColumn() const { return m_sortDirection != CJXTableViewSortDirection::LeftToRight; }
    /// A point's or a movement's part on the axis along which the cells lie.
    float along(Vec2 vector) const { return isColumn() ? vector.y : vector.x; }
    Vec2 withAlong(Vec2 vector, float value) const;
    float cellLength() const { return isColumn() ? m_cellSize.height : m_cellSize.width; }
    /// The offset at which the last cell shows.
    Vec2 endOffset() const;
    Vec2 startOffset() const;

    bool insertAt(Keys::const_iterator place, Key key);
    void createCell(Key key);
    void destroyCell(Key key);
    void placeCells();
    void _setCellPosition(CJXLayer* cell, size_t index, size_t count) const;
    void _updateContentSize();
    void _setRuleContentOffsetInDuration(Vec2 target);

    Keys m_keys;
    std::map<Key, CJXLayer*> m_cells;
    Size m_cellSize;
    CJXTableViewSortDirection m_sortDirection = CJXTableViewSortDirection::TopToBottom;
    bool m_snapsToCells = true;
    bool m_snapBias = true;
    bool m_paging = false;
};
