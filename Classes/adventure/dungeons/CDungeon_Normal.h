#pragma once

#include <cstdint>

#include "home/MenuScreen.h"

/// The stages and star chests of one story world.
class CDungeon_Normal : public Creatable<CDungeon_Normal, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::NormalStages;
    static constexpr int kChestGuide = 28;

    bool init() override;

    void refreshAllStarNum();
    void refreshRewardInfo();
    void refreshDungeonById(uint16_t dungeonId, uint8_t newScore);
    /// The star threshold of the chest being claimed.
    uint8_t getRewardStar() const { return 0; }  // TODO
    /// Whether the guide for a newly opened stage is due.
    bool isGuidePending() const;
};
