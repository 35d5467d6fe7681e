#include "adventure/dungeons/StarChestView.h"

#include "data/tables/CStaticDB.h"
#include "data/tables/rows/DungeonRows.h"
#include "ui/Kit.h"

namespace {

constexpr Rgb kDimmed{128, 128, 128};
constexpr float kFrameScale = 0.7f;
/// A hero or an item is drawn smaller than a currency, which fills the frame.
constexpr float kFigureScale = 0.8f;

bool isFigure(const StarChest& chest) {
    return chest.type == RewardType::Hero ||
           (chest.type == RewardType::Item && CStaticDB::Instance()->getItemInfo(chest.id));
}

}  // namespace

bool StarChestView::init(int index, std::function<void()> onClaim) {
    m_slot = addRewardSlot(this, {},
                           {.frame = {.picture = "ItemsFrameBG.png", .scale = kFrameScale},
                            .nameWidth = 0,
                            .source = RewardSource::Achievement});
    // The amount stands centred under the chest at its font's own size, not at the slot's scale.
    m_slot->amountLabel()->setVisible(false);
    m_amount = addLabel(this, FontStyle::Text18, "", {0, -22}, {.z = 2});
    setOnClick(m_slot->button(), std::move(onClaim), TouchEvent::Click);
    m_slot->button()->setTouchRangeSca(1.2f);
    m_slot->button()->setTag(index);
    m_star = addPicture(this, "icon_star.png", {-14, -49}, {.scale = 0.8f});
    m_threshold = addLabel(this, FontStyle::Text20, "", {20, -49});
    m_claimedMark = addPicture(this, "Receive_Icon.png", {-10, 25}, {.scale = 0.75f});
    // The glow comes last, over the star and the received mark.
    m_glow = addRewardGlow(this, {});
    return true;
}

void StarChestView::show(const StarChest& chest, State state) {
    const bool claimable = state == State::Claimable;
    m_slot->show(chest.type, chest.id, chest.amount);
    if (isFigure(chest)) m_slot->icon()->setScale(m_slot->icon()->getScale() * kFigureScale);
    m_slot->setColor(claimable ? colors::kWhite : kDimmed);
    m_slot->button()->setStateEnabled(claimable);
    m_glow->setVisible(claimable);
    m_claimedMark->setVisible(state == State::Claimed);
    setPicture(m_star, state == State::OutOfReach ? "icon_starEmpty.png" : "icon_star.png");
    m_threshold->setString(chest.stars);
    m_amount->setString(chest.amount);
    m_amount->setColor(claimable ? colors::kWhite : kDimmed);
}
