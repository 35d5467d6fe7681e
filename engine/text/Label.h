#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Font;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// UTF-8 text, placed by its centre: what outline and bitmap labels share. The content size is always up
/// to date: it is the box where one is set, and the text's own size otherwise.
class Label : public Node {
public:
    virtual void setString(std::string_view text);
    const std::string& getString() const { return m_text; }

    /// Lines wrap at the box's width. A width or height of 0 leaves that side to the text.
    void setBox(Size box);
    Size getBox() const { return m_box; }
    /// Left and top at first.
    void setHorizontalAlignment(HAlign alignment);
    void setVerticalAlignment(VAlign alignment);
    HAlign getHorizontalAlignment() const { return m_horizontal; }
    /// Lines break at spaces and between Chinese characters, and inside a word only when it is wider
    /// than the box.
    int getLineCount() const { return static_cast<int>(m_lines.size()); }
    /// The size of the text itself, whatever the box.
    Size getTextSize() const { return m_textSize; }

    std::string_view getShownText() const override { return m_text; }

protected:
    struct Line {
        std::u32string characters;
        size_t firstIndex = 0;  ///< of its first character in the text
        float width = 0;
        Vec2 topLeft;
    };

    Label();

    /// Without a font the label draws nothing.
    void setFont(const Font* font);
    const Font* getFont() const { return m_font; }
    const std::vector<Line>& getLines() const { return m_lines; }
    virtual void onLaidOut() = 0;

private:
    void breakIntoLines();
    void layOut();

    std::string m_text;
    Handle<const Font> m_font;
    Size m_box;
    HAlign m_horizontal = HAlign::Left;
    VAlign m_vertical = VAlign::Top;
    std::vector<Line> m_lines;
    Size m_textSize;
};

}  // namespace engine
