#pragma once

#include <string_view>

#include "ui/widgets/CJXLayer.h"

enum class E_TAG_JXEFFECTBUTTON { Normal = -100, Selected = -99, Disabled = -98 };

/// A button of three stacked sprites that show and hide: the normal one, an effect over it while pressed,
/// and an optional disabled one.
class CJXEffectButton : public Creatable<CJXEffectButton, CJXLayer> {
public:
    static CJXEffectButton* createWithSpriteFrame(SpriteFrame* normal, SpriteFrame* effect,
                                                  SpriteFrame* disabled = nullptr);
    static CJXEffectButton* createWithSpriteFrameName(std::string_view normal, std::string_view effect,
                                                      std::string_view disabled = {});

    bool init(Sprite* normal, Sprite* effect, Sprite* disabled = nullptr);
    bool init(SpriteFrame* normal, SpriteFrame* effect, SpriteFrame* disabled = nullptr);
    /// From picture files.
    bool init(std::string_view normal, std::string_view effect, std::string_view disabled = {});

    void setNormalStateFrameName(std::string_view name);
    void setSelectedStateFrameName(std::string_view name);
    void setDisabledStateFrameName(std::string_view name);
    void setNormalStateTexName(std::string_view file);
    void setSelectedStateTexName(std::string_view file);
    void setDisabledStateTexName(std::string_view file);
    void setHidesNormalWhilePressed(bool hides) { m_hidesNormalWhilePressed = hides; }

    /// Null for a disabled sprite that the button lacks.
    Sprite* getSprite(E_TAG_JXEFFECTBUTTON tag) const { return getChildByTag<Sprite>(static_cast<int>(tag)); }
    Size getButtonSize(E_TAG_JXEFFECTBUTTON tag) const;
    bool isInBoundingbox(Vec2 worldPoint) const;

    void setColor(Rgb color) override;
    void setOpacity(uint8_t opacity) override;
    void runChildAction(const Action& action);

    void setLayerHighed(bool pressed) override;
    void setTouchEnabled(bool enabled) override;
    bool isResponseDownEvent() const override;
    /// The effect may be larger than the button, and a release on it still counts.
    bool isResponseUpEvent() const override;

private:
    void forEachSprite(const std::function<void(Sprite*)>& apply) const;

    Sprite* m_normal = nullptr;
    Sprite* m_effect = nullptr;
    Sprite* m_disabled = nullptr;
    bool m_hidesNormalWhilePressed = false;
};
