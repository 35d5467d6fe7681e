#pragma once

#include <map>

#include "ui/KitFwd.h"
#include "ui/widgets/CJXUpdateLayer.h"

struct T_ShopInfo;

/// The shop's second tab: the offers of the shop table, each for diamonds and a few times a day.
class ItemShop : public Creatable<ItemShop, CJXUpdateLayer> {
public:
    bool init() override;
    void setUpdate(bool show, unsigned arg) override;

    /// Asks for one of an offer, or tells the player why not. The tab need not be showing.
    void buy(uint16_t shopId);
    /// The server has granted a purchase of this offer, which the player's counts hold already: shows the
    /// goods and the offer's new count.
    void completePurchase(uint16_t shopId);
    /// Rewrites every offer's purchases left and price from the player's counts.
    void refreshOffers();

private:
    /// What a purchase changes in an offer's cell.
    struct OfferLabels {
        CJXLabelFont* purchasesLeft = nullptr;
        CJXLabelFont* price = nullptr;
    };

    void _createItemView();
    void _createItemCell(Node* cell, const T_ShopInfo& offer);
    void refreshOffer(const T_ShopInfo& offer);

    CJXTableView* m_list = nullptr;
    std::map<uint16_t, OfferLabels> m_labels;  ///< by shop id
};
