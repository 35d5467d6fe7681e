#pragma once

#include <functional>

#include "framework/Prelude.h"
#include "ui/KitFwd.h"

/// A floor of the tower picture: its figure on a pedestal, placed by the pedestal's centre.
class TowerSpot : public Creatable<TowerSpot, Node> {
public:
    struct Look {
        float figureScale;
        float dropSeconds;
    };

    bool init(Look look, std::function<void()> onTap);

    /// Stands for another floor. One that the tower does not have shows a lock.
    void _setHeroIcon(int floor);
    /// Grey below the floor to fight and empty above it. On it the figure, which may drop in, can be tapped.
    void showProgress(int floorToFight, bool dropIn);

private:
    void dropFigureIn();
    void _callMoveEnd();
    void markAsNext();

    static constexpr int kLockedFloor = 0;

    Look m_look{};
    int m_floor = kLockedFloor;
    Sprite* m_pedestal = nullptr;
    Sprite* m_shadow = nullptr;
    CJXButton* m_figure = nullptr;
    Sprite* m_arrow = nullptr;
};
