#pragma once

#include <span>
#include <vector>

#include "net/protocol/MsgId.h"
#include "net/protocol/WireTypes.h"

// Framing: the header, the bases that records derive from, and the way between records and bytes.

/// A whole message, header included.
using MessageView = std::span<const uint8_t>;
using MessageBytes = std::vector<uint8_t>;

/// What every message begins with, in both directions.
struct [[gnu::packed]] MSG_HEAD {
    uint16_t length = 0;  // of the whole message; 0 in a record that has not been encoded yet
    MsgId id = MsgId::None;
};
static_assert(sizeof(MSG_HEAD) == 4);

constexpr std::size_t kMaxMessageSize = 2048;

constexpr bool isMessageLength(std::size_t length) {
    return length >= sizeof(MSG_HEAD) && length <= kMaxMessageSize;
}

/// The room for a list that starts at `offset` and may run to the end of the longest message.
template <class Entry>
constexpr std::size_t roomFrom(std::size_t offset) {
    return std::min<std::size_t>((kMaxMessageSize - offset) / sizeof(Entry), UINT8_MAX);
}

/// The base of every message record.
template <MsgId Id>
struct [[gnu::packed]] MessageRecord {
    static constexpr MsgId kId = Id;

    MSG_HEAD head{0, Id};

    /// The first `count` entries of one of this record's lists, clamped to the list's room and to the entries
    /// that arrived whole.
    template <class T, std::size_t N>
    auto counted(const WireArray<T, N>& list, std::size_t count) const {
        std::size_t room = N;
        if (head.length != 0) {
            const auto offset = static_cast<std::size_t>(reinterpret_cast<const uint8_t*>(&list) -
                                                         reinterpret_cast<const uint8_t*>(this));
            room = std::min(room, head.length > offset ? (head.length - offset) / sizeof(T) : 0);
        }
        return std::span(list.begin(), std::min(count, room));
    }

    /// The length of this record when it ends after the first `count` entries of its last list.
    template <class T, std::size_t N>
    std::size_t sizeUpTo(const WireArray<T, N>& list, std::size_t count) const {
        return static_cast<std::size_t>(reinterpret_cast<const uint8_t*>(list.begin() + std::min(count, N)) -
                                        reinterpret_cast<const uint8_t*>(this));
    }
};

template <MsgId Id>
using Response = MessageRecord<Id>;

/// A request without a sequence number, or with its `sequence` field in an unusual place.
template <MsgId Id>
using PlainRequest = MessageRecord<Id>;

/// A request whose body begins with the sequence number, which `send` fills in.
template <MsgId Id>
struct [[gnu::packed]] SequencedRequest : MessageRecord<Id> {
    uint32_t sequence = 0;
};

/// An answer that only says whether the request was granted.
template <MsgId Id>
struct [[gnu::packed]] ResultResponse : MessageRecord<Id> {
    uint8_t result = 0;  // 0 refused

    bool granted() const { return result != 0; }
};

template <class Record>
concept WireMessage = std::is_base_of_v<MessageRecord<Record::kId>, Record> &&
                          std::is_trivially_copyable_v<Record> && alignof(Record) == 1 &&
                      sizeof(Record) <= kMaxMessageSize;

/// The header of a message; zeros when there are too few bytes for one.
MSG_HEAD headOf(MessageView message);
/// Writes a header at the front of a message; nothing when there is no room for one.
void writeHead(std::span<uint8_t> message, MSG_HEAD head);
/// A header for `id` followed by `body`, with the length of the whole, as raw bytes travel. For a body that
/// is no record: a test's hand-made answer, a fuzz seed.
MessageBytes framed(MsgId id, MessageBytes body = {});

/// Whether the body of a request travels enciphered. The login chain and the analytics reports do not.
bool isEnciphered(MsgId request);

/// Reads a message as its record. Bytes beyond the message's length read 0.
template <WireMessage Record>
Record decode(MessageView message) {
    Record record;
    auto* const bytes = reinterpret_cast<uint8_t*>(&record);
    const std::size_t length = std::min(message.size(), sizeof record);
    std::fill(std::copy_n(message.data(), length, bytes), bytes + sizeof record, 0);
    return record;
}

/// The bytes of a record, with its length filled in. A record that is sent shorter than its room says how
/// long it is with a member function `wireSize()`.
template <WireMessage Record>
MessageBytes encode(Record record) {
    std::size_t length = sizeof record;
    if constexpr (requires { record.wireSize(); }) length = std::min(length, record.wireSize());
    record.head.length = static_cast<uint16_t>(length);
    const auto* const bytes = reinterpret_cast<const uint8_t*>(&record);
    return MessageBytes(bytes, bytes + length);
}
