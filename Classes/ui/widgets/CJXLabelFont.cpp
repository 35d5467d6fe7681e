/*
 * Shows a text through one of two inner nodes, chosen by the style's font: an outline label for
 * outline fonts, a bitmap label for the rest. init picks the node, and later methods branch on
 * which handle is set. An outline text takes its font size directly, while a bitmap text is scaled
 * to it: m_fitScale carries the font size and any shrinking, m_extraScale the scale set by
 * callers, and the node gets their product.
 */
#include "ui/widgets/CJXLabelFont.h"

#include "ui/widgets/CJXLabelTTF.h"

namespace {

constexpr float kShrinkStep = 0.02f;

/// Where an alignment holds a text in its box, as an anchor coordinate.
constexpr float anchorOf(HAlign alignment) {
    return alignment == HAlign::Left ? 0 : alignment == HAlign::Right ? 1 : 0.5f;
}

constexpr float anchorOf(VAlign alignment) {
    return alignment == VAlign::Bottom ? 0 : alignment == VAlign::Top ? 1 : 0.5f;
}

}  // namespace

bool CJXLabelFont::init(FontStyle style, const Caption& text) {
    const FontSpec font = fontSpecOf(style);
    m_text = text.str();
    m_textId = text.id();
    m_style = style;
    m_fontSize = font.size;
    if (font.outline) {
        m_outline = CJXLabelTTF::create(m_text, font.file, font.size);
        m_inner = addChild(m_outline);
        return m_inner != nullptr;
    }
    // A font without a cell size keeps the default of 32, so fontScale() never divides by zero.
    if (font.cellSize > 0) m_cellSize = font.cellSize;
    m_bitmap = BitmapLabel::create(m_text, font.file);
    m_inner = addChild(m_bitmap);
    m_fitScale = fontScale();
    m_bitmap->setScale(m_fitScale);
    return true;
}

bool CJXLabelFont::init(FontStyle style, const Caption& text, Size dimensions, HAlign horizontal) {
    if (!init(style, text)) return false;
    if (m_outline) {
        m_outline->setDimensions(dimensions);
        m_outline->setHorizontalAlignment(horizontal);
        return true;
    }
    m_bitmap->setBox({dimensions.width, 0});
    m_bitmap->setHorizontalAlignment(horizontal);
    m_bitmap->setAnchorPoint({anchorOf(horizontal), 0.5f});
    // Puts the anchored edge of the text on the same edge of a box centred on the label: in a box
    // 200 wide, Left gives (0 - 0.5) * 200 = -100 and Right gives 100.
    m_bitmap->setPositionX((anchorOf(horizontal) - 0.5f) * dimensions.width);
    return true;
}

bool CJXLabelFont::init(FontStyle style, const Caption& text, Size dimensions, HAlign horizontal,
                        VAlign vertical) {
    if (!init(style, text, dimensions, horizontal)) return false;
    if (m_outline) {
        m_outline->setVerticalAlignment(vertical);
        return true;
    }
    // The horizontal overload left the anchor's height at the middle, so both coordinates are set
    // again. Top in a box 60 high then holds the text's top at y = 30.
    m_bitmap->setAnchorPoint({anchorOf(horizontal), anchorOf(vertical)});
    m_bitmap->setPositionY((anchorOf(vertical) - 0.5f) * dimensions.height);
    return true;
}

void CJXLabelFont::setString(const Caption& text) {
    m_text = text.str();
    m_textId = text.id();
    if (m_outline) {
        m_outline->setString(m_text);
        return;
    }
    m_bitmap->setString(m_text);
    // With no widest width the text keeps the scale it has, whatever its length.
    if (m_adaptiveWidth > 0) Adaptive();
}

void CJXLabelFont::setFontSize(float size) {
    m_fontSize = size;
    if (m_outline) {
        m_outline->setFontSize(size);
    } else {
        Adaptive();
    }
}

void CJXLabelFont::setAdaptiveWidth(float width) {
    m_adaptiveWidth = width;
    if (m_bitmap) Adaptive();
}

void CJXLabelFont::Adaptive() {
    m_fitScale = fontScale();
    if (m_adaptiveWidth > 0) {
        // At size 24 and cell size 32 the scale starts at 0.75. A text 200 wide with a widest
        // width of 140 then goes through 0.73 and 0.71 to 0.69, which draws it 138 wide. The
        // second condition keeps the scale above zero, so an extremely long text may still end up
        // too wide.
        const float width = m_bitmap->getTextSize().width;
        while (m_fitScale * width > m_adaptiveWidth && m_fitScale > kShrinkStep) m_fitScale -= kShrinkStep;
    }
    scaleBitmap();
}

void CJXLabelFont::scaleBitmap() {
    m_bitmap->setScaleX(m_fitScale * m_extraScale.x);
    m_bitmap->setScaleY(m_fitScale * m_extraScale.y);
}

Size CJXLabelFont::getLabelContentSize() const {
    return m_bitmap ? m_bitmap->getTextSize() : m_outline->getFrontLabel().getContentSize();
}

Size CJXLabelFont::getShownSize() const {
    const Size size = getLabelContentSize();
    return {size.width * m_inner->getScaleX(), size.height * m_inner->getScaleY()};
}

// With a cell size of 32, a fit of 0.75 and a set scale of 2, the inner scale is 1.5 and the
// result 48.
float CJXLabelFont::getDrawnFontSize() const {
    // A bitmap text's own scale is the font size over the cell size; an outline text is drawn at its size.
    return m_inner->getScaleY() * (m_bitmap ? m_cellSize : m_fontSize);
}

Rect CJXLabelFont::getShownBox() const {
    if (m_bitmap) return m_bitmap->getBoundingBox();
    // The front label's box is in the outline node's space, so it is carried up one level into
    // this label's. The shadow copy is not counted.
    return m_outline->getTransformToParent().boundsOf(m_outline->getFrontLabel().getBoundingBox());
}

void CJXLabelFont::setScale(float scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void CJXLabelFont::setScaleX(float scale) {
    m_extraScale.x = scale;
    m_inner->setScaleX(m_bitmap ? m_fitScale * scale : scale);
}

void CJXLabelFont::setScaleY(float scale) {
    m_extraScale.y = scale;
    m_inner->setScaleY(m_bitmap ? m_fitScale * scale : scale);
}

std::string CJXLabelFont::getTraits() const {
    std::string traits = "style " + std::to_string(static_cast<int>(m_style)) + " size " +
                         engine::traitNumber(getDrawnFontSize());
    if (m_textId != TextId::None) traits += " text-id " + std::to_string(static_cast<int>(m_textId));
    return traits;
}
