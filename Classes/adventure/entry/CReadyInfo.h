#pragma once

#include <array>
#include <cstdint>

#include "home/MenuScreen.h"
#include "net/protocol/PlayerRecords.h"
#include "ui/KitFwd.h"

class AidPanel;

/// Holds the stage and the aid hero of the next battle, and sends the request that enters it. It also has a
/// view of the team (CReadyInfoView.cpp), which no screen opens: choosing an aid hero enters the battle at
/// once.
class CReadyInfo : public Creatable<CReadyInfo, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::BattleReady;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;
    void OnBackBtnClicked() override;

    void setRealSelId(uint16_t dungeonId);
    uint16_t chosenDungeon() const { return m_RealSelID; }
    /// Makes this the aid hero, in the second slot.
    void refreshReinInfo(const MSG_AID_DB& aid);
    void declineAid() { m_btReinPos = kNoAidPosition; }
    /// Clicks, and enters the battle of the player's battle kind.
    void OnFighterBtnClicked();

    // Dragging the aid hero to another slot, or out of the team. The view binds none of these.
    void OnHeroBtnJXDown(uint8_t slot);
    void OnHeroBtnMoved(Vec2 delta);
    void OnHeroBtnUp();
    void OnHeroBtnCancelled();
    void OnDelReinBtnClicked();

private:
    struct TeamSlot {
        CJXButton* frame = nullptr;
        Sprite* icon = nullptr;
    };

    void sendFighterMsg();
    void sendEliteMsg();
    void sendWroldBossMsg();
    template <class Request>
    void sendWithAid(Request request);
    void useUpAid();

    void _createTeamInfo();
    void _refreshTeamInfo();
    void OnHeroBtnPointClick(uint8_t slot);
    void OnReinHeroBtnPointClick();
    /// kNoAidPosition when the point of the centre layer lies on no slot.
    uint8_t slotAt(Vec2 point) const;

    uint16_t m_RealSelID = 0;
    uint8_t m_btReinPos = kNoAidPosition;
    MSG_AID_DB m_ReinInfo;

    Node* m_centerLayer = nullptr;
    CJXLabelFont* m_title = nullptr;
    std::array<TeamSlot, kFormationSlots> m_team{};
    CJXLabelFont* m_teamFight = nullptr;
    AidPanel* m_aidPanel = nullptr;
    Sprite* m_draggedAid = nullptr;
};
