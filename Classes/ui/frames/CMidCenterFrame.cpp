/*
 * Supplies the middle-sized frame's measurements to the shared builder, which does all the
 * drawing; the close button's place is used only when the caller asks for that button.
 */
#include "ui/frames/CMidCenterFrame.h"

bool CMidCenterFrame::init(bool withCloseButton) {
    constexpr Geometry kGeometry{.centerLayerAt = {320, 410},
                                 .leftHalf = "ui_half/MidCenterFrame.png",
                                 .leftHalfAt = {130, 370},
                                 .rightHalfAt = {374, 370},
                                 .size = {500, 625},
                                 .frameAt = {320, 516},
                                 .closeButtonAt = {460, 640}};
    return buildFrame(kGeometry, withCloseButton);
}
