/*
 * Starts the game's services in a fixed order and then holds what they share: the session, the
 * battle settings, the server addresses and the message callbacks. A normal start goes through
 * `init`, which ends by opening the scene, while the battle test takes a shorter way that shares
 * only the configuration step. Addresses are read from "Config.xml" into a map by id, and one
 * entry can hold several alternatives, from which the current URL index picks. Message callbacks
 * are passed straight on to a separate registry.
 */
#include "framework/CGameManager.h"

#include "battle/sim/PveBattle.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "data/tables/rows/Cells.h"
#include "engine/services/Settings.h"
#include "framework/MessageCallbacks.h"
#include "framework/audio/AudioManager.h"
#include "framework/config/CGameXML.h"
#include "framework/config/Tinyxml_loader.h"
#include "framework/loading/CUICacheManager.h"
#include "framework/loading/LoadSteps.h"
#include "framework/login/CMidAddressManager.h"
#include "framework/overlay/CStateCenter.h"
#include "framework/startup/FirstRun.h"
#include "framework/startup/LaunchState.h"

namespace {

constexpr auto kBattleSpeedKey = "BattleSpeed";
constexpr float kNormalBattleSpeed = 1.0f;
constexpr float kMaxBattleSpeed = 2.0f;
constexpr char kAlternativeEnd = '#';

// Each setting hands over the built-in value as its fallback, so a player who never changed one
// gets the usual tuning.
BattleTuning storedBattleTuning() {
    const BattleTuning usual;
    return {
        .operate = static_cast<uint8_t>(Settings::getInt(first_run::kOperateKey, usual.operate)),
        .slowTime = Settings::getFloat("SlowTime", usual.slowTime),
        .quickTime = Settings::getFloat("QuickTime", usual.quickTime),
        .slowSpeed = Settings::getFloat("SlowSpeed", usual.slowSpeed),
        .spaceSlowSpeed = Settings::getFloat("SpaceSlowSpeed", usual.spaceSlowSpeed),
        .bossDeadSlowSpeed = Settings::getFloat("BossDeadSlowSpeed", usual.bossDeadSlowSpeed),
    };
}

}  // namespace

CGameManager::CGameManager()
    : m_loadSteps(std::make_unique<LoadSteps>()), m_messageCallbacks(std::make_unique<MessageCallbacks>()) {}

// A logout forgets this manager together with every other singleton of the login, the newest first
// (`engine::lifetimes`), so no list of them is kept here.
CGameManager::~CGameManager() {
    // Layers go before the battle, whatever order the members are declared in.
    m_layers = {};
    m_battle.reset();
}

bool CGameManager::init() {
    logInfo("CGameManager::init");
    m_session.resumeMode = ResumeMode::HomePage;
    CUICacheManager::Instance()->addCache(CacheGroup::General);
    Random::seedFromClock();

    _initConfig();
    CStaticDB::Instance()->initPreloadResume();
    _initAddress();
    CMidAddressManager::Instance()->Init();
    CGameXML::Instance()->init();
    // Without audio the start ends here: the player, the load steps and the scene are not set up.
    if (!AudioManager::Instance()->Init()) return false;
    player().init();

    registerLoadSteps();
    AudioManager::Instance()->LoadBgMusic();
    _preloadTextureCache();
    return _initScene();
}

void CGameManager::_initConfig() {
    // With this flag set, the stored tuning is ignored for the built-in one, and the login id is
    // not read from the settings.
    if (g_bMobileSet) {
        m_displayTest = true;
        m_battleTuning = {};
    } else {
        m_displayTest = Settings::getBool(first_run::kDisplayTestKey, true);
        m_session.loginId = Settings::getString("DeviceID");
        m_battleTuning = storedBattleTuning();
    }

    const float speed = Settings::getFloat(kBattleSpeedKey);
    // A stored speed outside 1.0 to 2.0, such as 0.5 or 3.0, gives way to 1.0.
    m_battleSpeed = speed >= kNormalBattleSpeed && speed <= kMaxBattleSpeed ? speed : kNormalBattleSpeed;
}

void CGameManager::setBattleSpeed(float speed) {
    // A speed above the limit is ignored, and both the current and the stored speed stay as they
    // were.
    if (speed > kMaxBattleSpeed) return;
    m_battleSpeed = speed;
    Settings::setFloat(kBattleSpeedKey, speed);
}

bool CGameManager::initBattleTest() {
    _initConfig();
    _initBattleTest();
    return true;
}

// Gives 0 unless the game server login is done and the link is up. Numbers are used up only when
// handed out, so calls made while offline leave no gap.
uint32_t CGameManager::getSeqID() {
    const bool loggedIn = m_session.gameServerLogin && m_layers.overlay && m_layers.overlay->isLinkUp();
    return loggedIn ? m_nextSequence++ : 0;
}

void CGameManager::_initAddress() {
    logInfo("InitAddress");
    const auto document = Tinyxml_loader::LoadTiXmlCodument("Config.xml");
    for (const TiXmlElement* entry : xml::children(xml::rootOf(document))) {
        // An id that occurs twice in the file ends with its last entry.
        setAddressInfo(static_cast<AddressId>(xml::numberAttribute(*entry, "id")),
                       xml::attribute(*entry, "file"));
    }
}

std::string CGameManager::getAddressInfo(AddressId id) const {
    const auto entry = m_addresses.find(id);
    return entry == m_addresses.end() ? std::string() : entry->second;
}

void CGameManager::setAddressInfo(AddressId id, std::string text) {
    m_addresses[id] = std::move(text);
}

// Keys count from 1, and the piece after the last separator is left out, so each alternative needs
// its own end mark: "a#b#" gives 1 = a and 2 = b, but "a#b" gives only 1 = a.
void CGameManager::getShearURL(std::string_view text, char separator, UrlPieces& pieces) {
    const auto alternatives = splitAt(text, separator);
    for (uint32_t key = 1; key < alternatives.size(); ++key) pieces[key] = alternatives[key - 1];
}

void CGameManager::setShearURL(std::string& out, uint32_t key, const UrlPieces& pieces) {
    const auto piece = pieces.find(key);
    out = piece == pieces.end() ? std::string() : piece->second;
}

// The URL index counts from 1 like the pieces. An unknown id, or an index without a piece, gives
// an empty address.
std::string CGameManager::getChosenAddress(AddressId id) const {
    UrlPieces pieces;
    getShearURL(getAddressInfo(id), kAlternativeEnd, pieces);
    std::string address;
    setShearURL(address, m_urlIndex, pieces);
    return address;
}

void CGameManager::registerMsgFunction(uint16_t id, Node* node, std::function<void(uint32_t)> callback) {
    m_messageCallbacks->add(id, node, std::move(callback));
}

void CGameManager::removeMsgFunction(uint16_t id, const Node* node) {
    m_messageCallbacks->remove(id, node);
}

void CGameManager::callMsgFunction(uint16_t id, uint32_t value) {
    m_messageCallbacks->call(id, value);
}

// Texts pile up in the order of the calls, each ended by a line feed.
void CGameManager::linkPlayerLoginInfo(std::string_view text) {
    m_playerLoginInfo.append(text).push_back('\n');
}
