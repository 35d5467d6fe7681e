#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace net {

/// What a socket reports to its owner.
class IClientSocketEvent {
public:
    /// Is offered all bytes held and returns how many of them it has consumed; 0 waits for more. A negative
    /// count says that the stream has lost its framing, and the socket closes as though the peer had.
    virtual int OnRcvMsg(std::span<const uint8_t> held) = 0;
    virtual void OnEstablishSck() = 0;
    virtual void OnCloseSck() = 0;

protected:
    ~IClientSocketEvent() = default;
};

}  // namespace net
