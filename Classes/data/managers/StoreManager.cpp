/*
 * Holds goods from two separate sources. The game server's list fills m_goods and registers the
 * products with the platform, while a downloaded XML document fills the named stores. The download
 * starts in Init and ends in _complete_Init, which calls for another attempt if it failed.
 */
#include "data/managers/StoreManager.h"

#include <algorithm>
#include <cstdlib>

#include "data/Lookup.h"
#include "framework/CGameManager.h"
#include "framework/Prelude.h"
#include "framework/config/XmlDownload.h"
#include "framework/platform/PlatformManager.h"

namespace {

T_GoodsInfo goodsOf(const MSG_CASH_SHOP_DB& product) {
    return {.id = product.goodsId,
            .productId = product.productId.str(),
            .price = product.price,
            .diamonds = product.diamonds,
            .bonusDiamonds = product.bonusDiamonds,
            .monthCard = product.monthCard,
            .hot = product.hot != 0,
            .doubleFlag = product.doubleFlag};
}

// The element gives no double flag, so goods from the XML keep the default of 0.
T_GoodsInfo goodsOf(const TiXmlElement& element) {
    return {.id = static_cast<uint16_t>(xml::numberAttribute(element, "ID")),
            .productId = xml::attribute(element, "ProductID"),
            .price = std::strtof(xml::attribute(element, "CurPrice").c_str(), nullptr),
            .diamonds = xml::numberAttribute(element, "Point"),
            .bonusDiamonds = xml::numberAttribute(element, "GivingPoint"),
            .monthCard = static_cast<uint8_t>(xml::numberAttribute(element, "MonthCard")),
            .hot = xml::numberAttribute(element, "Hot") != 0};
}

}  // namespace

void StoreManager::AddGoodsInfo(const MSG_RESP_CASHSHOP_INFO& answer) {
    // A repeated answer replaces the list instead of adding to it. Pointers from getGoodsInfo lead
    // into this list, so they do not outlast the refill.
    m_goods.clear();
    for (const MSG_CASH_SHOP_DB& product : answer.goods()) {
        m_goods.push_back(goodsOf(product));
        platform().RegProduct(product);
    }
    m_ready = true;
}

const T_GoodsInfo* StoreManager::getGoodsInfo(uint8_t id) const {
    // Searches from the end and compares only the low byte. The ids 2 and 258 both match 2, and
    // the later one in the list wins.
    const auto found = std::find_if(m_goods.rbegin(), m_goods.rend(), [id](const T_GoodsInfo& goods) {
        return static_cast<uint8_t>(goods.id) == id;
    });
    return found == m_goods.rend() ? nullptr : &*found;
}

void StoreManager::Init() {
    logInfo("StoreManager::Init");
    const std::string url = gameManager().getChosenAddress(AddressId::StoreConfig);
    // Without an address the method stops here and no retry is scheduled.
    if (url.empty()) {
        logError("error: Store the configuration data download fail,url = NULL ");
        return;
    }
    // The answer looks up the instance when it arrives, so the callback holds no pointer to the
    // manager that asked.
    xml::download({.url = url, .tag = "DownXML", .onAnswer = [](const HttpResponse& response) {
                       Instance()->_complete_Init(response);
                   }});
}

void StoreManager::_complete_Init(const HttpResponse& response) {
    logInfo("StoreManager::_complete_Init");
    // An empty body counts as a failure too. The retry goes through Init, which reads the address
    // again.
    if (!response.succeeded || response.body.empty()) {
        m_retry.retry([] { Instance()->Init(); });
        return;
    }
    m_retry.succeeded();
    const auto document = xml::parseAnswer(response.body);
    for (const TiXmlElement* element : xml::children(xml::rootOf(document))) {
        T_StoreInfo store{.name = xml::attribute(*element, "Name"), .goods = {}};
        for (const TiXmlElement* goods : xml::children(element)) store.goods.push_back(goodsOf(*goods));
        // The first store of a name stays; a later one with the same name is ignored.
        m_stores.try_emplace(store.name, store);
    }
}

const T_StoreInfo* StoreManager::GetStoreInfo(const std::string& name) const {
    return findIn(m_stores, name);
}
