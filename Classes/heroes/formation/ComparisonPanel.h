#pragma once

#include <array>

#include "framework/Prelude.h"
#include "ui/KitFwd.h"
#include "ui/widgets/FontStyle.h"

/// One hero of the comparison pop-up, with its values and skills. It is 631 x 304, placed by its corner.
class ComparisonPanel : public Creatable<ComparisonPanel, Node> {
public:
    bool init(std::string_view titlePicture);

    /// For 0 or a hero that is not owned the panel shows nobody.
    void _refreshHeroInfo(uint32_t onlyId);
    /// Shows with arrows and colours how the panel's hero does against another.
    void compareWith(uint32_t otherHero);

private:
    /// In the order HP, attack, speed, fight value.
    static constexpr std::size_t kValueCount = 4;
    struct Value {
        CJXLabelFont* label = nullptr;
        Sprite* arrow = nullptr;
    };

    void buildPortrait();
    void buildValues();
    void buildSkills();
    CJXLabelFont* addSkillRow(int row, FontStyle font, float textWidth);
    void showNobody();
    std::array<Sprite*, 5> portraitParts() const {
        return {m_frame, m_icon, m_attribute, m_attackType, m_friendSkill};
    }

    uint32_t m_hero = 0;
    Sprite* m_frame = nullptr;
    Sprite* m_icon = nullptr;
    Sprite* m_attribute = nullptr;
    Sprite* m_attackType = nullptr;
    Sprite* m_friendSkill = nullptr;
    Sprite* m_hiddenFriendSkill = nullptr;
    CJXLabelFont* m_level = nullptr;
    std::array<Value, kValueCount> m_values{};
    CJXLabelFont* m_activeSkill = nullptr;
    CJXLabelFont* m_activeRounds = nullptr;
    CJXLabelFont* m_passiveSkill = nullptr;
    CJXLabelFont* m_passiveAttack = nullptr;
    CJXLabelFont* m_talent = nullptr;
};
