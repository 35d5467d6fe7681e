#pragma once

#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// What the player can do with one friend.
class CFriendFunction : public Creatable<CFriendFunction, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::FriendActions;

    bool init() override;
};
