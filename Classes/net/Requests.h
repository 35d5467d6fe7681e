#pragma once

#include "framework/overlay/WaitId.h"
#include "net/protocol/Message.h"

// How screens and managers talk to the server.

namespace net {
uint32_t nextSequenceNumber();
bool queueRequest(MessageView message);
}  // namespace net

/// Queues a request, filling in its length and, if it has one, its `sequence` field. Without a connection the
/// request is dropped and the result is false.
template <WireMessage Request>
bool send(Request request) {
    if constexpr (requires { request.sequence; }) request.sequence = net::nextSequenceNumber();
    return net::queueRequest(encode(request));
}

/// Sends a request and shows the wait indicator, which the answer's handler takes away.
template <WireMessage Request>
void sendAndWait(const Request& request, WaitId id = WaitId::Request) {
    send(request);
    beginWait(id);
}
