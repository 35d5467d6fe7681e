#pragma once

#include <cstdint>

#include "ui/widgets/CJXUpdateLayer.h"

struct MSG_RESP_DUNGEON_ACTIVE;

/// The list of the worlds that open on certain days.
class CopyMap_Active : public Creatable<CopyMap_Active, CJXUpdateLayer> {
public:
    bool init() override;

    void getCopyActiveinfo(const MSG_RESP_DUNGEON_ACTIVE& answer);
    /// Today's total, over all open worlds.
    int getAttemptsLeft() const;
    uint8_t getDungeonPlayTimes(uint16_t dungeonId) const;
    uint8_t getDungeonBuyTimes(uint16_t dungeonId) const;
    void setDungeonPlayTimes(uint16_t dungeonId, uint8_t times);
    void setDungeonBuyTimes(uint16_t dungeonId, uint8_t times);
};
