/*
 * Holds the signed-in player's state and passes changes on to the screens that show them. The
 * login record fills most of it in one pass through setGDPlayerDataBase, and later changes use the
 * single setters. Many setters also refresh the main menu if it exists, so they work before the
 * home page is built. Stamina has a running count-down, from which the time to a full bar and its
 * reminder are worked out again. Sound settings are written to local storage as soon as they
 * change.
 */
#include "data/player/CPlayer.h"

#include <algorithm>
#include <cmath>

#include "data/Lookup.h"
#include "data/managers/CFriendsManager.h"
#include "data/tables/CStaticDB.h"
#include "data/tables/Text.h"
#include "engine/services/Settings.h"
#include "framework/MessageCallbacks.h"
#include "framework/platform/PlatformManager.h"
#include "framework/startup/FirstRun.h"
#include "framework/util/NumberUtil.h"
#include "framework/util/TimeUtil.h"
#include "home/CMainMenu.h"
#include "shop/activities/CActivitiesMain.h"
#include "shop/store/MysteryRefresh.h"

namespace {

constexpr std::string_view kMusicKey = "OpenSound";
constexpr std::string_view kEffectsKey = "OpenAudio";

constexpr TextId kStaminaIsFull{40857};

// Counted in bytes, so names in multi-byte characters hold fewer than 31 of them.
constexpr std::size_t kMaxNameBytes = 31;
constexpr int64_t kSecondsPerStaminaPoint = 180;

}  // namespace

CPlayer::CPlayer() : m_messageCallbacks(std::make_unique<MessageCallbacks>()) {}
// Destroying the unique_ptr needs the complete MessageCallbacks type, which is included above.
CPlayer::~CPlayer() = default;

// ---- Start-up and settings

bool CPlayer::init() {
    logInfo("CPlayer::init");
    m_configured = Settings::getBool(first_run::kConfiguredKey);
    // The first start writes the defaults, and later starts read what was stored.
    if (m_configured) {
        _loadConfigFiles();
    } else {
        initConfigFiles();
    }
    return true;
}

void CPlayer::_loadConfigFiles() {
    // A missing key counts as switched on, the same default that the first start writes.
    m_musicOn = Settings::getBool(kMusicKey, true);
    m_effectsOn = Settings::getBool(kEffectsKey, true);
}

void CPlayer::initConfigFiles() {
    setOpenSound(true);
    setOpenAudioEffect(true);
    // Written last, so a start that is cut short before this line is treated as a first start
    // again.
    Settings::setBool(first_run::kConfiguredKey, true);
}

void CPlayer::setOpenSound(bool on) {
    m_musicOn = on;
    Settings::setBool(kMusicKey, on);
}

void CPlayer::setOpenAudioEffect(bool on) {
    m_effectsOn = on;
    Settings::setBool(kEffectsKey, on);
}

std::string_view CPlayer::getPasswordStr(std::size_t index) {
    constexpr std::array<std::string_view, 2> kTexts{"pand", "mora"};
    return index < kTexts.size() ? kTexts[index] : std::string_view{};
}

// ---- The login record

void CPlayer::setGDPlayerDataBase(const MSG_RESP_PLAYER_DATA_BASE& base) {
    // First, because the stamina reminder below depends on it.
    g_OpenNotifications = base.notificationsAllowed;
    if (g_OpenNotifications != 0) platform().InitLocalNotifications();

    ++m_logins;
    m_userId = base.userId;
    setLvl(base.level);
    setName(base.name.view());
    setExp(base.exp);
    m_guideProgress = base.guideProgress;
    m_boughtGrids = base.boughtHeroGrids;
    setServerTime(base.serverTime);
    storeWallet(base);

    // The level and the stamina must be set before the recovery restarts, because the time to a
    // full bar is worked out from both.
    setManual(base.stamina);
    m_shownStamina = base.stamina;
    restartManualRecovery(base.staminaRecoverSeconds);

    setOpenAdShare(base.adShareSwitch);
    setOpenIosShare(base.iosShareSwitch);
    setAdSwitchPay(base.adPaySwitch);
    setIosSwitchPay(base.iosPaySwitch);

    storeDailyCounters(base);
    storeFormations(base);
    storeStarRewards(base);
    // Only a local value of 0 is replaced, so a mark that is already set survives a login record
    // that says otherwise.
    if (Settings::getInt(kMysteryRefreshKey) == 0) {
        Settings::setInt(kMysteryRefreshKey, base.mysteryShopRefreshed == 1 ? 1 : 0);
    }
}

