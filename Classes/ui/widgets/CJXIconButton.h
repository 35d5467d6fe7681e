#pragma once

#include "ui/widgets/CJXButton.h"

enum class E_TAG_JXICONBUTTON { Button = CJXButton::kSpriteTag, Background = -99 };

/// A button with a second picture that can share its pressed look. That picture is called the background,
/// but it is drawn over the button's own. The hit area is the button's picture, whatever the touch range.
/// The plain button's highlight switch does not apply: this one always looks pressed while it is.
class CJXIconButton : public Creatable<CJXIconButton, CJXButton> {
public:
    static CJXIconButton* createWithSpriteFrameName(std::string_view background, std::string_view normal,
                                                    std::string_view selected = {},
                                                    std::string_view disabled = {});

    bool init(SpriteFrame* background, SpriteFrame* normal, SpriteFrame* selected = nullptr,
              SpriteFrame* disabled = nullptr);
    /// From picture files.
    bool init(std::string_view background, std::string_view normal, std::string_view selected = {},
              std::string_view disabled = {});

    void setBGSpriteWithFrameName(std::string_view name);
    void setBGSpriteWithTexName(std::string_view file);
    /// On at first.
    void setHighlightBackground(bool on) { m_bHighBG = on; }

    void setOpacity(uint8_t opacity) override;
    void setBGSpriteOpacity(uint8_t opacity) { m_background->setOpacity(opacity); }
    void setButtonOpacity(uint8_t opacity) { CJXButton::setOpacity(opacity); }
    void setColor(Rgb color) override;
    void setBGSpriteColor(Rgb color) { m_background->setColor(color); }
    void setButtonColor(Rgb color) { CJXButton::setColor(color); }
    void runChildAction(const Action& action) override;

    bool isInBoundingbox(Vec2 worldPoint) const override;
    void setLayerHighed(bool pressed) override;

private:
    Sprite* m_background = nullptr;
    bool m_bHighBG = true;
};
