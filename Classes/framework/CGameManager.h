#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Counted.h"
#include "framework/SceneState.h"
#include "framework/Singleton.h"
#include "framework/config/AddressId.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

class CBattleUI;
class CCurlResDown;
class CDownXML;
class CGameLogo;
class CInitSelPet;
class CJXScreenMask;
class CJXUpdateLayer;
class CMainMenu;
class CModeSel;
class CStateCenter;
class CTipLayerCenter;
class LoadSteps;
class MessageCallbacks;
class PveBattle;

/// The battle's aiming and slow-motion settings.
struct BattleTuning {
    static constexpr uint8_t kPullBackToAim = 1;  ///< any other value aims toward the finger

    uint8_t operate = kPullBackToAim;
    float slowTime = 0.04f;
    float quickTime = 0.16f;
    float slowSpeed = 0.025f;
    float spaceSlowSpeed = 0.12f;
    float bossDeadSlowSpeed = 0.1f;
};

/// Owns the one scene with its top-level screens, the pop-up host and the overlay, and switches
/// between the screens. It lives for a login: from launch or a re-login to the next re-login or the
/// shut-down.
class CGameManager : public Singleton<CGameManager, Lifetime::Login> {
public:
    /// The alternatives of an address text, by their number from 1.
    using UrlPieces = std::map<uint32_t, std::string>;

    /// What the handlers and screens note for each other about the login and the mailbox.
    struct Session {
        std::string loginId;           ///< what the device login identifies itself with
        bool gameServerLogin = false;  ///< the login server has handed over to the game server
        bool backFromBackground = false;
        int32_t leaveTime = 0;  ///< seconds since the epoch
        uint8_t silentReconnects = 0;
        ResumeMode resumeMode = ResumeMode::HomePage;
        bool mailListChanged = false;
        int32_t unreadMails = 0;
        bool achievementsChanged = false;
        uint32_t friendRequestValue = 0;  ///< copied into two requests of the friends manager
        bool nameTest = false;            ///< draw player names in order instead of at random
    };

    CGameManager();
    ~CGameManager();

    bool init();

    // Scene states

    /// Shows the screen of a state and hides the current one; false when it is already current.
    bool runScene(E_Scene_State state);
    E_Scene_State getSceneState() const { return m_sceneState; }
    /// Creates the battle layer and shows it.
    void runBattleLoadingScene();
    void removeBattleUI();
    void createInitSelPet();

    /// Hands the display to a fresh logo scene and ends the login, which deletes this manager, every
    /// screen and every other singleton of the login. The caller must not touch any of them afterwards.
    void reLogin();
    /// Restarts the login chain from the main menu or a battle; false in any other state.
    bool autoReConnect();

    // The scene's layers; each is null while it does not exist.

    CStateCenter* getStateCenter() const { return m_layers.overlay; }
    CTipLayerCenter* getTipLayerCenter() const { return m_layers.popups; }
    CJXScreenMask* getScreenMask() const { return m_layers.mask; }
    CModeSel* getModeSel() const { return m_layers.modeSel; }
    CDownXML* getDownXML() const { return m_layers.downXml; }
    CGameLogo* getGameLogo() const { return m_layers.logo; }
    CCurlResDown* getCurlResDown() const { return m_layers.resourceUpdate; }
    CInitSelPet* getInitSelPet() const { return m_layers.startingPet; }
    CMainMenu* getMainMenu() const { return m_layers.mainMenu; }
    CBattleUI* getBattleUI() const { return m_layers.battle; }
    /// The one battle object; null until loading has built it.
    PveBattle* getPveBattle() const { return m_battle.get(); }

    // Loading

    /// Runs one loading step and sets `progress` (0 to about 1); true when all are done.
    bool Load(float& progress);

    // The server link

    Session& session() { return m_session; }
    /// The next request's sequence number; 0 unless the game server is connected.
    uint32_t getSeqID();
    void restartSeqID() { m_nextSequence = 1; }

