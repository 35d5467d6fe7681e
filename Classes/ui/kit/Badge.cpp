/*
 * Draws a number on a background picture and hides both when the count is not above zero. Counts
 * below ten and longer ones can differ in width and place. widenForLongCounts and placeCount only
 * store their settings, which the next setCount applies.
 */
#include "ui/kit/Badge.h"

namespace {

constexpr float kCountWidth = 30;
constexpr int64_t kLongCount = 10;

}  // namespace

bool Badge::init(FontStyle font) {
    m_background = addPicture(this, "NumTipBg.png", {});
    m_count = addLabel(this, font, "", {}, {.color = colors::kIvory, .maxWidth = kCountWidth});
    return true;
}

void Badge::setCount(int64_t count) {
    setVisible(count > 0);
    // At a widening of 1 the picture stays as scalePicture left it. With 1.5 and a picture scale
    // of 0.8, a count of 12 gives 1.2 across and 45 for the text.
    if (m_widening != 1) {
        const float widening = count >= kLongCount ? m_widening : 1;
        m_background->setScaleX(widening * m_pictureScale);
        m_count->setAdaptiveWidth(kCountWidth * widening);
    }
    if (m_countPlaces)
        m_count->setPosition(count >= kLongCount ? m_countPlaces->second : m_countPlaces->first);
    m_count->setString(count);
}

void Badge::placeCount(Vec2 shortAt, Vec2 longAt) {
    m_countPlaces = {shortAt, longAt};
}

void Badge::scalePicture(float scale, Vec2 countAt) {
    m_pictureScale = scale;
    m_background->setScale(scale);
    m_count->setPosition(countAt);
}

void Badge::fitPicture(float height, Vec2 countAt) {
    const float pictureHeight = m_background->getContentSize().height;
    scalePicture(pictureHeight > 0 ? height / pictureHeight : 1, countAt);
}

Badge* addBadge(Node* parent, Vec2 at, NodeOptions options, FontStyle font) {
    options.hidden = true;
    return addNode(parent, Badge::create(font), at, options);
}
