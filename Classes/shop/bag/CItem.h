#pragma once

#include <map>

#include "home/MenuScreen.h"
#include "ui/KitFwd.h"

struct T_ItemInfo;

/// The item screen's forerunner, which shows the evolution materials in fixed places. The menu has no state
/// for it.
class CItem : public Creatable<CItem, MenuScreen> {
public:
    bool init() override;

    void RefreshItemNum(uint16_t itemId, uint16_t count);

private:
    void addMaterial(Node* layer, const T_ItemInfo& item);

    std::map<uint16_t, CJXLabelFont*> m_counts;  ///< by item id
};
