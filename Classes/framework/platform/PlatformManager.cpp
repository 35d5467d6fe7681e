/*
 * Carries the game's requests for login, purchase, sharing and web pages out as named events with
 * text arguments, and takes up what comes back. A login result fills `m_account`, from which the
 * reports and the user information are later drawn. Some values live beside the class for the
 * whole process and are cleared together by a registered reset. Crash reporting goes straight to
 * the host instead of through events.
 */
#include "framework/platform/PlatformManager.h"

#include "data/Lookup.h"
#include "data/managers/StoreManager.h"
#include "data/player/CPlayer.h"
#include "data/tables/rows/Cells.h"
#include "data/tables/rows/Format.h"
#include "engine/services/Settings.h"
#include "framework/CGameManager.h"
#include "framework/login/CMidAddressManager.h"
#include "framework/login/CModeSel.h"
#include "framework/overlay/CStateCenter.h"
#include "framework/startup/CGameLogo.h"
#include "framework/startup/LaunchState.h"
#include "framework/util/TimeUtil.h"
#include "host/Host.h"
#include "host/HostBridge.h"
#include "net/Requests.h"
#include "net/protocol/LoginRecords.h"

namespace {

// Holds the install time last reported, not a yes or no.
constexpr std::string_view kFirstInstallKey = "FirstInstall";

constexpr int64_t kMoveServerTokenLife = 23 * kSecondsPerHour;
constexpr std::size_t kMaxTokenBytes = 127;

// Kept for the process, as are the values beside the class.
std::string installTimeText;
std::string dailyRunText;

// Clearing `g_iSendActiveMsg` lets the daily report go out again, and clearing the two patch
// values returns `GetPatchPath` to the built-in server's ordinary list.
void processTextsAnew() {
    installTimeText.clear();
    dailyRunText.clear();
    g_AdvertiserID.clear();
    g_OpenNotifications = 0;
    g_iSendActiveMsg = false;
    g_strPatchUrl.clear();
    g_bUseTestPatch = false;
}

// Hands the function over for the process lifetime. A new process-long value in this file needs
// its own line in `processTextsAnew`, or it outlasts the reset.
const engine::lifetimes::Reset g_processTextsAnew{Lifetime::Process, processTextsAnew};

// Works for any message type that has the members assigned here, so both reports carry the same
// account details. The value arrives as text, and only its leading number is sent.
template <class Report>
void sendReport(const PlatformLogin& account, std::string_view value) {
    Report report;
    report.value = static_cast<int32_t>(leadingNumber(value));
    report.field5 = account.field5;
    report.field6 = account.field6;
    report.field7 = account.field7;
    report.macAddress = g_strMac;
    report.advertiserId = account.advertiserId;
    report.channel = account.channel;
    report.clientVersion = g_strVer;
    send(report);
}

// Two decimals even for round prices: 4.5 becomes "4.50".
std::string priceText(float price) {
    return formatString("%.2f", price);
}

}  // namespace

// ---- SDK start, login and account

void PlatformManager::RunInitScene() {
    gameManager().runScene(E_Scene_State::Logo);
}

void PlatformManager::InitSDK() {
    AsynCallEventMsg("init");
}

// Does nothing when the logo screen is not there.
void PlatformManager::FinishInitSDK() {
    if (CGameLogo* logo = gameManager().getGameLogo()) logo->callFinishInitSDK();
}

void PlatformManager::Login() {
    AsynCallEventMsg("KoravelLogin");
}

void PlatformManager::SendKoravelLoginMsg(std::string_view result) {
    logInfo("--------------SendKoravelLoginMsg");  // the result holds credentials
    // Read first: the advertiser id is copied from the account, and the connection to the middle
    // server may be started before this method returns.
    m_account.read(result);
    g_AdvertiserID = m_account.advertiserId;
    m_loggedIn = true;
    g_strHasLogin = "1";

    // Otherwise the list's download connects as soon as it ends.
    CMidAddressManager* middleServers = CMidAddressManager::Instance();
    if (middleServers->isListReady()) middleServers->ConnectMidServer();
}

void PlatformManager::LoginInitOK() {
    endWait(WaitId::SdkLogin);
}

void PlatformManager::SetEnterBtnVisible(bool visible) {
    if (CModeSel* screen = gameManager().getModeSel()) screen->SetEnterBtnVisible(visible);
    logInfo("m_lbPlayerLoginInfo test 444");
}

// Leaving the running game is not done here but in `LogoutFinish`.
void PlatformManager::Logout() {
    SynCallEventMsg("KoravelLogOut");
    g_strHasLogin = "0";
}

void PlatformManager::LogoutFinish() {
    // Between a re-login's start and its new scene there is no game to leave.
    if (gameManager().getStateCenter()) gameManager().reLogin();
}

void PlatformManager::OpenManagerView() {
    SynCallEventMsg("KoravelOpenManager");
}

// Reading clears the flag, so one binding is seen by one caller only.
bool PlatformManager::takeAccountBound() {
    return std::exchange(m_accountBound, false);
}

void PlatformManager::CloseGame() {
    Director::end();
}

void PlatformManager::OpenGameExitSce() {
    if (CStateCenter* center = gameManager().getStateCenter()) center->OpenGameExitScene();
}

// ---- Reports

const std::string& PlatformManager::getInstallTime() {
    return installTimeText;
}

void PlatformManager::setInstallTime(std::string text) {
    installTimeText = std::move(text);
}

const std::string& PlatformManager::getDailyRunInfo() {
    return dailyRunText;
}

