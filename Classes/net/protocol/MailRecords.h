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

template <MsgId Id>
struct [[gnu::packed]] MailRequest : SequencedRequest<Id> {
    int64_t mailId = 0;
};
using MSG_REQUEST_MAIL_DELETE = MailRequest<MsgId::RequestMailDelete>;  // no answer
using MSG_REQUEST_MAIL_READ = MailRequest<MsgId::RequestMailRead>;      // no answer
using MSG_REQUEST_MAIL_RECEIVE = MailRequest<MsgId::RequestMailReceive>;
static_assert(sizeof(MSG_REQUEST_MAIL_RECEIVE) == 16);

enum class MailReceipt : uint8_t { Refused = 0, Received = 1, StaminaFull = 2, NoRoom = 3 };

struct [[gnu::packed]] MSG_RESP_MAIL_RECEIVE : Response<MsgId::RespMailReceive> {
    MailReceipt result{};
};
