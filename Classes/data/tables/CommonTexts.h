/*
 * Gives names to ids of the text table, so that screens share one wording and new words need no
 * change here. A constant holds just the id: textOf() looks the words up when it is called, and
 * formatText() also fills the placeholders of those marked with %d. The ids are grouped by use and
 * not by number, so neighbours here need not be neighbours in the table.
 */
#pragma once

#include "data/tables/rows/TextId.h"

/// The texts that many screens share; their words are in content/texts/common.tsv.
namespace texts {

// Buttons
inline constexpr TextId kOk{40007};
inline constexpr TextId kCancel{40315};
inline constexpr TextId kClaim{40066};
inline constexpr TextId kClaimReward{40569};
inline constexpr TextId kClaimed{40365};
inline constexpr TextId kPreviousPage{40539};
inline constexpr TextId kNextPage{40540};
inline constexpr TextId kShare{40769};
inline constexpr TextId kCompose{40407};

// Titles
inline constexpr TextId kNoticeTitle{40815};
inline constexpr TextId kRewardsTitle{40588};
inline constexpr TextId kReceivedTitle{40589};
inline constexpr TextId kObtainedTitle{40744};
inline constexpr TextId kExchangedTitle{40786};
inline constexpr TextId kPurchaseDone{40179};

// Currencies
inline constexpr TextId kGold{40419};
inline constexpr TextId kDiamonds{40093};
inline constexpr TextId kFriendshipPoints{40647};
inline constexpr TextId kStamina{40415};
inline constexpr TextId kSoulStones{40719};
inline constexpr TextId kGodJade{40787};

// Captions
inline constexpr TextId kHp{40044};
inline constexpr TextId kAttack{40045};
inline constexpr TextId kSpeed{40046};
// Does not continue the run of 40044 to 40046, so it can't be reached by counting on from kHp.
inline constexpr TextId kFightValue{40048};
inline constexpr TextId kSkillRounds{40035};
inline constexpr TextId kNoTalent{40623};
inline constexpr TextId kProgress{40065};
inline constexpr TextId kTotalDamage{40642};

// Places
inline constexpr TextId kStoryStages{40396};
// Active comes before elite here, while MapTab has Elite as 2 and Active as 3; counting on from
// kStoryStages by the tab would swap the two.
inline constexpr TextId kActiveStages{40397};
inline constexpr TextId kEliteStages{40398};
inline constexpr TextId kTower{40393};
inline constexpr TextId kWorldBoss{40394};
inline constexpr TextId kAdvance{40256};

// Refusals
inline constexpr TextId kOpensAtLevel{40732};  ///< %d: the level
inline constexpr TextId kNotOpenYet{40408};
inline constexpr TextId kTooFast{40151};
inline constexpr TextId kNotEnoughDiamonds{40087};
inline constexpr TextId kOfferRecharge{40196};
inline constexpr TextId kOfferGold{40351};
inline constexpr TextId kHeroSlotsFull{40198};
// The price is passed first and the slots second; both are numbers, so the compiler won't notice a
// swap.
inline constexpr TextId kOfferHeroSlots{40199};  ///< follows kHeroSlotsFull; %d: price, %d: slots
inline constexpr TextId kTooManyHeroes{40224};
inline constexpr TextId kNoAttemptsLeft{40237};
// formatText(kOfferAttempt, 50, 2) offers an attempt for 50 with 2 purchases left.
inline constexpr TextId kOfferAttempt{40231};  ///< %d: price, %d: purchases left
inline constexpr TextId kStaminaFull{40426};
inline constexpr TextId kCannotEvolve{40152};
inline constexpr TextId kAtLevelCap{40154};

// Failed requests
inline constexpr TextId kRequestFailed{40145};
inline constexpr TextId kActionFailed{40141};
inline constexpr TextId kClaimFailed{40135};
inline constexpr TextId kRewardFailed{40143};
inline constexpr TextId kSummonFailed{40159};
inline constexpr TextId kComposeFailed{40462};

}  // namespace texts
