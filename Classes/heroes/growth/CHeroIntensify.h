#pragma once

#include <cstdint>

#include "home/MenuScreen.h"

/// Levels a hero up by feeding it other heroes.
class CHeroIntensify : public Creatable<CHeroIntensify, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::Intensify;

    bool init() override;

    void setTarget(uint32_t uniqueId);
    void refreshIntensifytargetInfo();
    void refreshIntensifyAfterInfo();
    uint32_t getTarget() const;
    /// Where Back leads: the hero list, or for any other state the hero's detail.
    void setOpener(MenuState opener);
    /// The experience is also the cost in gold.
    void setOffering(uint16_t count, uint32_t exp);
    /// Fills a slot, counted from 1, and empties those after it; (0, 0) empties all.
    void setAddOfferingBG(int slot, uint16_t baseId);
    void refreshIntensifyOfferingsInfo();
    void initAutoBtn();
    /// Whether the automatic pick has been used since the screen last showed.
    bool isAutoPicked() const;
};