void PlatformManager::setDailyRunInfo(std::string text) {
    dailyRunText = std::move(text);
}

void PlatformManager::sendFirstInstallMsg(const std::string& installTime) {
    const std::string reported = Settings::getString(kFirstInstallKey, "0");
    logInfo("currInstallTime:%s      FirstInstallTime:%s", installTime.c_str(), reported.c_str());
    // Compared as text, so another install time is reported anew. While nothing is stored, a time
    // of "0" equals the default and is not sent.
    if (installTime == reported) return;

    logInfo("===============sendFirstInstallMsg:%s", installTime.c_str());
    sendReport<MSG_REQUEST_FIRST_INSTALL>(m_account, installTime);
    // Stored only after the send, so a run cut off before this line reports the time again at the
    // next call.
    Settings::setString(kFirstInstallKey, installTime);
}

void PlatformManager::sendDailyRunInfo(const std::string& value) {
    logInfo("================sendDailyRunInfo:%s", value.c_str());
    // The exchange sets the flag and yields its old value in one step: the first call goes on to
    // send, and later ones stop here while the flag stays set.
    if (std::exchange(g_iSendActiveMsg, true)) return;
    sendReport<MSG_REQUEST_DAILY_RUN_INFO>(m_account, value);
}

// ---- Products and purchase

void PlatformManager::RegProduct(const MSG_CASH_SHOP_DB& product) {
    // The sum is taken in 64 bits so that large amounts do not overflow a narrower type. 300
    // diamonds with a bonus of 30 give "330Diamond".
    const std::string name =
        product.monthCard != 0
            ? "Month Card"
            : std::to_string(int64_t{product.diamonds} + product.bonusDiamonds) + "Diamond";
    // The event's answer is the product's pay channel. Registering the same goods id again
    // replaces it.
    m_payChannels[uint16_t{product.goodsId}] =
        SynCallEventMsg("SetProductInfo", std::to_string(product.goodsId), priceText(product.price), name);
}

// Finds only what `RegProduct` has stored, so the product must be registered first.
std::string PlatformManager::GetPayChannel(uint16_t productId) const {
    return valueIn(m_payChannels, productId);
}

void PlatformManager::BuyProduct(uint8_t goodsId) {
    const T_GoodsInfo* goods = StoreManager::Instance()->getGoodsInfo(goodsId);
    // An id that the store does not know sends nothing. The price is formatted as in `RegProduct`,
    // so both events show the same text for the same price.
    if (goods) AsynCallEventMsg("BuyItem", std::to_string(goods->id), priceText(goods->price), m_orderId);
}

// Whatever order id is given, the one pending time goes back to 0.
void PlatformManager::DelClientOrder(std::string_view /*orderId*/) {
    m_pendingOrderTime = 0;
}

// ---- Server move

void PlatformManager::SetMoveServerToken(std::string_view token) {
    m_moveServerToken = cutAtCharacter(token, kMaxTokenBytes);
    // `IsReGetMSToken` measures the token's age from this moment, so token and time must be set
    // together.
    m_moveServerTokenTime = GetCurTime();
}

// At exactly 23 hours the token still counts as current; a new one is due only after that.
bool PlatformManager::IsReGetMSToken() const {
    return GetCurTime() - m_moveServerTokenTime > kMoveServerTokenLife;
}

// Sends the stored token without looking at its age, which a caller learns from `IsReGetMSToken`.
void PlatformManager::OpenMoveServerUI() {
    AsynCallEventMsg("CallMoveService", m_moveServerToken);
}

// ---- Web, sharing and user information

void PlatformManager::OpenWeb(std::string_view url, uint8_t flag) {
    // Only a flag of 1 is sent as "1"; a 2, for instance, goes out as "0".
    AsynCallEventMsg("OpenWeb", url, flag == 1 ? "1" : "0");
}

void PlatformManager::OpenShare(uint8_t type, std::string_view text) {
    SynCallEventMsg("ZrSharesdk", std::to_string(type), text);
}

// Neither text is part of the login result. Both are empty until the middle server's first answer
// has supplied them.
void PlatformManager::RefreshSDKVaule() {
    SynCallEventMsg("RefreshSDKVaule", m_account.accountUid, m_account.secondAccountText);
}

void PlatformManager::UpLoadSDKUserInfo() {
    // Before the player has a name there is nothing useful to upload, so no event goes out.
    if (!player().hasName()) return;
    AsynCallEventMsg("SetUserInfo", m_account.accountUid, player().getName(),
                     std::to_string(player().getLvl()));
}

// Like the two methods below, this does nothing while there is no current host.
void PlatformManager::InitCrashReport(const std::string& channel) {
    if (Host* host = Host::current())
        host->initCrashReport(std::string(build_settings::kCrashReportKey), channel);
}

void PlatformManager::SetCrashUserInfo(const std::string& userInfo) {
    if (Host* host = Host::current()) host->setCrashUserInfo(userInfo);
}

void PlatformManager::ReportException(int kind, const std::string& reason, const std::string& trace) {
    if (Host* host = Host::current()) host->reportException(kind, reason, trace);
}

// ---- Files

std::string PlatformManager::GetPatchPath() {
    // An address set here is used whole, with no file name added, and wins over the test switch.
    // Without one, `g_bUseTestPatch` chooses between the two lists on the built-in server.
    if (!g_strPatchUrl.empty()) return g_strPatchUrl;
    return std::string(build_settings::kUpdateServer) +
           (g_bUseTestPatch ? "/patch_list.txt.pre" : "/patch_list.txt");
}
