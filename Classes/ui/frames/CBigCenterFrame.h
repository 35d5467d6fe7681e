#pragma once

#include "ui/frames/ModalFrame.h"
#include "ui/widgets/Caption.h"

class CJXLabelFont;

/// Base of the large pop-ups: a frame of 628 x 781 with a title.
class CBigCenterFrame : public ModalFrame {
public:
    virtual bool init(bool withCloseButton);

    void setTitle(const Caption& title);

protected:
    CJXLabelFont* m_titleLabel = nullptr;
};
