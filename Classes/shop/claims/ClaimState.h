#pragma once

#include <cstdint>

/// Where a reward stands, in the order in which lists show them.
enum class ClaimState : uint8_t { Claimable, Unreached, Claimed };

constexpr ClaimState claimStateOf(bool reached, bool claimed) {
    if (claimed) return ClaimState::Claimed;
    return reached ? ClaimState::Claimable : ClaimState::Unreached;
}
