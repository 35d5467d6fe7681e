#pragma once

#include <array>
#include <cstdint>

#include "data/tables/rows/Codes.h"
#include "framework/Prelude.h"

enum class BossDeath : uint8_t;

/// The boss's HP at the top of the screen. A boss that comes back in later waves has a bar for each,
/// one over the other.
class BossPanel {
public:
    explicit BossPanel(Node* menu);

    void setAttribute(Element element);
    /// Slams the panel down for the boss of the current wave.
    void enter();
    void leave(BossDeath death);

    ProgressBar* frontBar() const { return m_layers[m_front]; }
    ProgressBar* trailingBar() const { return m_trailing; }

    void setBossHpPercent(float percent);
    void setBossInfoVisible(bool visible) { m_panel->setVisible(visible); }

private:
    void _showBossHp();

    Sprite* m_panel;
    Sprite* m_trough;
    ProgressBar* m_trailing;
    Sprite* m_icon;
    Sprite* m_attribute;
    std::array<ProgressBar*, 4> m_layers{};  ///< the top one first
    size_t m_front = 0;
};
