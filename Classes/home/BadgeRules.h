#pragma once

// When the badges of the hub and the home page show, for those that take more than one look at the model.

/// A daily task, or the story task in turn, has reached its target and is not claimed.
bool isTaskClaimable();
/// The peach game can be played, or the VIP reward or the month card claimed.
bool isActivityWaiting();
/// Elite counts as open once the list reaches beyond its first dungeon.
bool isEliteOpen();
/// Attempts are left today in the elite or the active dungeons.
bool areDungeonAttemptsLeft();
/// A free refresh of the mystery shop or a free draw is due.
bool isShopOfferFree();
