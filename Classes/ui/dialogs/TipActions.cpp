/*
 * Carries out what the player picks in the message box. Three entry points, for confirming,
 * cancelling and choosing an option, switch on the type of the box and run one small action each.
 * Actions that cost diamonds first check the balance, then send a request or call the menu screen
 * that does so. The order of closing the box and acting matters throughout, because box and
 * follow-up messages share one pop-up: a close that comes too late would hide the new message.
 */
#include "ui/dialogs/TipActions.h"

#include "adventure/dungeons/CCopyMain.h"
#include "adventure/dungeons/CDungeon_Active.h"
#include "adventure/tower/CClimbTower.h"
#include "battle/sim/PveBattle.h"
#include "battle/view/CBattleUI.h"
#include "battle/view/result/CBattleResult.h"
#include "data/managers/CFriendsManager.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "data/tables/CommonTexts.h"
#include "framework/CGameManager.h"
#include "framework/config/CGameXML.h"
#include "framework/login/CDownXML.h"
#include "framework/patch/CCurlResDown.h"
#include "framework/platform/PlatformManager.h"
#include "framework/startup/LogManager.h"
#include "heroes/formation/CHeroMenu.h"
#include "heroes/growth/CHeroEvolution.h"
#include "heroes/growth/HeroRefing.h"
#include "heroes/list/CHeroList.h"
#include "home/CMainMenu.h"
#include "home/FeatureLevels.h"
#include "net/Requests.h"
#include "net/protocol/DungeonRequests.h"
#include "net/protocol/HeroRequests.h"
#include "net/protocol/LoginDataRecords.h"
#include "net/protocol/TaskRecords.h"
#include "net/protocol/TowerRecords.h"
#include "net/protocol/WorldBossRecords.h"
#include "shop/recharge/CGetGold.h"
#include "shop/store/CShopMain.h"
#include "shop/tasks/CTask.h"
#include "ui/Kit.h"
#include "ui/guide/CGuide.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kHeroSlotsAtLimit{40208};

constexpr uint8_t kSlotsPerPurchase = 5;
constexpr int kMaxBoughtSlots = 150;
constexpr int kElitePriceStep = 50;
constexpr uint16_t kStaminaOffer = 1;
constexpr uint16_t kFeaturedActiveWorld = 108;

void closeBox() {
    popups().hide(PopupKind::MessageBox);
}

/// Sends a request that costs diamonds and closes the box, or turns the box into the recharge offer.
template <class Request>
void buy(int price, const Request& request, WaitId wait = WaitId::Request) {
    // On a shortage the box already holds the recharge offer, so this return must not close it.
    if (!requireDiamonds(price)) return;
    sendAndWait(request, wait);
    closeBox();
}

/// Closes the box and calls an operation of a menu screen.
template <class Screen, class... Args>
void handOver(void (Screen::*operation)(Args...), std::type_identity_t<Args>... args) {
    // Closing comes first so that a message raised by the operation stays visible. The argument
    // types are taken from the operation alone, which lets a plain 0 convert to whatever type its
    // parameter has. Without the screen, only the box closes.
    closeBox();
    if (Screen* screen = menuScreen<Screen>()) (screen->*operation)(args...);
}

void goTo(MenuState state) {
    if (CMainMenu* menu = mainMenu()) menu->setLayerState(state);
}

void pressMainButton(MainButton button) {
    if (CMainMenu* menu = mainMenu()) menu->actionMainBtn(button);
}

// Battles

void leaveBattle() {
    // The scene may have changed while the box was open; outside a battle there is nothing to
    // leave.
    if (gameManager().getSceneState() != E_Scene_State::Battle) return;
    if (PveBattle* battle = gameManager().getPveBattle()) battle->Dispose();
    if (auto* guide = popup<CGuide>()) guide->stop();
    closeBox();
    if (auto* victory = popup<CBattleResult>()) victory->resetDropNums();
}

void enterFirstBattle() {
    // The dungeon is recorded before the request goes out, so the player's battle data already
    // names it when the answer arrives.
    player().battle().dungeonId = kFirstDungeonId;
    if (PveBattle* battle = gameManager().getPveBattle()) battle->SetAidPos(kNoAidPosition);
    sendAndWait(MSG_REQUEST_ENTER_DUNGEON{{}, kFirstDungeonId});
    closeBox();
}

