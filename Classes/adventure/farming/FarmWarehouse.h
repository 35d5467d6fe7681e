#pragma once

#include <functional>
#include <map>
#include <vector>

#include "framework/Prelude.h"
#include "ui/KitFwd.h"

/// The farm's panel of the seeds that the player holds, two to a column, in design coordinates.
class FarmWarehouse : public Creatable<FarmWarehouse, Node> {
public:
    bool init(std::function<void(uint16_t seedId)> onSeedTap);
    /// Unless told to, it rebuilds the list only when the kinds of seed have changed.
    void refresh(bool rebuild);

private:
    void _createWareHouse();
    void _createWareHouseInfo(Node* cell, uint16_t seedId, float rise);
    void _refreshSeedNums();

    std::function<void(uint16_t seedId)> m_onSeedTap;
    std::vector<uint16_t> m_seeds;
    std::map<uint16_t, CJXLabelFont*> m_counts;
    CJXTableView* m_list = nullptr;
};
