#pragma once

#include "ui/widgets/CJXUpdateLayer.h"

/// The list of the elite dungeons.
class CopyMap_Elite : public Creatable<CopyMap_Elite, CJXUpdateLayer> {
public:
    bool init() override;

    void RefreshEliteNums();
};
