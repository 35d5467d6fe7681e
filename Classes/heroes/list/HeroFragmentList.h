#pragma once

#include <map>

#include "framework/Prelude.h"
#include "ui/KitFwd.h"

struct T_ItemInfo;

/// The hero list's second tab: the owned hero fragments, of which those that suffice for a hero come first.
class HeroFragmentList : public Creatable<HeroFragmentList, Node> {
public:
    bool init() override;

    /// Brings the rows, their counts and their order up to date.
    void refresh();
    /// Removes the rows of the fragments that composing has used up.
    void removeUsedUp();
    int getComposableCount() const { return m_composable; }

    /// How many pieces a hero takes; 0 without a recipe.
    static uint16_t piecesNeeded(uint16_t itemId);

private:
    void _getHeroPatchSort();
    void _createHeroPatchCell(const T_ItemInfo& fragment, uint16_t owned);

    CJXTableView* m_view = nullptr;
    std::map<uint16_t, uint16_t> m_shownCounts;  ///< by item id, which is also the key of the row
    int m_composable = 0;
};