    /// The raw address text, in which each alternative is followed by '#'; empty when unknown.
    std::string getAddressInfo(AddressId id) const;
    void setAddressInfo(AddressId id, std::string text);
    /// The number of the chosen server, which picks the alternative of an address.
    uint32_t getUrlid() const { return m_urlIndex; }
    void setUrlid(uint32_t index) { m_urlIndex = index; }
    /// Splits at the separator. Whatever follows the last separator is dropped.
    static void getShearURL(std::string_view text, char separator, UrlPieces& pieces);
    /// Copies one piece; empty when there is no such piece.
    static void setShearURL(std::string& out, uint32_t key, const UrlPieces& pieces);
    /// The chosen server's alternative of an address.
    std::string getChosenAddress(AddressId id) const;

    // Battle settings

    const BattleTuning& getBattleTuning() const { return m_battleTuning; }
    float getBattleSpeed() const { return m_battleSpeed; }
    /// Keeps and stores a speed of at most 2.
    void setBattleSpeed(float speed);
    bool isDisplayTest() const { return m_displayTest; }

    /// Starts the offline battle; from then on no server takes part.
    bool initBattleTest();
    bool isBattleTest() const { return m_battleTest; }

    // Message callbacks and the login record

    void registerMsgFunction(uint16_t id, engine::Node* node, std::function<void(uint32_t)> callback);
    void removeMsgFunction(uint16_t id, const engine::Node* node);
    /// Calls the callbacks registered for the id whose nodes are running.
    void callMsgFunction(uint16_t id, uint32_t value);
    void linkPlayerLoginInfo(std::string_view text);
    const std::string& getPlayerLoginInfo() const { return m_playerLoginInfo; }

private:
    /// Owned by the scene graph.
    struct Layers {
        engine::WeakHandle<engine::Scene> scene;
        engine::WeakHandle<CStateCenter> overlay;
        engine::WeakHandle<CTipLayerCenter> popups;
        engine::WeakHandle<CJXScreenMask> mask;
        engine::WeakHandle<CModeSel> modeSel;
        engine::WeakHandle<CDownXML> downXml;
        engine::WeakHandle<CGameLogo> logo;
        engine::WeakHandle<CCurlResDown> resourceUpdate;
        engine::WeakHandle<CInitSelPet> startingPet;
        engine::WeakHandle<CMainMenu> mainMenu;
        engine::WeakHandle<CBattleUI> battle;
    };

    void _initConfig();
    void _initAddress();
    void _initBattleTest();

    bool _initScene();
    static void replaceScene(engine::Scene* scene);
    void _createBattleLayer();
    void addScreen(CJXUpdateLayer* screen, E_Scene_State state);
    template <class Screen>
    Screen* addCentredScreen(Screen* screen, E_Scene_State state);
    CJXUpdateLayer* screenOf(E_Scene_State state) const;
    void leaveScene();
    void enterScene(E_Scene_State state);

    // The loading steps. Each call does one bounded piece and tells whether the step is finished.
    void registerLoadSteps();
    void _preloadTextureCache();
    bool _preloadJs();
    bool _loadInitUIPlist();
    bool createUILayer();
    bool createTipCenter();
    bool AddPetImage();
    void createBattle();

    /// How far each loading step has come, in calls.
    struct LoadCounters {
        uint8_t armatureRow = 0;
        uint8_t spriteSheet = 0;
        uint8_t uiLayer = 0;
        uint8_t popup = 0;
        uint8_t petIconBatch = 0;
    };

    Layers m_layers;
    E_Scene_State m_sceneState = E_Scene_State::None;
    std::unique_ptr<PveBattle> m_battle;

    std::unique_ptr<LoadSteps> m_loadSteps;
    LoadCounters m_loaded;

    Session m_session;
    uint32_t m_nextSequence = 1;
    std::map<AddressId, std::string> m_addresses;
    uint32_t m_urlIndex = 1;

    BattleTuning m_battleTuning;
    float m_battleSpeed = 1.0f;
    bool m_displayTest = false;
    bool m_battleTest = false;

    std::unique_ptr<MessageCallbacks> m_messageCallbacks;
    std::string m_playerLoginInfo = "PlayerLoginInfo:";
};

inline CGameManager& gameManager() {
    return *CGameManager::Instance();
}
