#pragma once

#include <concepts>
#include <functional>
#include <optional>

#include "framework/overlay/WaitId.h"
#include "net/protocol/Message.h"

// How screens and managers talk to the server, and how an answer finds the request it settles.

namespace net {
uint32_t nextSequenceNumber();
bool queueRequest(MessageView message);
bool isInFlight(MsgId request, const std::function<bool(MessageView)>& matches = {});
std::optional<MessageBytes> settleRequest(MsgId request, const std::function<bool(MessageView)>& matches);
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

/// In an answer's handler: the request that this answer settles, as it was sent, taken off the requests in
/// flight; nothing when none of its kind is (the answer came after the quiet step, or unasked). The oldest
/// of its kind is the one, as answers come in the order of their requests.
template <WireMessage Request>
std::optional<Request> answered() {
    const auto bytes = net::settleRequest(Request::kId, {});
    return bytes ? std::optional(decode<Request>(*bytes)) : std::nullopt;
}

/// Whether a request of that kind still waits for its answer.
template <WireMessage Request>
bool inFlight() {
    return net::isInFlight(Request::kId);
}

/// For a request whose answer names nothing of what it settles: whether one of its kind still awaits its
/// answer. Then the wait indicator shows again and nothing is to be sent until that one is answered or let
/// go, since with two in flight one that the server never answers would take the other's answer.
template <WireMessage Request>
bool waitsForLike(WaitId id = WaitId::Request) {
    if (!inFlight<Request>()) return false;
    beginWait(id);
    return true;
}

/// Sends such a request and shows the wait indicator, unless one of its kind still awaits its answer.
template <WireMessage Request>
void sendAlone(const Request& request, WaitId id = WaitId::Request) {
    if (!waitsForLike<Request>(id)) sendAndWait(request, id);
}

/// Whether a request of its kind for which `matches` holds awaits its answer.
template <WireMessage Request, class Predicate>
requires std::predicate<Predicate, const Request&>
bool inFlight(Predicate matches) {
    return net::isInFlight(Request::kId,
                           [&](MessageView sent) { return std::invoke(matches, decode<Request>(sent)); });
}

/// The same for an answer that itself tells which request it settles: the oldest for which `matches`
/// holds.
template <WireMessage Request, class Predicate>
requires std::predicate<Predicate, const Request&> std::optional<Request> answered(Predicate matches) {
    const auto bytes = net::settleRequest(
        Request::kId, [&](MessageView sent) { return std::invoke(matches, decode<Request>(sent)); });
    return bytes ? std::optional(decode<Request>(*bytes)) : std::nullopt;
}
