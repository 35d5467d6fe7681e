// The loading steps.

#include "battle/sim/PveBattle.h"
#include "battle/view/BattleTestData.h"
#include "battle/view/GameBattleEnvironment.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "engine/effects/Armature.h"
#include "framework/CGameManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/loading/LoadSteps.h"
#include "framework/loading/PreloadedContent.h"
#include "home/CMainMenu.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr int kPopupCount = static_cast<int>(kLastLoadedPopup);
constexpr size_t kPetIconsPerBatch = 30;
// Seven calls cover 180 to 209 icons at 30 a batch, because AddPetImage is finished only when a
// batch reaches past the last icon. The step is registered with this number, but its end is
// decided by what AddPetImage returns.
constexpr int kExpectedPetIconBatches = 7;

// The order here is the order of creation, one entry a call. Hub stays first because it creates
// the main menu that the menu screens are added to; Count stays last because it is the number of
// calls.
enum class UILayerStep : uint8_t { Hub, HeroList, Battle, Formation, WorldBoss, Count };

bool _load_Static(int& units) {
    return CStaticDB::Instance()->init(units);
}

bool _load_Music(int& units) {
    return AudioManager::Instance()->LoadMusic(units);
}

}  // namespace

// The steps capture a plain `this`, which holds because the manager owns m_loadSteps. The sound
// table must be filled before this runs, since the music count is read here once.
void CGameManager::registerLoadSteps() {
    const auto add = [this](E_Load_State key, int calls, bool (CGameManager::*step)()) {
        m_loadSteps->add(key, calls, [this, step](int& units) {
            // Each of these steps counts as one unit a call; the table and music steps report
            // their own number.
            units = 1;
            return (this->*step)();
        });
    };
    m_loadSteps->add(E_Load_State::StaticTables, kTableCount, _load_Static);
    add(E_Load_State::Armatures, preloaded::kArmatureRows, &CGameManager::_preloadJs);
    add(E_Load_State::SpriteSheets, preloaded::kSheets.size(), &CGameManager::_loadInitUIPlist);
    add(E_Load_State::UILayers, static_cast<int>(UILayerStep::Count), &CGameManager::createUILayer);
    add(E_Load_State::Popups, kPopupCount, &CGameManager::createTipCenter);
    m_loadSteps->add(E_Load_State::Music, AudioManager::Instance()->getMusicCount(), _load_Music);
    add(E_Load_State::PetIcons, kExpectedPetIconBatches, &CGameManager::AddPetImage);
}

bool CGameManager::Load(float& progress) {
    const bool done = m_loadSteps->advance();
    progress = m_loadSteps->progress();
    return done;
}

void CGameManager::_preloadTextureCache() {
    ArmatureLibrary::add(preloaded::kWaitArmature);
}

bool CGameManager::_preloadJs() {
    // Once all rows are loaded, a further call loads nothing and returns true, so _initBattleTest
    // can loop on this even when loading is already finished.
    if (m_loaded.armatureRow < preloaded::kArmatureRows) {
        for (const std::string& file : preloaded::armaturesOfRow(m_loaded.armatureRow++)) {
            ArmatureLibrary::add(file);
        }
    }
    return m_loaded.armatureRow == preloaded::kArmatureRows;
}

bool CGameManager::_loadInitUIPlist() {
    if (m_loaded.spriteSheet < preloaded::kSheets.size()) {
        SpriteFrameCache::addSheet(preloaded::kSheets[m_loaded.spriteSheet++]);
    }
    return m_loaded.spriteSheet == preloaded::kSheets.size();
}

bool CGameManager::createUILayer() {
    // Without a main menu the child screens are skipped, yet the counter still moves on and the
    // step comes to its end.
    const auto createMenuScreen = [this](MenuState state) {
        if (m_layers.mainMenu) m_layers.mainMenu->createChildLayer(state);
    };
    switch (UILayerStep{m_loaded.uiLayer++}) {
        case UILayerStep::Hub:
            m_layers.mainMenu = CMainMenu::create();
            addScreen(m_layers.mainMenu, E_Scene_State::MainMenu);
            createMenuScreen(MenuState::Home);
            break;
        case UILayerStep::HeroList: createMenuScreen(MenuState::HeroList); break;
        case UILayerStep::Battle:
            createBattle();
            logInfo("===1===");
            break;
        case UILayerStep::Formation: createMenuScreen(MenuState::Formation); break;
        case UILayerStep::WorldBoss: createMenuScreen(MenuState::WorldBoss); break;
        case UILayerStep::Count: break;
    }
    // The counter has already moved on: after the fifth call it is 5, equal to Count, and the step
    // is finished.
    return UILayerStep{m_loaded.uiLayer} >= UILayerStep::Count;
}

void CGameManager::createBattle() {
    // The assignment destroys a former battle once the new one is constructed. Init runs after it,
    // so getPveBattle() already returns the new battle by then.
    m_battle = std::make_unique<PveBattle>(battleEnvironment());
    m_battle->Init();
}

bool CGameManager::createTipCenter() {
    // Counted up before use, so the kinds run from 1 to kPopupCount and 0 is left out.
    m_layers.popups->createContent(PopupKind{++m_loaded.popup});
    return m_loaded.popup >= kPopupCount;
}

bool CGameManager::AddPetImage() {
    const std::vector<uint16_t>& icons = CStaticDB::Instance()->heroFetterIds();
    const size_t first = m_loaded.petIconBatch++ * kPetIconsPerBatch;
    const size_t end = first + kPetIconsPerBatch;
    for (size_t i = first; i < std::min(end, icons.size()); ++i) {
        TextureCache::load("Pet/PetIcon_" + std::to_string(icons[i]) + ".png");
    }
    // Strictly greater, so a full last batch costs one more, empty call: 65 icons finish on the
    // third call (90 > 65), and so do 60, because 60 > 60 fails on the second.
    return end > icons.size();
}

// Loads at once what the loading screen spreads over frames. On a restart all of that is there already.
void CGameManager::_initBattleTest() {
    m_battleTest = true;
    int units = 0;
    AudioManager::Instance()->LoadMusic(units);
    while (!_loadInitUIPlist()) {
    }
    while (!_preloadJs()) {
    }
    CStaticDB::Instance()->initBattleCsvPath();
    while (!CStaticDB::Instance()->init(units)) {
    }
    player().init();

    // The battle is built after the tables and the player are loaded. The dungeon info is made
    // from the entry's dungeon id, so both messages speak of the same dungeon.
    createBattle();
    const MSG_RESP_ENTER_DUNGEON entry = makeTestEntry();
    const MSG_RESP_DUNGEON_INFO info = makeTestDungeonInfo(*CStaticDB::Instance(), entry.dungeonId);
    m_battle->InitDungeonData(entry);
    m_battle->InitMonsterData(info);
    m_battle->InitPropData(info);
    m_battle->Start();
}
