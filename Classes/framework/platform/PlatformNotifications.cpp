#include <set>
#include <string_view>
#include <vector>

#include "data/tables/Text.h"
#include "engine/services/Settings.h"
#include "framework/Prelude.h"
#include "framework/platform/PlatformManager.h"
#include "framework/startup/LaunchState.h"
#include "framework/util/TextUtil.h"
#include "host/HostBridge.h"

namespace {

constexpr std::string_view kAlarmIdsKey = "ClosePush";

constexpr TextId kPeachesAreRipe{40807};

/// The alarms scheduled since the launch. They stay scheduled through a re-login, and so must their ids.
std::set<std::string> alarmIds;
const engine::lifetimes::Reset g_noAlarmIdsAnew{Lifetime::Process, [] { alarmIds.clear(); }};

}  // namespace

void PlatformManager::registerPushNotification(const std::string& alarmId, std::string_view message,
                                               AlarmRepeat repeat, std::string_view time, int seconds,
                                               bool flag) {
    if (g_OpenNotifications == 0) return;
    _updateAlarmID(alarmId);
    AsynCallEventMsg("Push", alarmId, message, std::to_string(static_cast<int>(repeat)), time,
                     std::to_string(seconds), flag ? "1" : "0");
}

void PlatformManager::_updateAlarmID(const std::string& alarmId) {
    if (!alarmIds.insert(alarmId).second) return;
    std::string stored;
    for (const std::string& id : alarmIds) stored += id + ',';
    Settings::setString(kAlarmIdsKey, stored);
}

void PlatformManager::forgetAlarmIds() {
    alarmIds.clear();
}

void PlatformManager::CancelAllLocallNotifications() {
    // Each id ends with ","; what follows the last one is no id. One pass, however long the list.
    const std::string stored = Settings::getString(kAlarmIdsKey);
    std::vector<std::string_view> ids = splitAt(stored, ',');
    ids.pop_back();
    for (const std::string_view id : ids) AsynCallEventMsg("StopPush", id);
    forgetAlarmIds();
    Settings::setString(kAlarmIdsKey, "");
}

void PlatformManager::ProgressCutPeachPushNotifications(uint8_t hour1, uint8_t minute1, uint8_t hour2,
                                                        uint8_t minute2) {
    if (g_OpenNotifications == 0) return;
    schedulePeachAlarm("CutPeach_1", "CutPeachTime1", g_strCutPeachTime1, hour1, minute1);
    schedulePeachAlarm("CutPeach_2", "CutPeachTime2", g_strCutPeachTime2, hour2, minute2);
}

void PlatformManager::schedulePeachAlarm(const std::string& alarmId, std::string_view settingsKey,
                                         std::string& scheduledTime, uint8_t hour, uint8_t minute) {
    const std::string time = formatString("%d:%d:0", hour, minute);
    // Every launch cancels all alarms, so an unchanged time does not prove that the alarm is set.
    if (time == scheduledTime && alarmIds.contains(alarmId)) return;
    scheduledTime = time;
    Settings::setString(settingsKey, time);
    registerPushNotification(alarmId, textOf(kPeachesAreRipe), AlarmRepeat::Daily, time, 0, true);
}
