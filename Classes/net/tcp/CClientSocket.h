#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "net/tcp/IClientSocket.h"
#include "net/tcp/IClientSocketEvent.h"

namespace net {

class CSocket;

/// A TCP connection that offers what it receives to an `IClientSocketEvent`.
class CClientSocket final : public IClientSocket {
public:
    explicit CClientSocket(IClientSocketEvent& sink);
    ~CClientSocket() override;

    bool Init(const char* host, uint16_t port);

    bool SendMsg(std::span<const uint8_t> bytes) override;
    void Process() override;
    void Close() override;
    int descriptor() const override;

private:
    IClientSocketEvent& m_sink;
    std::unique_ptr<CSocket> m_socket;  // null before the connection and after its closure was reported
};

/// Null when the connection fails.
std::unique_ptr<IClientSocket> ClientSocketCreate(IClientSocketEvent& sink, const char* host, uint16_t port);

}  // namespace net
