#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace net {

class CSocket;

/// What a socket reports to its owner.
class IClientSocketEvent {
public:
    /// Is offered all bytes held and returns how many of them it has consumed; 0 waits for more.
    virtual std::size_t OnRcvMsg(std::span<const uint8_t> held) = 0;
    virtual void OnEstablishSck() = 0;
    virtual void OnCloseSck() = 0;

protected:
    ~IClientSocketEvent() = default;
};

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
