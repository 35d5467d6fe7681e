/*
 * Holds the constant table from which the pop-up host makes its pop-ups, and the two lists that
 * decide what closeAllTip hides. A row pairs a kind with a creating function and its traits; the
 * small functions above the table serve as those traits. Nothing is created here: the host looks a
 * row up, asks isNeeded, calls create, and comes back for onBack when the back key is pressed. A
 * compile-time check keeps the table and the two lists in step.
 */
#include "ui/popups/PopupCatalogue.h"

#include <algorithm>

#include "adventure/boss/CBossAwardRank.h"
#include "adventure/boss/WorldBossShop.h"
#include "adventure/dungeons/CDropInfo.h"
#include "adventure/dungeons/CDungeonCheckInfo.h"
#include "adventure/tower/CTowerEnterInfo.h"
#include "adventure/tower/CTowerRank.h"
#include "adventure/tower/CTowerRewardPre.h"
#include "battle/view/result/AddYrjpFriend.h"
#include "battle/view/result/CBattleDefeat.h"
#include "battle/view/result/CBattleResult.h"
#include "data/player/CPlayer.h"
#include "framework/firstrun/CCartoon.h"
#include "framework/firstrun/CInitName.h"
#include "heroes/detail/HeroProduce.h"
#include "heroes/formation/CChangeHeroInfo.h"
#include "heroes/growth/EvolutionEff.h"
#include "heroes/growth/EvolutionSuccess.h"
#include "heroes/list/CSelAuto.h"
#include "heroes/list/CSortMenu.h"
#include "heroes/summon/CEggTwisted.h"
#include "home/friends/CFriendFunction.h"
#include "home/mail/CReadMail.h"
#include "home/ranks/FightRankFrame.h"
#include "home/ranks/WBDamageRankFrame.h"
#include "home/settings/CSetting_Sound.h"
#include "net/protocol/DungeonRequests.h"
#include "shop/gifts/CMonthSignIn.h"
#include "shop/gifts/GameQuestion.h"
#include "shop/gifts/PublicNumber.h"
#include "shop/gifts/WeekRecive.h"
#include "shop/recharge/CGetGold.h"
#include "shop/recharge/GameRecharge.h"
#include "shop/recharge/GameVip.h"
#include "ui/dialogs/CCommonReward.h"
#include "ui/dialogs/CCommonTip.h"
#include "ui/dialogs/CConnectFailTip.h"
#include "ui/dialogs/CGameNotice.h"
#include "ui/dialogs/CGameShare.h"
#include "ui/dialogs/Explain.h"
#include "ui/guide/CGuide.h"
#include "ui/guide/CNewFuncOpen.h"
#include "ui/guide/CPlot.h"
#include "ui/guide/CSpeShield.h"
#include "ui/guide/CStoryResume.h"

