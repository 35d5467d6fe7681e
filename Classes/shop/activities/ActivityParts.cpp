/*
 * Builds the pieces that activity pages share, and holds the small checks and dialogs around their
 * rewards. The builders hang new nodes on the page or row they are given, and several return the
 * layer, panel or list so that the caller can add to it. A gift page takes its list from
 * addGiftList() and fills each row with addGiftSlots() and addRowClaimButton(). No state is kept
 * here between calls.
 */
#include "shop/activities/ActivityParts.h"

#include <array>

#include "data/player/CPlayer.h"
#include "framework/CGameManager.h"
#include "framework/util/TimeUtil.h"
#include "heroes/detail/CHeroInfo.h"
#include "home/CMainMenu.h"
#include "ui/dialogs/CCommonReward.h"
#include "ui/kit/AmountSteps.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

// Where a gift's amount ends, from its slot's centre: the more digits, the nearer the centre; an amount of
// exactly 100 ends with the longest.
constexpr std::array kGiftAmountEnds{AmountStep{100, 30}, AmountStep{101, 15}, AmountStep{1000, 25}};
// Each step holds for amounts below its number: 99 ends at 30, 100 at 15, 101 to 999 at 25, and
// from 1000 on the fallback of 15 applies.
constexpr AmountSteps kGiftAmountEnd{kGiftAmountEnds, 15};

}  // namespace

// The backdrop goes in first, so the title, which stands at the same height, is drawn over it.
Layer* addTitleLayer(Node* page, std::string_view title, float titleX) {
    Layer* layer = addTitleBackdrop(page);
    addPicture(layer, title, {titleX, 700});
    return layer;
}

Layer* addTitleBackdrop(Node* page) {
    Layer* layer = addCenterLayer(page, kPinTop);
    addPicture(layer, "ActiviesResumeBg.png", {320, 700});
    addPicture(layer, "ActiviesResumeArrow.png", {320, 700});
    return layer;
}

Layer* addBannerLayer(Node* page) {
    Layer* layer = addCenterLayer(page, kPinTop);
    addPicture(layer, "MarKetResumeBG.png", {320, 740});
    return layer;
}

// Strip, heading and slot panel are children of the picture, so their positions count from its
// corner and not from the page's. Whatever a caller adds to the returned panel does too.
Sprite* addDailyRewardPanel(Node* page, std::string_view heading, float headingX) {
    Sprite* panel = addPicture(addCenterLayer(page, kPinBottom), "ActivitiesInfosButBg.png", {320, 196});
    addPanel(panel, "PlayerInfoLvBG.png", {320, 275}, {600, 188});
    addPicture(panel, "StripBg_1.png", {320, 337});
    addPicture(panel, heading, {headingX, 336});
    return panel;
}

void addRechargeButton(Node* page) {
    addButton(addCenterLayer(page), "btn_15.png", {320, 490},
              {.icon = "TextIcon_22.png", .iconAt = {0, -3}, .onClick = openRecharge});
}

CJXButton* addTopUpButton(Node* parent, Vec2 at) {
    return addButton(parent, "TopUpBtn.png", at, {.onClick = openRecharge});
}

CJXTableView* addGiftList(Node* page, std::string_view background, float rowHeight) {
    Layer* layer = addCenterLayer(page, kPinBottom);
    addPicture(layer, background, {320, 350});
    // The strip reaches above the list's lower edge: drawn under the rows, the last row ends whole on it.
    addPicture(layer, "new_ui/HeroListBaseNum_BG.png", {320, 165});
    // Only the view grows on a tall screen; the rows keep their height, so more of them fit.
    return addList(layer, {100, 176},
                   {.cell = {530, rowHeight}, .snaps = false, .view = {530, 400 + addedListHeight()}});
}

bool addGiftSlots(Node* row, std::span<const T_Reward> rewards, uint8_t glowOpacity) {
    // The light stands two points below the frame, over the slots beside it.
    constexpr int kGlowZ = 102;
    constexpr Vec2 kFirstSlot{105, 83};
    // Measured in the row, whereas a slot takes the offset from its own centre: 52 - 83 = -31,
    // which puts the amount below the icon.
    constexpr float kAmountLine = 52;
    return addGiftRow(
        row, rewards, kFirstSlot,
        {.slot = {.amountAt = {0, kAmountLine - kFirstSlot.y},
                  .amountX = kGiftAmountEnd,
                  .frame = {.heroScale = 0.9f, .tagged = true, .border = "Frame.png"},
                  .fullSizeFragments = true,
                  .glow = {.opacity = glowOpacity, .at = {0, -2}, .onParent = true, .z = kGlowZ},
                  .onHeroClick = showOfferedHero}});
}

// The mark is a child of the row, like the button, so it needs a tag of its own: button 3 has mark
// 103. Code that looks up a mark by tag has to add the same kRowMarkTagStep.
ClaimButton* addRowClaimButton(Node* row, Vec2 at, Vec2 markAt, std::function<void()> onClaim, int tag) {
    return addClaimButton(row, at,
                          {.buttonTag = tag,
                           .caption = {},
                           .markAt = markAt,
                           .markOnParent = true,
                           .markTag = tag + kRowMarkTagStep,
                           .onClaim = std::move(onClaim),
                           .picture = "ReciveBtn.png"});
}

// Lists take 70% of the extra height: 100 more points on the screen make them 70 taller.
float addedListHeight() {
    return 0.7f * GetAdaptiveAddHeight();
}

void openRecharge() {
    popups().show(PopupKind::Recharge);
}

void showOfferedHero(uint16_t heroId) {
    CHeroInfo* detail = menuScreen<CHeroInfo>();
    if (!detail) return;
    // Leaving the activities screen hides the page.
    detail->setOpener(HeroInfoOpener::Activities);
    // The hero, like the opener, is set before the scene changes, so the detail screen has both
    // when the menu scene comes up. If there is no detail screen, the function has returned by now
    // and the activities stay open.
    detail->showHeroInfoByBaseId(heroId, false);
    gameManager().runScene(E_Scene_State::MainMenu);
}

bool requireHeroSlots(std::span<const T_Reward> rewards) {
    return player().isHeroGridsEnough(heroSlotsFor(rewards));
}

void showReceived(std::span<const T_Reward> rewards) {
    showRewards(RewardSource::General, texts::kReceivedTitle, rewards);
}

// Counts spans of 24 hours from `start`, not calendar days: with a start at 18:00, the result
// turns to 1 at 18:00 the next day. Division rounds toward zero, so the last 24 hours before
// `start` also give 0, and 0 alone does not show that it has passed.
int64_t serverDaysSince(int64_t start) {
    return (player().getServerTime() - start) / kSecondsPerDay;
}
