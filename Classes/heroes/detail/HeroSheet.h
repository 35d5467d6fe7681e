#pragma once

#include <array>

#include "framework/Prelude.h"
#include "ui/KitFwd.h"

struct HeroNumbers;
struct T_HeroInfo;

/// The lower half of the hero detail: two pages side by side, one with the figures and skills and one with
/// the fetters. It moves sideways to turn between them.
class HeroSheet : public Creatable<HeroSheet, Node> {
public:
    bool init() override;

    void show(const T_HeroInfo& kind, uint8_t level, const HeroNumbers& numbers);

    /// Jumps to the first page.
    void _initMoveLyInfo();
    /// Slides to a page.
    void _actionInfoLy(bool secondPage);
    void _closeArrow();
    void dragBy(float distance);
    bool isTurning() const { return getRunningActionCount() > 0; }
    bool showsMoreOfSecondPage() const;
    /// Whether a world point lies on the skills or the fetters, by which the pages are dragged.
    bool isOnPanel(Vec2 worldPoint) const;

private:
    struct StatRow {
        Sprite* bar = nullptr;
        CJXLabelFont* value = nullptr;
    };
    /// A skill, a talent or a fetter.
    struct Entry {
        Node* row = nullptr;
        CJXLabelFont* name = nullptr;
        CJXLabelFont* description = nullptr;
    };

    void buildStats();
    void buildSummary();
    void buildSkills();
    void buildFetters();
    void showStats(const HeroNumbers& numbers);
    void showSkills(const T_HeroInfo& kind);
    void _refreshFetterInfo(const T_HeroInfo& kind);
    void _callEndMove();

    std::array<StatRow, 3> m_stats{};
    Sprite* m_frame = nullptr;
    Sprite* m_icon = nullptr;
    Sprite* m_friendSkillIcon = nullptr;
    Sprite* m_element = nullptr;
    Sprite* m_attackType = nullptr;
    CJXLabelFont* m_level = nullptr;
    CJXLabelFont* m_fight = nullptr;
    StarRow* m_stars = nullptr;
    CJXLabelFont* m_passiveType = nullptr;

    Node* m_skillPanel = nullptr;
    Entry m_activeSkill;
    Entry m_passiveSkill;
    Entry m_talent;
    CJXLabelFont* m_rounds = nullptr;
    CJXLabelFont* m_skillAttack = nullptr;

    Node* m_fetterPanel = nullptr;
    std::array<Entry, 4> m_fetters{};
    Sprite* m_leftArrow = nullptr;
    Sprite* m_rightArrow = nullptr;
};
