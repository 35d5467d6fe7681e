/*
 * Shows one reward as an icon with frame, name and count. refresh compares the coded type and id
 * with what is on show and rebuilds the pictures only on a change. decode translates the code
 * according to m_source, and showReward picks the name, picture and frame for the result.
 */
#include "ui/icons/ItemIconFrame.h"

#include "ui/kit/Builders.h"
#include "ui/pictures/HeroPictures.h"
#include "ui/pictures/ItemPictures.h"
#include "ui/pictures/RewardPictures.h"

namespace {

constexpr int kZ = 100;
constexpr std::string_view kGoldHeapPattern = "Public/GoldIcon_%d.png";
constexpr int kMiddleHeapAbove = 5000;
constexpr int kLargeHeapAbove = 50000;

}  // namespace

bool ItemIconFrame::init() {
    if (!CJXUpdateLayer::init()) return false;
    setContentSize({});
    m_button = addButton(this, "ItemIconBG.png", {}, {.z = kZ});
    m_icon = addPicture(this, formatString(kGoldHeapPattern, 1), {}, {.z = kZ});
    m_fragmentMark = addPicture(this, kFragmentMarkPicture, {}, {.hidden = true, .z = kZ});
    m_count = addLabel(this, FontStyle::Number26, "1", {-10, -30},
                       {.align = HAlign::Right, .box = {100, 50}, .z = kZ});
    // Icons stand 120 points apart in a row: a name leaves a gap to the next.
    m_name = addLabel(this, FontStyle::Text22, "1", {-3, -63}, {.maxWidth = 104, .z = kZ});
    return true;
}

bool ItemIconFrame::isHeroDebris(uint16_t item) {
    return isHeroFragment(item);
}

void ItemIconFrame::refresh(RewardCode type, uint16_t id, int count) {
    // A zero type leaves the widget as it was.
    if (type.byte == 0) return;
    if (type.byte != m_shownType || id != m_shownId) {
        m_shownType = type.byte;
        m_shownId = id;
        // Cleared up front, because showReward returns for gold and for unknown types before it
        // reaches the mark.
        m_fragmentMark->setVisible(false);
        // A reward without a name stops here and the old count stays; an undecoded type returns
        // true, so its count is still written.
        if (!showReward(decode(type), id, count)) return;
    }
    m_count->setString(count);
}

// This widget knows fewer codings than rewardTypeOf, and fewer types within two of them.
RewardType ItemIconFrame::decode(RewardCode type) const {
    switch (m_source) {
        case RewardSource::ShopExchange:
        case RewardSource::Fusion: {
            // Fusion shares the exchange shop's coding. Of its results only heroes and the
            // exchanged fragment pass; the rest become None.
            const RewardType reward = rewardTypeOf(RewardSource::ShopExchange, type);
            return reward == RewardType::Hero || type.byte == kExchangedFragment ? reward : RewardType::None;
        }
        case RewardSource::ShopPurchase: {
            const RewardType reward = rewardTypeOf(m_source, type);
            return reward == RewardType::Hero ? RewardType::None : reward;
        }
        default: {
            // Relies on the order of RewardSource: whatever comes before Fusion, except None and
            // the shops handled above, uses the general coding.
            const bool isKnown = m_source != RewardSource::None && m_source < RewardSource::Fusion;
            return isKnown ? rewardTypeOf(RewardSource::General, type) : RewardType::None;
        }
    }
}

bool ItemIconFrame::showReward(RewardType type, uint16_t id, int count) {
    if (type == RewardType::None) return true;
    const TextId name = rewardName(type, id);
    if (name == TextId::None) return false;
    m_name->setString(name);

    // Gold has no single picture, since the heap depends on the amount, so it leaves before
    // setRewardPicture.
    if (type == RewardType::Gold) {
        showGold(count);
        return true;
    }
    setRewardPicture(m_icon, type, id);
    const bool isFragment = type == RewardType::Item && isHeroDebris(id);
    m_fragmentMark->setVisible(isFragment);
    // A fragment is framed by its hero's stars, any other item by its own quality.
    if (isFragment || type == RewardType::Hero) {
        SetHeroFrameBtn(m_button, isFragment ? heroOfFragment(id) : id);
    } else if (type == RewardType::Item) {
        SetItemFrameBtn(m_button, id);
    }
    return true;
}

void ItemIconFrame::showGold(int amount) {
    // The shop counts the threshold itself to the middle heap.
    const bool isMiddling =
        amount > kMiddleHeapAbove || (amount == kMiddleHeapAbove && m_source == RewardSource::ShopPurchase);
    // Outside the shop 5000 shows heap 1 and 5001 heap 2; in the shop 5000 already shows heap 2.
    // For both, 50000 is still heap 2 and 50001 is heap 3.
    setPicture(m_icon, formatString(kGoldHeapPattern, amount > kLargeHeapAbove ? 3 : isMiddling ? 2 : 1));
}
