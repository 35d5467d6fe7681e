/*
 * Draws one text twice, as a shadow and as the text above it, and keeps the two copies alike.
 * Text, box, alignment, font size, anchor, opacity and actions go to both labels through both(),
 * while colour and offset are set on one copy at a time, which is what sets the shadow apart.
 * SetJXLabelTTFColor() picks the two colours together from a table.
 */
#include "ui/widgets/CJXLabelTTF.h"

#include "ui/Colors.h"

namespace {

/// The shadow's distance, in font sizes.
constexpr float kShadowDepth = 1.0f / 20;

struct ColorPreset {
    Rgb front;
    Rgb back;
};

constexpr Rgb kSienna{160, 82, 45};
constexpr Rgb kDarkBrown{105, 50, 0};
constexpr ColorPreset kOtherPreset{colors::kGold, colors::kGray};
// An entry's position is the number that callers pass, 0 to 8, so inserting or reordering entries
// changes the colours behind existing numbers.
constexpr std::array kPresets{
    ColorPreset{colors::kWhite, colors::kGray},  ColorPreset{colors::kGold, colors::kBlack},
    ColorPreset{colors::kRed, kSienna},          ColorPreset{{139, 115, 85}, {205, 149, 12}},
    ColorPreset{colors::kCyan, kSienna},         ColorPreset{{210, 67, 0}, kDarkBrown},
    ColorPreset{{127, 255, 0}, kDarkBrown},      ColorPreset{colors::kGray, colors::kGray},
    ColorPreset{colors::kGreen, colors::kWhite},
};

}  // namespace

bool CJXLabelTTF::init(std::string_view text, std::string_view fontName, float size, Size dimensions,
                       HAlign horizontal, VAlign vertical) {
    // The back copy is added first so that the front one is drawn over it.
    m_back = addChild(OutlineLabel::create(text, fontName, size, dimensions, horizontal, vertical));
    m_front = addChild(OutlineLabel::create(text, fontName, size, dimensions, horizontal, vertical));
    if (!m_back || !m_front) {
        logError("[Error][CJXLabelTTF::init]");
        return false;
    }
    setBackColor(colors::kBlack);
    // Raises the front copy by a twentieth of the font size, which is 1 unit at size 20.
    // setFontSize() does not work this out again.
    setOffset(0, size * kShadowDepth);
    return true;
}

void CJXLabelTTF::setString(std::string_view text) {
    for (OutlineLabel* label : both()) label->setString(text);
}

void CJXLabelTTF::setDimensions(Size dimensions) {
    for (OutlineLabel* label : both()) label->setBox(dimensions);
}

void CJXLabelTTF::setHorizontalAlignment(HAlign alignment) {
    for (OutlineLabel* label : both()) label->setHorizontalAlignment(alignment);
}

void CJXLabelTTF::setVerticalAlignment(VAlign alignment) {
    for (OutlineLabel* label : both()) label->setVerticalAlignment(alignment);
}

void CJXLabelTTF::setFontSize(float size) {
    for (OutlineLabel* label : both()) label->setFontSize(size);
}

void CJXLabelTTF::setAnchorPoint(Vec2 anchor) {
    for (OutlineLabel* label : both()) label->setAnchorPoint(anchor);
}

void CJXLabelTTF::setOpacity(uint8_t opacity) {
    for (OutlineLabel* label : both()) label->setOpacity(opacity);
}

void CJXLabelTTF::runChildAction(const Action& action) {
    for (OutlineLabel* label : both()) label->run(action);
}

void SetJXLabelTTFColor(CJXLabelTTF* label, uint32_t preset) {
    if (!label) return;
    // A number of 9 or more falls back to gold on gray, so the table is not read past its end.
    const ColorPreset& chosen = preset < kPresets.size() ? kPresets[preset] : kOtherPreset;
    label->setColor(chosen.front);
    label->setBackColor(chosen.back);
}
