#pragma once

#include <cstdint>

#include "ui/widgets/CJXUpdateLayer.h"

/// The map of the story worlds.
class CopyMap_Normal : public Creatable<CopyMap_Normal, CJXUpdateLayer> {
public:
    bool init() override;

    void RefreshAllDungonScores(uint16_t dungeonId);
    /// Whether a world was opened by the last battle; clears the flag.
    bool takeOpenNewWorldFlag();
    void OpenDungeronAction();
};
