// The three hops to the game server. Each handler clears the link-up flag before it disconnects, so that the
// pump does not take the hop for a lost link.

#include "BuildSettings.h"
#include "data/player/CPlayer.h"
#include "data/tables/Text.h"
#include "data/tables/rows/Cells.h"
#include "data/tables/rows/Format.h"
#include "engine/services/Settings.h"
#include "framework/CGameManager.h"
#include "framework/login/CDownXML.h"
#include "framework/login/CMidAddressManager.h"
#include "framework/login/CModeSel.h"
#include "framework/overlay/CStateCenter.h"
#include "framework/patch/PatchList.h"
#include "framework/platform/PlatformManager.h"
#include "framework/startup/LaunchState.h"
#include "net/NetWorker.h"
#include "net/Requests.h"
#include "net/protocol/LoginRecords.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kLoginFailed{40109};

/// What the older login adds to an account number to make a login id of it.
constexpr uint32_t kLoginIdOffset = 1'000'000'000;

// The result is always 32 bits wide, and _msg_Function_Resp_Login_QZ adds kLoginIdOffset to it in
// that same width.
uint32_t accountNumberOf(std::string_view decimal) {
    return static_cast<uint32_t>(leadingNumber(decimal));
}

// Used by the first two hops, each time before anything new is connected or started.
// enterGameServer sets the flag again once its own connection stands.
void leaveServer() {
    overlay().setLinkUp(false);
    NetWorker::Instance()->DisConnect();
}

/// The texts, each followed by '#'.
std::string joinAlternatives(auto texts) {
    // Two texts "a" and "b" give "a#b#", so the last '#' stays; no texts give an empty string.
    std::string joined;
    for (const auto& text : texts) joined.append(text.view()).push_back('#');
    return joined;
}

// The order matters: the address below is derived from the account, and the platform layer is
// refreshed last, when every field has its new value.
void storeAccount(const MSG_RESP_MID_LOGIN_QZ& answer) {
    PlatformLogin& login = platform().account();
    login.accountNumber = accountNumberOf(answer.accountNumber.view());
    login.account = answer.account.str();
    login.secondAccountText = answer.secondAccount.str();

    // "bob@x" gives the uid "bob". An account that does not split leaves the uid empty rather than
    // repeating the whole account.
    const auto pieces = splitAt(answer.account.view(), '@');
    login.accountUid = pieces.size() > 1 ? pieces.front() : "";

    if (login.accountAddress.empty()) {
        login.accountAddress = login.account;
    } else {
        login.accountAddress =
            formatString("%s@%s.%s.", login.accountAddress, login.platformName, login.channel);
        login.accountAddress += build_settings::kAccountDomain;
    }
    platform().RefreshSDKVaule();
}

// Puts the addresses where the next scene can find them, closes this hop, and then either goes on
// by itself or lets the player choose.
void offerServers(const MSG_RESP_MID_LOGIN_QZ& answer) {
    const std::string addresses = joinAlternatives(answer.gameInfoUrls());
    const std::string names = joinAlternatives(answer.serverNames());
    logInfo("strURL:%s", addresses.c_str());
    logInfo("strName:%s", names.c_str());
    // Both address sets are stored before runScene below, so the new scene does not start with
    // those of an earlier login.
    gameManager().setAddressInfo(AddressId::GameInfo, addresses);
    gameManager().setAddressInfo(AddressId::ThirdServerAddress, joinAlternatives(answer.thirdUrls()));

    CModeSel* const loginScreen = gameManager().getModeSel();
    if (loginScreen) loginScreen->SetEnterBtnVisible(false);
    leaveServer();

    // A single server needs no choice, so the GameInfo scene starts at once. Any other count, 0
    // included, goes to the list, which needs the login screen; without that screen nothing more
    // happens here.
    if (answer.serverCount == 1) {
        gameManager().setUrlid(1);
        gameManager().runScene(E_Scene_State::GameInfo);
    } else if (loginScreen) {
        loginScreen->addSrvList(names);
    }
}

// The caller deals with None and TryAgain before it asks, so from there the default stands for
// codes this client does not know.
ConnectFailReason reasonOf(DeviceLoginError error) {
    switch (error) {
        case DeviceLoginError::Refusal1: return ConnectFailReason::LoginError1;
        case DeviceLoginError::Refusal2: return ConnectFailReason::LoginError2;
        case DeviceLoginError::Refusal3: return ConnectFailReason::LoginError3;
        default: return ConnectFailReason::LinkLost;
    }
}

