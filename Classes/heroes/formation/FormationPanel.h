#pragma once

#include <array>
#include <functional>

#include "framework/Prelude.h"
#include "ui/KitFwd.h"

struct OwnedHero;

/// What the formation screen tells around its loop: above it the team's fight value with the front hero's
/// stars and attribute chart, below it that hero's fetters and values. It covers the whole screen.
class FormationPanel : public Creatable<FormationPanel, Node> {
public:
    struct Handlers {
        std::function<void()> onFetters;
        std::function<void()> onDetail;
    };

    bool init(const Handlers& handlers);

    void showHero(const OwnedHero& hero);
    /// An empty slot: the team's fight value stays, and nothing of a hero shows.
    void showNobody();

private:
    /// Something that slides into its place whenever a hero is shown.
    struct Slider {
        Node* node;
        Vec2 place;
        float startX;
    };

    void buildTeamInfo(Node* top);
    void buildFetterButton(Node* bottom, std::function<void()> onClick);
    void buildValueButton(Node* bottom, std::function<void()> onClick);
    template <class T>
    T* slidesFrom(float startX, T* node);
    void _refreshFetterName(const OwnedHero& hero);

    std::vector<Slider> m_sliders;
    CJXLabelFont* m_teamFight = nullptr;
    StarRow* m_stars = nullptr;
    Node* m_cycleChart = nullptr;
    Node* m_pairChart = nullptr;

    Sprite* m_attribute = nullptr;
    CJXLabelFont* m_name = nullptr;
    CJXLabelFont* m_level = nullptr;
    CJXButton* m_fetterButton = nullptr;
    Node* m_fetterLock = nullptr;
    std::array<CJXLabelFont*, 5> m_fetterNames{};
    CJXLabelFont* m_fight = nullptr;
    CJXLabelFont* m_hp = nullptr;
    CJXLabelFont* m_attack = nullptr;
    CJXLabelFont* m_speed = nullptr;
    CJXLabelFont* m_skillAttack = nullptr;
};
