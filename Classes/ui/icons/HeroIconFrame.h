#pragma once

#include "ui/icons/HeroIconBaseFrame.h"

class CJXLabelFont;

/// A hero of some player's formation, with its level, advance stars, attribute and friend skill.
class HeroIconFrame : public Creatable<HeroIconFrame, HeroIconBaseFrame> {
public:
    bool init() override;

    /// Shows the placeholder for an empty slot, and for a player whose record has not arrived.
    void refreshByHeroInfo(int64_t userId, uint8_t slot);
    void showHeroInfo() override;

private:
    CJXLabelFont* m_level = nullptr;
    CJXLabelFont* m_advance = nullptr;
    Sprite* m_attribute = nullptr;
    Sprite* m_friendSkill = nullptr;
    int64_t m_userId = 0;
    uint8_t m_slot = 255;
};