void resumeKeptBattle() {
    sendAndWait(MSG_REQUEST_KEEP_DUNGEON{});
    // The request carries no id. The dungeon comes from the kept battle's own progress and becomes
    // the current one.
    const uint16_t dungeonId = player().getKeptBattle().progress.dungeonId;
    player().battle().dungeonId = dungeonId;
    LogManager::Instance()->Write("PveBattle", "MSG_REQUEST_KEEP_DUNGEON baseID: %d", dungeonId);
    closeBox();
}

void dropKeptBattle() {
    // The local record goes first, and the request is sent without waiting for an answer. The box
    // needs no closing here, since cancelTip has done it.
    player().clearKeepDungeonInfo();
    send(MSG_REQUEST_DEL_REC_DUNGEON{});
    LogManager::Instance()->Write("PveBattle", "MSG_REQUEST_DEL_REC_DUNGEON");
}

void reviveHero() {
    closeBox();
    // The slot to revive is the one the battle view remembers, as the box itself passes only its
    // type.
    if (CBattleUI* view = gameManager().getBattleUI()) view->sendHeroReviveMsg(view->getReviveSlot());
}

void callNextWave() {
    closeBox();
    // The button is hidden before the wave is called, so it cannot be pressed again for the same
    // wave.
    if (CBattleUI* view = gameManager().getBattleUI()) view->setNextBatchBtnVisible(false);
    if (PveBattle* battle = gameManager().getPveBattle()) battle->CallNextBatchEvent();
}

// Attempts and dungeons

void buyActiveAttempts() {
    const uint16_t dungeonId = player().battle().activeDungeonToBuy;
    const T_DungeonInfo* dungeon = CStaticDB::Instance()->getDungeonInfo(dungeonId);
    // While an earlier purchase still waits for its answer, a second confirmation only closes the
    // box, so the player does not pay twice.
    if (!dungeon || waitsForLike<MSG_REQUEST_DUNGEON_BUY>()) return closeBox();
    buy(dungeon->attemptPrice, MSG_REQUEST_DUNGEON_BUY{{}, dungeonId});
}

void buyEliteAttempts() {
    // The price rises by 50 with each purchase: 50 for the first, 100 for the second, 150 for the
    // third.
    buy(kElitePriceStep * (player().getElitePurchases() + 1), MSG_REQUEST_ELITE_BUY{});
}

void buyTowerAttempts() {
    // The request needs the dungeon id that the tower screen holds, so without that screen nothing
    // can be bought.
    const auto* tower = menuScreen<CClimbTower>();
    if (!tower) return closeBox();
    // The price is a 16-bit number, here as on the tower screen that quotes it.
    const auto price = static_cast<uint16_t>(gameConfig().other().climbTowerBuyPlayTimes *
                                             (player().tower().playsBoughtToday + 1U));
    buy(price, MSG_REQUEST_BUY_CLIMBTOWER_TIMES{{}, tower->getDungeonID()});
}

void finishTowerSweep() {
    const auto* tower = menuScreen<CClimbTower>();
    if (!tower) return closeBox();
    // With a best floor of 40 and the sweep at floor 25, finishing costs 15 diamonds.
    const int floorsLeft = player().tower().bestFloor - tower->getSweepFloor();  // a diamond each
    if (floorsLeft > 0) buy(floorsLeft, MSG_REQUEST_COMPLETE_RUSH_TOWER_DUNGEON{}, WaitId::TowerSweep);
}

void buyBossAttempts() {
    // The price is flat, unlike that of the elite and tower attempts, which grows with the number
    // bought.
    buy(gameConfig().other().worldBossBuyPlayTimes, MSG_REQUEST_BOSS_DARE_TIME{});
}

void refreshAidList() {
    sendAndWait(MSG_REQUEST_AID_PLAYER{{}, 1});
    closeBox();
}

void selectMap(MapTab tab) {
    auto* maps = menuScreen<CCopyMain>();
    if (!maps) return;
    // Choosing the active tab also asks the screen to select its dungeon anew; the other tabs do
    // not.
    maps->setCopyType(tab);
    if (tab == MapTab::Active) maps->setReselectActive(true);
}

void goToMap(MapTab tab) {
    closeBox();
    // The button opens the dungeon screen and the tab is chosen afterwards, so that this choice
    // has the last word.
    pressMainButton(MainButton::Dungeons);
    selectMap(tab);
}

