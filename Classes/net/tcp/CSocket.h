#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

namespace net {

/// One connected, non-blocking TCP socket with the bytes read from it and not yet consumed.
class CSocket {
public:
    static constexpr std::size_t kKernelBufferSize = 131072;

    /// Connects over IPv4, waiting at most 3 s; null on failure.
    static std::unique_ptr<CSocket> open(const char* host, uint16_t port);

    /// Marks the socket layer as set up; the POSIX layer needs no more. Every connection attempt calls it.
    static bool SocketInit();
    /// Marks it as torn down again, as the end of any socket also does.
    static void CleanConnent();
    static bool isSocketLayerReady() { return s_bInit; }

    /// Takes over the descriptor.
    explicit CSocket(int descriptor) : m_descriptor(descriptor) {}
    CSocket(const CSocket&) = delete;
    CSocket& operator=(const CSocket&) = delete;
    ~CSocket() {
        Close();
        s_bInit = false;
    }

    bool isOpen() const { return m_descriptor >= 0; }
    int descriptor() const { return m_descriptor; }

    /// Reads once and returns all bytes held. A read that finds the connection gone closes the descriptor,
    /// but what arrived before stays held.
    std::span<const uint8_t> Recv();
    /// True when one call took all the bytes. A short or blocked send closes the socket.
    bool Send(std::span<const uint8_t> bytes);
    /// Consumes the first `count` bytes held.
    void ClrPacket(std::size_t count);
    /// Closes the descriptor and drops the bytes held.
    void Close();

private:
    static constexpr std::size_t kReceiveBufferSize = 102400;

    // Nothing in the game reads it: a phone's host library may check it before a connection, so the set-up
    // and tear-down calls keep it as they always have.
    static inline bool s_bInit = false;

    void closeDescriptor();

    int m_descriptor;
    std::size_t m_held = 0;
    std::array<uint8_t, kReceiveBufferSize> m_buffer;
};

}  // namespace net
