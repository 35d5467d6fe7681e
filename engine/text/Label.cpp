/*
 * Breaks a text into lines that fit the box and places them by the two alignments. Changes of
 * text, box, alignment or font end in layOut(), which rebuilds the lines from scratch, sets the
 * content size and then hands over to the subclass through onLaidOut(). Without a font there are
 * no lines.
 */
#include "engine/text/Label.h"

#include <algorithm>

#include "engine/core/Utf8.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

bool isIdeographic(char32_t character) {
    constexpr char32_t kFirstIdeographicBlock = 0x2E80;
    return character >= kFirstIdeographicBlock;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirstInLine = U"，。、；：！？）」』】》,.;:!?)";
    // Tested first, so it wins over the rule for ideographs: no break comes between 好 and ，,
    // though one may come between 好 and 中.
    if (kNeverFirstInLine.find(after) != std::u32string_view::npos) return false;
    return after == U' ' || before == U' ' || isIdeographic(before) || isIdeographic(after);
}

// How many characters of a paragraph go into its first line: at least one, if it has any.
size_t fittingLength(std::u32string_view paragraph, const Font& font, float maxWidth) {
    if (maxWidth <= 0) return paragraph.size();
    size_t lastBreak = 0;
    float width = 0;
    for (size_t index = 0; index < paragraph.size(); ++index) {
        if (index > 0 && mayBreakBetween(paragraph[index - 1], paragraph[index])) lastBreak = index;
        width += font.getAdvance(paragraph[index]);
        // With advances of 10 and a width of 40, "ab cd" overflows at d and returns 3, the last
        // break. The test index > 0 lets a character wider than the box through alone, so
        // breakIntoLines() always moves on.
        if (width > maxWidth && index > 0) return lastBreak > 0 ? lastBreak : index;
    }
    return paragraph.size();
}

// The share of the free room that goes before the text.
float leadingShare(HAlign alignment) {
    return alignment == HAlign::Left ? 0 : alignment == HAlign::Center ? 0.5f : 1;
}

float leadingShare(VAlign alignment) {
    return alignment == VAlign::Top ? 0 : alignment == VAlign::Center ? 0.5f : 1;
}

}  // namespace

Label::Label() {
    Node::setAnchorPoint(anchors::kCenter);
}

void Label::setString(std::string_view text) {
    if (text == m_text) return;
    m_text = text;
    layOut();
}

void Label::setBox(Size box) {
    m_box = box;
    layOut();
}

void Label::setHorizontalAlignment(HAlign alignment) {
    m_horizontal = alignment;
    layOut();
}

void Label::setVerticalAlignment(VAlign alignment) {
    m_vertical = alignment;
    layOut();
}

void Label::setFont(const Font* font) {
    m_font = font;
    layOut();
}

void Label::breakIntoLines() {
    const std::u32string characters = utf8::decode(m_text);
    std::u32string_view rest = characters;
    while (!rest.empty()) {
        const std::u32string_view paragraph = rest.substr(0, rest.find(U'\n'));
        std::u32string_view shown = paragraph.substr(0, fittingLength(paragraph, *m_font, m_box.width));
        // Counts decoded characters consumed so far, not bytes of UTF-8.
        Line line{.firstIndex = characters.size() - rest.size()};

        // The spaces at a break belong to neither line.
        const size_t nextWord = paragraph.find_first_not_of(U' ', shown.size());
        const bool wraps = nextWord != std::u32string_view::npos;
        // A finished paragraph takes its newline along, if it has one: "a\n\nb" gives three lines,
        // "a\n" one.
        rest.remove_prefix(wraps ? nextWord : std::min(paragraph.size() + 1, rest.size()));
        // If only spaces fit, npos + 1 wraps to 0 and the line is empty.
        if (wraps) shown = shown.substr(0, shown.find_last_not_of(U' ') + 1);

        line.characters = shown;
        for (const char32_t character : shown) line.width += m_font->getAdvance(character);
        m_lines.push_back(std::move(line));
    }
}

void Label::layOut() {
    m_lines.clear();
    if (m_font) breakIntoLines();

    const float lineHeight = m_font ? m_font->getLineHeight() : 0;
    m_textSize = {0, lineHeight * static_cast<float>(m_lines.size())};
    for (const Line& line : m_lines) m_textSize.width = std::max(m_textSize.width, line.width);
    const Size size{m_box.width > 0 ? m_box.width : m_textSize.width,
                    m_box.height > 0 ? m_box.height : m_textSize.height};
    setContentSize(size);

    // The y axis points up: in a box 100 high, two centred lines of 20 start at 100 - 60 * 0.5 =
    // 70 and at 50.
    float top = size.height - (size.height - m_textSize.height) * leadingShare(m_vertical);
    for (Line& line : m_lines) {
        line.topLeft = {(size.width - line.width) * leadingShare(m_horizontal), top};
        top -= lineHeight;
    }
    // Comes last, because subclasses read the finished lines and their positions.
    onLaidOut();
}

}  // namespace engine
