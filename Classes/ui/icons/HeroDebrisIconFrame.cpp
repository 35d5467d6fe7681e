#include "ui/icons/HeroDebrisIconFrame.h"

#include "ui/kit/Builders.h"
#include "ui/pictures/ItemPictures.h"
#include "ui/pictures/RewardPictures.h"

bool HeroDebrisIconFrame::init() {
    if (!HeroIconBaseFrame::init()) return false;
    addPicture(this, kFragmentMarkPicture, {}, {.z = kZ});
    m_count = addLabel(this, FontStyle::Number24, "", {48, -36}, {.z = kZ});
    return true;
}

void HeroDebrisIconFrame::refreshByHeroDebrisBaseID(uint16_t fragment, uint16_t count, bool force) {
    refreshByHeroBaseID(heroOfFragment(fragment), force);
    m_count->setString(count);
    const float right = count < 100 ? 37 : count < 1000 ? 31 : 25;
    m_count->setPositionX(right - m_count->getLabelContentSize().width / 2);
}
