/*
 * Draws laid-out text with one texture per line. draw makes a line's texture the first time it
 * meets that line and keeps it until the next layout clears the list, so unchanged text is not
 * rasterised again.
 */
#include "engine/text/OutlineLabel.h"

#include "engine/graphics/Canvas.h"
#include "engine/text/OutlineFont.h"

namespace engine {

bool OutlineLabel::init(std::string_view text, std::string_view typeface, float fontSize, Size box,
                        HAlign horizontal, VAlign vertical) {
    // The font comes last, so that the text is laid out once.
    Label::setString(text);
    setBox(box);
    setHorizontalAlignment(horizontal);
    setVerticalAlignment(vertical);
    m_typeface = typeface;
    setFontSize(fontSize);
    return true;
}

void OutlineLabel::setFontSize(float fontSize) {
    m_fontSize = fontSize;
    setFont(OutlineFont::load(m_typeface, fontSize));
}

void OutlineLabel::draw(Canvas& canvas, const Transform& toWorld) {
    const auto* font = static_cast<const OutlineFont*>(getFont());
    const std::vector<Line>& lines = getLines();
    for (size_t index = 0; index < lines.size(); ++index) {
        // Lines are met in order, and a null texture is stored too, which keeps the indices of
        // both lists in step.
        if (index == m_lineTextures.size()) {
            m_lineTextures.push_back(Texture::create(font->rasterise(lines[index].characters)));
        }
        Texture* texture = m_lineTextures[index];
        if (!texture) continue;  // an empty line

        const Size size = texture->getSize();
        // The rectangle starts at the lower left corner, one texture height below topLeft.
        const Rect place{lines[index].topLeft - Vec2{0, size.height}, size};
        canvas.drawArea(texture, {{}, size}, place, toWorld, getTint());
    }
}

}  // namespace engine
