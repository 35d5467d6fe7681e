#include "heroes/summon/SummonCell.h"

#include "data/tables/CStaticDB.h"
#include "net/protocol/PlayerRecords.h"
#include "ui/Kit.h"

namespace {

constexpr float kFigureAlone = 0.9f;
constexpr float kFigureInGrid = 0.4f;
constexpr float kStarScale = 1.7f;
constexpr float kStarSpacing = 50;

}  // namespace

bool SummonCell::init(const T_EggInfo& result, bool alone) {
    m_picture = addPicture(this, "", {});
    if (result.kind == EggContent::Hero) {
        m_hero = CStaticDB::Instance()->getHeroInfo(result.id);
        SetHeroDisplay(m_picture, result.id);
        SetHeroDisplayScale(m_picture, alone ? kFigureAlone : kFigureInGrid, result.id);
    } else if (result.kind == EggContent::Item) {
        const float scale = alone ? 1.5f : 1;
        SetItemIcon(m_picture, result.id);
        m_picture->setScale(scale);
        if (!isHeroFragment(result.id)) return true;

        m_hero = CStaticDB::Instance()->getHeroInfo(heroOfFragment(result.id));
        // The icon is not shrunk as a figure is, so its stars shrink instead, to the size of the hero's own.
        m_starScale =
            heroDisplayScale(alone ? kFigureAlone : kFigureInGrid, heroOfFragment(result.id)) / scale;
        const Sprite* frame =
            addPicture(this, CreateHeroFrame(heroOfFragment(result.id)), {}, {.scale = scale});
        // ...and hang beneath the frame, which stands out round the icon and is drawn over it.
        const float rim = (frame->getContentSize().height - m_picture->getContentSize().height) / 2;
        m_starRowY = -(std::max(rim, 0.0f) + kStarSpacing * m_starScale / 2);
        addPicture(this, "new_03/HeroPatchIcon.png", {}, {.scale = scale});
        // The count ends at the right edge of its box, below and right of the icon.
        addLabel(this, FontStyle::Number30, result.count, alone ? Vec2{-90, -50} : Vec2{-105, -30},
                 {.align = HAlign::Right, .box = {300, 30}});
    }
    return true;
}

Sprite* SummonCell::addStar(int index) {
    const Vec2 at = GetDistributionPos(static_cast<uint8_t>(index), 1, kStarSpacing * m_starScale,
                                       m_picture->getContentCenter().x, m_starRowY);
    Sprite* star = addPicture(m_picture, "", at, {.scale = kStarScale * m_starScale, .tag = index, .z = 1});
    setStarStyle(star, m_hero ? m_hero->starStyle : StarStyle::Plain);
    return star;
}
