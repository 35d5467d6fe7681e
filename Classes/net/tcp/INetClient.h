#pragma once

#include <cstdint>
#include <optional>

#include "net/tcp/CMsg.h"

enum class LinkStatus : uint8_t { NeverConnected = 0, Connected = 1, Closed = 2 };

/// A connection that carries whole messages.
class INetClient {
public:
    virtual ~INetClient() = default;

    /// Ignored for a null host or port 0.
    virtual void SetHost(const char* host, uint16_t port) = 0;
    /// Replaces the current connection; blocks for up to 3 s.
    virtual bool Connect() = 0;
    virtual void DisConnect() = 0;
    virtual LinkStatus GetStatus() const = 0;
    /// Reads once and returns the oldest message. A lost connection ends with `MsgId::ConnectionClosed`.
    virtual std::optional<net::CMsg> PickMsg() = 0;
    virtual bool SendMsg(MessageView message) = 0;
    /// -1 when there is no open socket.
    virtual int descriptor() const = 0;
};
