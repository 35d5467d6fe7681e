// The answers that settle a battle or a sweep.

#include <algorithm>

#include "adventure/boss/CWorld_Boss.h"
#include "adventure/dungeons/CCopyMain.h"
#include "adventure/dungeons/CDungeon_Active.h"
#include "adventure/dungeons/CDungeon_Normal.h"
#include "adventure/dungeons/CopyMap_Active.h"
#include "adventure/dungeons/CopyMap_Elite.h"
#include "adventure/dungeons/CopyMap_Normal.h"
#include "battle/view/result/CBattleDefeat.h"
#include "battle/view/result/CBattleResult.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "framework/CGameManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/overlay/WaitId.h"
#include "framework/startup/LogManager.h"
#include "framework/util/TimeUtil.h"
#include "home/CMainMenu.h"
#include "home/CTeamDisplay.h"
#include "net/NetWorker.h"
#include "net/protocol/DungeonAnswers.h"
#include "net/protocol/DungeonRequests.h"
#include "shop/tasks/CTask.h"
#include "ui/guide/GuideIds.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

// The score shown for a sweep. It goes to the victory screen and nowhere else, so sweeping does
// not touch the player's stored scores.
constexpr uint8_t kSweepScore = 2;

/// What the victory screen reports.
struct Gains {
    int32_t gold = 0;
    int32_t experience = 0;
    int32_t godJade = 0;
    uint8_t heroFactor = 1;
    uint8_t itemFactor = 1;
};

// Does nothing while there is no main menu, so the handlers below need not check for one first.
void switchTo(MenuState state) {
    if (CMainMenu* menu = mainMenu()) menu->setLayerState(state);
}

// The battle in progress outranks the table: for a world boss dungeonId is not even looked up. An
// id that the table lacks counts as Tutorial, for which advance() records no progress.
DungeonKind kindOf(uint16_t dungeonId) {
    if (player().battle().kind == BattleKind::WorldBoss) return DungeonKind::WorldBoss;
    const T_DungeonInfo* dungeon = CStaticDB::Instance()->getDungeonInfo(dungeonId);
    return dungeon ? dungeon->kind : DungeonKind::Tutorial;
}

// ---- The dungeon-gift activity

int32_t multiplied(int32_t amount, uint8_t factor) {
    // The product is formed in 64 bits and then clamped: 2,000,000,000 times 2 gives 2,147,483,647
    // rather than overflowing.
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{amount} * factor, INT32_MIN, INT32_MAX));
}

// Changes gains in place, and leaves them alone while the activity is closed or when no entry
// fits. The three amounts compound over the entries that fit, whereas heroFactor and itemFactor
// are replaced, so the last entry applied decides those two.
void applyGifts(Gains& gains, DungeonKind kind, uint16_t dungeonId) {
    if (!player().dungeonGift().open) return;
    for (const auto& [battleKind, gift] : player().GetDungonGiftInfo()) {
        if (battleKind != codeOf(kind)) continue;
        // A dungeon that is listed twice has its rewards multiplied twice.
        const bool goesByList = gift.listedOnly != 0 || kind == DungeonKind::WorldBoss;
        // An entry that does not go by its list applies once to any dungeon of its kind. One that
        // does applies as often as the id occurs there, which may be zero times. With goldFactor 2
        // and the id listed twice, 100 gold becomes 200 and then 400.
        for (auto times = goesByList ? std::ranges::count(gift.dungeonIds.toArray(), dungeonId) : 1;
             times > 0; --times) {
            gains = {.gold = multiplied(gains.gold, gift.goldFactor),
                     .experience = multiplied(gains.experience, gift.expFactor),
                     .godJade = multiplied(gains.godJade, gift.godJadeFactor),
                     .heroFactor = gift.heroFactor,
                     .itemFactor = gift.itemFactor};
        }
    }
}

