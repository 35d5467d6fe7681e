#include "heroes/summon/SummonCell.h"

#include "data/tables/CStaticDB.h"
#include "net/protocol/PlayerRecords.h"
#include "ui/Kit.h"

namespace {

constexpr float kGridFigureScale = 0.4f;
constexpr float kStarScale = 1.7f;
constexpr float kStarSpacing = 50;
constexpr float kFigureStarShrink = 0.5f;  // about the scale of a hero's figure in the grid
constexpr float kFrameDepth = 16;          // from the icon's foot to below its frame

}  // namespace

bool SummonCell::init(const T_EggInfo& result, bool alone) {
    m_picture = addPicture(this, "", {});
    if (result.kind == EggContent::Hero) {
        m_hero = CStaticDB::Instance()->getHeroInfo(result.id);
        SetHeroDisplay(m_picture, result.id);
        SetHeroDisplayScale(m_picture, alone ? 0.9f : kGridFigureScale, result.id);
    } else if (result.kind == EggContent::Item) {
        const float scale = alone ? 1.5f : 1;
        SetItemIcon(m_picture, result.id);
        m_picture->setScale(scale);
        if (!isHeroFragment(result.id)) return true;

        m_hero = CStaticDB::Instance()->getHeroInfo(heroOfFragment(result.id));
        m_isFragment = true;
        addPicture(this, CreateHeroFrame(heroOfFragment(result.id)), {}, {.scale = scale});
        addPicture(this, "new_03/HeroPatchIcon.png", {}, {.scale = scale});
        addLabel(this, FontStyle::Number30, result.count, alone ? Vec2{60, -50} : Vec2{45, -30},
                 {.anchor = anchors::kRight});
    }
    return true;
}

Sprite* SummonCell::addStar(int index) {
    // The stars hang on the picture and take its scale. A hero's figure in the grid is drawn at a fraction
    // of its size, a fragment's icon whole: the icon's stars shrink by as much, or they run off the screen,
    // and stand below its frame.
    const float shrink = m_isFragment ? kFigureStarShrink / m_picture->getScale() : 1;
    const Vec2 at = GetDistributionPos(static_cast<uint8_t>(index), 1, kStarSpacing * shrink,
                                       m_picture->getContentCenter().x, m_isFragment ? -kFrameDepth : 0);
    Sprite* star = addPicture(m_picture, "", at, {.scale = kStarScale * shrink, .z = 1});
    setStarStyle(star, m_hero ? m_hero->starStyle : StarStyle::Plain);
    return star;
}
