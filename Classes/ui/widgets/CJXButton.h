#pragma once

#include <string_view>

#include "ui/widgets/CJXLayer.h"

/// How a button's picture changes while it is pressed.
enum class HighlightMode : uint8_t { None = 0, Grow = 1, Tint = 2, GrowAndTint = 3 };

/// The button of every screen: one sprite that shows a normal, a selected (pressed) or a disabled picture.
/// Its position is the picture's centre, which is also the origin for its children. The selected and the
/// disabled picture are optional; without the normal one creation gives null.
class CJXButton : public Creatable<CJXButton, CJXLayer> {
public:
    static constexpr int kSpriteTag = -100;

    static CJXButton* createWithSpriteFrame(SpriteFrame* normal, SpriteFrame* selected = nullptr,
                                            SpriteFrame* disabled = nullptr);
    static CJXButton* createWithSpriteFrameName(std::string_view normal, std::string_view selected = {},
                                                std::string_view disabled = {});
    static CJXButton* createWithEncryptSpriteFrameName(std::string_view normal,
                                                       std::string_view selected = {},
                                                       std::string_view disabled = {});

    /// Without a picture, until it is given one.
    bool init() override;
    /// From picture files.
    bool init(std::string_view normal, std::string_view selected = {}, std::string_view disabled = {});
    bool initWithSpriteFrame(SpriteFrame* normal, SpriteFrame* selected, SpriteFrame* disabled);
    bool initWithSpriteFrameName(std::string_view normal, std::string_view selected,
                                 std::string_view disabled);
    bool initWithEncryptSpriteFrameName(std::string_view normal, std::string_view selected,
                                        std::string_view disabled);

    // A picture that is missing changes nothing, and a state that had no picture cannot get one.

    void setNormalStateFrame(SpriteFrame* frame);
    void setNormalStateFrameName(std::string_view name);
    void setNormalStateTexName(std::string_view file);
    void setNormalStateEncryptTexName(std::string_view file);
    void setSelectedStateFrame(SpriteFrame* frame);
    void setSelectedStateFrameName(std::string_view name);
    void setSelectedStateTexName(std::string_view file);
    void setDisabledStateFrame(SpriteFrame* frame);
    void setDisabledStateFrameName(std::string_view name);
    void setDisabledStateTexName(std::string_view file);
    void setFrameName(std::string_view normal, std::string_view selected = {},
                      std::string_view disabled = {});
    void setTexName(std::string_view normal, std::string_view selected = {}, std::string_view disabled = {});

    Sprite* getSprite() const { return m_sprite; }
    Size getButtonSize() const { return m_sprite->getBoundingBox().size; }
    virtual bool isInBoundingbox(Vec2 worldPoint) const { return isInTouchRange(m_sprite, worldPoint); }

    void setHighlightMode(HighlightMode mode) { m_btHighMode = mode; }
    /// Off, the button never looks pressed.
    void setHighlightEnabled(bool enabled) { m_bHighEnabled = enabled; }

    // Colour, opacity and child actions concern the picture, not what was put on the button.

    void setColor(Rgb color) override { m_sprite->setColor(color); }
    Rgb getColor() const override { return m_sprite->getColor(); }
    void setOpacity(uint8_t opacity) override { m_sprite->setOpacity(opacity); }
    uint8_t getOpacity() const override { return m_sprite->getOpacity(); }
    void saveColor() { m_savedColor = getColor(); }
    void restoreColor() { setColor(m_savedColor); }
    virtual void runChildAction(const Action& action) { m_sprite->run(action); }

    void setLayerHighed(bool pressed) override;
    void setTouchEnabled(bool enabled) override;
    bool isResponseDownEvent() const override;

protected:
    /// Shows the selected or the normal picture, with the highlight mode's look, whatever the switch.
    void showPressed(bool pressed);
    /// Scales and tints a sprite as the highlight mode says.
    void highlight(Sprite* sprite, bool pressed) const;

private:
    Sprite* m_sprite = nullptr;
    Handle<SpriteFrame> m_normal;
    Handle<SpriteFrame> m_selected;
    Handle<SpriteFrame> m_disabled;
    HighlightMode m_btHighMode = HighlightMode::Tint;
    bool m_bHighEnabled = true;
    Rgb m_savedColor = colors::kWhite;
};
