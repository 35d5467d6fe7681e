#pragma once

#include <cstdint>

#include "ui/widgets/CJXUpdateLayer.h"

/// Lets a new player pick the first hero out of three.
class CInitSelPet : public Creatable<CInitSelPet, CJXUpdateLayer> {
public:
    bool init() override;

    uint8_t getCurrentPetIndex() const;
};
