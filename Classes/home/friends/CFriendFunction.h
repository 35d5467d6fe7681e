#pragma once

#include "ui/KitFwd.h"
#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// What the player can do with one friend: send the daily gift, or end the friendship.
class CFriendFunction : public Creatable<CFriendFunction, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::FriendActions;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;

    /// Before the pop-up is shown.
    void setFriend(int64_t userId) { m_friendId = userId; }
    /// Greys the gift button when the friend has had today's gift.
    void setManualBtnState();

private:
    enum class Choice { Give = 1, Delete = 2, Close = 3 };

    void OnFunctionBtnClick(Choice choice);

    int64_t m_friendId = 0;
    CJXButton* m_giveButton = nullptr;
};
