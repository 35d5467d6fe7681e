#pragma once

#include "ui/widgets/CJXLayer.h"

/// Hides the battle layer and blocks touches while its views are being built.
class LoadingCurtain : public Creatable<LoadingCurtain, CJXLayer> {
public:
    bool init() override;
    /// Turns the waiting picture.
    void advance(float dt);

private:
    Sprite* m_picture = nullptr;
    float m_clock = 0;
};