// Draws on three sources: the pass that the device login returned, the account that storeAccount
// filled in, and the device globals. The pass values go back to the server unchanged.
MSG_REQUEST_ENTER_GAME enterGameRequest(const MSG_RESP_DEVICE_LOGIN& pass) {
    const PlatformLogin& login = platform().account();
    MSG_REQUEST_ENTER_GAME request{{}, pass.userId, pass.stamp, pass.loginByte, pass.ticket};
    request.field5 = login.field5;
    request.field6 = login.field6;
    request.field7 = login.field7;
    request.macAddress = g_strMac;
    // Two advertiser ids go out: the account's own in field8 and the global one in advertiserId.
    // They are separate values and must not be swapped.
    request.field8 = login.advertiserId;
    request.advertiserId = g_AdvertiserID;
    request.accountId = login.accountUid;
    request.account = login.account;
    request.accountNumber = login.accountNumberText();
    request.channel = login.channel;
    request.field3 = login.field3;
    // With g_strVer "1.2" and a stored small version "7" this sends "1.2:7"; kNoPatchNumber is the
    // fallback for the second part.
    request.version = formatString("%s:%s", g_strVer, Settings::getString(kSmallVersionKey, kNoPatchNumber));
    request.accountAgain = login.account;
    request.accountAddress = login.accountAddress;
    request.field10 = login.field10;
    request.networkType = login.networkType;
    request.field12 = login.field12;
    request.field13 = login.field13;
    return request;
}

// The user id and login byte are stored before connecting and stay set if that fails. The session
// is marked as a game-server login only after the connection stands, and the request goes out
// last.
void enterGameServer(const MSG_RESP_DEVICE_LOGIN& pass) {
    player().setUserID(pass.userId);
    player().setLoginByte(pass.loginByte);

    // A named copy, so that the pointer from c_str() stays valid for both the log and Connect.
    const std::string address = pass.address.str();
    logInfo("Link The Game IP:%s Port:%d", address.c_str(), pass.port);
    // The flag is still clear from leaveServer at this point, so this dialog is what tells the
    // player of the failure.
    if (!NetWorker::Instance()->Connect(address.c_str(), pass.port)) {
        popups().openConnectFail(ConnectFailReason::LinkLost);
        return;
    }
    logInfo("==================Start Link The Game====================");
    overlay().setLinkUp(true);
    gameManager().session().gameServerLogin = true;
    send(enterGameRequest(pass));
}

}  // namespace

// First hop. The account is stored before the servers are offered, because offerServers may start
// the next scene straight away. A refusal is only logged, and the wait ends in both cases.
void NetWorker::_msg_Function_Resp_Mid_Login_QZ(MessageView message) {
    const auto answer = decode<MSG_RESP_MID_LOGIN_QZ>(message);
    if (answer.code == kLoginCodeOk) {
        CMidAddressManager::Instance()->setLoginDone();
        storeAccount(answer);
        offerServers(answer);
    } else {
        logError("QZlogin is Fail!");
    }
    endWait(WaitId::MiddleServer);
}

// Second hop. The link is dropped whatever the answer says: success opens another one, TryAgain
// starts connecting afresh, and a refusal ends in the dialog.
void NetWorker::_msg_Function_RespDeviceLogin(MessageView message) {
    const auto answer = decode<MSG_RESP_DEVICE_LOGIN>(message);
    leaveServer();
    // The ids that the login chain logs are how support finds a player's session in a device log; none is
    // secret.
    logInfo("Player UserID: %s", std::to_string(answer.userId).c_str());
    logInfo("Error == %d", static_cast<int>(answer.error));

    if (answer.error == DeviceLoginError::None) {
        enterGameServer(answer);
    } else if (answer.error == DeviceLoginError::TryAgain) {
        logInfo("******************");
        if (CDownXML* loginStep = gameManager().getDownXML()) loginStep->startConnect();
    } else {
        popups().openConnectFail(reasonOf(answer.error));
    }
}

void NetWorker::_msg_Function_Resp_Login_QZ(MessageView message) {
    const auto answer = decode<MSG_RESP_LOGIN_QZ>(message);
    logInfo("---------------Code:%d,SubCode:%d", answer.code, answer.subCode);
    if (answer.code == kLoginCodeOk) {
        // The sum is unsigned, so it wraps instead of overflowing. Account 123 gives 1000000123;
        // account 1200000000 gives 2200000000, which the signed cast below turns into -2094967296.
        const uint32_t number = accountNumberOf(answer.accountNumber.view()) + kLoginIdOffset;
        // A reference, so the assignment also updates the session, not just the request sent
        // below.
        std::string& loginId = gameManager().session().loginId;
        // Kept signed, as this login has always written it: a sum past 2^31 - 1 comes out negative.
        loginId = std::to_string(static_cast<int32_t>(number));
        logInfo("---------------loginid:%s", loginId.c_str());  // for support, as the user id above
        send(MSG_REQUEST_DEVICE_LOGIN{{}, loginId});
    } else {
        popups().openCommonTip(textOf(kLoginFailed), "", TipType::Notice);
    }
    endWait();
}

// The link-up flag stays set, so the pump goes on to show the connection-failure dialog.
void NetWorker::_msg_Function_RespEnterGameError(MessageView) {
    DisConnect();
}
