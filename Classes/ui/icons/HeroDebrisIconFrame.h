/*
 * Extends the base hero icon with a count label, and is refreshed by fragment id rather than hero
 * id.
 */
#pragma once

#include "ui/icons/HeroIconBaseFrame.h"

class CJXLabelFont;

/// A hero's fragment with a count.
class HeroDebrisIconFrame : public Creatable<HeroDebrisIconFrame, HeroIconBaseFrame> {
public:
    bool init() override;

    void refreshByHeroDebrisBaseID(uint16_t fragment, uint16_t count, bool force = false);

private:
    CJXLabelFont* m_count = nullptr;
};
