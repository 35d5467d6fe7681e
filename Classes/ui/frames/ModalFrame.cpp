/*
 * Assembles the common parts of a pop-up from the measurements its subclass passes in, and closes
 * it with a click sound.
 */
#include "ui/frames/ModalFrame.h"

#include "framework/audio/Sound.h"
#include "ui/kit/Builders.h"

bool ModalFrame::buildFrame(const Geometry& geometry, bool withCloseButton) {
    if (!CJXUpdateLayer::init()) return false;
    addShield(this);
    m_centerLayer = addCenterLayer(this, kPinCenter, geometry.centerLayerAt);

    m_frame = addGroup(m_centerLayer, geometry.frameAt);
    // Size and centre anchor together make frameAt the frame's middle, while its children still
    // count from the bottom-left corner.
    m_frame->setContentSize(geometry.size);
    m_frame->setAnchorPoint(anchors::kCenter);
    addMirroredHalves(m_frame, geometry.leftHalf, geometry.leftHalfAt, geometry.rightHalfAt);
    if (withCloseButton) {
        m_closeButton = addCloseButton(m_frame, geometry.closeButtonAt, [this] { _onCloseBtnClicked(); });
    }
    return true;
}

void ModalFrame::_onCloseBtnClicked() {
    playClick();
    setShow(false);
}
