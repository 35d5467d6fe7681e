#pragma once

#include <array>
#include <functional>

#include "data/tables/rows/HeroTraining.h"
#include "framework/Prelude.h"
#include "ui/KitFwd.h"

struct OwnedHero;

/// The hero on the advance screen, inside a ring with a button for each stage of its current star. The stages
/// that it has reached are lit, and the next one can be pressed.
class AdvanceRing : public Creatable<AdvanceRing, Node> {
public:
    /// The lights go into `lights`, a group in the ring's own coordinates that draws over the whole screen.
    bool init(const std::function<void()>& onStageTapped, Node* lights);

    void show(const OwnedHero& hero);
    void startTurning();
    /// Stops the turning, and puts the lights out until the next `show`.
    void rest();
    bool isLit() const { return m_lights->getChildCount() > 0; }

private:
    struct Stage {
        CJXButton* button = nullptr;
        Sprite* circle = nullptr;
    };

    void showNextGain(const OwnedHero& hero);

    Sprite* m_magicCircle = nullptr;
    Sprite* m_hero = nullptr;
    CJXLabelFont* m_name = nullptr;
    StarRow* m_stars = nullptr;
    std::array<Stage, kLastAdvanceStage> m_stages{};
    std::array<Sprite*, kLastAdvanceStage - 1> m_lines{};
    Node* m_lights = nullptr;
    CJXLabelFont* m_nextGain = nullptr;
};
