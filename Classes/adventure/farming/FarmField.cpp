/*
 * Draws one field from the record handed to it and turns touches on its parts into its creator's
 * callbacks. It keeps no crop data: show() sets the parts anew from the record, so it can be
 * called every second. The planting glove is left out of that and is switched by
 * showPlantingGlove().
 */
#include "adventure/farming/FarmField.h"

#include "framework/util/TimeUtil.h"
#include "net/protocol/FarmRecords.h"
#include "ui/Kit.h"
#include "ui/kit/Availability.h"

namespace {

/// A crop is a sapling until its last minute.
constexpr uint32_t kGrownSeconds = 59;

}  // namespace

bool FarmField::init(Actions actions) {
    m_ground = addButton(this, formatString("Farm/FarmFiled%d.png", 1 + Random::below(2)), {},
                         {.inList = true, .onClick = std::move(actions.onTap), .silent = true});
    // Tagged as the field's parts are: soil 2, crop 3, count-down 4, gloves 5 and 6, speed-up 7.
    m_soil = addPicture(this, "Farm/FarmSoil.png", {-10, 50}, {.tag = 2});
    m_crop = addPicture(this, "", {-5, 140}, {.tag = 3, .z = 1});
    m_timeLeft = addLabel(this, FontStyle::Number30, "", {-70, 40},
                          {.anchor = anchors::kLeft, .maxWidth = 98, .tag = 4});
    m_speedUp = addButton(this, "Farm/FarmSpeedUpIcon.png", {50, 40},
                          {.onClick = std::move(actions.onSpeedUp), .silent = true, .tag = 7});
    m_plantingGlove = addButton(this, "Farm/FarmPlantingGlove.png", {},
                                {.onClick = std::move(actions.onSow), .silent = true, .tag = 5});
    m_harvestGlove = addButton(this, "Farm/FarmGloves.png", {0, 120}, {.tag = 6, .z = 2});
    // The handler is attached once the button exists, because it reads the place of the touch from
    // the button itself.
    m_harvestGlove->on(TouchEvent::UpInside, [this, harvest = std::move(actions.onHarvest)] {
        harvest(m_harvestGlove->getTouch()->location);
    });

    showLocked();
    // One draw sets both: the higher a field floats, the slower it goes.
    const float draw = Random::between(0, 1);
    run(bobbing(0.8f + 0.12f * (1 + 5 * draw), {0, 1 + 10 * draw}));
    return true;
}

void FarmField::showLocked() {
    // An empty record that is not the player's own fails each test in show(), so the ground is
    // unavailable and the parts are hidden.
    show(MSG_FARM_DB{}, 0, /*isOwn=*/false);
    showPlantingGlove(false);
}

void FarmField::show(const MSG_FARM_DB& field, uint16_t cropPicture, bool isOwn) {
    const bool isSown = field.cropId != 0;
    const bool isGrowing = field.secondsToRipe > 0;

    setAvailable(m_ground, isOwn || isSown);
    m_soil->setVisible(isSown);
    m_crop->setVisible(isSown);
    if (isSown) {
        // 60 seconds left still give the sapling, 59 the grown crop, which then stands beside a
        // running count-down.
        setPicture(m_crop, field.secondsToRipe > kGrownSeconds
                               ? "Farm/farmTree.png"
                               : formatString("Farm/FarmTree%d.png", cropPicture));
    }
    m_timeLeft->setVisible(isGrowing);
    if (isGrowing) m_timeLeft->setString(GetDisplayTime_Hour(static_cast<int>(field.secondsToRipe)));
    m_speedUp->setVisible(isOwn && isGrowing);
    // Own crops can be picked once no seconds are left; for a friend's, the stealable flag
    // decides, whatever the time left.
    m_harvestGlove->setVisible(isSown && (isOwn ? !isGrowing : field.stealable == 1));
}

void FarmField::showPlantingGlove(bool show) {
    m_plantingGlove->setVisible(show);
}
