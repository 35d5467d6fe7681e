/*
 * Lists the battle modes as large buttons and opens the dungeon maps when their entry is tapped.
 */
#include "adventure/dungeons/CFighterMenu.h"

#include "home/CMainMenu.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kDungeons{40391};
constexpr TextId kArena{40392};
// The order here is the order of the rows, and each row's index is also what its click handler
// looks up.
constexpr std::array kModes{kDungeons, kArena, texts::kTower, texts::kWorldBoss};

}  // namespace

bool CFighterMenu::init() {
    logInfo("CFighterMenu::init");
    if (!MenuScreen::init()) return false;
    CJXTableView* list = addList(addCenterLayer(this), {18, 163}, {.cell = {600, 120}, .view = {600, 617}});
    fillList(list, kModes.size(), [this](Node* cell, int index) { _createViewContent(cell, index); });
    return true;
}

void CFighterMenu::_createViewContent(Node* cell, int index) {
    // The two backgrounds alternate, so rows 0 and 2 share one and rows 1 and 3 the other. Tags
    // count from 1.
    addButton(cell, index % 2 == 0 ? "IntercourseFriendBG.png" : "IntercourseUnionBG.png", {300, 60},
              {.caption = kModes[index],
               .font = FontStyle::Text36,
               .inList = true,
               .onClick = [this, index] { OnFighterBgBtnClicked(index); },
               .tag = index + 1});
}

void CFighterMenu::OnFighterBgBtnClicked(int index) {
    // Compares the mode's text and not its position, so reordering kModes does not break it.
    if (kModes[index] == kDungeons) mainMenu()->setLayerState(MenuState::DungeonMaps);
}
