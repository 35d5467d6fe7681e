#pragma once

#include <cstdint>

/// The top-level screen on show. The value is also that screen's child tag in the one scene.
enum class E_Scene_State : uint8_t {
    None = 0,
    GameInfo = 1,  ///< the game-information download and the login chain
    Logo = 2,
    Loading = 3,
    ResourceUpdate = 4,
    StartingPet = 5,
    MainMenu = 6,
    Battle = 7,
    LoginMode = 9,
};

/// Where the player lands after loading. It differs from the home page only after a lost link.
enum class ResumeMode : uint8_t { HomePage = 0, MenuScreen = 1, Battle = 2 };
