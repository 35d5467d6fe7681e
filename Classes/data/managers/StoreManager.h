#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/Singleton.h"
#include "framework/util/PacedRetry.h"
#include "net/protocol/StoreRecords.h"

namespace engine {
struct HttpResponse;
}

/// Something that is bought with real money.
struct T_GoodsInfo {
    uint16_t id = 0;
    std::string productId;  // the platform store's name for it
    float price = 0;
    int32_t diamonds = 0;
    int32_t bonusDiamonds = 0;
    uint8_t monthCard = 0;
    bool hot = false;
    uint8_t doubleFlag = 0;  // 1: the first purchase pays double
};

struct T_StoreInfo {
    std::string name;
    std::vector<T_GoodsInfo> goods;
};

/// The recharge goods that the game server lists after login. Stores can also be fetched as XML over HTTP.
class StoreManager : public Singleton<StoreManager, Lifetime::Login> {
public:
    /// Replaces the goods, registers each with the platform and sets the ready flag.
    void AddGoodsInfo(const MSG_RESP_CASHSHOP_INFO& answer);
    bool isReady() const { return m_ready; }
    void setReady(bool ready) { m_ready = ready; }

    /// In the server's order.
    const std::vector<T_GoodsInfo>& getGoods() const { return m_goods; }
    uint8_t getGoodsNum() const { return static_cast<uint8_t>(m_goods.size()); }
    /// The last goods whose id has this low byte, or null.
    const T_GoodsInfo* getGoodsInfo(uint8_t id) const;

    /// Fetches the store configuration, again and again at a measured pace until it arrives.
    void Init();
    void _complete_Init(const engine::HttpResponse& response);
    const T_StoreInfo* GetStoreInfo(const std::string& name) const;

private:
    std::vector<T_GoodsInfo> m_goods;
    std::map<std::string, T_StoreInfo> m_stores;
    bool m_ready = false;
    PacedRetry m_retry;
};
