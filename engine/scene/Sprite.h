#pragma once

#include <string_view>

#include "engine/graphics/Canvas.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, placed by its centre. Its content size is the picture's. Creation gives null when the
/// picture is missing.
class Sprite : public Creatable<Sprite, Node> {
public:
    Sprite();

    /// Empty, until it is given a frame.
    bool init() override { return true; }
    bool init(std::string_view file);
    bool init(Texture* texture);
    bool init(SpriteFrame* frame);
    static Sprite* createWithFrameName(std::string_view name);

    /// Shows another picture and takes its size. Null empties the sprite.
    virtual void setFrame(SpriteFrame* frame);
    void setTexture(Texture* texture);
    SpriteFrame* getFrame() const { return m_frame; }
    Texture* getTexture() const { return m_frame ? m_frame->getTexture() : nullptr; }

    /// Flips mirror the picture in place, and leave the children alone.
    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }

    void setBlend(Blend blend) { m_blend = blend; }
    Blend getBlend() const { return m_blend; }

    std::string_view getPictureName() const override;

protected:
    /// A frame of the loaded sheets; null, with a log line, when there is none.
    static SpriteFrame* requireFrame(std::string_view name);

    void draw(Canvas& canvas, const Transform& toWorld) override;
    Transform withFlips(const Transform& toWorld, Size drawnSize) const;

private:
    Handle<SpriteFrame> m_frame;
    Blend m_blend = Blend::Normal;
    bool m_flippedX = false;
    bool m_flippedY = false;
};

}  // namespace engine
