#include "framework/login/CDownXML.h"

#include "data/Lookup.h"
#include "engine/services/Settings.h"
#include "framework/CGameManager.h"
#include "framework/config/XmlDownload.h"
#include "framework/login/LoginProgress.h"
#include "framework/overlay/CStateCenter.h"
#include "framework/patch/CCurlResDown.h"
#include "framework/platform/PlatformManager.h"
#include "framework/startup/LaunchState.h"
#include "framework/util/TextUtil.h"
#include "net/NetWorker.h"
#include "net/Requests.h"
#include "net/protocol/LoginRecords.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr uint8_t kDownloadRetries = 2;
constexpr int kConnectTries = 5;

/// The servers answer at their root: the folders between the host and the file name are left out.
std::string requestAddressOf(std::string_view address) {
    constexpr std::string_view kScheme = "http://";
    if (address.find(kScheme) != std::string_view::npos) address.remove_prefix(kScheme.size());
    const std::vector<std::string_view> parts = splitAt(address, '/');
    return std::string(kScheme)
        .append(parts.front())
        .append("/")
        .append(parts.size() > 1 ? parts.back() : "");
}

/// The installed patches belong to the client version that they were made for.
void forgetPatchesOfOlderClient() {
    if (Version_StrToInt(Settings::getString(kLastVersionKey, g_strVer)) >= Version_StrToInt(g_strVer))
        return;
    Settings::setString(kSmallVersionKey, kNoPatchNumber);
    Settings::setString(kLastVersionKey, g_strVer);
}

void stopAtNotice(const std::string& text, NoticeKind kind) {
    popups().hide(PopupKind::MessageBox);
    popups().openNotice(text, kind);
}

void sendLoginRequest() {
    std::string& loginId = gameManager().session().loginId;
    MSG_REQUEST_DEVICE_LOGIN request;
    if (g_LoginType == LoginType::Platform) {
        loginId = platform().account().accountNumberText();
        request.accountUid = platform().account().accountUid;
        // Support staff find a player's login in the device log by these two lines; the ids are not secret.
        logInfo("================Koravel aid:%s", loginId.c_str());
        logInfo("================Koravel uid:%s", platform().account().accountUid.c_str());
    }
    request.loginId = loginId;
    send(request);
}

}  // namespace

bool CDownXML::init() {
    logInfo("CDownXML::init");
    return CLogoFrame::init();
}

void CDownXML::setUpdate(bool show, uint32_t /*arg*/) {
    if (!show) return;
    showLoginProgress(LoginProgress::FetchingGameInfo);
    downXML();
}

std::string CDownXML::getUpdateChannelUrl(const std::string& channel) const {
    return valueIn(m_info.updateUrls, channel);
}

// ---- The download

void CDownXML::downXML() {
    const std::string address = gameManager().getChosenAddress(AddressId::GameInfo);
    if (address.empty()) {
        logError("error: downXML the configuration data download fail,url = NULL ");
        return;
    }
    // The body is a form, but the server expects this content type.
    xml::download({.method = HttpMethod::Post,
                   .url = requestAddressOf(address),
                   .headers = {"Content-Type: application/json; charset=utf-8"},
                   .body = "function=DownXML",
                   .tag = "DownXML",
                   .onAnswer = [screen = WeakHandle<CDownXML>(this)](const HttpResponse& response) {
                       if (screen) screen->onHttpRequestCompleted(response);
                   }});
}

void CDownXML::onHttpRequestCompleted(const HttpResponse& response) {
    if (!response.succeeded) {
        if (retryDownload()) return;
        logError("CDownXML::Down fail! url:%s", gameManager().getChosenAddress(AddressId::GameInfo).c_str());
    } else if (response.body.empty()) {
        logError("CDownXML::Down null!");
        retryDownload();
    } else if (m_info.read(response.body, platform().account().channel)) {
        _checkMaintain();
    } else {
        // An answer that holds no game (a proxy's error page, say) counts as none: the player would
        // otherwise wait before the message box for good.
        logError("CDownXML::Down no game!");
        retryDownload();
    }
}

/// False when it gave up and told the player instead.
bool CDownXML::retryDownload() {
    if (m_retries >= kDownloadRetries) {
        m_retries = 0;
        popups().openConnectFail(ConnectFailReason::LinkLost);
        return false;
    }
    ++m_retries;
    downXML();
    return true;
}

// ---- The checks

void CDownXML::_checkMaintain() {
    if (m_info.maintenance) {
        stopAtNotice(m_info.maintenanceMessage, NoticeKind::Maintenance);
        return;
    }
    showLoginProgress(LoginProgress::CheckingVersion);
    _checkVersion();
}

void CDownXML::_checkVersion() {
    const int client = Version_StrToInt(g_strVer);
    if (client < Version_StrToInt(m_info.requiredVersion)) {
        const bool mayDecline = client >= Version_StrToInt(m_info.promptVersion);
        stopAtNotice(m_info.updateMessage,
                     mayDecline ? NoticeKind::UpdateOffered : NoticeKind::UpdateRequired);
        return;
    }
    forgetPatchesOfOlderClient();
    gameManager().getCurlResDown()->postHttpVersion(PlatformManager::GetPatchPath());
}

// ---- The login

void CDownXML::startConnect() {
    if (!NetWorker::Instance()->Init()) return;

    for (int attempt = 0; attempt < kConnectTries; ++attempt) {
        if (!_getIp()) continue;
        overlay().setLinkUp(true);
        sendLoginRequest();
        return;
    }
    logError("CDownXML::FAIL");
    popups().openConnectFail(ConnectFailReason::LinkLost);
}

/// Tries one of the login servers at random.
bool CDownXML::_getIp() {
    const auto& servers = m_info.loginServers;
    if (servers.empty()) return false;
    const LoginServerAddress& server = servers[Random::below(static_cast<int32_t>(servers.size()))];
    return NetWorker::Instance()->Connect(server.ip.c_str(),
                                          static_cast<uint16_t>(leadingNumber(server.port)));
}
