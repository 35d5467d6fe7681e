/*
 * Fetches the list of middle servers and logs in at one of them with the platform account. Init()
 * starts the download, _complete_Init() stores the answer, and ConnectMidServer() opens the link
 * and sends the request. While the platform is logged in, an empty list leads from
 * ConnectMidServer() back to Init() through m_retry, so the methods form a loop that lasts until
 * addresses arrive.
 */
#include "framework/login/CMidAddressManager.h"

#include "data/tables/rows/Cells.h"
#include "framework/CGameManager.h"
#include "framework/config/XmlDownload.h"
#include "framework/overlay/CStateCenter.h"
#include "framework/platform/PlatformManager.h"
#include "framework/startup/LaunchState.h"
#include "net/NetWorker.h"
#include "net/Requests.h"
#include "net/protocol/LoginRecords.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

/// The list's address may have an alternative for each server, or be one plain address.
std::string listAddress() {
    const std::string entry = gameManager().getAddressInfo(AddressId::MiddleServerList);
    return entry.find('#') == std::string::npos ? entry
                                                : gameManager().getChosenAddress(AddressId::MiddleServerList);
}

MSG_REQUEST_MID_LOGIN_QZ loginRequestFor(const PlatformLogin& login) {
    MSG_REQUEST_MID_LOGIN_QZ request;
    // Keeps what stands before the first '@': "abc@x" gives "abc", and an account without one
    // stays whole.
    request.accountId = splitAt(login.account, '@').front();
    request.account = login.account;
    request.field1 = login.field1;
    request.channel = login.channel;
    request.field3 = decltype(request.field3)::unterminated(login.field3);
    request.field4 = login.field4;
    request.clientVersion = g_strVer;
    request.field16 = decltype(request.field16)::unterminated(login.field16);
    request.advertiserId = login.advertiserId;
    return request;
}

}  // namespace

bool CMidAddressManager::Init() {
    logInfo("CMidAddressManager::Init");
    const std::string url = listAddress();
    if (url.empty()) {
        logError("error: MidServer url is NULL ");
        return false;
    }
    xml::download({.method = HttpMethod::Post,
                   .url = url,
                   .body = "function=downMidAddress",
                   .onAnswer = [](const HttpResponse& response) { Instance()->_complete_Init(response); }});
    return true;
}

void CMidAddressManager::_complete_Init(const HttpResponse& response) {
    if (!response.succeeded || response.body.empty()) {
        // With another login type a failure is just logged, and the download runs again when
        // something calls Init(), as logInAtPlatform() in CModeSel.cpp does.
        if (g_LoginType == LoginType::Platform) m_retry.retry([] { Instance()->Init(); });
        logError("CMidAddressManager::_complete_Init:%s", response.succeeded ? "buffer empty!" : "Fail!");
        return;
    }
    readAddresses(response.body);
    // An answer without addresses is no success for m_retry, yet the list is still marked as ready
    // below.
    if (!m_addresses.empty()) m_retry.succeeded();
    logInfo("CMidAddressManager::_complete:succeed!");
    m_listReady = true;
    // The platform login may finish before the list arrives; the connection is then made from
    // here.
    if (platform().isLoggedIn()) ConnectMidServer();
}

void CMidAddressManager::readAddresses(const std::string& answer) {
    const auto document = xml::parseAnswer(answer);
    const auto elements = xml::childrenFrom(xml::child(xml::rootOf(document)), "List");
    // An answer without List elements leaves the addresses from an earlier answer in place.
    if (elements.empty()) return;

    m_addresses.clear();
    for (const TiXmlElement* element : elements) {
        m_addresses.push_back(
            {.IP = xml::attribute(*element, "IP"), .Port = xml::attribute(*element, "Port")});
    }
}

T_MidAddressInfo CMidAddressManager::GetMidAddressInfo() const {
    if (m_addresses.empty()) return {};
    return m_addresses[Random::below(static_cast<int32_t>(m_addresses.size()))];
}

void CMidAddressManager::ConnectMidServer() {
    if (m_addresses.empty()) {
        m_retry.retry([] { Instance()->Init(); });
        return;
    }
    NetWorker* link = NetWorker::Instance();
    if (!link->Init()) return;

    const T_MidAddressInfo address = GetMidAddressInfo();
    if (!link->Connect(address.IP.c_str(), static_cast<uint16_t>(leadingNumber(address.Port)))) {
        // A failed connection is reported to the player and not repeated here; only an empty list
        // goes to m_retry.
        popups().openConnectFail(ConnectFailReason::MiddleServer);
        return;
    }
    overlay().setLinkUp(true);
    sendAndWait(loginRequestFor(platform().account()), WaitId::MiddleServer);
}
