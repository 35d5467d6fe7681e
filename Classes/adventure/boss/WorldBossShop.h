#pragma once

#include <vector>

#include "data/tables/rows/Reward.h"
#include "ui/KitFwd.h"
#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

struct MSG_RESP_WORLDBOSS_SHOP_INFO;

/// Exchanges world-boss coins for goods. It asks for the goods once, when it is first opened.
class WorldBossShop : public Creatable<WorldBossShop, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::BossShop;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;

    void createBossShopView(const MSG_RESP_WORLDBOSS_SHOP_INFO& answer);
    /// The server has sold these goods: shows what they brought.
    void RespWordShopBuy(uint16_t goodsId);
    void refreshBosscoin();
    /// The server counts the purchases, but the shop has no place for that number.
    void refreshBosscoinTimes() {}

private:
    struct Goods {
        uint16_t id = 0;
        T_Reward reward;
        int32_t price = 0;
    };

    void _createcell(Node* cell, size_t index);
    void OnExchangeBtnClicked(size_t index);
    void OnCloseBtnClicked();

    CJXTableView* m_list = nullptr;
    CJXLabelFont* m_coins = nullptr;
    std::vector<Goods> m_ShopInfos;
    std::vector<CJXButton*> m_ExchangeBtns;
    bool m_bViewCreated = false;
};