// Expects amounts that applyGifts() has already multiplied; the hero and item factors are handed
// to the screen as they are. The icon is separate from the result's id, so a caller can show
// another kind than the dungeon's own.
void showVictory(CBattleResult& screen, const Gains& gains, const MSG_DUNGEON_DB& result, DungeonKind icon) {
    screen.setRepeatFactors(gains.heroFactor, gains.itemFactor);
    screen.refreshCarbonInfo(gains.gold, gains.experience, gains.godJade, result.score, result.id);
    screen.setEvaluateIcon(icon);
    screen.setShow(true, 0);
    AudioManager::Instance()->StopBGMusic();
    playSound(MusicID::BattleResult);
}

// ---- Progress after a victory

void advanceTutorial(const MSG_DUNGEON_DB& result) {
    player().addDungeon(result);
    // Runs through all the tutorial guides, whichever of them the player had reached.
    for (int guide = 1; guide <= kLastTutorialGuide; ++guide) popups().finishGuide(guide, /*report=*/true);
}

void advanceStoryTasks(uint16_t dungeonId) {
    if (auto* home = existingScreen<CTeamDisplay>()) home->setTaskTipShow();
    auto* tasks = existingScreen<CTask>();
    if (!tasks) return;
    for (const auto& [taskId, task] : CStaticDB::Instance()->threadTasks()) {
        // Several tasks may ask for the same dungeon, so the loop does not stop at the first
        // match.
        if (task.condition == TaskCondition::ClearDungeon && task.conditionParam == dungeonId) {
            tasks->refreshThreadTaskVal(taskId, 1);
        }
    }
}

void advanceStory(const MSG_DUNGEON_DB& result) {
    advanceStoryTasks(result.id);
    auto* maps = existingScreen<CCopyMain>();
    // The stage screen is asked for only when the maps exist. A non-null stages therefore proves
    // that maps is non-null too, which the code after the early return relies on.
    auto* stages = maps ? menuScreen<CDungeon_Normal>() : nullptr;
    // Must be read before addDungeon() replaces the stored score. An equal score is no
    // improvement: 2 after 2 gives false, 3 after 2 gives true.
    const bool improved = result.score > player().getDungeonScore(result.id);

    // The screens tell a first clear by the old score, so they come before it is replaced.
    if (stages) stages->refreshDungeonById(result.id, result.score);
    // Here only the record needs updating. Past this line both screens exist and the score is a
    // better one.
    if (!stages || !improved) return player().addDungeon(result);
    if (CopyMap_Elite* elite = maps->getEliteMap()) elite->setUpdate(true, result.id);
    player().addDungeon(result);
    maps->getNormalMap()->RefreshAllDungonScores(result.id);
    stages->refreshAllStarNum();
}

void advanceActive(const MSG_DUNGEON_DB& result) {
    // Counted first, so that the map and the attempt numbers refreshed below can reflect this
    // victory.
    player().countActiveVictory(result.id);
    // The maps are looked up only if the CDungeon_Active screen exists. Without it, or without an
    // active map, the player is sent home, but the victory is still counted and recorded.
    auto* maps = existingScreen<CDungeon_Active>() ? menuScreen<CCopyMain>() : nullptr;
    if (CopyMap_Active* map = maps ? maps->getActiveMap() : nullptr) {
        map->setUpdate(true, 0);
        maps->RefreshActiveNums();
        switchTo(MenuState::ActiveStages);
    } else {
        switchTo(MenuState::Home);
    }
    CMainMenu::SentActiveMsg(/*wait=*/false);
    player().addDungeon(result);
}

void advanceElite(const MSG_DUNGEON_DB& result) {
    if (auto* maps = existingScreen<CCopyMain>()) {
        switchTo(MenuState::DungeonMaps);
        if (CopyMap_Elite* map = maps->getEliteMap()) map->setUpdate(true, 0);
        maps->RefreshEliteNums();
        mainMenu()->setFightTipShow();
    } else {
        switchTo(MenuState::Home);
    }
    // Recorded in both cases, whether or not the maps were there to refresh.
    player().addDungeon(result);
}

