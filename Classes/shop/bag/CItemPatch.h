#pragma once

#include <map>
#include <vector>

#include "data/player/PlayerState.h"
#include "ui/KitFwd.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// The item screen's second tab: the owned item fragments, each with its progress and a button to compose it.
class CItemPatch : public Creatable<CItemPatch, CJXUpdateLayer> {
public:
    bool init() override;

    /// Brings the rows up to date with the player's fragments, those used up leaving, and sorts them.
    void refreshItemPatchView();

    /// For a fragment of an item or of a hero.
    static bool hasEnoughPieces(uint16_t fragmentId);

    // The item screen shows the tab without either.
    void playAppearAction();
    void showComposeTip() {}

private:
    /// A row's key in the list. None is used twice.
    using Key = int64_t;

    struct Row {
        T_ItemPatchInfo fragment;  ///< as last shown; the button as it was when the row was built
        CJXLabelFont* progress = nullptr;
        ProgressBar* bar = nullptr;
    };

    void _createItemPatchCell(const T_ItemPatchInfo& fragment);
    static void showProgress(Row& row, const T_ItemPatchInfo& fragment);
    void removeRow(Key key);
    std::vector<Key> _getItemPatchSort() const;
    void ComposeBtnClick(uint16_t fragmentId);

    CJXTableView* m_list = nullptr;
    std::map<Key, Row> m_rows;
    Key m_nextKey = 0;
};
