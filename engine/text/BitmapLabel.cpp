/*
 * Turns the lines that Label lays out into glyph rectangles. A glyph is drawn straight from the
 * font's picture until getGlyph() makes a child sprite for it; from then on the sprite shows it
 * and receives changes of colour and opacity. A new layout removes these sprites and places
 * everything again.
 */
#include "engine/text/BitmapLabel.h"

#include "engine/text/BitmapFont.h"

namespace engine {

bool BitmapLabel::init(std::string_view text, std::string_view fontFile) {
    Label::setString(text);
    setFont(BitmapFont::load(fontFile));
    return true;
}

Sprite* BitmapLabel::getGlyph(int index) {
    if (index < 0 || index >= getGlyphCount()) return nullptr;
    PlacedGlyph& glyph = m_glyphs[static_cast<size_t>(index)];
    if (!glyph.sprite) {
        glyph.sprite = Sprite::create(SpriteFrame::create(getPicture(), glyph.area, ""));
        glyph.sprite->setColor(getColor());
        glyph.sprite->setOpacity(getOpacity());
        addChildAt(glyph.sprite.get(), glyph.place.center());
    }
    return glyph.sprite;
}

void BitmapLabel::setColor(Rgb color) {
    Label::setColor(color);
    for (const PlacedGlyph& glyph : m_glyphs) {
        if (glyph.sprite) glyph.sprite->setColor(color);
    }
}

void BitmapLabel::setOpacity(uint8_t opacity) {
    Label::setOpacity(opacity);
    for (const PlacedGlyph& glyph : m_glyphs) {
        if (glyph.sprite) glyph.sprite->setOpacity(opacity);
    }
}

void BitmapLabel::onLaidOut() {
    for (const PlacedGlyph& glyph : m_glyphs) removeChild(glyph.sprite);
    m_glyphs.clear();

    const auto* font = static_cast<const BitmapFont*>(getFont());
    for (const Line& line : getLines()) {
        // Pads with empty glyphs to keep indices equal to those of the text: for "ab cd" wrapped
        // at the space, the second line starts at 3, so index 2 is blank.
        m_glyphs.resize(line.firstIndex);  // the characters at a break show nothing
        Vec2 pen = line.topLeft;
        for (const char32_t character : line.characters) {
            const auto [area, offset, advance] = font->getGlyph(character);
            // With y pointing up, a pen at 100, an offset of 3 and a height of 10 put the lower
            // edge at 87.
            m_glyphs.push_back({area, {pen + Vec2{offset.x, -offset.y - area.size.height}, area.size}});
            pen.x += advance;
        }
    }
}

void BitmapLabel::draw(Canvas& canvas, const Transform& toWorld) {
    for (const PlacedGlyph& glyph : m_glyphs) {
        if (!glyph.sprite) canvas.drawArea(getPicture(), glyph.area, glyph.place, toWorld, getTint());
    }
}

Texture* BitmapLabel::getPicture() const {
    // Needs a font; callers get here only with a placed glyph, which implies one.
    return static_cast<const BitmapFont*>(getFont())->getPicture();
}

}  // namespace engine