void goToFeaturedActiveWorld() {
    // Tab and world are set before the menu changes state, so that the stage screen is entered
    // with the world already chosen.
    selectMap(MapTab::Active);
    if (auto* stages = menuScreen<CDungeon_Active>()) stages->setSelWouldID(kFeaturedActiveWorld);
    closeBox();
    goTo(MenuState::ActiveStages);
}

// Heroes

void buyHeroSlots() {
    // The configured price buys the whole pack of five slots, not one. offerHeroSlots quotes the
    // same value, so the two must change together.
    buy(gameConfig().diamondPrices().heroUnlockGrid, MSG_REQUEST_UNLOCK_HEROGRID{{}, kSlotsPerPurchase});
}

void makeRoomForHeroes(size_t option) {
    // The order must match that of the box's buttons: 0 intensifies, 1 sells, 2 buys slots.
    enum Option { Intensify, Sell, BuySlots };

    auto* list = menuScreen<CHeroList>();
    if (list) list->changeSceneState(HeroListTab::Heroes);
    // This puts a new message into the same box, so the box must not be closed after it. The list
    // has been switched to its heroes tab by then, whichever option was taken.
    if (option == BuySlots) return offerHeroSlots(textOf(texts::kHeroSlotsFull));

    if (list) list->open(option == Sell ? HeroListState::Sell : HeroListState::IntensifyTarget);
    closeBox();
}

void intensifyEvolvingHero() {
    // Closed before the level check, so that nothing the check puts on screen is hidden again.
    closeBox();
    if (!requireLevel(kIntensifyLevel)) return;
    const auto* evolution = menuScreen<CHeroEvolution>();
    auto* list = menuScreen<CHeroList>();
    // The hero being evolved becomes the target to intensify, which takes both screens: one knows
    // the hero, the other does the work.
    if (evolution && list) list->beginIntensify(evolution->getTarget());
}

void goRefining() {
    playClick();
    popups().noticeGuideContinue();
    if (!requireLevel(kRefiningLevel)) return;
    // The list's selection is dropped before the menu moves on, so that no heroes stay picked from
    // the earlier screen.
    if (auto* list = menuScreen<CHeroList>()) list->delSel();
    goTo(MenuState::Refining);
    // Comes after the change of state; it also closes the box.
    handOver(&HeroRefing::returnToMysteryShop);
}

// Shops, tasks and friends

void openRecharge() {
    popups().show(PopupKind::Recharge);
    closeBox();
}

void openMoneyTree() {
    if (auto* tree = popup<CGetGold>()) tree->showInfo();
    closeBox();
}

void goToMysteryShop() {
    closeBox();
    // The shop is opened first and its tab switched afterwards, as in goToMap.
    pressMainButton(MainButton::Shop);
    if (auto* shop = menuScreen<CShopMain>()) shop->ChangeShopTitleState(ShopTab::Mystery);
}

void leaveBossShop() {
    closeBox();
    // The boss shop is a pop-up of its own beneath the box, so both have to be hidden.
    popups().hide(PopupKind::BossShop);
}

/// The box stays open: the answer replaces its content.
void refreshDailyTasks() {
    if (requireDiamonds(gameConfig().diamondPrices().resetDailyTask)) {
        sendAndWait(MSG_REQUEST_REFRESH_DAILY_TASK{});
    }
}

void finishTask() {
    // Only the balance is checked here. The task screen sends the request, as it knows which task
    // is meant.
    if (requireDiamonds(gameConfig().diamondPrices().finishTask)) handOver(&CTask::finishedTaskSoon);
}

void deleteFriend() {
    // No friend is passed, so the manager must already hold the chosen one when the box is
    // confirmed.
    CFriendsManager::Instance()->RequestDelFriends();
    closeBox();
    popups().hide(PopupKind::FriendActions);
}

void receiveAllGifts() {
    closeBox();
    CFriendsManager::Instance()->RequestAllReceiveGift();
}

// Patches

void downloadPatch() {
    closeBox();
    if (CCurlResDown* patcher = gameManager().getCurlResDown()) patcher->setShow(true, 0);
}

void declinePatch() {
    const CDownXML* login = gameManager().getDownXML();
    CCurlResDown* patcher = gameManager().getCurlResDown();
    if (!login || !patcher) return;
    // A forced patch cannot be declined: refusing it ends the game. Any other patch is skipped and
    // the start goes on.
    if (login->getGameInfo().forcedPatch) {
        platform().CloseGame();
    } else {
        patcher->skipUpdates();
    }
}

}  // namespace

