#pragma once

#include <optional>
#include <string_view>

#include "ui/widgets/CJXUpdateLayer.h"

class CJXButton;

/// What the three pop-up frames share: a dimming shield, a centre layer, and on it a frame drawn from one
/// half picture and its mirror image.
class ModalFrame : public CJXUpdateLayer {
public:
    /// Clicks and hides the pop-up. The close button calls it, and so may the back key.
    virtual void _onCloseBtnClicked();

protected:
    struct Geometry {
        Vec2 centerLayerAt;
        std::string_view leftHalf;
        Vec2 leftHalfAt;
        Vec2 rightHalfAt;
        Size size;
        Vec2 frameAt;
        Vec2 closeButtonAt;
    };

    bool buildFrame(const Geometry& geometry, bool withCloseButton);

    /// For content in design coordinates.
    Layer* m_centerLayer = nullptr;
    /// For content that counts from the frame's bottom-left corner.
    Node* m_frame = nullptr;
    /// Null when there is none.
    CJXButton* m_closeButton = nullptr;
};