void CPlayer::storeWallet(const MSG_RESP_PLAYER_DATA_BASE& base) {
    // Gold and credit go through their setters so that the menu follows; the other currencies are
    // stored directly.
    setGold(base.gold);
    setCredit(base.credit);
    m_freeCredit = base.freeCredit;
    m_chargedCredit = base.chargedCredit;
    logInfo("init freecredit================== %d,init ChargeCredit============ %d", m_freeCredit,
            m_chargedCredit);
    m_cash = wholePartOf(base.cash);
    m_friendship = base.friendship;
    m_soul = base.soul;
    m_godJade = base.godJade;
    m_bossCoins = base.bossCoins;
}

void CPlayer::storeDailyCounters(const MSG_RESP_PLAYER_DATA_BASE& base) {
    m_claimedLoginDays = base.claimedLoginDays;
    m_consecutiveLoginDays = base.consecutiveLoginDays;
    m_totalLoginDays = base.totalLoginDays;
    // This count lives in the friend manager, which raises it as gifts are received.
    CFriendsManager::Instance()->setGiftsReceivedToday(base.giftsReceivedToday);
    m_shop.freeDraw.start(base.freeDrawSeconds);
    m_activities.monthCard = {.type = base.monthCardType,
                              .endTime = static_cast<int32_t>(base.monthCardEndTime),
                              .lastClaimTime = static_cast<int32_t>(base.monthCardClaimTime)};

    m_elitePurchases = base.elitePurchases;
    setEliteDungeonPlayTimes(base.elitePlays);

    m_tower.playsToday = base.towerPlays;
    m_tower.playsBoughtToday = base.towerPlaysBought;
    m_tower.resetsToday = base.towerResets;
    m_tower.currentFloor = base.towerFloor;
    m_tower.bestFloor = base.towerBestFloor;
    setTowerRushTime(base.towerSweepSeconds);
    // There is no separate flag in the record: any seconds left mean that a sweep is running.
    m_tower.sweeping = base.towerSweepSeconds > 0;

    m_worldBoss.challengesLeft = base.bossChallenges;
    m_worldBoss.challengeRestore.start(base.bossRestoreSeconds);
    m_worldBoss.challengesBoughtToday = base.bossChallengesBought;
    m_worldBoss.shopPurchases = base.bossShopPurchases;
}

// ---- Identity

void CPlayer::setLvl(uint8_t level) {
    m_level = level;
    if (auto* menu = mainMenu()) menu->refreshLvl();
}

void CPlayer::setExp(int32_t exp) {
    m_exp = exp;
    if (auto* menu = mainMenu()) menu->refreshExp();
}

void CPlayer::addExp(int32_t amount) {
    // Goes through setExp, so the menu shows the new sum.
    setExp(sumOf(m_exp, amount));
}

void CPlayer::setName(std::string_view name) {
    // The cut falls between characters. Eleven characters of three bytes take 33 bytes, so ten of
    // them, 30 bytes, are kept.
    m_name = std::string(cutAtCharacter(name, kMaxNameBytes));
    // An empty name does not clear the flag.
    if (!m_name.empty()) m_hasName = true;
    if (auto* menu = mainMenu()) menu->refreshName();
}

// Only the lead over the device clock is stored. If the server says 1000 while the device reads
// 940, the lead is 60, and at 950 on the device this returns 1010.
int64_t CPlayer::getServerTime() const {
    return GetCurTime() + m_serverClockLead;
}

void CPlayer::setServerTime(int64_t seconds) {
    // Far beyond any date, yet safe to subtract other times from.
    constexpr int64_t kLimit = int64_t{1} << 48;
    // The clamp comes before the subtraction, so an extreme value from the server cannot overflow
    // it.
    m_serverClockLead = std::clamp(seconds, -kLimit, kLimit) - GetCurTime();
}

uint8_t CPlayer::getServerWeekday() const {
    constexpr uint8_t kSunday = 7;
    const int daysSinceSunday = Clock::localTime(getServerTime()).tm_wday;
    // The C library counts Sunday as 0. Monday to Saturday keep 1 to 6, and Sunday becomes 7.
    return daysSinceSunday == 0 ? kSunday : static_cast<uint8_t>(daysSinceSunday);
}

// ---- Currencies

void CPlayer::setGold(int32_t gold) {
    // The new amount is stored before the menu is told, and the old one is passed along so that
    // the menu has both.
    const int32_t old = std::exchange(m_Gold, gold);
    if (auto* menu = mainMenu()) menu->refreshGold(old, gold);
}

