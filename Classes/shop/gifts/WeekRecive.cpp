/*
 * Lists the newcomer gifts by day and lets the player claim today's or buy a missed one. The list
 * is built at the first showing; after that only the button states change. Those come from
 * m_progress, whose day is read from the home page and whose received mask is read from the
 * player's model. A click checks diamonds and hero slots and sends a request, and the server's
 * grant comes back through RestRecive(), which shows the rewards and updates the buttons here and
 * on the home page. Days count from 0 inside and from 1 in the requests and in RestRecive().
 */
#include "shop/gifts/WeekRecive.h"

#include <array>

#include "data/player/CPlayer.h"
#include "framework/CGameManager.h"
#include "framework/config/CGameXML.h"
#include "heroes/detail/CHeroInfo.h"
#include "home/CMainMenu.h"
#include "home/CTeamDisplay.h"
#include "net/Requests.h"
#include "net/protocol/GiftRecords.h"
#include "shop/claims/ClaimRow.h"
#include "shop/gifts/GiftBoard.h"
#include "ui/Kit.h"
#include "ui/dialogs/CCommonReward.h"
#include "ui/dialogs/TipActions.h"
#include "ui/kit/AmountSteps.h"

namespace {

constexpr int kDays = NewcomerGiftProgress::kDays;
// At this many slots the player gets a plain message instead of an offer to buy more.
constexpr int kMostHeroSlots = 150;
constexpr int kHeroGlowTag = 102;

/// Where a gift's amount ends, from its slot's centre: the more digits, the nearer the centre.
constexpr std::array kGiftAmountEnds{AmountStep{100, 30}, AmountStep{1000, 25}};
constexpr AmountSteps kGiftAmountEnd{kGiftAmountEnds, 15};

struct Package {
    std::vector<T_Reward> gifts;
    int32_t makeUpPrice = 0;
};

// A day without a table row gives an empty package with price 0, so callers need no null check.
Package packageOf(int day) {
    const T_NewPlayerGiftInfo* info = gameConfig().getNewPlayerGiftInfo(static_cast<uint8_t>(day));
    if (!info) return {};
    Package package{.makeUpPrice = info->replacement.amount};
    // The row's gift array can be longer than its used part, so only the first giftCount entries
    // are read.
    for (const auto& gift : std::span(info->gifts).first(info->giftCount)) {
        package.gifts.push_back({RewardType{gift.type}, gift.amount, gift.id});
    }
    return package;
}

/// Otherwise it offers more slots, if there are any to buy.
bool requireHeroSlots(const Package& package) {
    // With 50 slots and 48 heroes 2 are free, so a gift of 2 heroes fits and one of 3 does not.
    // Gifts of other types take no slot.
    const int64_t freeSlots = player().getHeroGrids() - std::ssize(player().getHeroes());
    const auto fits = [=](const T_Reward& gift) {
        return gift.type != RewardType::Hero || gift.amount <= freeSlots;
    };
    // An empty package passes, as all_of holds when there is nothing to test.
    if (std::ranges::all_of(package.gifts, fits)) return true;

    if (player().getHeroGrids() < kMostHeroSlots) {
        offerHeroSlots(textOf(texts::kHeroSlotsFull));
    } else {
        showMessage(texts::kHeroSlotsFull);
    }
    return false;
}

}  // namespace

bool WeekRecive::init() {
    logInfo("WeekRecive::init");
    if (!CJXUpdateLayer::init()) return false;

    const GiftBoard board =
        addGiftBoard(this, "TextIcon_28.png", {315, 640}, {640, 200}, [this] { OnCloseBtnClicked(); });
    m_list = board.list;
    addPicture(board.background, "TextIcon_29.png", {138, 33});
    m_dayLabel = addLabel(board.background, FontStyle::Text24, "", {162, 34}, {.maxWidth = 44});
    addPicture(board.background, "NewPlayerDesBg.png", {400, 33});
    return true;
}

void WeekRecive::setUpdate(bool show, unsigned /*arg*/) {
    if (!show) return;
    if (m_bViewBuilt) return RefreshRecivebtn();
    CreateReciveView();
}

void WeekRecive::CreateReciveView() {
    fillList(m_list, kDays, [this](Node* cell, int day) { _createWeekRecive(cell, day); });
    // The refresh must come after the cells, whose buttons it sets, and before the scroll, which
    // needs the day it reads from the home page.
    RefreshRecivebtn();
    scrollCellIntoView(m_list, m_progress.day);
    m_bViewBuilt = true;
}

