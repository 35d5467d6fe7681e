// The ways out of the hero detail: on to a growth screen, or back to whoever opened it.

#include "adventure/dungeons/CDropInfo.h"
#include "adventure/dungeons/CDungeonCheckInfo.h"
#include "heroes/OwnedHero.h"
#include "heroes/detail/CHeroInfo.h"
#include "heroes/detail/HeroProduce.h"
#include "heroes/growth/CHeroAdvance.h"
#include "heroes/growth/CHeroEvolution.h"
#include "heroes/growth/CHeroIntensify.h"
#include "heroes/list/CHeroList.h"
#include "home/CMainMenu.h"
#include "home/FeatureLevels.h"
#include "shop/activities/CActivitiesMain.h"
#include "shop/store/CShopMain.h"
#include "ui/Kit.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

/// As in the browsed row, from three stars: the button acts for every hero it shows for.
constexpr uint8_t kLeastAdvancedQuality = 3;

void goTo(MenuState state) {
    mainMenu()->setLayerState(state);
}

// Hands the pop-up the dungeon it already holds, so that its content is built afresh before it
// shows again. Without the pop-up nothing happens.
template <class Popup>
void reopenOnItsDungeon(void (Popup::*setDungeon)(uint16_t)) {
    auto* info = popup<Popup>();
    if (!info) return;
    (info->*setDungeon)(info->getDungeonId());
    info->setShow(true, 0);
}

// Brings back the pop-up or page from which the detail was opened. Pop-ups are shown again
// directly, while menu pages also need their state, and some their tab or current page.
void restore(HeroInfoOpener opener) {
    using enum HeroInfoOpener;
    switch (opener) {
        case Victory: return popups().show(PopupKind::Victory);
        case DungeonInfo: return reopenOnItsDungeon(&CDungeonCheckInfo::RefreshDungeon);
        case TowerRewards: return popups().show(PopupKind::TowerRewards);
        case DropInfo: return reopenOnItsDungeon(&CDropInfo::setDungeonId);
        case FightRanks: return popups().show(PopupKind::FightRanks);
        case BossShop: return popups().show(PopupKind::BossShop);
        case BossDamageRanks: return popups().show(PopupKind::BossDamageRanks);
        case MysteryShop:
            goTo(MenuState::Shop);
            // The tab is chosen after the switch to the shop; the fragments case below sets its
            // tab first, before the list comes up.
            if (auto* shop = existingScreen<CShopMain>()) shop->ChangeShopTitleState(ShopTab::Mystery);
            return;
        case HeroFragments:
            if (auto* list = existingScreen<CHeroList>()) list->changeSceneState(HeroListTab::Fragments);
            return goTo(MenuState::HeroList);
        case Activities:
            goTo(MenuState::Activities);
            if (auto* screen = existingScreen<CActivitiesMain>())
                screen->setContentShow(screen->getCurrentPage());
            return;
        case NewcomerGift: goTo(MenuState::Home); return popups().show(PopupKind::NewcomerGift);
        // OnBackBtnClicked deals with this opener itself, so nothing is left to restore.
        case HeroScreens: return;
    }
}

}  // namespace

// Once the level suffices, a running guide moves on, even if the hero then turns out to be at its
// cap. The growth screen learns its opener before the list takes over with this hero.
void CHeroInfo::OnIntensifyBtnClicked() const {
    if (!requireLevel(kIntensifyLevel)) return;
    popups().noticeGuideContinue();
    const auto hero = findOwnedHero(m_uniqueId);
    if (!hero) return;
    if (hero->isAtLevelCap()) return showMessage(texts::kAtLevelCap);
    if (auto* screen = menuScreen<CHeroIntensify>()) screen->setOpener(kState);
    if (auto* list = menuScreen<CHeroList>()) list->beginIntensify(m_uniqueId);
}

void CHeroInfo::OnFosterBtnClicked() const {
    const auto hero = findOwnedHero(m_uniqueId);
    if (!hero || !requireLevel(kEvolutionLevel)) return;
    if (!hero->canEvolve()) return showMessage(texts::kCannotEvolve);
    // The state changes first and the screen then receives the hero's id as its update argument.
    goTo(MenuState::Evolution);
    if (auto* screen = existingScreen<CHeroEvolution>()) screen->setUpdate(true, m_uniqueId);
}

void CHeroInfo::OnAdvanceBtnClicked() const {
    const auto hero = findOwnedHero(m_uniqueId);
    // Too few stars end this without a message, whereas requireLevel comes before the test and so
    // has its say first.
    if (!hero || !requireLevel(kAdvanceLevel) || hero->kind.Star < kLeastAdvancedQuality) return;
    auto* screen = menuScreen<CHeroAdvance>();
    if (!screen) return;
    // Target and opener are set before the switch, so the advance screen has both when it comes
    // up.
    screen->setTatgetID(m_uniqueId);
    screen->setOpener(kState);
    goTo(MenuState::Advance);
}

void CHeroInfo::OnHeroProduceBtnClicked() const {
    // Uses the base id that showHeroInfoByBaseId stored, the only way in that shows this button.
    // The pop-up is filled before it is shown.
    if (auto* sources = popup<HeroProduce>()) sources->refreshProduceByBaseID(m_baseId);
    popups().show(PopupKind::HeroSources);
}

void CHeroInfo::OnBackBtnClicked() {
    playClick();
    if (m_opener == HeroInfoOpener::HeroScreens) return backToHeroScreens();
    // The opener goes by value, which matters because leaving this screen resets m_opener while
    // restore is still at work. The state left for this screen is applied afterwards and so
    // decides the final menu state, whatever restore switched to.
    restore(m_opener);
    goTo(m_previousState);
}

void CHeroInfo::backToHeroScreens() const {
    // A pick in progress outranks the back mode, and the list keeps its state so that the pick can
    // go on.
    if (m_listFlag) return goTo(MenuState::HeroList);
    switch (m_backMode) {
        case HeroInfoBackMode::Formation: return goTo(MenuState::Formation);
        case HeroInfoBackMode::HeroAtlas: return goTo(MenuState::HeroAtlas);
        case HeroInfoBackMode::HeroList:
            // Here the list is put into browsing before it appears, so no earlier pick lingers.
            if (auto* list = menuScreen<CHeroList>()) list->setHeroListState(HeroListState::Browse);
            return goTo(MenuState::HeroList);
        case HeroInfoBackMode::PreviousState: return goTo(m_previousState);
    }
}
