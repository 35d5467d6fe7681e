#include "heroes/growth/GrowthScreen.h"

#include "heroes/OwnedHero.h"
#include "heroes/list/CHeroList.h"
#include "home/CMainMenu.h"

void GrowthScreen::returnToOpener(HeroListState listState) const {
    auto* list = menuScreen<CHeroList>();
    if (!list) return;
    if (m_opener == MenuState::HeroList) return list->open(listState);
    if (!findOwnedHero(m_target)) return list->open(HeroListState::Browse);

    // A swipe in the detail walks the list, so that must be up to date.
    list->setHeroListState(HeroListState::Browse);
    list->setUpdate(true, 0);
    list->showDetail(m_target);
}
