#pragma once

#include <map>
#include <vector>

#include "ui/KitFwd.h"
#include "ui/widgets/CJXUpdateLayer.h"

struct MSG_RESP_ITEM_USE;
struct T_ItemInfo;

/// The item screen's first tab: the owned items, the highest id on top, with a button on those that can be
/// used.
class ItemMain_Bag : public Creatable<ItemMain_Bag, CJXUpdateLayer> {
public:
    bool init() override;
    /// Showing brings the list up to date; a `force` other than 0 always builds it anew.
    void setUpdate(bool show, unsigned force) override;

    // The two halves of the answer to a use.
    static void getItemReward(const MSG_RESP_ITEM_USE& answer);
    void RefreshBagItemNum(uint16_t itemId);

    /// The owned items that the bag lists, from the highest id down.
    static std::vector<const T_ItemInfo*> listedItems();

private:
    void _createBagViewContent(Node* cell, const T_ItemInfo& item);
    void rewriteCounts();
    static void _onUseItemBtnClicked(uint16_t itemId);

    CJXTableView* m_list = nullptr;
    std::map<uint16_t, CJXLabelFont*> m_counts;  ///< by item id
};
