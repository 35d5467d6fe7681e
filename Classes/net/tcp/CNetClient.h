#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "net/tcp/CClientSocket.h"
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

/// Cuts a TCP stream into messages by their length header. It knows nothing of ids or ciphering.
class CNetClient final : public INetClient, private net::IClientSocketEvent {
public:
    static std::unique_ptr<INetClient> CreateNew();

    void SetHost(const char* host, uint16_t port) override;
    bool Connect() override;
    void DisConnect() override;
    LinkStatus GetStatus() const override { return m_status; }
    std::optional<net::CMsg> PickMsg() override;
    bool SendMsg(MessageView message) override;
    int descriptor() const override;

private:
    std::size_t OnRcvMsg(std::span<const uint8_t> held) override;
    void OnEstablishSck() override;
    void OnCloseSck() override;

    void queue(MessageView message);

    std::unique_ptr<net::IClientSocket> m_socket;
    std::string m_host;
    uint16_t m_port = 0;
    LinkStatus m_status = LinkStatus::NeverConnected;
    std::deque<net::CMsg> m_received;
};
