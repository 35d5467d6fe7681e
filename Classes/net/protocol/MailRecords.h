#pragma once

#include "net/protocol/Message.h"
#include "net/protocol/PlayerRecords.h"

using MSG_REQUEST_MAIL_DATA = SequencedRequest<MsgId::RequestMailData>;

/// One page of the mail list.
struct [[gnu::packed]] MSG_RESP_MAIL_DATA : Response<MsgId::RespMailData> {
    uint8_t lastPart = 0;
    uint8_t count = 0;
    WireArray<MSG_MAIL_DB, roomFrom<MSG_MAIL_DB>(6)> entries;

    auto mails() const { return counted(entries, count); }
    std::size_t wireSize() const { return sizeUpTo(entries, count); }
};

using MSG_REQUEST_MAIL_MAXINDEX = SequencedRequest<MsgId::RequestMailMaxIndex>;

struct [[gnu::packed]] MSG_RESP_MAIL_MAXINDEX : Response<MsgId::RespMailMaxIndex> {
    int64_t newestId = 0;
};
static_assert(sizeof(MSG_RESP_MAIL_MAXINDEX) == 12);
