#pragma once

#include "ui/frames/ModalFrame.h"

/// Base of the middle-sized pop-ups: a frame of 500 x 625.
class CMidCenterFrame : public Creatable<CMidCenterFrame, ModalFrame> {
public:
    virtual bool init(bool withCloseButton);
};
