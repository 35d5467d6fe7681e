#pragma once

#include "data/tables/rows/VipRows.h"
#include "net/protocol/Message.h"

// The goods bought with real money, and the VIP table that such purchases climb.

struct [[gnu::packed]] MSG_CASH_SHOP_DB {
    uint16_t goodsId = 0;
    uint8_t monthCard = 0;
    uint8_t hot = 0;
    FixedText<64> productId{};  // the platform store's name for it
    float price = 0;
    int32_t diamonds = 0;
    int32_t bonusDiamonds = 0;
    uint8_t doubleFlag = 0;  // 1: the first purchase pays double
    Unused<2> unused{};
};
static_assert(sizeof(MSG_CASH_SHOP_DB) == 83);

using MSG_REQUEST_CASHSHOP_INFO = SequencedRequest<MsgId::RequestCashShopInfo>;

struct [[gnu::packed]] MSG_RESP_CASHSHOP_INFO : Response<MsgId::RespCashShopInfo> {
    uint8_t count = 0;
    WireArray<MSG_CASH_SHOP_DB, roomFrom<MSG_CASH_SHOP_DB>(5)> entries;

    auto goods() const { return counted(entries, count); }
    std::size_t wireSize() const { return sizeUpTo(entries, count); }
};

using MSG_RESP_VIP_INFO = Response<MsgId::RespVipInfo>;
using MSG_REQUEST_VIP_INFO_ALL = SequencedRequest<MsgId::RequestVipInfoAll>;

struct [[gnu::packed]] MSG_RESP_VIP_INFO_ALL : Response<MsgId::RespVipInfoAll> {
    uint8_t count = 0;
    WireArray<T_VipInfo, roomFrom<T_VipInfo>(5)> entries;

    auto rows() const { return counted(entries, count); }
    std::size_t wireSize() const { return sizeUpTo(entries, count); }
};
