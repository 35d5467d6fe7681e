/*
 * Lays out the large frame through the shared builder and adds a title label, which starts empty.
 * Init must have succeeded before a title is set, because the label is null until then.
 */
#include "ui/frames/CBigCenterFrame.h"

#include "ui/kit/Builders.h"

bool CBigCenterFrame::init(bool withCloseButton) {
    constexpr Geometry kGeometry{.centerLayerAt = kDesignCenter,
                                 .leftHalf = "ui_half/BigCenterFrame.png",
                                 .leftHalfAt = {160, 390},
                                 .rightHalfAt = {468, 390},
                                 .size = {628, 781},
                                 .frameAt = {320, 516},
                                 .closeButtonAt = {584, 740}};
    if (!buildFrame(kGeometry, withCloseButton)) return false;
    // Sits on the centre layer, not in the frame, so its position is in design coordinates.
    m_titleLabel = addLabel(m_centerLayer, FontStyle::Text30, "", {325, 864}, {.z = 10});
    return true;
}

void CBigCenterFrame::setTitle(const Caption& title) {
    m_titleLabel->setString(title);
}
