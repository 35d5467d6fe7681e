/*
 * Declares the client that owns a socket and is itself the sink for that socket's events. The sink
 * interface is inherited privately, so outside code cannot call the callbacks through this class.
 * Messages enter the queue from the callbacks and leave through PickMsg.
 */
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "net/tcp/IClientSocket.h"
#include "net/tcp/IClientSocketEvent.h"
#include "net/tcp/INetClient.h"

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
    int OnRcvMsg(std::span<const uint8_t> held) override;
    void OnEstablishSck() override;
    void OnCloseSck() override;

    void queue(MessageView message);

    // Keeps a reference to this object as its sink, and calls it from within Process.
    std::unique_ptr<net::IClientSocket> m_socket;
    std::string m_host;
    uint16_t m_port = 0;
    LinkStatus m_status = LinkStatus::NeverConnected;
    // Oldest first. Neither Connect nor DisConnect empties it.
    std::deque<net::CMsg> m_received;
};