namespace {

// The isNeeded conditions are asked when the host makes the pop-up, not when it is shown. A later
// change of the answer neither removes a pop-up nor adds one; that takes removeContent or another
// createContent.
bool lacksName() {
    return player().getName().empty();
}

// A score of 0 in the first dungeon stands for not having won it yet.
bool isBeforeFirstVictory() {
    return player().getDungeonScore(kFirstDungeonId) == 0;
}

bool hasOpenQuestionnaire() {
    return player().getAchieveValue(AchievementValue::QuestionnaireAnswered) == 0;
}

// Does nothing on purpose. A null onBack would make onBackKey call closeAllTip, whereas this one
// uses the key up and leaves the other open pop-ups alone.
void ignoreBack(CJXUpdateLayer&) {}

// Turns a button handler into a plain function that fits onBack. The handler is a template
// argument, so nothing has to be stored with the pointer. The cast is unchecked: Popup must be the
// class of the row it is used in, because onBackKey passes the layer made from that row.
template <class Popup, void (Popup::*Button)()>
void press(CJXUpdateLayer& popup) {
    (static_cast<Popup&>(popup).*Button)();
}

template <class Popup>
constexpr PopupEntry entry(PopupTraits traits = {}) {
    // The lambda captures nothing, so it converts to a plain function pointer and the whole table
    // can be a compile-time constant. It also turns the pop-up's own pointer type into the common
    // base.
    return {Popup::kKind, []() -> CJXUpdateLayer* { return Popup::create(); }, traits};
}

// The rows must rise by kind, since isSecShow takes the first open one as the front pop-up.
// Designated initialisers have to follow the order of PopupTraits: z, isNeeded, onBack.
constexpr std::array kCatalogue{
    entry<CSortMenu>(),
    entry<CSelAuto>(),
    entry<CBattleResult>({.onBack = press<CBattleResult, &CBattleResult::OnSureBtnClicked>}),
    entry<CBattleDefeat>({.onBack = press<CBattleDefeat, &CBattleDefeat::OnSureBtnClicked>}),
    entry<CSetting_Sound>(),
    entry<CReadMail>(),
    entry<CInitName>({.z = -1, .isNeeded = lacksName, .onBack = ignoreBack}),
    entry<CGuide>({.z = -1, .onBack = ignoreBack}),
    entry<CChangeHeroInfo>({.z = -2}),
    entry<CFriendFunction>(),
    entry<GameRecharge>(),
    entry<CGetGold>(),
    entry<EvolutionEff>(),
    entry<CDropInfo>(),
    entry<CDungeonCheckInfo>(),
    entry<AddYrjpFriend>({.z = -2}),
    entry<CStoryResume>({.onBack = ignoreBack}),
    entry<CCommonReward>({.z = 1}),
    entry<CTowerRewardPre>(),
    entry<CTowerRank>(),
    entry<CBossAwardRank>(),
    entry<CEggTwisted>(),
    entry<CPlot>({.z = -1, .onBack = ignoreBack}),
    entry<CCartoon>({.isNeeded = isBeforeFirstVictory}),
    entry<GameVip>(),
    entry<CMonthSignIn>({.z = -1, .onBack = press<CMonthSignIn, &CMonthSignIn::OnCloseBtnClicked>}),
    entry<CSpeShield>({.onBack = ignoreBack}),
    entry<GameQuestion>({.isNeeded = hasOpenQuestionnaire}),
    entry<CGameShare>(),
    entry<EvolutionSuccess>(),
    entry<WeekRecive>({.onBack = press<WeekRecive, &WeekRecive::OnCloseBtnClicked>}),
    entry<CNewFuncOpen>({.onBack = press<CNewFuncOpen, &CNewFuncOpen::OnCloseBtnClicked>}),
    entry<WorldBossShop>(),
    entry<CTowerEnterInfo>(),
    entry<Explain>(),
    entry<FightRankFrame>(),
    entry<HeroProduce>(),
    entry<PublicNumber>({.z = 1}),
    entry<WBDamageRankFrame>(),
    entry<CGameNotice>({.z = 1, .onBack = press<CGameNotice, &CGameNotice::OnSureBtnClick>}),
    entry<CCommonTip>({.z = 1}),
    entry<CConnectFailTip>({.z = 1}),
};

// Hiding one pop-up may open another, so the order is kept.
constexpr std::array kClosedTogether{
    PopupKind::SortMenu,     PopupKind::AutoSelect,    PopupKind::SummonResults, PopupKind::Victory,
    PopupKind::Defeat,       PopupKind::SoundSettings, PopupKind::ReadMail,      PopupKind::HeroComparison,
    PopupKind::Notice,       PopupKind::FriendActions, PopupKind::Recharge,      PopupKind::BossAwards,
    PopupKind::MoneyTree,    PopupKind::DropInfo,      PopupKind::DungeonInfo,   PopupKind::AidFriendOffer,
    PopupKind::StorySummary, PopupKind::RewardList,    PopupKind::TowerRewards,  PopupKind::TowerRanks,
    PopupKind::Plot,         PopupKind::Cartoon,       PopupKind::Vip,           PopupKind::MonthSignIn,
    PopupKind::Spotlight,    PopupKind::Questionnaire, PopupKind::Share,         PopupKind::EvolutionResult,
    PopupKind::NewcomerGift, PopupKind::NewFunction,   PopupKind::BossShop,      PopupKind::TowerEntry,
    PopupKind::MessageBox,   PopupKind::Explanation,   PopupKind::FightRanks,    PopupKind::BossDamageRanks,
    PopupKind::HeroSources,
};

/// What a reconnect leaves open.
constexpr std::array kOutlastReconnect{PopupKind::NameEntry, PopupKind::Guide, PopupKind::EvolutionEffect,
                                       PopupKind::GiftCode, PopupKind::ConnectionFailure};

// Counts how often a row's kind occurs in the two lists together; the sum must be 1. The sizes
// must agree as well, now 37 + 5 = 42 rows, which catches a list entry that has no row. A new row
// without a place in a list gives 43 against 42 and stops the build. The order of the rows is not
// checked.
constexpr bool isEachPopupInOneList() {
    const auto listings = [](PopupKind kind) {
        return std::ranges::count(kClosedTogether, kind) + std::ranges::count(kOutlastReconnect, kind);
    };
    return kClosedTogether.size() + kOutlastReconnect.size() == kCatalogue.size() &&
           std::ranges::all_of(kCatalogue,
                               [&](const PopupEntry& entry) { return listings(entry.kind) == 1; });
}
static_assert(isEachPopupInOneList(),
              "each pop-up is closed by a reconnect or outlasts it, and is listed once");

}  // namespace

// The spans refer to constants of this unit, so they stay valid for the whole run.
std::span<const PopupEntry> popupCatalogue() {
    return kCatalogue;
}

std::span<const PopupKind> popupsClosedTogether() {
    return kClosedTogether;
}

// A linear search over the rows' kind member. None has no row and gives null, which onBackKey
// takes as no pop-up being open. The pointer leads into the constant table, so it may be kept.
const PopupEntry* findPopupEntry(PopupKind kind) {
    const auto found = std::ranges::find(kCatalogue, kind, &PopupEntry::kind);
    return found != kCatalogue.end() ? &*found : nullptr;
}
