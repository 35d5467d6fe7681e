#pragma once

#include "ui/widgets/CJXUpdateLayer.h"

class Hero;

/// The full-screen cut-in before a unique skill.
class CUniqueSkl : public Creatable<CUniqueSkl, CJXUpdateLayer> {
public:
    /// Adds its touch shield to the battle layer.
    bool init(Node& battleLayer);

    void start(const Hero& hero);
    void end();
};