void CPlayer::addGold(int32_t amount) {
    setGold(sumOf(m_Gold, amount));
}

void CPlayer::setCredit(int32_t credit) {
    const int32_t old = std::exchange(m_Credit, credit);
    if (auto* menu = mainMenu()) menu->refreshCredit(old, credit);
}

void CPlayer::addCredit(int32_t amount) {
    setCredit(sumOf(m_Credit, amount));
}

void CPlayer::addFriendShip(int32_t amount) {
    m_friendship = sumOf(m_friendship, amount);
}

void CPlayer::setCurDaySumCash(int32_t cash) {
    m_cashToday = cash;
    const auto* screen = currentScreen<CActivitiesMain>();
    // The amount is already stored at this point. Only an open recharge-welfare page needs to be
    // redrawn.
    if (!screen || screen->getCurrentPage() != ActivityPage::RechargeWelfare) return;
    if (auto* page = screen->findPage(ActivityPage::RechargeWelfare)) page->setUpdate(true, 0);
}

// ---- Stamina

void CPlayer::setManual(int32_t stamina) {
    m_stamina = stamina;
    if (auto* menu = mainMenu()) menu->refreshManual();
}

void CPlayer::setManualRecoverTime(int32_t seconds) {
    // Never negative, since tickManualRecovery takes 0 as a count-down that has ended.
    m_recoverSeconds = std::max(seconds, 0);
}

void CPlayer::setMauRecFullTime(int32_t seconds) {
    m_fullRecoverSeconds = std::max(seconds, 0);
}

void CPlayer::renewMauRecFullTime() {
    if (!CStaticDB::Instance()->getPlayerInfo(m_level))
        return;  // a level the table lacks: nothing is counted

    // Stamina comes back up to the cap the profile shows, the level's own raised by the VIP level's bonus.
    // The first missing point comes when the running count-down ends.
    const int64_t cap = CStaticDB::Instance()->getPlayerAttLimit(E_Att_Limit_Type::StaminaCap);
    // With a cap of 60, a stamina of 57 and 100 seconds on the count-down, 3 points are missing
    // and the full time is 100 + 2 * 180 = 460 seconds. At or above the cap it is 0. The 64-bit
    // arithmetic keeps the product from overflowing before it is clamped.
    const int64_t missing = cap - m_stamina;
    setMauRecFullTime(missing < 1 ? 0
                                  : clampedTo32(m_recoverSeconds + (missing - 1) * kSecondsPerStaminaPoint));
    // The reminder is registered again with each recalculation, so its delay follows changes in
    // stamina and cap.
    platform().registerPushNotification("ManualRecover", textOf(kStaminaIsFull), AlarmRepeat::Once, "",
                                        m_fullRecoverSeconds, false);
}

// The order matters: the full time is computed from m_recoverSeconds, which must already hold the
// new count-down.
void CPlayer::restartManualRecovery(int32_t seconds) {
    m_staminaRecovery.start(seconds);
    setManualRecoverTime(seconds);
    renewMauRecFullTime();
}

void CPlayer::tickManualRecovery() {
    // After reaching 0 the tick does nothing until a positive count-down is set again. No stamina
    // is added here.
    if (m_recoverSeconds <= 0) return;
    // Takes the time from the running timer instead of subtracting a step, so the result does not
    // depend on how often this is called.
    setManualRecoverTime(clampedTo32(m_staminaRecovery.remaining()));
    renewMauRecFullTime();
}

// ---- Leaderboard pages

void CPlayer::saveRankPlayerInfo(uint32_t page) {
    // Moves the staged entries into the page, replacing any earlier copy, and leaves the stage
    // empty for the next page.
    m_rankPages[page] = std::exchange(m_stagedRanks, {});
}

// Returns a copy, so a later save does not change what the caller holds.
CPlayer::RankPage CPlayer::getMapRankPlayerInfo(uint32_t page) const {
    return valueIn(m_rankPages, page);
}

// ---- Message callbacks

void CPlayer::registerMsgFunction(uint16_t id, Node* node, std::function<void(uint32_t)> callback) {
    m_messageCallbacks->add(id, node, std::move(callback));
}

// Pass the same id and node that were given to registerMsgFunction, since the two together name
// what is removed.
void CPlayer::removeMsgFunction(uint16_t id, const Node* node) {
    m_messageCallbacks->remove(id, node);
}

void CPlayer::_callMsgFunction(uint16_t id, uint32_t value) {
    m_messageCallbacks->call(id, value);
}
