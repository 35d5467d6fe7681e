#pragma once

#include <array>
#include <functional>
#include <vector>

#include "framework/Prelude.h"

class TowerSpot;

/// The tower as the player sees it: a base with three floors, and above it five segments of two floors. As
/// the player climbs, the picture sinks and its lowest segment is used again at the top.
class TowerPicture : public Creatable<TowerPicture, Node> {
public:
    /// `onFigureTap`: the figure of the floor to fight was tapped.
    bool init(std::function<void()> onFigureTap);
    void update(float seconds) override;

    /// Shows that floor as the one to fight, at once.
    void layOut(int floor);
    /// Climbs to the floor above the one shown.
    void climbTo(int floor);

private:
    struct Segment {
        Sprite* sprite = nullptr;
        TowerSpot* lower = nullptr;
        TowerSpot* upper = nullptr;
        int lowerFloor = 0;
    };

    void _createTower();
    void buildBase();
    Segment buildSegment(int index);
    void _updateBgPos();

    void _resetTowerPos();
    void _initTowerPos(int floor);
    void _actionTower(int floor);
    void _setHeroEnable(int floor, bool animated);
    void recycleLowestSegment();
    static void label(Segment& segment, int lowerFloor);

    std::function<void()> m_onFigureTap;
    Sprite* m_background = nullptr;
    ScrollView* m_view = nullptr;
    Node* m_tower = nullptr;  ///< holds base and segments, and sinks with them
    std::vector<TowerSpot*> m_spots;
    std::array<Segment, 5> m_segments{};
    size_t m_lowestSegment = 0;
};
