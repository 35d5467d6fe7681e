/*
 * Paints nodes through a temporary canvas onto the texture that the sprite shows.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/app/Display.h"

namespace engine {

bool RenderTexture::init(Size size) {
    return Sprite::init(Texture::create(size));
}

void RenderTexture::clear(Rgba color) {
    Canvas().paintOnto(*getTexture(), color);
}

void RenderTexture::paint(Node* node) {
    if (!node) return;
    Canvas canvas;
    // The identity stands in for the parent, so the node's own position still counts. A hidden
    // node paints nothing.
    node->render(canvas, {});
    canvas.paintOnto(*getTexture(), std::nullopt);
}

Image RenderTexture::toImage() const {
    return Display::capture(*getTexture());
}

bool RenderTexture::savePng(const std::string& path) const {
    return toImage().savePng(path);
}

}  // namespace engine
