#pragma once

#include <cstdint>

#include "home/MenuScreen.h"

class CItemPatch;

/// The item screen, with the bag and the fragments as tabs.
class ItemMain : public Creatable<ItemMain, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::ItemBag;

    bool init() override;

    void RefreshItemNum(uint16_t itemId, uint16_t count);
    void RefreshItemBagNum(uint16_t itemId);
    CItemPatch* getItemPatch() const;
};
