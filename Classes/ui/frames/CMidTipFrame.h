#pragma once

#include "ui/frames/ModalFrame.h"

/// Base of the small pop-ups: a frame of 547 x 390 with neither title nor close button.
class CMidTipFrame : public ModalFrame {
public:
    bool init() override;
};
