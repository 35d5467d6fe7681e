#pragma once

#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

struct MSG_AID_DB;

/// Offers to befriend the player whose hero gave aid.
class AddYrjpFriend : public Creatable<AddYrjpFriend, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::AidFriendOffer;

    bool init() override;

    void setAidPlayer(const MSG_AID_DB& aid);
    /// Whether the pending friend request came from this offer; clears the flag.
    bool takeAfterBattleFlag();
};
