/*
 * Ties each menu state that has a screen to the class that draws it, in a table built at compile
 * time. A row holds the state, a function that creates the screen and the traits the hub needs
 * around it; findScreenEntry looks rows up by state. currentScreenTitle starts from such a row but
 * lets two screens override its title according to their mode. The hub's typed getters are defined
 * here as well, next to the includes of the screen classes they name.
 */
#include "home/ScreenCatalogue.h"

#include <algorithm>

#include "adventure/boss/CBossHarmRank.h"
#include "adventure/boss/CWorld_Boss.h"
#include "adventure/dungeons/CCopyMain.h"
#include "adventure/dungeons/CDungeon_Active.h"
#include "adventure/dungeons/CDungeon_Normal.h"
#include "adventure/dungeons/CFighterMenu.h"
#include "adventure/entry/CReadyInfo.h"
#include "adventure/entry/CReinSel.h"
#include "adventure/tower/CClimbTower.h"
#include "data/tables/CommonTexts.h"
#include "heroes/detail/CHeroInfo.h"
#include "heroes/formation/CHeroMenu.h"
#include "heroes/growth/CHeroAdvance.h"
#include "heroes/growth/CHeroEvolution.h"
#include "heroes/growth/CHeroIntensify.h"
#include "heroes/growth/HeroRefing.h"
#include "heroes/list/CHeroList.h"
#include "home/CMainMenu.h"
#include "home/CTeamDisplay.h"
#include "home/friends/CFriends.h"
#include "home/friends/CIntercourseMenu.h"
#include "home/mail/CMailMain.h"
#include "home/records/CHeroAtlas.h"
#include "home/settings/CSettingMain.h"
#include "shop/achievements/CAchiAndRewardMain.h"
#include "shop/activities/ActivitiesSel.h"
#include "shop/activities/CActivitiesMain.h"
#include "shop/bag/ItemMain.h"
#include "shop/store/CShopMain.h"
#include "shop/tasks/CTask.h"

namespace {

// Most of these are titles in the table below. kSellHeroes, kRefining, kChooseJuniorHero,
// kChangeHero and kAchievements are not in it: they are chosen at run time by a screen's mode.
constexpr TextId kHome{40037};
constexpr TextId kAdventure{40038};
constexpr TextId kHeroes{40039};
constexpr TextId kShop{40040};
constexpr TextId kSettings{40043};
constexpr TextId kRefining{40227};
constexpr TextId kFriends{40290};
constexpr TextId kTasks{40292};
constexpr TextId kMail{40295};
constexpr TextId kMyHeroes{40305};
constexpr TextId kSellHeroes{40310};
constexpr TextId kEvolution{40326};
constexpr TextId kIntensify{40331};
constexpr TextId kDailyRewards{40413};
constexpr TextId kAchievements{40414};
constexpr TextId kHeroAtlas{40495};
constexpr TextId kChooseJuniorHero{40530};
constexpr TextId kItemBag{40733};
constexpr TextId kChangeHero{60006};

// Takes the state from the class itself, so a row cannot pair a screen with another screen's
// state. The lambda captures nothing, which lets it become the plain function pointer in
// ScreenEntry, and it spells out its return type because that pointer returns the base class. No
// screen is created until the pointer is called.
template <class Screen>
constexpr ScreenEntry entry(ScreenTraits traits) {
    return {Screen::kState, []() -> MenuScreen* { return Screen::create(); }, traits};
}

// A row names only what differs from the defaults in ScreenTraits. CShopMain gives just a title,
// so it gets the frame, the top bar, z 0 and a back key that goes home. The named fields must keep
// the order of their declaration. The order of the rows is free, but two rows must not share a
// state, as the lookup stops at the first.
constexpr std::array kCatalogue{
    entry<CTeamDisplay>({.title = kHome, .backdrop = Backdrop::None, .z = -1, .back = BackKey::Quit}),
    entry<CShopMain>({.title = kShop}),
    entry<CAchiAndRewardMain>({.title = kDailyRewards}),
    entry<CMailMain>({.title = kMail}),
    entry<CSettingMain>({.title = kSettings}),
    entry<CHeroAtlas>({.title = kHeroAtlas}),
    entry<CHeroMenu>({.title = kMyHeroes, .backdrop = Backdrop::TallFrame, .topBar = false, .z = -1}),
    entry<CHeroList>({.title = kHeroes, .back = BackKey::PressBack}),
    entry<CHeroInfo>({.title = kMyHeroes, .topBar = false, .back = BackKey::PressBack}),
    entry<CHeroIntensify>({.title = kIntensify, .back = BackKey::PressBack}),
    entry<CHeroEvolution>({.title = kEvolution, .back = BackKey::PressBack}),
    entry<HeroRefing>({.title = kMyHeroes, .back = BackKey::PressBack}),
    entry<CHeroAdvance>({.title = texts::kAdvance, .backdrop = Backdrop::Plain, .back = BackKey::PressBack}),
    entry<CTask>({.title = kTasks}),
    entry<CIntercourseMenu>({.title = kFriends, .back = BackKey::Nothing}),
    entry<CFriends>({.title = kFriends}),
    entry<CFighterMenu>({.title = kAdventure, .back = BackKey::Nothing}),
    entry<CCopyMain>({.title = kAdventure}),
    entry<CDungeon_Normal>({.title = kAdventure, .back = BackKey::PressBack}),
    entry<CReadyInfo>({.title = kAdventure, .back = BackKey::Nothing}),
    entry<CReinSel>({.title = kAdventure, .back = BackKey::PressBack}),
    entry<CDungeon_Active>({.title = kAdventure, .back = BackKey::PressBack}),
    entry<CWorld_Boss>({.title = texts::kWorldBoss}),
    entry<ItemMain>({.title = kItemBag}),
    entry<CBossHarmRank>({.back = BackKey::GoToWorldBoss}),
    // Untitled: it goes on showing the title of the screen that opened it.
    entry<ActivitiesSel>({.back = BackKey::Nothing}),
    entry<CActivitiesMain>({.backdrop = Backdrop::None, .topBar = false, .z = -1}),
    entry<CClimbTower>({.title = texts::kTower, .backdrop = Backdrop::None}),
};

// A mode without a case of its own gets the general heroes title, so a new mode that needs another
// title must be added here.
TextId heroListTitle(HeroListState state) {
    switch (state) {
        case HeroListState::Sell: return kSellHeroes;
        case HeroListState::Refine: return kRefining;
        case HeroListState::AdvanceTarget: return texts::kAdvance;
        // Choosing the hero to intensify and choosing the offerings are two modes under one title.
        case HeroListState::IntensifyTarget:
        case HeroListState::IntensifyOfferings: return kIntensify;
        case HeroListState::JuniorHero: return kChooseJuniorHero;
        case HeroListState::EvolutionTarget: return kEvolution;
        case HeroListState::FormationChange: return kChangeHero;
        default: return kHeroes;
    }
}

}  // namespace