void WeekRecive::_createWeekRecive(Node* cell, int day) {
    addPicture(cell, "Skin/NewPlayerBG.png", {280, 80});
    addPicture(cell, "NewPlayerDay.png", {93, 155});
    addLabel(cell, FontStyle::Text24, day + 1, {100, 155});

    // A day whose package we lack is still the server's to give, and so still claimed here.
    const Package package = packageOf(day);
    const auto showHero = [this](uint16_t heroId) { _onOpenHeroResumeBtnClickes(heroId); };
    // When no row is added the day gets no buttons. Its entry in m_buttons stays null, and
    // showDayStates() skips it.
    if (!addGiftRow(cell, package.gifts, {65, 81},
                    {.slot = {.amountX = kGiftAmountEnd,
                              .bubbleSwipe = ItemBubbleSwipe::EitherAxis,
                              .frame = {.heroScale = 0.9f, .tagged = true},
                              .fullSizeFragments = true,
                              .glow = {.onParent = true, .tag = kHeroGlowTag},
                              .iconAt = {0, 2},
                              .onHeroClick = showHero}}))
        return;

    const int tag = day + 1;
    ClaimButton* receive = addClaimButton(cell, {520, 85},
                                          {.caption = {},
                                           .mark = "NewPlayerHaveRecive.png",
                                           .markAt = {10, 1},
                                           .onClaim = [this, day] { _onReceiveBtnClicked(day); },
                                           .picture = "NewGiftBtn.png"});
    receive->setTag(tag);
    // Both buttons stand at the same place. showDayStates() reveals this one only for a missed
    // day, so its price never covers today's claim.
    m_buttons[day] = {receive, addButton(cell, "NewGiftReplaceBtn.png", {520, 85},
                                         {.caption = package.makeUpPrice,
                                          .captionAt = {15, 20},
                                          .inList = true,
                                          .onClick = [this, day] { _onReplceBtnClicked(day); },
                                          .tag = tag})};
}

void WeekRecive::RefreshRecivebtn() {
    // Without a home page the day read last is kept.
    if (const auto* home = existingScreen<CTeamDisplay>()) m_progress.day = home->getNewcomerGift().day;
    m_progress.receivedMask = player().activities().newcomerGift.receivedDays;
    m_dayLabel->setString(int64_t{m_progress.day} + 1);
    showDayStates();
}

void WeekRecive::showDayStates() {
    for (int day = 0; day < kDays; ++day) {
        const DayButtons& buttons = m_buttons[day];
        if (!buttons.receive) continue;
        // A day still to come never counts as received, whatever the mask says. With today at 2
        // and only day 0 received, day 1 offers the make-up, day 2 can be claimed, and days 0 and
        // 3 offer no make-up.
        const bool received = day <= m_progress.day && m_progress.isReceived(day);
        buttons.receive->setState(claimStateOf(day == m_progress.day, received));
        buttons.makeUp->setVisible(day < m_progress.day && !received);
    }
}

void WeekRecive::OnCloseBtnClicked() {
    playClick();
    auto* home = existingScreen<CTeamDisplay>();
    // The exchange clears the flag even when there is no home page, so at most the first close
    // passes control on to checkSign().
    if (std::exchange(m_bAutoOpen, false) && home) home->checkSign();
    setShow(false);
}

void WeekRecive::_onOpenHeroResumeBtnClickes(uint16_t heroId) {
    auto* detail = menuScreen<CHeroInfo>();
    // The pop-up hides only once the detail screen is known to exist; otherwise the player stays
    // here.
    if (!detail) return;
    setShow(false);
    detail->setOpener(HeroInfoOpener::NewcomerGift);
    detail->showHeroInfoByBaseId(heroId, false);
    gameManager().runScene(E_Scene_State::MainMenu);
}

// The requests count the days from 1.
void WeekRecive::_onReceiveBtnClicked(int day) {
    if (requireHeroSlots(packageOf(day)))
        sendAlone(MSG_REQUEST_NEW_PLAYER_GIFT_LOGIN{{}, static_cast<uint8_t>(day + 1)});
}

void WeekRecive::_onReplceBtnClicked(int day) {
    const Package package = packageOf(day);
    // The price is tested first and the test stops at the first failure, so the player sees one
    // complaint at a time and nothing is sent.
    if (!requireDiamonds(package.makeUpPrice, texts::kNoticeTitle) || !requireHeroSlots(package)) return;
    sendAlone(MSG_REQUEST_NEW_PLAYER_GIFT_REPLACEMENT{{}, static_cast<uint8_t>(day + 1)});
}

void WeekRecive::RestRecive(uint8_t day) {
    // Day 0 would become -1 below, which packageOf() would cast to 255.
    if (day == 0) return;
    showRewards(RewardSource::General, texts::kReceivedTitle, packageOf(day - 1).gifts);
    // The model has already counted this grant, so its mask is copied before the buttons and the
    // home page are updated from it.
    m_progress.receivedMask = player().activities().newcomerGift.receivedDays;
    showDayStates();
    refreshHomeButton();
}

// Relies on m_progress being current, which is why RestRecive() calls it last.
void WeekRecive::refreshHomeButton() const {
    auto* home = existingScreen<CTeamDisplay>();
    if (!home) return;
    home->setNewGiftBtnAction(m_progress.isWaiting());
    if (m_progress.isOver()) {
        home->setNewGiftBtn();
        home->setFirstChargePos();
    } else {
        home->setNewGiftBtnshow();
    }
}
