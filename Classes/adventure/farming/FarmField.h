#pragma once

#include <functional>

#include "framework/Prelude.h"
#include "ui/KitFwd.h"

struct MSG_FARM_DB;

/// A floating field of the farm, placed by its centre: its crop with the time left, and the gloves with which
/// the player sows and harvests.
class FarmField : public Creatable<FarmField, Node> {
public:
    struct Actions {
        std::function<void()> onTap;
        std::function<void()> onSow;
        std::function<void()> onSpeedUp;
        std::function<void(Vec2 touchAt)> onHarvest;
    };

    bool init(Actions actions);

    /// Bare, and taking no taps.
    void showLocked();
    /// `cropPicture` numbers the picture of the grown crop.
    void show(const MSG_FARM_DB& field, uint16_t cropPicture, bool isOwn);
    void showPlantingGlove(bool show);

private:
    CJXButton* m_ground = nullptr;
    Sprite* m_soil = nullptr;
    Sprite* m_crop = nullptr;
    CJXLabelFont* m_timeLeft = nullptr;
    CJXButton* m_speedUp = nullptr;
    CJXButton* m_plantingGlove = nullptr;
    CJXButton* m_harvestGlove = nullptr;
};
