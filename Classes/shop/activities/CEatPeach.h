#pragma once

#include "ui/widgets/CJXUpdateLayer.h"

/// The peach-cutting game.
class CEatPeach : public Creatable<CEatPeach, CJXUpdateLayer> {
public:
    bool init() override;

    void initData();
};
