#pragma once

#include <cstdint>
#include <span>

namespace net {

/// A connected socket that reports to an `IClientSocketEvent`.
class IClientSocket {
public:
    virtual ~IClientSocket() = default;

    /// A failure closes the connection; nothing is sent again.
    virtual bool SendMsg(std::span<const uint8_t> bytes) = 0;
    /// One receive step: one read, and one offer of the bytes held.
    virtual void Process() = 0;
    /// Closes the connection and reports it, once.
    virtual void Close() = 0;
    /// -1 when closed.
    virtual int descriptor() const = 0;
};

}  // namespace net
