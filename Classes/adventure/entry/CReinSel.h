#pragma once

#include <cstdint>
#include <map>

#include "home/MenuScreen.h"
#include "ui/KitFwd.h"

struct MSG_AID_DB;

/// Chooses another player's hero as aid, which enters the battle at once. Only when nobody is on offer can
/// the player go without.
class CReinSel : public Creatable<CReinSel, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::AidChoice;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;
    void OnBackBtnClicked() override;

    /// Rebuilds the list from the player's.
    void refreshReinforementInfo();
    void delReinInfo(int64_t userId);

private:
    void setReinInfo(const MSG_AID_DB& aid, Node* cell, int key);
    void OnPetFrameClicked(MSG_AID_DB aid);
    void onNoReinBtnClick();
    void OnRefreshClicked();

    CJXTableView* m_list = nullptr;
    Node* m_nobodyOnOffer = nullptr;
    std::map<int64_t, int> m_ReinInfos;  ///< the list's keys, by user id
};