void confirmTip(TipType type) {
    using enum CommonTipType;
    switch (type) {
        // Plain notices, for which confirming means no more than closing.
        case Notice:
        case SweepNotice:
        case KeepButtons:
        case PeachResult:
        case AfterBattleNotice: return closeBox();

        case LeaveBattle: return leaveBattle();
        case FirstBattle: return enterFirstBattle();
        case ResumeBattle: return resumeKeptBattle();
        case ReviveHero: return reviveHero();
        case NextWave: return callNextWave();

        case BuyActiveAttempts: return buyActiveAttempts();
        case BuyEliteAttempts: return buyEliteAttempts();
        case BuyTowerAttempts: return buyTowerAttempts();
        case FinishTowerSweep: return finishTowerSweep();
        case ResetTower: return handOver(&CClimbTower::sendResetMsg);
        case BuyBossAttempts: return buyBossAttempts();
        case RefreshAidList: return refreshAidList();

        case BuyHeroSlots: return buyHeroSlots();
        case SellHeroes: return handOver(&CHeroList::sentSellHeroMsg);
        // Both types lead to the same request; they differ only in the message that was shown.
        case Intensify:
        case SecondIntensify: return handOver(&CHeroList::sentIntensifyMsg);
        case RefineHeroes: return handOver(&CHeroList::sendRefingMsg);
        case RemoveJuniorHero: return handOver(&CHeroMenu::requestExtraJuniorFormation, 0);
        case IntensifyBeforeEvolution: return intensifyEvolvingHero();
        case GoRefining: return goRefining();

        case GoRecharge:
        case SecondGoRecharge:
        case MysteryRefreshRecharge: return openRecharge();
        case GoMoneyTree: return openMoneyTree();
        case BuyShopItem: return handOver(&CShopMain::sentBuyItemMsg, kStaminaOffer);
        case MysteryExchange: return handOver(&CShopMain::sendExchangeRequest);
        case BossShopExchange: return leaveBossShop();
        case RefreshDailyTasks: return refreshDailyTasks();
        case FinishTask: return finishTask();
        case DeleteFriend: return deleteFriend();
        case ReceiveAllGifts: return receiveAllGifts();

        case PatchPrompt:
        case SecondPatchPrompt: return downloadPatch();

        // A type without an action leaves the box as it is.
        default: return;
    }
}

void cancelTip(TipType type) {
    // Cancelling closes the box for every type, and only patches and a kept battle need more. Keep
    // this first, so that the follow-up starts without the box.
    closeBox();
    if (type == TipType::PatchPrompt || type == TipType::SecondPatchPrompt) declinePatch();
    if (type == TipType::ResumeBattle) dropKeptBattle();
}

void chooseTipOption(TipType type, size_t option) {
    using enum CommonTipType;
    switch (type) {
        case HeroSlotsFull: return makeRoomForHeroes(option);
        // Option 0 leads to the active dungeons, any other to the mystery shop.
        case MaterialMissing: return option == 0 ? goToMap(MapTab::Active) : goToMysteryShop();
        case ShopCurrencyShort: return goToMap(option == 0 ? MapTab::Normal : MapTab::Active);
        case PeachResult: return popups().openShare(ShareKind::PeachResult);
        case GoActiveDungeons: return goToFeaturedActiveWorld();
        case GoTower:
        case GoWorldBoss: closeBox(); return goTo(type == GoTower ? MenuState::Tower : MenuState::WorldBoss);
        default: return;
    }
}

bool canBuyHeroSlots() {
    // Counts only bought slots. With 145 bought one more pack is offered, and at 150 the offer
    // ends.
    return player().getHeroCashGrid() < kMaxBoughtSlots;
}

void offerHeroSlots(const std::string& leadIn, const std::string& title) {
    if (!canBuyHeroSlots()) return showMessage(kHeroSlotsAtLimit);
    // The text names the price and the total after the purchase, not the gain: a player with 60
    // slots reads 65.
    const std::string offer = formatText(texts::kOfferHeroSlots, gameConfig().diamondPrices().heroUnlockGrid,
                                         player().getHeroGrids() + kSlotsPerPurchase);
    // The type ties the box to buyHeroSlots, which runs when the player confirms. An empty lead-in
    // adds no leading space.
    showMessage(leadIn.empty() ? offer : leadIn + ' ' + offer, TipType::BuyHeroSlots, title);
}
