/*
 * Decides whether a stage may be entered, notes where the battle was started from, and finds the
 * way back. The checks show their own message when they fail, so a caller only has to stop on
 * false. enterStage stores the kind, by which CReadyInfo picks its request, and the tab, by which
 * returnToStageChoice picks the screen. It checks room and stamina itself but leaves the attempts
 * of active stages to its caller.
 */
#include "adventure/entry/EntryCheck.h"

#include "adventure/entry/CReadyInfo.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "data/tables/CommonTexts.h"
#include "data/tables/Text.h"
#include "home/CMainMenu.h"
#include "net/Requests.h"
#include "net/protocol/LoginDataRecords.h"
#include "ui/kit/Feedback.h"

namespace {

constexpr TextId kNotEnoughStamina{40225};
constexpr TextId kNoPurchasesLeft{40238};

MenuState stageChoiceOf(const BattleContext& battle) {
    switch (battle.mapTab) {
        case MapTab::Normal: return MenuState::NormalStages;
        case MapTab::Elite: return MenuState::DungeonMaps;
        // This tab leads to two screens, so the kind decides. With any other kind the result is
        // None, and returnToStageChoice stays where it is.
        case MapTab::Active:
            if (battle.kind == BattleKind::Active) return MenuState::ActiveStages;
            if (battle.kind == BattleKind::WorldBoss) return MenuState::WorldBoss;
    }
    return MenuState::None;
}

}  // namespace

// Room comes first, so a player short of both sees only that message. 50 heroes in 50 places is
// already too many, while stamina equal to the cost is enough.
bool requireRoomAndStamina(const T_DungeonInfo& dungeon) {
    if (player().getHeroInfoNums() >= player().getHeroGrids()) {
        showMessage(texts::kTooManyHeroes, TipType::HeroSlotsFull);
        return false;
    }
    if (player().getManual() < dungeon.staminaCost) {
        showMessage(kNotEnoughStamina, TipType::BuyShopItem);
        return false;
    }
    return true;
}

bool requireActiveAttempt(const T_DungeonInfo& dungeon) {
    const ActiveAttempts attempts = player().activeAttemptsOf(dungeon.id);
    if (attempts.leftOf(dungeon.dailyAttempts) != 0) return true;

    // With a limit of 3 purchases and 1 bought, 2 are left to offer; with 3 bought, only a message
    // appears.
    const int purchasesLeft =
        CStaticDB::Instance()->getPlayerAttLimit(E_Att_Limit_Type::AttemptPurchases, dungeon.id) -
        attempts.bought;
    if (purchasesLeft <= 0) {
        showMessage(texts::kNoAttemptsLeft);
    } else {
        // The offer carries a tip type but no stage, so the stage to buy for is kept in the battle
        // context. The result is false even then: this entry does not go on.
        player().battle().activeDungeonToBuy = dungeon.id;
        offerAttempt(dungeon.attemptPrice, purchasesLeft, TipType::BuyActiveAttempts);
    }
    return false;
}

// Returns whether the offer was shown. requireActiveAttempt has already ruled out zero purchases,
// so the test here serves callers that have not.
bool offerAttempt(int price, int purchasesLeft, TipType purchase) {
    if (purchasesLeft <= 0) {
        showMessage(kNoPurchasesLeft);
        return false;
    }
    showMessage(formatText(texts::kOfferAttempt, price, purchasesLeft), purchase);
    return true;
}

bool enterStage(uint16_t dungeonId, BattleKind kind, MapTab returnTab) {
    const T_DungeonInfo* dungeon = CStaticDB::Instance()->getDungeonInfo(dungeonId);
    auto* entry = menuScreen<CReadyInfo>();
    // These tests come before the first write, so a refused entry leaves the battle context and
    // the chosen stage unchanged.
    if (!dungeon || !entry || !requireRoomAndStamina(*dungeon)) return false;

    player().battle().kind = kind;
    player().battle().mapTab = returnTab;
    entry->setRealSelId(dungeonId);
    // A fresh aid list opens the choice at once; otherwise a new list is requested first. True
    // means that entry has begun, not that the choice is already open.
    if (player().isAidListFresh()) {
        mainMenu()->setLayerState(MenuState::AidChoice);
    } else {
        sendAndWait(MSG_REQUEST_AID_PLAYER{});
    }
    return true;
}

void returnToStageChoice() {
    const MenuState state = stageChoiceOf(player().battle());
    if (CMainMenu* menu = mainMenu(); menu && state != MenuState::None) menu->setLayerState(state);
}
