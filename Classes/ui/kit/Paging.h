#pragma once

#include <algorithm>

/// Which page of a list is shown. Pages and entries count from 0; an empty list has one empty page.
class Paging {
public:
    explicit Paging(int pageSize) : m_pageSize(std::max(pageSize, 1)) {}

    /// A page that no longer exists becomes the last one.
    void setEntryCount(int count) {
        m_entryCount = std::max(count, 0);
        setPage(m_page);
    }
    void setPage(int page) { m_page = std::clamp(page, 0, pageCount() - 1); }

    int page() const { return m_page; }
    int pageCount() const { return std::max((m_entryCount + m_pageSize - 1) / m_pageSize, 1); }
    bool hasPrevious() const { return m_page > 0; }
    bool hasNext() const { return m_page + 1 < pageCount(); }

    int firstEntry() const { return m_page * m_pageSize; }
    int entriesOnPage() const { return std::min(m_entryCount - firstEntry(), m_pageSize); }

private:
    int m_pageSize;
    int m_entryCount = 0;
    int m_page = 0;
};
