#pragma once

#include <span>

#include "shop/claims/ClaimRow.h"
#include "ui/Kit.h"

// What the pages of the activities have in common.

/// Adds the layer with the panel at the top of a page, and returns it.
Layer* addTitleLayer(Node* page, std::string_view title, float titleX);
/// The same panel without its title, for a page that puts pictures under the title.
Layer* addTitleBackdrop(Node* page);
/// The layer with the lower banner of the growth plan and the recharge welfare.
Layer* addBannerLayer(Node* page);
/// The panel with a strip for its heading, on which the VIP and month-card rewards stand.
Sprite* addDailyRewardPanel(Node* page, std::string_view heading, float headingX);
/// The wide button in the middle of a page.
void addRechargeButton(Node* page);
/// The small one.
CJXButton* addTopUpButton(Node* parent, Vec2 at);

/// The list of the open-server days or the recharge tiers.
CJXTableView* addGiftList(Node* page, std::string_view background, float rowHeight);
/// The rewards of one of its rows. False when it stopped at a hero that the table lacks.
/// A hero's click opens its detail; a top hero's light, of that opacity, lies over the whole row.
[[nodiscard]] bool addGiftSlots(Node* row, std::span<const T_Reward> rewards, uint8_t glowOpacity = kOpaque);
/// A row's received mark carries its claim button's tag plus this.
constexpr int kRowMarkTagStep = 100;
/// The claim button, tagged `tag`, of a row, and its received mark, which stands on the row itself.
ClaimButton* addRowClaimButton(Node* row, Vec2 at, Vec2 markAt, std::function<void()> onClaim, int tag);

/// By how much the lists grow on a tall screen.
float addedListHeight();

void openRecharge();
/// The detail screen of a hero on offer; its Back returns to the open page.
void showOfferedHero(uint16_t heroId);
/// Whether the heroes among the rewards have room. If not, the player is told.
bool requireHeroSlots(std::span<const T_Reward> rewards);
void showReceived(std::span<const T_Reward> rewards);

/// Whole days by the server's clock; negative from a day before `start`.
int64_t serverDaysSince(int64_t start);
/// False beyond the word's width.
constexpr bool isBitSet(uint32_t word, size_t bit) {
    return bit < 32 && (word >> bit & 1) != 0;
}
