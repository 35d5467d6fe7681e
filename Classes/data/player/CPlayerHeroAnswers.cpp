/*
 * Handles the server's answers to hero actions: summoning, selling, refining, intensifying,
 * evolving and buying slots. A handler changes the player's data first and then refreshes
 * whichever screens exist, since those screens are rebuilt from that data. Failure is mostly
 * signalled by an empty list or a zero id or count, and leads to a message instead of a change.
 * The handlers for requested answers finish with endWait on success and failure alike; an early
 * return that skipped it would leave the wait open.
 */
#include "data/Lookup.h"
#include "data/player/CPlayer.h"
#include "data/tables/CommonTexts.h"
#include "framework/overlay/WaitId.h"
#include "heroes/growth/CHeroIntensify.h"
#include "heroes/growth/EvolutionSuccess.h"
#include "heroes/growth/HeroRefing.h"
#include "heroes/list/CHeroList.h"
#include "heroes/summon/CEggTwisted.h"
#include "home/CMainMenu.h"
#include "shop/store/CShopMain.h"
#include "ui/Kit.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kOperationFailed{40161};
constexpr TextId kSlotPurchaseFailed{40163};
constexpr TextId kSlotsBought{40164};
constexpr TextId kIntensifyFailed{40165};
constexpr TextId kRefiningFailed{40235};

// Does nothing when the hero list screen does not exist, so data handlers can call it at any time.
void reloadHeroList() {
    if (auto* list = existingScreen<CHeroList>()) list->initListInfo();
}

// Expects at least one result, because result(0) is read below; respRandomInfo turns empty answers
// away first.
void showDrawResults(const MSG_RESP_RANDOM& answer) {
    auto* results = popup<CEggTwisted>();
    if (results) {
        // Entries from an earlier draw would otherwise be shown together with the new ones.
        results->clearResults();
        for (std::size_t i = 0; i < answer.resultCount(); ++i) results->addItemID(answer.result(i));
    }
    if (auto* list = existingScreen<CHeroList>()) {
        list->initListInfo();
        list->refreshHeroPatchView();
        const T_EggInfo first = answer.result(0);
        // The patch button concerns one item, so it is set only for a single draw that gave an
        // item, not for a hero or a multiple draw.
        if (results && answer.resultCount() == 1 && first.kind == EggContent::Item) {
            results->setPatchBtnshow(first.id);
        }
    }
    // Shown last, once the results and the button have been filled in.
    if (results) results->setShow(true, 0);
}

void showIntensified(uint32_t target) {
    if (auto* list = existingScreen<CHeroList>()) {
        list->delSel();
        list->setUpdate(true, 0);
    }
    if (auto* screen = existingScreen<CHeroIntensify>()) {
        // A late answer may be for a hero other than the one on the screen now.
        if (screen->getTarget() == target) screen->refreshIntensifyAfterInfo();
        screen->setUpdate(true, 0);
    }
}

// Takes the old base id as an argument because the stored hero already carries the new one by now.
void showEvolved(const MSG_HERO_DB& hero, uint16_t baseIdBefore) {
    if (auto* list = existingScreen<CHeroList>()) {
        list->setHeroListState(HeroListState::Browse);
        list->initListInfo();
    }
    if (auto* menu = mainMenu()) menu->setLayerState(MenuState::HeroList);
    auto* result = popup<EvolutionSuccess>();
    if (!result) return;
    // The popup needs the hero and its old base id before it is shown.
    result->setEvolvedHero(hero.onlyId, baseIdBefore);
    popups().show(PopupKind::EvolutionResult, hero.baseId);
}

}  // namespace

void CPlayer::updateHeroDB(const MSG_RESP_UPDATE_HERO& push) {
    addHeroInfo(push.hero);
    reloadHeroList();
}

