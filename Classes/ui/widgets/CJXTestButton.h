#pragma once

#include "ui/widgets/CJXEffectButton.h"

/// An aid for laying out screens: a button that can be dragged about and logs where it is.
class CJXTestButton : public Creatable<CJXTestButton, Layer> {
public:
    static CJXTestButton* createWithSpriteFrameName(std::string_view normal, std::string_view effect,
                                                    std::string_view disabled = {});

    bool init(SpriteFrame* normal, SpriteFrame* effect, SpriteFrame* disabled = nullptr);
    /// From picture files.
    bool init(std::string_view normal, std::string_view effect, std::string_view disabled = {});

    void setLogsScreenPosition(bool on) { m_logsScreenPosition = on; }
    void setLogsSetPosition(bool on) { m_logsSetPosition = on; }
    /// Lets what lies beneath show through, and marks the button's centre while it is pressed.
    void test();

private:
    void logTouch() const;
    void logPicture() const;
    void logPosition() const;

    CJXEffectButton* m_button = nullptr;
    bool m_logsScreenPosition = true;
    bool m_logsSetPosition = true;
};
