#pragma once

#include "ui/widgets/CJXUpdateLayer.h"

/// A fan of three bullets. No skill uses it at present.
class CShockWave : public Creatable<CShockWave, CJXUpdateLayer> {
public:
    bool init(Vec2 from, Vec2 to);
};
