#pragma once

#include "framework/Prelude.h"

/// Covers the margins around the centred 640 x 960 area with bars. It takes no touches.
class CJXScreenMask : public Creatable<CJXScreenMask, Layer> {
public:
    bool init() override;

    /// Shows or hides the bars above and below; those at the sides always show.
    void setMaskVisible(bool show);

private:
    Sprite* m_top = nullptr;
    Sprite* m_bottom = nullptr;
};