/// Gives the kind of battle that the victory screen is to show.
DungeonKind advance(const MSG_DUNGEON_DB& result) {
    // Tested before kindOf(), so the first dungeon counts as the tutorial whatever the table says
    // of it.
    if (result.id == kFirstDungeonId) {
        advanceTutorial(result);
        return DungeonKind::Tutorial;
    }
    const DungeonKind kind = kindOf(result.id);
    switch (kind) {
        case DungeonKind::Story: advanceStory(result); break;
        case DungeonKind::Active: advanceActive(result); break;
        case DungeonKind::Elite: advanceElite(result); break;
        // A world boss leaves no dungeon record here; only the menu changes.
        case DungeonKind::WorldBoss:
            switchTo(existingScreen<CWorld_Boss>() ? MenuState::WorldBoss : MenuState::Home);
            break;
        default: break;
    }
    return kind;
}

void settleVictory(const MSG_RESP_LEAVE_DUNGEON& answer) {
    const MSG_DUNGEON_DB result{.id = answer.dungeonId, .score = answer.score};
    // Comes before the gifts because it yields the kind they are matched against. Progress is also
    // kept this way if the result popup cannot be had.
    const DungeonKind kind = advance(result);
    Gains gains{answer.gold, answer.experience, answer.godJade};
    applyGifts(gains, kind, result.id);
    if (auto* screen = popup<CBattleResult>()) showVictory(*screen, gains, result, kind);
    LogManager::Instance()->Write("PveBattle", "CBattleResult time is %I64d", GetCurTime());
}

}  // namespace

// The score doubles as the outcome: kLeft returns to the main menu, kDefeat opens the defeat
// screen, and other values are victories with that score. The wait ends on each path, even if no
// popup was available.
void NetWorker::_msg_Function_RespLeaveDungeon(MessageView message) {
    const auto answer = decode<MSG_RESP_LEAVE_DUNGEON>(message);
    LogManager::Instance()->Write("PveBattle", "_msg_Function_RespLeaveDungeon time is %I64d", GetCurTime());
    LogManager::Instance()->Write("PveBattle", "MSG_RESP_LEAVE_DUNGEON Score: %d", answer.score);

    if (answer.score == MSG_RESP_LEAVE_DUNGEON::kLeft) {
        switchTo(MenuState::Home);
        gameManager().runScene(E_Scene_State::MainMenu);
    } else if (answer.score != MSG_RESP_LEAVE_DUNGEON::kDefeat) {
        settleVictory(answer);
    } else if (auto* defeat = popup<CBattleDefeat>()) {
        defeat->refreshDefeatInfo(answer.dungeonId);
        defeat->setShow(true, 0);
    }
    endWait();
}

// Shows a sweep on the same screen as a won battle, but without advance(), so no progress, task or
// score is changed. A dungeon id of 0 shows nothing and just ends the wait.
void NetWorker::_msg_Function_Clean_Out(MessageView message) {
    const auto answer = decode<MSG_RESP_CLEAN_OUT>(message);
    if (auto* screen = popup<CBattleResult>(); screen && answer.dungeonId != 0) {
        screen->resetDropNums();  // a battle that was left or cut off still has its drops there
        for (size_t i = 0; i < MSG_RESP_CLEAN_OUT::kMaxDrops; ++i) {
            // An id of 0 marks an empty place. Items and heroes are tested separately, so one
            // index may add both, one or neither.
            if (answer.itemIds[i] != 0) screen->addItem(answer.itemIds[i]);
            if (answer.heroIds[i] != 0) screen->addHero(answer.heroIds[i]);
        }
        Gains gains{answer.gold, answer.experience};
        // The gifts follow the dungeon's real kind, even though the screen is told Story below.
        // God jade starts at 0 here, as it is not taken from the answer.
        applyGifts(gains, kindOf(answer.dungeonId), answer.dungeonId);
        screen->setSwept(true);
        // Whatever the dungeon's kind, a sweep shows as a story stage.
        showVictory(*screen, gains, {.id = answer.dungeonId, .score = kSweepScore}, DungeonKind::Story);
    }
    endWait();
}
