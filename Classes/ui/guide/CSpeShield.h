#pragma once

#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// Darkens and blocks two strips of the screen, leaving the band between them free.
class CSpeShield : public Creatable<CSpeShield, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::Spotlight;

    bool init() override;

    bool onTouchBegan(const Touch& touch) override;

    /// The modes are the strips' vertical pins.
    void setLyInfos(Size upper, Size lower, Vec2 upperPosition, Vec2 lowerPosition, int upperMode,
                    int lowerMode);

private:
    ColorLayer* m_upper = nullptr;
    ColorLayer* m_lower = nullptr;
};
