/*
 * Works out which dungeon was fought and what the main menu shows once a battle is over, for the
 * victory and defeat screens alike. The functions choose by the battle kind in the player's data
 * or by which screens exist now. Screens are looked up afresh at each call and may be absent, so
 * their pointers are tested before use.
 */
#include "battle/view/result/AfterBattle.h"

#include "adventure/boss/CWorld_Boss.h"
#include "adventure/dungeons/CDungeon_Normal.h"
#include "adventure/tower/CClimbTower.h"
#include "battle/view/result/CBattleResult.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "data/tables/CommonTexts.h"
#include "data/tables/Text.h"
#include "home/CMainMenu.h"
#include "home/CTeamDisplay.h"
#include "shop/gifts/GameQuestion.h"
#include "ui/guide/GuideIds.h"
#include "ui/kit/Feedback.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kBossEarnings{40874};  // %d: the amount

}  // namespace

const T_DungeonInfo* foughtDungeon(uint16_t dungeonId) {
    // In a world-boss battle the argument is ignored: the boss screen supplies the id, and without
    // that screen 0 is looked up.
    if (player().battle().kind == BattleKind::WorldBoss) {
        const auto* boss = existingScreen<CWorld_Boss>();
        dungeonId = boss ? boss->getBossDungeonId() : 0;
    }
    return CStaticDB::Instance()->getDungeonInfo(dungeonId);
}

void returnToTower() {
    if (auto* tower = currentScreen<CClimbTower>()) {
        tower->setUpdate(true, 0);
    } else if (CMainMenu* menu = mainMenu()) {
        menu->setLayerState(MenuState::Tower);
    }
}

void showWorldBossEarnings() {
    if (const auto* boss = existingScreen<CWorld_Boss>()) {
        showMessage(formatText(kBossEarnings, boss->getRecordTailValue()), TipType::AfterBattleNotice,
                    texts::kReceivedTitle);
    }
}

void CBattleResult::_progressOpenNewFunction() {
    if (GameQuestion::offerOnce()) return;
    if (auto* home = menuScreen<CTeamDisplay>()) home->checkGuide();

    const auto* stages = currentScreen<CDungeon_Normal>();
    // The chest guide gives way to the new-function popup, so it does not open while that one is
    // shown.
    if (stages && stages->isGuidePending() && !popups().isShown(PopupKind::NewFunction)) {
        popups().openGuide(kChestGuide);
    }
}
