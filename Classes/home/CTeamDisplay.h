#pragma once

#include "home/MenuScreen.h"
#include "home/page/NewcomerGiftProgress.h"
#include "net/protocol/ActivityAnswers.h"

class HomeSlideBar;
class HomeTopButtons;
class HomeTown;
class OnlineReward;
enum class HomeBuilding : uint8_t;
enum class HomeSlideButton : uint8_t;
enum class HomeTopButton : uint8_t;

/// The home page: a town whose buildings lead to the game's features, a row of buttons for the rewards, and a
/// bar that slides in with the rest. Badges tell where something waits. Its three parts (in home/page/) only
/// draw and report taps; what a tap does and when a badge shows is decided here.
class CTeamDisplay : public Creatable<CTeamDisplay, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::Home;

    CTeamDisplay();
    ~CTeamDisplay() override;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;
    /// The online reward's count-down and the badges start again from the server's figures.
    void refreshAfterReconnect() override;

    void setButtomBtnShow(bool show);
    bool isButtomBtnShow() const;

    // Each sets one badge from the player model.

    void setTaskTipShow();
    void setAchiTipShow();
    void setDailyTipShow();
    void setFriendsTipShow();
    void setMailTipShow();
    void setHeroTipShow();
    void setActivitiesTipShow();
    void setMonthSignShow();
    void setClimbTowerTip();
    void setWorldBossTipShow();
    /// Whether any badge shows that counts for the hub's home badge.
    bool hasNews() const;

    // The online-time reward's answers.

    void initOnlineRewardInfo(const MSG_RESP_ONLINE_REWARD_INFO& answer);
    void refreshOnlineRewardInfo(const MSG_RESP_OBTAIN_ONLINE_REWARD& answer);

    // The chain of offers, which goes on each time one of its pop-ups closes.

    /// Offers the newcomer gift, else the questionnaire, else the kept battle, else the new functions.
    void checkSign();

    /// Announces the functions that open at the player's level.
    void checkGuide();

    // The newcomer gift's button, for its pop-up.

    /// As of the page's first showing.
    const NewcomerGiftProgress& getNewcomerGift() const { return m_newcomerGift; }
    void setNewGiftBtnAction(bool showBadge);
    void setNewGiftBtnshow();
    /// Hides the button.
    void setNewGiftBtn();
    /// Moves the first-recharge button into the place of the newcomer gift.
    void setFirstChargePos();

private:
    void showBadges();
    void _createHomePageInfo();
    void _createTopBtnInfos();
    void _createButtomBtnInfos();
    void onFirstShow();
    void initNewGiftBtn();
    void scheSecTimeEvent();
    void _setTowerRushTime();

    void OnBuildBtnClicked(HomeBuilding building);
    void OnTopBtnClicked(HomeTopButton button);
    void OnButtomBtnClicked(HomeSlideButton button);

    HomeTown* m_town = nullptr;
    HomeTopButtons* m_topButtons = nullptr;
    HomeSlideBar* m_slideBar = nullptr;
    std::unique_ptr<OnlineReward> m_onlineReward;

    NewcomerGiftProgress m_newcomerGift;
    bool m_bNewGiftPending = false;  ///< checkSign is still to offer the gift.
    bool m_bFirstShowDone = false;
};
