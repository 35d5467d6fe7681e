#pragma once

#include <array>
#include <string>
#include <vector>

// The animations and sheets that are loaded ahead of the screens that use them.

namespace preloaded {

/// Loaded before the first scene, for the wait indicator.
inline constexpr auto kWaitArmature = "JsEft/Js_GameWait/logo_admin.ExportJson";

/// The armatures come in rows, one row a frame.
inline constexpr size_t kArmatureRows = 25;
/// The files of a row; none when this player or this device has no use for them.
std::vector<std::string> armaturesOfRow(size_t row);

inline constexpr std::array kSheets{
    "UI/Public_1.plist",       "UI/Public_2.plist",     "UI/Public_3.plist",        "UI/Public_4.plist",
    "UI/Public_5.plist",       "UI/Public_6.plist",     "UI/NewGiftIcon.plist",     "Pet/Pet_0.plist",
    "UI/MainMenu.plist",       "UI/PageHome.plist",     "UI/CopyMap_Normal.plist",  "UI/BattleDefeat.plist",
    "UI/ClimbTower.plist",     "UI/BattleResult.plist", "UI/ActivitiesMain.plist",  "UI/Dungeon_Active.plist",
    "UI/Dungeon_Normal.plist", "UI/World_Boss.plist",   "UI/TeamDisplay_sky.plist", "UI/Task.plist",
    "UI/SortMenu.plist",       "UI/ShopMain.plist",     "UI/MarketAct_1.plist",     "UI/MarketAct_2.plist",
    "UI/MarketAct_3.plist",    "UI/Public_7.plist",
};

}  // namespace preloaded
