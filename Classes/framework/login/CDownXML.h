#pragma once

#include <string>

#include "framework/login/GameInfo.h"
#include "framework/startup/CLogoFrame.h"

namespace engine {
struct HttpResponse;
}

/// The step between choosing a server and logging in: downloads the server's game information, stops for
/// maintenance or an old client, has the patches checked and then logs in at a login server.
class CDownXML : public Creatable<CDownXML, CLogoFrame> {
public:
    bool init() override;
    void setUpdate(bool show, uint32_t arg) override;

    void downXML();
    void onHttpRequestCompleted(const engine::HttpResponse& response);
    /// Connects to a login server and sends the login request.
    void startConnect();

    const St_GameInfo& getGameInfo() const { return m_info; }
    /// The login notice; the server can replace it during play.
    const std::string& getNotice() const { return m_info.notice; }
    void setNotice(std::string notice) { m_info.notice = std::move(notice); }
    /// Empty for a channel that the server does not list.
    std::string getUpdateChannelUrl(const std::string& channel) const;

private:
    bool retryDownload();
    void _checkMaintain();
    void _checkVersion();
    bool _getIp();

    St_GameInfo m_info;
    uint8_t m_retries = 0;
};
