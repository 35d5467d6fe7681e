#pragma once

#include <span>

#include "ui/popups/PopupKind.h"

class CJXUpdateLayer;

// What the pop-up host knows of each pop-up. A new pop-up needs one row in PopupCatalogue.cpp.

struct PopupTraits {
    /// Among equals, the higher kind is drawn on top.
    int z = 0;
    /// Asked during loading; without it the pop-up is always made.
    bool (*isNeeded)() = nullptr;
    /// The answer to the back key; without it the key closes the host's pop-ups.
    void (*onBack)(CJXUpdateLayer& popup) = nullptr;
    /// Whether closeAllTip leaves it open.
    bool outlastsReconnect = false;
};

struct PopupEntry {
    PopupKind kind;
    CJXUpdateLayer* (*create)();
    PopupTraits traits;
};

/// In rising order of kind.
std::span<const PopupEntry> popupCatalogue();
/// Null for an unknown kind.
const PopupEntry* findPopupEntry(PopupKind kind);
