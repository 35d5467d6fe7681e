#pragma once

#include <span>

#include "ui/popups/PopupKind.h"

class CJXUpdateLayer;

// What the pop-up host knows of each pop-up. A new pop-up needs one row in PopupCatalogue.cpp, and a place
// either among those that closeAllTip hides or among those that outlast a reconnect; the build checks that.

struct PopupTraits {
    /// Among equals, the higher kind is drawn on top.
    int z = 0;
    /// Asked during loading; without it the pop-up is always made.
    bool (*isNeeded)() = nullptr;
    /// The answer to the back key; without it the key closes the host's pop-ups.
    void (*onBack)(CJXUpdateLayer& popup) = nullptr;
};

struct PopupEntry {
    PopupKind kind;
    CJXUpdateLayer* (*create)();
    PopupTraits traits;
};

/// In rising order of kind.
std::span<const PopupEntry> popupCatalogue();
/// What closeAllTip hides, in its order.
std::span<const PopupKind> popupsClosedTogether();
/// Null for an unknown kind.
const PopupEntry* findPopupEntry(PopupKind kind);
