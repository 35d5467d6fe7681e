#pragma once

#include <cstdint>

#include "data/player/PlayerState.h"
#include "home/MenuScreen.h"
#include "shop/store/ShopTab.h"
#include "ui/KitFwd.h"

class EggShop;
class ItemShop;
class MysteryShop;

/// The shop screen. It switches between three tabs, EggShop, ItemShop and MysteryShop, and is their front to
/// the rest of the game; their headers tell what the operations handed on to them do.
class CShopMain : public Creatable<CShopMain, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::Shop;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;
    /// Stays on its tab; the mystery shop's list is due again.
    void refreshAfterReconnect() override;

    /// Chooses a tab, if the player's level allows. The mystery shop shows only once its list has arrived.
    void ChangeShopTitleState(ShopTab tab);
    /// Shows the view of a tab.
    void setShopType(ShopTab tab);
    /// The tab that the next showing opens on.
    void setOpenTab(ShopTab tab) { m_btOpenTab = tab; }

    // Summon eggs
    void sentTwisted(EggKind kind);
    /// Shows the draws until the guaranteed one as the player's model counts them.
    void setEggwillOut();
    /// After a draw: rewrites the friendship points and takes the badges away.
    void refreshFriendship();

    // The item shop
    void sentBuyItemMsg(uint16_t shopId);
    /// The server has granted a purchase of this offer, counted already: shows the goods and the count.
    void RefreshBuyTimes(uint16_t shopId);
    /// The server has told today's purchases.
    void refreshItemOffers();

    // The mystery shop
    /// A list has come, which counts as this login's: shows it, and its tab if that is still chosen.
    void showMysteryList();
    void sendExchangeRequest();
    /// The server has exchanged this entry, counted already.
    void callExchangeItems(uint8_t index);
    void refreshGodJade();

private:
    void buildTabs();
    void showFigures();
    void _onShopMainBtnClick(ShopTab tab);
    void openMysteryShop();
    void refreshMysteryBadge();
    void _eggTimeUpdate();

    ShopTab m_currentTab = ShopTab::Eggs;  ///< whose view shows
    ShopTab m_btOpenTab = ShopTab::Eggs;
    OncePerLogin m_mysteryList;

    TabBar* m_tabs = nullptr;
    Badge* m_eggBadge = nullptr;
    Badge* m_mysteryBadge = nullptr;
    EggShop* m_eggs = nullptr;
    ItemShop* m_items = nullptr;
    MysteryShop* m_mystery = nullptr;
};
