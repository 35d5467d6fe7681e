#pragma once

#include <string>

// The settings that the first run stores, for those that read them back.

namespace first_run {

inline constexpr auto kConfiguredKey = "bConfig";
inline constexpr auto kWidthKey = "Width";
inline constexpr auto kHeightKey = "Height";
inline constexpr auto kDisplayTestKey = "DisplayTest";
inline constexpr auto kOperateKey = "Opearate";
inline constexpr auto kTestDungeonKey = "MapID";

inline constexpr int kWidth = 640;
inline constexpr int kHeight = 960;
inline constexpr int kTestDungeon = 10000;
inline constexpr int kTestHeroCount = 4;

std::string testHeroIdKey(int slot);
std::string testHeroLevelKey(int slot);

/// Does nothing once the defaults have been stored.
void storeDefaults();

}  // namespace first_run
