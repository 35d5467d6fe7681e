/*
 * Compares the frame's shape with 640 x 960 and lengthens the design area on one axis to match it.
 * getOffset derives the margin from the stored size, so init must run before layers are centred.
 */
#include "ui/layout/CJXResolution.h"

#include "engine/app/Display.h"

bool CJXResolution::init() {
    logInfo("CJXResolution::init..........");
    const Size frame = Display::getFrameSize();
    // Starts again from 640 x 960, so that a second init does not build on the first. An empty
    // frame keeps this size and also avoids a division by zero.
    m_designSize = kDesignSize;
    if (frame.isEmpty()) return true;

    // Compares the two ratios by cross-multiplying. For a 1080 x 1920 frame 1036800 is less than
    // 1228800, so the height grows to 1920 * 640 / 1080, about 1137.8, and the offset becomes
    // about (0, 88.9).
    if (frame.width * kDesignSize.height > frame.height * kDesignSize.width) {
        m_designSize.width = frame.width * kDesignSize.height / frame.height;
    } else {
        m_designSize.height = frame.height * kDesignSize.width / frame.width;
    }
    Display::setDesignSize(m_designSize);
    logInfo("FrameWidth:%f, FrameHeight:%f, DesWidth:%f, DesHeight:%f", frame.width, frame.height,
            m_designSize.width, m_designSize.height);
    return true;
}

void CJXResolution::centerMainLayer(Node* layer) const {
    if (layer) layer->setPosition(getOffset());
}
