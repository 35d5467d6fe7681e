#pragma once

#include <cstdint>

#include "home/MenuScreen.h"
#include "ui/KitFwd.h"

class CItemPatch;
class ItemMain_Bag;

enum class ItemTab : uint8_t { Bag = 1, Fragments = 2 };

/// The item screen, with the bag and the fragments as tabs.
class ItemMain : public Creatable<ItemMain, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::ItemBag;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;

    void SetItemMainType(ItemTab tab);
    /// A changed count alone shows nothing: the tabs catch up on the answers to their requests, and on
    /// showing.
    void RefreshItemNum(uint16_t /*itemId*/, uint16_t /*count*/) {}
    /// An item has been used.
    void RefreshItemBagNum(uint16_t itemId);

    CItemPatch* getItemPatch() const { return m_fragments; }

private:
    ItemTab m_tab{};  ///< none before the first switch
    TabBar* m_tabs = nullptr;
    ItemMain_Bag* m_bag = nullptr;
    CItemPatch* m_fragments = nullptr;
};
