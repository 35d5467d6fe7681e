#pragma once

#include <string_view>

#include "framework/Prelude.h"

/// Text in an outline typeface with a drop shadow: a black copy under a slightly raised white one.
class CJXLabelTTF : public Creatable<CJXLabelTTF, Node> {
public:
    bool init(std::string_view text, std::string_view fontName, float size, Size dimensions = {},
              HAlign horizontal = HAlign::Center, VAlign vertical = VAlign::Top);

    void setString(std::string_view text);
    void setDimensions(Size dimensions);
    void setHorizontalAlignment(HAlign alignment);
    void setVerticalAlignment(VAlign alignment);
    /// The shadow keeps its distance.
    void setFontSize(float size);
    void setAnchorPoint(Vec2 anchor) override;
    void setOpacity(uint8_t opacity) override;
    uint8_t getOpacity() const override { return m_front->getOpacity(); }

    void setColor(Rgb color) override { m_front->setColor(color); }
    Rgb getColor() const override { return m_front->getColor(); }
    void setBackColor(Rgb color) { m_back->setColor(color); }
    Rgb getBackColor() const { return m_back->getColor(); }
    /// Where the text lies from its shadow.
    void setOffset(float x, float y) { m_front->setPosition({x, y}); }

    const OutlineLabel& getFrontLabel() const { return *m_front; }
    void runChildAction(const Action& action);

private:
    std::array<OutlineLabel*, 2> both() const { return {m_back, m_front}; }

    OutlineLabel* m_back = nullptr;
    OutlineLabel* m_front = nullptr;
};

/// Gives a label one of the numbered pairs of text and shadow colour.
void SetJXLabelTTFColor(CJXLabelTTF* label, uint32_t preset);
