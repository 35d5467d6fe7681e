#pragma once

#include <string_view>

#include "ui/KitFwd.h"

/// A finger that presses, drags and lets go over and over, naming each step.
class DragDemonstration : public Creatable<DragDemonstration, Sprite> {
public:
    bool init() override;

    /// In a battle, `aimArrow` grows from the attacker as it would for the real drag. It may be null.
    void play(Vec2 from, Vec2 to, Sprite* aimArrow);
    /// Also hides the finger.
    void stop();

private:
    void nameStep(std::string_view name);
    void growArrow(Vec2 aim, float seconds);
    void hideArrow();

    Sprite* m_bubble = nullptr;
    CJXLabelFont* m_stepName = nullptr;
    engine::WeakHandle<Sprite> m_aimArrow;
    bool m_showsArrow = false;
};
