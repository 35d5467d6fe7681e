#pragma once

#include <string>
#include <vector>

#include "framework/Singleton.h"
#include "framework/util/PacedRetry.h"

namespace engine {
struct HttpResponse;
}

struct T_MidAddressInfo {
    std::string IP;
    std::string Port;  // decimal
};

/// The first hop of the login: downloads the middle servers' addresses, connects to one of them and sends it
/// the platform account. A re-login starts a fresh one.
class CMidAddressManager : public Singleton<CMidAddressManager, Lifetime::Login> {
public:
    /// Starts the download; false when the address table does not say from where. A failed one, or one
    /// without addresses, is repeated at a measured pace until addresses come.
    bool Init();
    void _complete_Init(const engine::HttpResponse& response);
    /// Whether an answer has been read, even one without addresses.
    bool isListReady() const { return m_listReady; }
    const std::vector<T_MidAddressInfo>& getAddresses() const { return m_addresses; }
    /// One of the addresses at random; an empty one when there are none.
    T_MidAddressInfo GetMidAddressInfo() const;

    void ConnectMidServer();
    /// Once the middle server has answered, a reconnection skips it.
    bool isLoginDone() const { return m_loginDone; }
    void setLoginDone() { m_loginDone = true; }

private:
    void readAddresses(const std::string& answer);

    std::vector<T_MidAddressInfo> m_addresses;
    bool m_listReady = false;
    bool m_loginDone = false;
    PacedRetry m_retry;
};
