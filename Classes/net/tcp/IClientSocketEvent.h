#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace net {

/// What a socket reports to its owner.
class IClientSocketEvent {
public:
    /// What `OnRcvMsg` returns once the stream has lost its framing; the socket closes as if the peer had.
    static constexpr int kFramingLost = -1;

    /// Is offered all bytes held and returns how many of them it has consumed; 0 waits for more, and
    /// `kFramingLost` gives the stream up.
    virtual int OnRcvMsg(std::span<const uint8_t> held) = 0;
    virtual void OnEstablishSck() = 0;
    virtual void OnCloseSck() = 0;

protected:
    ~IClientSocketEvent() = default;
};

}  // namespace net
