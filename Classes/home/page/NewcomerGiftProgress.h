#pragma once

#include <cstdint>

/// How far a player has come with the gifts of the first seven days.
struct NewcomerGiftProgress {
    static constexpr int kDays = 7;

    int32_t day = 0;            ///< Whole days since the gifts began.
    uint32_t receivedMask = 0;  ///< Bit n: the gift of day n, counted from 0, was received.

    bool isReceived(int giftDay) const { return (receivedMask >> giftDay & 1) != 0; }

    /// Whether a gift of today or an earlier day has not been received.
    bool isWaiting() const {
        for (int giftDay = 0; giftDay <= day && giftDay < kDays; ++giftDay) {
            if (!isReceived(giftDay)) return true;
        }
        return false;
    }

    bool isOver() const { return day >= kDays && !isWaiting(); }
};
