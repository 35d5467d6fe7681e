#pragma once

#include "framework/Prelude.h"
#include "ui/KitFwd.h"

class Hero;
struct T_HeroInfo;

/// A hero's numbers and skills, shown while its icon on the menu bar is held.
class HeroInfoPanel : public Creatable<HeroInfoPanel, Node> {
public:
    bool init() override;

    /// A hero whose rows are missing changes nothing.
    void _setPetInfo(const Hero& hero, bool isAid);
    void growFrom(Vec2 icon);
    void shrinkBack();

private:
    void addPortrait();
    void addStats();
    void addSkills();
    void showIdentity(const Hero& hero, const T_HeroInfo& row, bool isAid);
    void showTalent(const T_HeroInfo& row);

    Vec2 m_origin;
    CJXLabelFont* m_name = nullptr;
    Sprite* m_frame = nullptr;
    Sprite* m_icon = nullptr;
    Sprite* m_attribute = nullptr;
    Sprite* m_attackType = nullptr;
    CJXLabelFont* m_level = nullptr;
    CJXLabelFont* m_fightValue = nullptr;
    CJXLabelFont* m_hp = nullptr;
    CJXLabelFont* m_attack = nullptr;
    CJXLabelFont* m_speed = nullptr;
    CJXLabelFont* m_uniqueName = nullptr;
    CJXLabelFont* m_uniqueRounds = nullptr;
    CJXLabelFont* m_friendName = nullptr;
    Sprite* m_friendIcon = nullptr;
    CJXLabelFont* m_friendAttack = nullptr;
    CJXLabelFont* m_talent = nullptr;
};