void CPlayer::respRandomInfo(const MSG_RESP_RANDOM& answer) {
    if (answer.resultCount() == 0) {
        showMessage(texts::kSummonFailed);
    } else {
        // Storing comes first, so that the hero list reloaded by showDrawResults already contains
        // the new heroes.
        storeDrawResults(answer);
        showDrawResults(answer);
        if (auto* shopScreen = existingScreen<CShopMain>()) shopScreen->refreshFriendship();
    }
    endWait();
}

// Items are added to the stack already held, while heroes enter as new level 1 records. Results of
// any other kind are not stored.
void CPlayer::storeDrawResults(const MSG_RESP_RANDOM& answer) {
    for (std::size_t i = 0; i < answer.resultCount(); ++i) {
        const T_EggInfo result = answer.result(i);
        if (result.kind == EggContent::Item) {
            setItemNums(result.id, result.count, true);
        } else if (result.kind == EggContent::Hero) {
            // heroOnlyIds runs parallel to the results, so the id must be taken at the same index
            // i, not from a separate hero counter.
            addHeroInfo({.onlyId = answer.heroOnlyIds[i], .level = 1, .baseId = result.id});
        }
    }
}

void CPlayer::sellHero(const MSG_RESP_SELL_HERO& answer) {
    for (const uint32_t onlyId : answer.onlyIds()) {
        // Zero ids are passed over; only a completely empty list is reported as a failure.
        if (onlyId != 0) delHeroInfo(onlyId);
    }
    if (answer.onlyIds().empty()) {
        showScreenTip(kOperationFailed);
    } else {
        reloadHeroList();
    }
    endWait();
}

void CPlayer::SacrificeHero(const MSG_RESP_SACRIFICE_HERO& answer) {
    for (const uint32_t onlyId : answer.onlyIds()) {
        // Here a zero id within the list signals failure, while an empty list shows no tip and
        // just ends the wait.
        if (onlyId == 0) {
            showScreenTip(kRefiningFailed);
        } else {
            delHeroInfo(onlyId);
        }
    }
    if (!answer.onlyIds().empty()) {
        reloadHeroList();
        if (auto* screen = existingScreen<HeroRefing>()) screen->setUpdate(true, 0);
    }
    endWait();
}

void CPlayer::intensifyHero(const MSG_RESP_DEVOUR_HERO& answer) {
    if (answer.targetOnlyId == 0) {
        showMessage(kIntensifyFailed);
    } else {
        // The answer carries the resulting level and exp, so they are assigned, not added. If the
        // target is no longer owned, the consumed heroes are still removed.
        if (MSG_HERO_DB* target = findIn(m_heroes, uint32_t{answer.targetOnlyId})) {
            target->level = answer.level;
            target->exp = answer.exp;
        }
        for (const uint32_t onlyId : answer.consumed()) delHeroInfo(onlyId);
        showIntensified(answer.targetOnlyId);
    }
    endWait();
}

void CPlayer::evolutionHero(const MSG_RESP_EVOLUTION_HERO& answer) {
    if (answer.hero.onlyId == 0) {
        showMessage(kOperationFailed);
    } else if (MSG_HERO_DB* hero = findIn(m_heroes, uint32_t{answer.hero.onlyId})) {
        // Must be read before the next line overwrites the whole record, or the result popup would
        // get the new id twice.
        const uint16_t baseIdBefore = hero->baseId;
        *hero = answer.hero;
        showEvolved(*hero, baseIdBefore);
    }
    endWait();
}

void CPlayer::addHeroGrid(const MSG_RESP_UNLOCK_HEROGRID& answer) {
    if (answer.gridsAdded == 0) {
        showMessage(kSlotPurchaseFailed);
    } else {
        // Raises the purchased part of the capacity that getHeroGrids reports.
        m_boughtGrids += answer.gridsAdded;
        if (auto* list = existingScreen<CHeroList>()) list->addGirdsNum(answer.gridsAdded, false);
        showScreenTip(kSlotsBought);
    }
    endWait();
}
