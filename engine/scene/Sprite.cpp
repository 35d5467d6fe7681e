/*
 * Shows one frame and takes its size. The init overloads lead from file to texture to frame and
 * end in setFrame, which subclasses may override; drawing applies the flips to the picture alone.
 */
#include "engine/scene/Sprite.h"

#include "engine/services/Log.h"

namespace engine {

Sprite::Sprite() {
    // Named with its class because virtual calls in a constructor do not reach a subclass's
    // override.
    Node::setAnchorPoint(anchors::kCenter);
}

bool Sprite::init(std::string_view file) {
    return init(TextureCache::load(file));
}

bool Sprite::init(Texture* texture) {
    return init(SpriteFrame::create(texture));
}

bool Sprite::init(SpriteFrame* frame) {
    setFrame(frame);
    return frame != nullptr;
}

SpriteFrame* Sprite::requireFrame(std::string_view name) {
    SpriteFrame* frame = SpriteFrameCache::find(name);
    if (!frame) logMissingContent(name);
    return frame;
}

Sprite* Sprite::createWithFrameName(std::string_view name) {
    return create(requireFrame(name));
}

void Sprite::setFrame(SpriteFrame* frame) {
    m_frame = frame;
    setContentSize(frame ? frame->getSize() : Size{});
}

void Sprite::setTexture(Texture* texture) {
    setFrame(SpriteFrame::create(texture));
}

std::string_view Sprite::getPictureName() const {
    return m_frame ? m_frame->getName() : std::string_view{};
}

void Sprite::draw(Canvas& canvas, const Transform& toWorld) {
    if (m_frame) canvas.drawFrame(*m_frame, withFlips(toWorld, m_frame->getSize()), getTint(), m_blend);
}

Transform Sprite::withFlips(const Transform& toWorld, Size drawnSize) const {
    if (!m_flippedX && !m_flippedY) return toWorld;
    Transform flip = Transform::scaling(m_flippedX ? -1 : 1, m_flippedY ? -1 : 1);
    // Mirroring sends the picture to negative coordinates, and this shift brings it back: at width
    // 100, x 30 becomes -30 and then 70.
    flip.origin = {m_flippedX ? drawnSize.width : 0, m_flippedY ? drawnSize.height : 0};
    return toWorld * flip;
}

}  // namespace engine
