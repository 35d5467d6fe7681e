/*
 * Wraps an effect button in a layer that adds a background and a hopping motion. The delegate and
 * the handlers go straight to the inner button, so init must have set m_inner before they are
 * used.
 */
#pragma once

#include "ui/widgets/CJXEffectButton.h"

/// An effect button that keeps jumping on a background. Handlers get the inner button as their sender.
class CJXJumpButton : public Creatable<CJXJumpButton, CJXLayer> {
public:
    static CJXJumpButton* createWithSpriteFrameName(std::string_view background, std::string_view normal,
                                                    std::string_view effect, std::string_view disabled = {});

    bool init(Sprite* background, CJXEffectButton* inner);
    /// From picture files.
    bool init(std::string_view background, std::string_view normal, std::string_view effect,
              std::string_view disabled = {});

    void setJump(bool on);
    void setShow(bool show);
    void setBGSpriteWithFrameName(std::string_view name);
    void setBGSpriteWithTexName(std::string_view file);

    // The handlers live in the inner button, so the delegate that can silence them has to be there
    // too.
    void setDelegate(Counted* delegate) override { m_inner->setDelegate(delegate); }
    // CJXLayer::on() calls this virtual method, so handlers without a sender reach the inner
    // button as well.
    void registerEvent(TouchEvent event, Handler handler) override;
    void unregisterEvent(TouchEvent event) override { m_inner->unregisterEvent(event); }

    void onEnter() override;
    void onExit() override;

private:
    void jump(bool on);

    Sprite* m_background = nullptr;
    CJXEffectButton* m_inner = nullptr;
    // Kept while the button is hidden or off the scene; hopping is on from the first onEnter()
    // unless setJump(false) came before.
    bool m_jumps = true;
};
