/*
 * Supplies the small frame's measurements to the shared builder. No place for a close button is
 * given, since none is requested.
 */
#include "ui/frames/CMidTipFrame.h"

bool CMidTipFrame::init() {
    constexpr Geometry kGeometry{.centerLayerAt = {320, 480},
                                 .leftHalf = "ui_half/PromptFrame_BG.png",
                                 .leftHalfAt = {145, 195},
                                 .rightHalfAt = {430, 195},
                                 .size = {547, 390},
                                 .frameAt = {305, 500}};
    return buildFrame(kGeometry, false);
}
