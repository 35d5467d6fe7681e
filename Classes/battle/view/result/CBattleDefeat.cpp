/*
 * Builds the defeat screen once, replays its entrance at each showing and takes the player back to
 * the main menu. Hiding parks the letters and buttons, and showing runs them from that parked
 * state, so playOpening relies on park having gone before. Both ways out, OK and a shortcut, leave
 * the battle scene first and then choose a screen of the main menu.
 */
#include "battle/view/result/CBattleDefeat.h"

#include "battle/view/result/AfterBattle.h"
#include "battle/view/result/CBattleResult.h"
#include "battle/view/result/Sparkle.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "framework/CGameManager.h"
#include "heroes/list/CHeroList.h"
#include "home/CMainMenu.h"
#include "home/FeatureLevels.h"
#include "ui/Kit.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kHint{40487};
constexpr TextId kIntensify{40331};
constexpr TextId kEvolve{40097};
constexpr Rgb kShortcutColor{254, 222, 163};

struct Shortcut {
    TextId caption;
    int level;
    int tag;
    HeroListState listState;
};

// The position in this array ties everything together: it picks the button's picture, its place,
// its slot in m_shortcuts and the argument of _callChangeScene. Entry 1, for instance, uses
// DefeatChange_1.png at x 330. Reordering entries therefore needs the pictures reordered too.
constexpr std::array kShortcuts{
    Shortcut{kIntensify, kIntensifyLevel, 2, HeroListState::Browse},
    Shortcut{kEvolve, kEvolutionLevel, 3, HeroListState::EvolutionTarget},
    Shortcut{texts::kAdvance, kAdvanceLevel, 5, HeroListState::Browse},
};

constexpr float kLettersY = 891;
constexpr float kLettersParkedY = 1100;

}  // namespace

bool CBattleDefeat::init() {
    if (!CBigCenterFrame::init(/*withCloseButton=*/false)) return false;
    addPicture(m_centerLayer, "DefeatColorBG.png", {320, 441});
    addPicture(m_centerLayer, "RibandBG.png", {320, 821});
    m_place = addLabel(m_centerLayer, FontStyle::Text30, "", {320, 831}, {.maxWidth = 320});
    // The letters stand at x 210, 280, 350 and 420. Their height of 0 is provisional, since park
    // and playOpening set it.
    for (size_t letter = 0; letter < m_letters.size(); ++letter) {
        m_letters[letter] =
            addPicture(m_centerLayer, formatString("DefeatTitle_%d.png", letter), Vec2(210 + 70 * letter, 0));
    }
    addPicture(m_centerLayer, "BeStrongIcon.png", {320, 721});
    addLabel(m_centerLayer, FontStyle::Text22, kHint, {445, 636}, {.box = {750, 100}, .valign = VAlign::Top});

    for (size_t index = 0; index < kShortcuts.size(); ++index) {
        CJXButton* button =
            addButton(m_centerLayer, formatString("DefeatChange_%d.png", index), Vec2(140 + 190 * index, 471),
                      {.onClick = [this, index] { _callChangeScene(index); }, .tag = kShortcuts[index].tag});
        addLabel(button, FontStyle::Text25, kShortcuts[index].caption, {0, -90}, {.color = kShortcutColor});
        m_shortcuts[index] = button;
    }
    addButton(m_centerLayer, "new_ui/btn_6.png", {320, 216},
              {.caption = texts::kOk,
               .captionAt = {0, 2},
               .font = FontStyle::Text25,
               .onClick = [this] { OnSureBtnClicked(); },
               .silent = true});
    return true;
}

void CBattleDefeat::refreshDefeatInfo(uint16_t dungeonId) {
    const T_DungeonInfo* dungeon = foughtDungeon(dungeonId);
    if (!dungeon) return;
    // The boss is named by its own dungeon row, whereas other battles show the name of the world
    // the dungeon belongs to.
    if (player().battle().kind == BattleKind::WorldBoss) {
        m_place->setString(dungeon->name);
    } else if (const T_WorldInfo* world = CStaticDB::Instance()->getWorldInfo(dungeon->worldId)) {
        m_place->setString(world->name);
    }
}

void CBattleDefeat::setUpdate(bool show, unsigned) {
    if (!show) return park();
    // Or a sweep made next would list the lost battle's drops as its own.
    if (auto* victory = popup<CBattleResult>()) victory->resetDropNums();
    playOpening();
}

void CBattleDefeat::playOpening() {
    // The letters start together but take 0.5, 0.6, 0.7 and 0.8 seconds, so they land one after
    // the other from left to right.
    float seconds = 0.5f;
    for (Sprite* letter : m_letters) {
        letter->run(act::moveTo(seconds, {letter->getPosition().x, kLettersY}));
        seconds += 0.1f;
    }
    float wait = 0;
    // Sparkles start at 0, 0.5 and 1 second, and each button appears 0.3 seconds after its
    // sparkle, the last one at 1.3 seconds.
    for (CJXButton* button : m_shortcuts) {
        const auto sparkle = [this, button] { playSparkle(m_centerLayer, button->getPosition()); };
        button->run(act::sequence(act::after(wait, sparkle), act::delay(0.3f), act::show()));
        wait += 0.5f;
    }
}

// Actions are stopped before the state is reset. Otherwise a pending show could reveal a button,
// or a running move could carry a letter down again, after the screen was hidden.
void CBattleDefeat::park() {
    for (CJXButton* button : m_shortcuts) {
        button->stopAllActions();
        button->setVisible(false);
    }
    for (Sprite* letter : m_letters) {
        letter->stopAllActions();
        letter->setPositionY(kLettersParkedY);
    }
}

void CBattleDefeat::leaveBattle() {
    setShow(false, 0);
    gameManager().runScene(E_Scene_State::MainMenu);
}

void CBattleDefeat::OnSureBtnClicked() {
    playClick();
    leaveBattle();
    CMainMenu* menu = mainMenu();
    if (!menu) return;
    switch (player().battle().kind) {
        case BattleKind::Tower: return returnToTower();
        case BattleKind::WorldBoss: showWorldBossEarnings(); return menu->setLayerState(MenuState::WorldBoss);
        // The dungeon maps are chosen if that screen already exists, otherwise the home screen.
        default:
            menu->setLayerState(menu->findScreen(MenuState::DungeonMaps) ? MenuState::DungeonMaps
                                                                         : MenuState::Home);
    }
}

void CBattleDefeat::_callChangeScene(size_t shortcut) {
    // The battle is left before the level is checked, so a player below the required level still
    // ends up in the main menu, just without the hero list.
    leaveBattle();
    if (!requireLevel(kShortcuts[shortcut].level)) return;
    if (auto* heroes = menuScreen<CHeroList>()) heroes->open(kShortcuts[shortcut].listState);
}
