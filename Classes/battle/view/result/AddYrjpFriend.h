#pragma once

#include "net/protocol/PlayerRecords.h"
#include "ui/KitFwd.h"
#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// After a victory, offers to befriend the player whose hero gave aid.
class AddYrjpFriend : public Creatable<AddYrjpFriend, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::AidFriendOffer;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;

    void setAidPlayer(const MSG_AID_DB& aid) { m_aid = aid; }
    /// Whether the pending friend request came from this offer; clears the flag. Its success is then followed
    /// by CBattleResult::_progressOpenNewFunction.
    bool takeAfterBattleFlag() { return std::exchange(m_requestSent, false); }

private:
    void createPlayerCard(Node* layer);
    int fightValue() const;
    void OnSureBtnClicked();
    void _OnCancelBtnClicked();

    MSG_AID_DB m_aid;
    bool m_requestSent = false;

    Sprite* m_frame = nullptr;
    Sprite* m_icon = nullptr;
    CJXLabelFont* m_name = nullptr;
    CJXLabelFont* m_level = nullptr;
    CJXLabelFont* m_fight = nullptr;
};
