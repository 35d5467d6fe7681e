/*
 * Draws a hero fragment as its hero's icon with a fragment mark and a count. The base class
 * handles the hero; only the count is placed here.
 */
#include "ui/icons/HeroDebrisIconFrame.h"

#include <array>

#include "ui/kit/AmountSteps.h"
#include "ui/kit/Builders.h"
#include "ui/pictures/ItemPictures.h"
#include "ui/pictures/RewardPictures.h"

namespace {

// Where the count ends, from the icon's centre: the more digits, the nearer the centre.
constexpr std::array kCountEnds{AmountStep{100, 37}, AmountStep{1000, 31}};
constexpr AmountSteps kCountEnd{kCountEnds, 25};

}  // namespace

bool HeroDebrisIconFrame::init() {
    if (!HeroIconBaseFrame::init()) return false;
    addPicture(this, kFragmentMarkPicture, {}, {.z = kZ});
    m_count = addLabel(this, FontStyle::Number24, "", {48, -36}, {.z = kZ});
    return true;
}

void HeroDebrisIconFrame::refreshByHeroDebrisBaseID(uint16_t fragment, uint16_t count, bool force) {
    refreshByHeroBaseID(heroOfFragment(fragment), force);
    // Set before the position, which depends on the new text's width. With an end at 31 and a
    // width of 40, the centre lies at 11.
    m_count->setString(count);
    m_count->setPositionX(kCountEnd(count) - m_count->getLabelContentSize().width / 2);
}
