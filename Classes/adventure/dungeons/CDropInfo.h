#pragma once

#include <cstdint>

#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// Lists what a dungeon can drop.
class CDropInfo : public Creatable<CDropInfo, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::DropInfo;

    bool init() override;

    void setDungeonId(uint16_t dungeonId);
    uint16_t getDungeonId() const;
};
