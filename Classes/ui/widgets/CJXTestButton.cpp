/*
 * Wraps an effect button in a layer and reports on it through three touch handlers. A press logs
 * the touch and the picture's box, a move shifts the button by the touch's delta, and a release
 * logs the resulting position. Only the button moves; the layer stays where its owner put it.
 */
#include "ui/widgets/CJXTestButton.h"

#include "data/tables/rows/Format.h"
#include "ui/layout/CJXResolution.h"
#include "ui/pictures/SpriteFrames.h"

namespace {

// The format needs exactly two %d. Fractions are cut off, so 12.9 logs as 12.
void logPair(std::string_view format, Vec2 values) {
    logInfo("%s", formatString(format, static_cast<int>(values.x), static_cast<int>(values.y)).c_str());
}

}  // namespace

CJXTestButton* CJXTestButton::createWithSpriteFrameName(std::string_view normal, std::string_view effect,
                                                        std::string_view disabled) {
    return create(GetSpriteFrame(normal), GetSpriteFrame(effect), GetSpriteFrame(disabled));
}

bool CJXTestButton::init(SpriteFrame* normal, SpriteFrame* effect, SpriteFrame* disabled) {
    m_button = addChild(CJXEffectButton::createWithSpriteFrame(normal, effect, disabled));
    // The handlers and log methods use m_button unchecked, so init has to fail here without one.
    if (!m_button) return false;

    m_button->on(TouchEvent::Down, [this] {
        logTouch();
        logPicture();
    });
    m_button->on(TouchEvent::Moved, [this] {
        m_button->setPosition(m_button->getPosition() + m_button->getTouch()->delta());
        logTouch();
    });
    m_button->on(TouchEvent::Up, [this] { logPosition(); });
    return true;
}

bool CJXTestButton::init(std::string_view normal, std::string_view effect, std::string_view disabled) {
    // Goes through the overload for frames, so both ways of building attach the same handlers.
    return init(GetSpriteFrameWithTexName(normal), GetSpriteFrameWithTexName(effect),
                GetSpriteFrameWithTexName(disabled));
}

void CJXTestButton::test() {
    m_button->getSprite(E_TAG_JXEFFECTBUTTON::Normal)->setOpacity(128);
    m_button->setSelectedStateFrameName("MGold.png");
    m_button->getSprite(E_TAG_JXEFFECTBUTTON::Selected)->setScale(0.05f);
}

void CJXTestButton::logTouch() const {
    if (!m_logsScreenPosition) return;
    // Taking off the margin gives design coordinates: a touch at 100 with a margin of 30 logs 70.
    logPair("Screen pos x is %d, y is %d",
            m_button->getTouch()->location - CJXResolution::Instance()->getOffset());
}

void CJXTestButton::logPicture() const {
    const Rect box = m_button->getSprite(E_TAG_JXEFFECTBUTTON::Normal)->getBoundingBox();
    logPair("Orgin x is %d, y is %d", box.origin);
    logPair("Size w is %d, h is %d", {box.size.width, box.size.height});
}

void CJXTestButton::logPosition() const {
    // Adds the drag to the layer's own place: a button at (20, 5) in a layer at (100, 50) logs
    // 120, 55, and the line after it 100, 50.
    if (m_logsSetPosition) logPair("Set pos x is %d, y is %d", getPosition() + m_button->getPosition());
    logPair("This pos x is %d, y is %d", getPosition());
}
