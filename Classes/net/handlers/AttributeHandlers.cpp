// The attribute push, with which the server keeps the player's figures current.

#include "adventure/boss/CWorld_Boss.h"
#include "adventure/boss/WorldBossShop.h"
#include "adventure/tower/CClimbTower.h"
#include "data/player/CPlayer.h"
#include "engine/services/Settings.h"
#include "heroes/growth/HeroRefing.h"
#include "home/CMainMenu.h"
#include "net/NetWorker.h"
#include "net/protocol/LoginDataRecords.h"
#include "shop/store/CShopMain.h"
#include "shop/store/MysteryRefresh.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

// The player's countdown is restarted first, since the menu is told to refresh without being given
// the seconds. With no menu, only the countdown changes.
void setStaminaRecovery(int32_t seconds) {
    player().restartManualRecovery(seconds);
    if (CMainMenu* menu = mainMenu()) menu->refreshManualRecoverTime();
}

void setTowerPlays(uint8_t plays) {
    player().tower().playsToday = plays;
    if (auto* tower = existingScreen<CClimbTower>()) tower->refreshPlayTime();
}

/// A new floor is also how the server says that a sweep is over.
void setTowerFloor(uint8_t floor) {
    // A reference, so the writes below change the player's own tower state and not a copy.
    TowerState& tower = player().tower();
    tower.currentFloor = floor;
    // Reads and clears the flag in one step, so one sweep is reported as ended only once. It comes
    // before the screen check, so the sweep also ends in the player's state when the tower screen
    // does not exist.
    const bool sweepEnded = std::exchange(tower.sweeping, false);
    auto* screen = existingScreen<CClimbTower>();
    if (!screen) return;
    // A floor push outside a sweep skips this and only updates the screen. If floor 8 arrives
    // during a sweep, both calls run; if floor 9 follows with no new sweep, only the second does.
    if (sweepEnded) screen->setSweep(false);
    screen->setUpdate(true, CClimbTower::kFloorPushed);
}

void setBossChallenges(int32_t challenges) {
    player().worldBoss().challengesLeft = challenges;
    if (auto* boss = existingScreen<CWorld_Boss>()) boss->RefreshBossNums();
}

void setBossRestoreTime(int32_t seconds) {
    // The push carries a length in seconds, from which the countdown is started anew; the screen
    // is refreshed after that.
    player().worldBoss().challengeRestore.start(seconds);
    if (auto* boss = existingScreen<CWorld_Boss>()) boss->RefreshBossTime();
}

void setGodJade(int32_t jade) {
    player().setGodJade(jade);
    // The shop and the refining screen are looked up separately, as either, both or neither may
    // exist when the jade changes.
    if (auto* shop = existingScreen<CShopMain>()) shop->refreshGodJade();
    if (auto* refining = existingScreen<HeroRefing>()) refining->refreshGodJade();
}

void setBossCoins(int32_t coins) {
    player().setWorldBossCoins(coins);
    if (auto* shop = popup<WorldBossShop>()) shop->refreshBosscoin();
}

void setBossShopPurchases(uint8_t purchases) {
    player().worldBoss().shopPurchases = purchases;
    if (auto* shop = popup<WorldBossShop>()) shop->refreshBosscoinTimes();
}

void showMysteryShopBadge(bool refreshed) {
    CMainMenu* menu = mainMenu();
    if (!menu) return;
    const bool stored = Settings::getInt(kMysteryRefreshKey) != 0;
    menu->setShopTipShow(refreshed || !stored);
    if (refreshed && stored) Settings::setInt(kMysteryRefreshKey, 1);
}

}  // namespace

// One push carries one figure: `kind` names it and `value` holds it. Figures that need more than a
// plain store go through the helpers above, which also refresh what shows them.
void NetWorker::_msg_Function_RespPlayerDataHeroBase(MessageView message) {
    const auto push = decode<MSG_RESP_PLAYER_DATA_HERO_BASE>(message);
    using enum PlayerAttribute;
    // There is no default case, so a kind not listed here changes nothing.
    switch (push.kind) {
        case Gold: player().setGold(push.value); break;
        case Diamonds: player().setCredit(push.value); break;
        case Stamina: player().setManual(push.value); break;
        case Experience: player().setExp(push.value); break;
        case Level: player().setLvl(push.byteValue()); break;
        case StaminaRecoverSeconds: setStaminaRecovery(push.value); break;
        case FriendshipPoints: player().setFriendShip(push.value); break;
        case SoulStones: player().setSoul(push.value); break;
        case ElitePlays: player().setEliteDungeonPlayTimes(push.byteValue()); break;
        case TowerPlays: setTowerPlays(push.byteValue()); break;
        // Assigned, not added: a push of 2 after a push of 1 leaves 2, and the same push twice
        // does no harm.
        case TowerResets: player().tower().resetsToday = push.byteValue(); break;
        case TowerFloor: setTowerFloor(push.byteValue()); break;
        case TowerPlaysBought: player().tower().playsBoughtToday = push.wordValue(); break;
        case TowerBestFloor: player().tower().bestFloor = push.byteValue(); break;
        case BossChallenges: setBossChallenges(push.value); break;
        case BossRestoreSeconds: setBossRestoreTime(push.value); break;
        case GodJade: setGodJade(push.value); break;
        case BossCoins: setBossCoins(push.value); break;
        case BossShopPurchases: setBossShopPurchases(push.byteValue()); break;
        // Only the value 1 counts as a refresh; any other value is passed on as false.
        case MysteryShopRefreshed: showMysteryShopBadge(push.value == 1); break;
    }
}
