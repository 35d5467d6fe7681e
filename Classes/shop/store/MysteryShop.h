#pragma once

#include <vector>

#include "data/player/PlayerState.h"
#include "net/protocol/ShopRecords.h"
#include "ui/KitFwd.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// The shop's third tab: a few goods of the server's choosing, for gold, diamonds or god jade. The choice can
/// be refreshed for diamonds some times a day.
class MysteryShop : public Creatable<MysteryShop, CJXUpdateLayer> {
public:
    bool init() override;
    void setUpdate(bool show, unsigned arg) override;

    /// Builds the list as the player's model has it.
    void buildList();

    /// Asks for the entry that the player has chosen and confirmed.
    void requestExchange() const;
    /// Shows the goods of an entry, and what the model counts as left of it. An index beyond the list does
    /// nothing.
    void completeExchange(uint8_t index);
    void showGodJade();

private:
    struct Entry {
        CJXButton* button = nullptr;
        Sprite* icon = nullptr;
        CJXLabelFont* exchangesLeft = nullptr;
    };

    void buildHeader();
    void _createMysteryCell(Node* cell, uint8_t index);
    static void addGoodsIcon(Node* cell, const MSG_MYSTERYSHOP_DB& goods);
    static void showExchangesLeft(const Entry& entry, const MSG_MYSTERYSHOP_DB& goods);
    void buildFooter();
    void _freeCountDown();
    void _CountDown();

    void _OnExchangeClick(uint8_t index);
    void _OnRefreshClick();
    void _callMysteryRefresh();
    static void _onGotoRefingClicked();
    static void OnOpenHeroResumeBtnClickes(uint16_t heroId);

    std::vector<Entry> m_entries;  ///< by index in the model's list
    uint8_t m_chosenIndex = 0;     ///< the entry that the confirmation is about

    CJXLabelFont* m_godJade = nullptr;
    Node* m_stock = nullptr;  ///< holds the widgets below, which are null until a list has arrived
    CJXTableView* m_list = nullptr;
    CJXLabelFont* m_countDown = nullptr;
};
