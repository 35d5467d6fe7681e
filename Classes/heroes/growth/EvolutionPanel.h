#pragma once

#include <array>
#include <cstdint>

#include "framework/Prelude.h"
#include "ui/KitFwd.h"

struct T_HeroInfo;

/// One half of the evolution screen: a hero as it is, on the left, or as it will be, mirrored and in green.
class EvolutionPanel : public Creatable<EvolutionPanel, Node> {
public:
    enum class Side { Before, After };

    bool init(Side side);

    void show(const T_HeroInfo& kind, uint8_t level, uint16_t advance);
    void setLevelColor(Rgb color);

private:
    void buildBackground(bool mirrored);
    void buildRows(bool after, Rgb valueColor);

    Sprite* m_icon = nullptr;
    Sprite* m_frame = nullptr;
    Sprite* m_skillIcon = nullptr;
    Sprite* m_attackType = nullptr;
    StarRow* m_stars = nullptr;
    CJXLabelFont* m_level = nullptr;
    CJXLabelFont* m_passiveType = nullptr;
    std::array<CJXLabelFont*, 3> m_stats{};   ///< HP, attack, speed
    std::array<CJXLabelFont*, 3> m_skills{};  ///< friend skill, unique skill, talent
};
