#pragma once

#include "data/tables/rows/TextId.h"
#include "home/MenuState.h"

class MenuScreen;

// What the hub knows of each menu screen. A new screen needs one row in ScreenCatalogue.cpp, and a getter.

/// What the hub shows behind a screen.
enum class Backdrop { None, Plain, Frame, TallFrame };

/// What the back key does on a screen.
enum class BackKey { GoHome, PressBack, GoToWorldBoss, Nothing, Quit };

struct ScreenTraits {
    TextId title = TextId::None;  ///< None leaves the title as it was.
    Backdrop backdrop = Backdrop::Frame;
    bool topBar = true;
    int z = 0;
    BackKey back = BackKey::GoHome;
};

struct ScreenEntry {
    MenuState state;
    MenuScreen* (*create)();
    ScreenTraits traits;
};

/// Null for a state without a screen.
const ScreenEntry* findScreenEntry(MenuState state);

/// The title of the hub's current screen. Two screens are titled by their mode.
TextId currentScreenTitle(const ScreenEntry& screen);
