/*
 * Turns a list of rewards from table text into T_Reward records, in the order of the text.
 */
#pragma once

#include "data/tables/rows/Cells.h"
#include "data/tables/rows/Reward.h"

/// Reads "type,amount,id;type,amount,id". An item with fewer than three fields is skipped.
inline std::vector<T_Reward> parseRewards(std::string_view text) {
    std::vector<T_Reward> rewards;
    for (const std::string_view item : splitAt(text, ';')) {
        const std::vector<std::string_view> fields = splitAt(item, ',');
        if (fields.size() < 3) continue;
        // The values follow the member order of T_Reward, where the amount stands before the id.
        // Fields after the third are ignored.
        rewards.push_back({static_cast<RewardType>(static_cast<uint8_t>(leadingNumber(fields[0]))),
                           static_cast<int32_t>(leadingNumber(fields[1])),
                           static_cast<uint16_t>(leadingNumber(fields[2]))});
    }
    return rewards;
}
