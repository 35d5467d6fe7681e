#pragma once

#include <functional>

#include "framework/Prelude.h"
#include "ui/KitFwd.h"

namespace engine {
class Armature;
}
struct T_WorldInfo;

/// One story world on the map, placed by its centre. Closed, it lies under a shadow and a lock, and no path
/// leads to it.
class WorldSpot : public Creatable<WorldSpot, Node> {
public:
    /// `index` is the world's position in the story, and `wayBack` leads to the world before it.
    bool init(const T_WorldInfo& world, int index, Vec2 wayBack, std::function<void()> onChosen);

    /// Makes the world answer to touches. Its lock, shadow and path keep their look until one of the next
    /// two.
    void open();
    void uncover();
    void playUncovering();

    void showRating(int stars);

private:
    void createButton(int index, std::function<void()> onChosen);
    void setPressed(bool pressed);

    CJXButton* m_button = nullptr;
    Armature* m_figure = nullptr;
    StarRow* m_stars = nullptr;
    Sprite* m_lock = nullptr;
    Sprite* m_shadow = nullptr;
    Sprite* m_path = nullptr;
};
