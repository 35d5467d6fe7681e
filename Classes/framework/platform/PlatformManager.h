#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "BuildSettings.h"
#include "framework/Singleton.h"
#include "framework/platform/PlatformLogin.h"

struct MSG_CASH_SHOP_DB;

inline const std::string g_strVer{build_settings::kClientVersion};

// These outlive a re-login, and go back to these values when the process ends (engine/core/Lifetime.h).
inline std::string g_AdvertiserID;
/// Whether the server allows local notifications.
inline uint8_t g_OpenNotifications = 0;
/// The daily-run report has gone out.
inline bool g_iSendActiveMsg = false;
/// From the game information: where the patch list is, if not in the usual place.
inline std::string g_strPatchUrl;
inline bool g_bUseTestPatch = false;

enum class AlarmRepeat : uint8_t {
    Daily = 1,  ///< at a time of day
    Once = 2,   ///< after a number of seconds
};

/// The game's one front for the publisher's platform SDK and the crash-report SDK, both of which live in the
/// host: login, reports, purchases, sharing and notifications. A re-login starts a fresh one.
class PlatformManager : public Singleton<PlatformManager, Lifetime::Login> {
public:
    // SDK start, login and account

    void RunInitScene();
    void InitSDK();
    void FinishInitSDK();
    void Login();
    /// Takes the SDK's login result and goes on to the middle server.
    void SendKoravelLoginMsg(std::string_view result);
    bool isLoggedIn() const { return m_loggedIn; }
    PlatformLogin& account() { return m_account; }
    void LoginInitOK();
    void SetEnterBtnVisible(bool visible);
    void Logout();
    /// Restarts the game, which deletes this manager.
    void LogoutFinish();
    void OpenManagerView();
    void BindAccountFinish() { m_accountBound = true; }
    /// True once after an account was bound; the game must then restart.
    bool takeAccountBound();
    void CloseGame();
    void OpenGameExitSce();

    // Reports. The host tells the two texts once, so they are kept for the whole process.

    static const std::string& getInstallTime();
    static void setInstallTime(std::string text);
    static const std::string& getDailyRunInfo();
    static void setDailyRunInfo(std::string text);
    void sendFirstInstallMsg(const std::string& installTime);
    void sendDailyRunInfo(const std::string& value);
    // Products and purchase

    void RegProduct(const MSG_CASH_SHOP_DB& product);
    std::string GetPayChannel(uint16_t productId) const;
    void setOrderId(std::string_view orderId) { m_orderId = orderId; }
    /// When the pending order was asked for, in seconds since the epoch; 0 when none is pending.
    int64_t getPendingOrderTime() const { return m_pendingOrderTime; }
    void setPendingOrderTime(int64_t time) { m_pendingOrderTime = time; }
    /// Has the SDK charge for these recharge goods, under the server's order id.
    void BuyProduct(uint8_t goodsId);
    void DelClientOrder(std::string_view orderId);

    // Server move

    void SetMoveServerToken(std::string_view token);
    /// Whether the token is too old to use.
    bool IsReGetMSToken() const;
    void OpenMoveServerUI();

    // Web, sharing and user information

    void OpenWeb(std::string_view url, uint8_t flag = 0);
    void OpenShare(uint8_t type, std::string_view text);
    void RefreshSDKVaule();
    void UpLoadSDKUserInfo();
    void InitCrashReport(const std::string& channel);
    void SetCrashUserInfo(const std::string& userInfo);
    void ReportException(int kind, const std::string& reason, const std::string& trace);

    // Local notifications (PlatformNotifications.cpp)

    /// A daily alarm takes `time`, a single one `seconds`.
    void registerPushNotification(const std::string& alarmId, std::string_view message, AlarmRepeat repeat,
                                  std::string_view time, int seconds, bool flag);
    void ProgressCutPeachPushNotifications(uint8_t hour1, uint8_t minute1, uint8_t hour2, uint8_t minute2);
    /// Cancels the alarms of earlier runs.
    void CancelAllLocallNotifications();

    // Files

    static std::string GetPatchPath();
    static constexpr bool IsCsvDecrypt() { return true; }
    static constexpr bool IsIconDecrypt() { return false; }

    // Hooks for platforms that need them; this one does not.

    void DidReceiveMemoryWarning() {}
    void InitLocalNotifications() {}
    void _registerIosNotification() {}
    void DelAllClientOrder() {}
    bool CheckPayOrders() { return false; }

private:
    static void forgetAlarmIds();
    void _updateAlarmID(const std::string& alarmId);
    void schedulePeachAlarm(const std::string& alarmId, std::string_view settingsKey,
                            std::string& scheduledTime, uint8_t hour, uint8_t minute);

    PlatformLogin m_account;
    bool m_loggedIn = false;
    bool m_accountBound = false;

    std::map<uint16_t, std::string> m_payChannels;
    std::string m_orderId;
    int64_t m_pendingOrderTime = 0;

    std::string m_moveServerToken;
    int64_t m_moveServerTokenTime = 0;
};

inline PlatformManager& platform() {
    return *PlatformManager::Instance();
}