// The result points into the constant table, so it stays valid for the whole run and must not be
// freed. Callers have to test for null.
const ScreenEntry* findScreenEntry(MenuState state) {
    // Compares the state field of each row: MenuState::Friends finds the row of CFriends, while
    // MenuState::Farm finds none and gives null.
    const auto found = std::ranges::find(kCatalogue, state, &ScreenEntry::state);
    return found != kCatalogue.end() ? &*found : nullptr;
}

// The mode is read from the live screen, so the new screen must already be the current one, and
// the entry passed in must be its own. The result can be TextId::None, as for CBossHarmRank, which
// means that the title stays as it is.
TextId currentScreenTitle(const ScreenEntry& screen) {
    if (const auto* list = currentScreen<CHeroList>()) return heroListTitle(list->getHeroListState());
    const auto* rewards = currentScreen<CAchiAndRewardMain>();
    // On its other page this screen falls through to the title in its row, the daily rewards.
    if (rewards && rewards->getCurPage() == AchievementPage::Achievements) return kAchievements;
    return screen.traits.title;
}

// This getter and those below differ only in the class they ask for. Some names stray from the
// class, so go by the return type.
CTeamDisplay* CMainMenu::getTeamDisplay() {
    return screen<CTeamDisplay>();
}

CShopMain* CMainMenu::getShopMain() {
    return screen<CShopMain>();
}

// One screen holds both the daily rewards and the achievements; its getCurPage tells which page is
// open.
CAchiAndRewardMain* CMainMenu::getAchiAndRewardMain() {
    return screen<CAchiAndRewardMain>();
}

CMailMain* CMainMenu::getMailMain() {
    return screen<CMailMain>();
}

CSettingMain* CMainMenu::getSettingMain() {
    return screen<CSettingMain>();
}

CHeroAtlas* CMainMenu::getHeroAtlas() {
    return screen<CHeroAtlas>();
}

CHeroMenu* CMainMenu::getHeroMenu() {
    return screen<CHeroMenu>();
}

// The same list serves for selling, refining and the various choices of a hero; its
// getHeroListState tells which is going on.
CHeroList* CMainMenu::getHeroList() {
    return screen<CHeroList>();
}

CHeroInfo* CMainMenu::getHeroInfo() {
    return screen<CHeroInfo>();
}

CHeroIntensify* CMainMenu::getHeroIntensify() {
    return screen<CHeroIntensify>();
}

CHeroEvolution* CMainMenu::getHeroEvolution() {
    return screen<CHeroEvolution>();
}

HeroRefing* CMainMenu::getHeroRefing() {
    return screen<HeroRefing>();
}

CHeroAdvance* CMainMenu::getHeroAdvance() {
    return screen<CHeroAdvance>();
}

CTask* CMainMenu::getTask() {
    return screen<CTask>();
}

CIntercourseMenu* CMainMenu::getIntercourseMenu() {
    return screen<CIntercourseMenu>();
}

CFriends* CMainMenu::getFriends() {
    return screen<CFriends>();
}

CFighterMenu* CMainMenu::getFighterMenu() {
    return screen<CFighterMenu>();
}

CCopyMain* CMainMenu::getCopyMain() {
    return screen<CCopyMain>();
}

CDungeon_Normal* CMainMenu::getDungeonNormal() {
    return screen<CDungeon_Normal>();
}

CReadyInfo* CMainMenu::getReadyInfo() {
    return screen<CReadyInfo>();
}

CReinSel* CMainMenu::getReinSel() {
    return screen<CReinSel>();
}

CDungeon_Active* CMainMenu::getDungeonActive() {
    return screen<CDungeon_Active>();
}

CWorld_Boss* CMainMenu::getworldBoss() {
    return screen<CWorld_Boss>();
}

ItemMain* CMainMenu::getItem() {
    return screen<ItemMain>();
}

CBossHarmRank* CMainMenu::getWroldBossHarmRank() {
    return screen<CBossHarmRank>();
}

// The selection of activities, not the active dungeons, which come from getDungeonActive.
ActivitiesSel* CMainMenu::getActiveSel() {
    return screen<ActivitiesSel>();
}

CActivitiesMain* CMainMenu::getActivitiesMain() {
    return screen<CActivitiesMain>();
}

CClimbTower* CMainMenu::getClimbTower() {
    return screen<CClimbTower>();
}
