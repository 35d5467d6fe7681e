#pragma once

#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

struct MSG_RESP_WORLDBOSS_SHOP_INFO;

/// Exchanges world-boss coins for goods.
class WorldBossShop : public Creatable<WorldBossShop, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::BossShop;

    bool init() override;

    void createBossShopView(const MSG_RESP_WORLDBOSS_SHOP_INFO& answer);
    void RespWordShopBuy();
    void refreshBosscoin();
    void refreshBosscoinTimes();
};
