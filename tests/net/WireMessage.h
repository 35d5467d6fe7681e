// Answers written out as the server sends them: a head of length and id, then the body as given.
#pragma once

#include <cstdint>
#include <utility>

#include "net/protocol/Message.h"
#include "net/protocol/MsgId.h"

inline MessageBytes wireMessage(uint16_t id, MessageBytes body) {
    const std::size_t length = body.size() + sizeof(MSG_HEAD);
    body.insert(body.begin(), {static_cast<uint8_t>(length), static_cast<uint8_t>(length >> 8),
                               static_cast<uint8_t>(id), static_cast<uint8_t>(id >> 8)});
    return body;
}

inline MessageBytes wireMessage(MsgId id, MessageBytes body) {
    return wireMessage(static_cast<uint16_t>(id), std::move(body));
}
