/*
 * Writes the default settings once, and builds the numbered keys under which the test heroes are
 * stored and read back.
 */
#include "framework/startup/FirstRun.h"

#include "engine/services/Settings.h"
#include "framework/CGameManager.h"

namespace first_run {

using engine::Settings;

std::string testHeroIdKey(int slot) {
    return "Hero_ID_" + std::to_string(slot);
}

std::string testHeroLevelKey(int slot) {
    return "Hero_Lvl_" + std::to_string(slot);
}

void storeDefaults() {
    // Once the flag is stored, values changed later survive every further launch.
    if (Settings::getBool(kConfiguredKey)) return;

    Settings::setBool(kConfiguredKey, true);
    Settings::setInt(kWidthKey, kWidth);
    Settings::setInt(kHeightKey, kHeight);
    Settings::setBool(kDisplayTestKey, false);
    Settings::setInt(kOperateKey, BattleTuning::kPullBackToAim);
    Settings::setInt(kTestDungeonKey, kTestDungeon);
    // Slots 0 to 3 get heroes 1 to 4 at level 1, so "Hero_ID_2" holds 3.
    for (int slot = 0; slot < kTestHeroCount; ++slot) {
        Settings::setInt(testHeroIdKey(slot), slot + 1);
        Settings::setInt(testHeroLevelKey(slot), 1);
    }
}

}  // namespace first_run
