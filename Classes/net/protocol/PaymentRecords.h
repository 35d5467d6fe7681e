#pragma once

#include "net/protocol/Message.h"

// The road of a purchase: the game server gives an order id, the platform charges for it, and the game server
// pushes what was paid for.

struct [[gnu::packed]] MSG_REQUEST_ORDER_ID : SequencedRequest<MsgId::RequestOrderId> {
    uint8_t platformCode = 0;
    uint8_t goodsId = 0;  // the low byte
    FixedText<64> payChannel;
};
static_assert(sizeof(MSG_REQUEST_ORDER_ID) == 74);

struct [[gnu::packed]] MSG_RESP_ORDER_ID : Response<MsgId::RespOrderId> {
    static constexpr uint8_t kAccepted = 1;

    uint8_t result = 0;
    FixedText<64> orderId;
};
static_assert(sizeof(MSG_RESP_ORDER_ID) == 69);

/// What a payment adds; no push of the new balance comes with it.
struct [[gnu::packed]] MSG_RESP_PAY : Response<MsgId::RespPay> {
    Unused<128> unused;
    int32_t chargedCredit = 0;
    int32_t freeCredit = 0;
    float cash = 0;
};
static_assert(sizeof(MSG_RESP_PAY) == 144);

/// The server has closed an order.
struct [[gnu::packed]] MSG_RESP_DEL_CLIENT_ORDER : Response<MsgId::RespDelClientOrder> {
    FixedText<64> orderId;
};

using MSG_REQUEST_MONTHCARD_RECV = SequencedRequest<MsgId::RequestMonthCardRecv>;

struct [[gnu::packed]] MSG_RESP_MONTHCARD_RECV : Response<MsgId::RespMonthCardRecv> {
    int32_t diamonds = 0;
    int64_t claimTime = 0;
};
static_assert(sizeof(MSG_RESP_MONTHCARD_RECV) == 16);

/// Asks for the token with which the platform moves the player to another server.
using MSG_REQUEST_CSA_TOKEN = SequencedRequest<MsgId::RequestCsaToken>;

struct [[gnu::packed]] MSG_RESP_CSA_TOKEN : ResultResponse<MsgId::RespCsaToken> {
    FixedText<kMaxMessageSize - 5> token;

    std::size_t wireSize() const { return sizeof(ResultResponse) + token.view().size() + 1; }
};
