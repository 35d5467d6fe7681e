/*
 * Turns the attachment text of a mail into rewards in the order of its entries, splitting first at
 * '#' and then at ','.
 */
#pragma once

#include <string_view>
#include <vector>

#include "data/tables/rows/Cells.h"
#include "data/tables/rows/Reward.h"

/// Reads a mail's "type,amount,id" entries, which '#' separates. One with fewer fields is skipped.
inline std::vector<T_Reward> parseAttachments(std::string_view text) {
    std::vector<T_Reward> rewards;
    for (const std::string_view entry : splitAt(text, '#')) {
        const auto fields = splitAt(entry, ',');
        // This also drops the single empty piece that splitAt() returns for an empty text. Fields
        // after the third are ignored.
        if (fields.size() < 3) continue;
        rewards.push_back({static_cast<RewardType>(leadingNumber(fields[0])),
                           static_cast<int32_t>(leadingNumber(fields[1])),
                           static_cast<uint16_t>(leadingNumber(fields[2]))});
    }
    return rewards;
}
