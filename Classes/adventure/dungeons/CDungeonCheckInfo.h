#pragma once

#include <cstdint>

#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// Describes a dungeon before it is challenged.
class CDungeonCheckInfo : public Creatable<CDungeonCheckInfo, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::DungeonInfo;

    bool init() override;

    void RefreshDungeon(uint16_t dungeonId);
    uint16_t getDungeonId() const;
};
