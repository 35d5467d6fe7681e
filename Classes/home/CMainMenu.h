#pragma once

#include <array>
#include <bitset>

#include "home/MenuScreen.h"

class ActivitiesSel;
class CAchiAndRewardMain;
class CActivitiesMain;
class CBossHarmRank;
class CClimbTower;
class CCopyMain;
class CDungeon_Active;
class CDungeon_Normal;
class CFighterMenu;
class CFriends;
class CHeroAdvance;
class CHeroAtlas;
class CHeroEvolution;
class CHeroInfo;
class CHeroIntensify;
class CHeroList;
class CHeroMenu;
class CIntercourseMenu;
class CMailMain;
class CReadyInfo;
class CReinSel;
class CSettingMain;
class CShopMain;
class CTask;
class CTeamDisplay;
class CWorld_Boss;
class FarmMain;
class HeroRefing;
class ItemMain;
class MenuBottomBar;
class MenuTopBar;
class PlayerInfoFrame;
struct ScreenTraits;

/// The main menu's hub. It owns every menu screen and switches between them, inside a frame of two
/// backgrounds, the top bar with the player's figures and the bottom bar of five buttons.
class CMainMenu : public Creatable<CMainMenu, CJXUpdateLayer> {
public:
    bool init() override;

    // Switching. Touch is blocked from setLayerState until the new screen calls closeLayerChgShield.

    /// Sends the current screen out, to be followed by that of `state`. A state without a screen is refused.
    void setLayerState(MenuState state);
    /// The old screen has gone out: shows the new one and hides the old.
    void setLayerShow();
    /// The new screen has come in.
    void closeLayerChgShield();
    MenuState getLayerState() const { return m_nLayerState; }
    MenuState getPrevLayerState() const { return m_nPrevLayerState; }
    void setTitle();
    /// Acts as if a button of the bottom bar was chosen.
    void actionMainBtn(MainButton button);
    /// Goes one step back. False on the home page, from where the only way back is out of the game.
    bool onBackKey();

    // The screens. A getter makes its screen, hidden, on first use; it gives null when that fails.

    void createChildLayer(MenuState state);
    /// Null for a screen that has not been made.
    MenuScreen* findScreen(MenuState state) const;
    template <class Screen>
    Screen* screen() {
        createChildLayer(Screen::kState);
        return static_cast<Screen*>(findScreen(Screen::kState));
    }
    CTeamDisplay* getTeamDisplay();
    CShopMain* getShopMain();
    CAchiAndRewardMain* getAchiAndRewardMain();
    CMailMain* getMailMain();
    CSettingMain* getSettingMain();
    CHeroAtlas* getHeroAtlas();
    CHeroMenu* getHeroMenu();
    CHeroList* getHeroList();
    CHeroInfo* getHeroInfo();
    CHeroIntensify* getHeroIntensify();
    CHeroEvolution* getHeroEvolution();
    HeroRefing* getHeroRefing();
    CHeroAdvance* getHeroAdvance();
    CTask* getTask();
    CIntercourseMenu* getIntercourseMenu();
    CFriends* getFriends();
    CFighterMenu* getFighterMenu();
    CCopyMain* getCopyMain();
    CDungeon_Normal* getDungeonNormal();
    CReadyInfo* getReadyInfo();
    CReinSel* getReinSel();
    CDungeon_Active* getDungeonActive();
    CWorld_Boss* getworldBoss();
    ItemMain* getItem();
    CBossHarmRank* getWroldBossHarmRank();
    ActivitiesSel* getActiveSel();
    CActivitiesMain* getActivitiesMain();
    CClimbTower* getClimbTower();
    /// The farm has no place in the menu, and its title is never shown. This is null unless whoever made a
    /// farm screen has handed it over, for the farm's answers to reach it.
    FarmMain* getFarmMain() const { return m_farm.get(); }
    void setFarmMain(WeakHandle<FarmMain> farm) { m_farm = std::move(farm); }
    void SetFarmTitle(int64_t /*ownerId*/) {}

    void hidePlayerInfo();
    /// Closes the profile and ends a running peach game, neither of which can outlast the link.
    void onLinkLost();
    /// Refreshes what the current screen may have missed while the link was down. A reconnect that returns
    /// to the screen calls it.
    void resetConnectLayer();

    // The top bar. The player model calls these when a figure changes.

    void refreshName();
    void refreshLvl();
    void refreshExp();
    void refreshGold(int oldValue, int newValue);
    void refreshCredit(int oldValue, int newValue);
    void refreshCurrGold();
    void refreshManual();
    void refreshManualRecoverTime();
    /// Pulses a counter.
    void currencyAciton(CurrencyKind kind);
    /// Where a counter's icon stands on its plate.
    Vec2 getCurrencyPos(CurrencyKind kind) const;

    // The badges of the bottom bar.

    void setPageTipShow();
    void setFightTipShow();
    void setShopTipShow(bool show);
    /// Shows the shop badge while a free mystery refresh or a free draw is waiting.
    void refreshShopTip();

    // Background requests.

    static void RequestEatPeach();
    static void RequestEmail();
    static void SentActiveMsg(bool wait);
    static void RequVipRewardInfo(bool wait);

private:
    static constexpr size_t kStateCount = static_cast<size_t>(MenuState::Farm) + 1;

    void buildBackgrounds();
    void arrangeFrame(const ScreenTraits& traits);
    void prepareScreen(MenuState state, MenuState leaving);
    /// False when the home page's bar was not open.
    bool closeHomeBar();
    bool isPlayerInfoShown() const;
    bool onAnyTouch(Vec2 location);
    void OnMainBtnClicked(MainButton button);
    void OnInfoBtnClicked(InfoButton button);

    std::array<MenuScreen*, kStateCount> m_screens{};
    std::bitset<kStateCount> m_created;  ///< Also set when making the screen failed.
    MenuState m_nLayerState = MenuState::None;
    MenuState m_nPrevLayerState = MenuState::None;

    Node* m_commonBackground = nullptr;
    Node* m_frameBackground = nullptr;
    MenuTopBar* m_topBar = nullptr;
    MenuBottomBar* m_bottomBar = nullptr;
    PlayerInfoFrame* m_playerInfo = nullptr;
    WeakHandle<FarmMain> m_farm;
};

/// The game's hub; null until loading has made it.
CMainMenu* mainMenu();

/// The screen of that class, made on first use; null without a hub.
template <class Screen>
Screen* menuScreen() {
    CMainMenu* menu = mainMenu();
    return menu ? menu->screen<Screen>() : nullptr;
}

/// The screen of that class if the hub and the screen have been made, else null. Answers refresh screens
/// through this, so that they never make one.
template <class Screen>
Screen* existingScreen() {
    const CMainMenu* menu = mainMenu();
    return menu ? static_cast<Screen*>(menu->findScreen(Screen::kState)) : nullptr;
}

/// The screen of that class while it is the hub's current one, else null.
template <class Screen>
Screen* currentScreen() {
    const CMainMenu* menu = mainMenu();
    return menu && menu->getLayerState() == Screen::kState ? existingScreen<Screen>() : nullptr;
}
