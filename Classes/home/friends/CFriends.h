#pragma once

#include "home/MenuScreen.h"
#include "home/friends/PlayerList.h"

class Badge;
class CGiving;
class JXEditBox;
class TabBar;

/// Friends, the search for players, applications and gifts, a tab for each.
class CFriends : public Creatable<CFriends, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::Friends;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;
    void refreshAfterReconnect() override;

    /// A player's card has arrived; the current tab takes it if it waits for it.
    void refreshCellLayer(const MSG_PLAYER_BASE_DB& card);
    // Each of these two acts only while its tab is the current one.
    void refreshCurPageInfo(bool showWait);
    void refreshCurWaitPageInfo(bool showWait);
    void refreshFriendWaitTipInfo();
    void refreshFriendGivingTipInfo();
    /// The gifts tab and its badge.
    void refreshGifts();
    void setFriendNum(size_t count);
    void closeGivingBtn(int64_t userId);
    void setApplyBtnShow(bool show);

private:
    enum class E_CELL_LAYER_TYPE { None = 0, Friends = 1, Search = 2, Applications = 3, Gifts = 4 };
    using Tab = E_CELL_LAYER_TYPE;

    struct FriendRow {
        PlayerCell* cell = nullptr;
        CJXButton* giveButton = nullptr;
    };

    void createTabs(Node* layer);
    void _createFriendsView(Node* layer);
    PlayerCell* _createFriendsCellLayer(FriendRow& row);
    void _createFriendsWaitView(Node* layer);
    static PlayerCell* createApplicantCell();
    void _createSearchInfo(Node* layer);
    void _setCurShow(Tab tab);
    void _refreshFriendsSearchCellLayer(const MSG_PLAYER_BASE_DB& card);

    static void OnFunctionBtnClick(int64_t userId);
    static void OnManualClick(int64_t userId);
    static void OnAgreeClick(int64_t userId, bool accepted);
    void OnSearchBtnClicked();
    void OnApplyClick();

    Tab m_tab = Tab::None;
    TabBar* m_tabs = nullptr;
    Badge* m_applicationsBadge = nullptr;
    Badge* m_giftsBadge = nullptr;

    PlayerList* m_friends = nullptr;
    std::array<FriendRow, PlayerList::kPageSize> m_friendRows;
    CJXLabelFont* m_friendCount = nullptr;
    PlayerList* m_applicants = nullptr;
    CGiving* m_gifts = nullptr;

    Node* m_search = nullptr;
    JXEditBox* m_nameBox = nullptr;
    PlayerCell* m_foundCell = nullptr;
    CJXButton* m_applyButton = nullptr;
    std::string m_searchedName;
    std::string m_foundName;
};
