#pragma once

#include <cstdint>

#include "home/MenuScreen.h"
#include "shop/store/ShopTab.h"

/// The shop: summon eggs, items and the mystery shop.
class CShopMain : public Creatable<CShopMain, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::Shop;

    bool init() override;

    void ChangeShopTitleState(ShopTab tab);
    /// The tab that the next showing opens on.
    void setOpenTab(ShopTab tab);
    void sentTwisted(EggKind kind);
    EggKind getLastEggKind() const;
    /// Whether the last single draw was the free one; clears the flag.
    bool takeFreeDrawFlag();
    void setEggwillOut(int draws);
    void refreshFriendship();
    void refreshGodJade();
    void sentBuyItemMsg(uint16_t shopId);
    void RefreshBuyTimes();
    void sendExchangeRequest();
};
