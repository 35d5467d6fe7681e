/*
 * Lays out rewards as a line of slots and switches a claim button between its states. addGiftRow
 * prepares one set of slot options and hands the gifts to addRewardRow, which makes and fills the
 * slots. ClaimButton builds its button and its mark hidden, and setState then decides which of
 * them shows.
 */
#include "shop/claims/ClaimRow.h"

#include <algorithm>

#include "data/tables/CStaticDB.h"

std::vector<RewardSlot*> addRewardRow(Node* parent, std::span<const T_Reward> rewards, Vec2 firstAt,
                                      float spacing, const RewardSlotOptions& options) {
    std::vector<RewardSlot*> slots;
    Vec2 at = firstAt;
    for (const T_Reward& reward : rewards) {
        slots.push_back(addRewardSlot(parent, at, options));
        slots.back()->show(reward);
        at.x += spacing;
    }
    return slots;
}

bool addGiftRow(Node* parent, std::span<const T_Reward> gifts, Vec2 firstAt, const GiftRowOptions& options) {
    constexpr float kNameLine = 16;
    // The row ends before a hero that the table lacks, whose own slot would show the gold a slot starts with.
    const auto unknownHero = std::ranges::find_if(gifts, [](const T_Reward& gift) {
        return gift.type == RewardType::Hero && !CStaticDB::Instance()->getHeroInfo(gift.id);
    });
    RewardSlotOptions slot = options.slot;
    slot.bubble = true;
    slot.frame.heroQuality = true;
    slot.frame.borderScale = 0.8f;
    slot.frame.borderHidden = true;
    slot.glow.enabled = true;
    // The offset undoes the slot's own height, so names stand at y 16 of the parent: with
    // firstAt.y at 80 it is -64, and 80 - 64 = 16.
    slot.nameAt = {0, kNameLine - firstAt.y};
    slot.nameColor = colors::kLemon;
    slot.nameWidth = 104;
    // The range ends before the unknown hero; if that hero comes first, no slot is made and the
    // result is false.
    addRewardRow(parent, {gifts.begin(), unknownHero}, firstAt, 110, slot);
    return unknownHero == gifts.end();
}

bool ClaimButton::init(const ClaimButtonOptions& options, Node* markParent) {
    m_button = addButton(this, options.picture, {},
                         {.caption = options.caption,
                          .captionAt = options.captionAt,
                          .font = options.font,
                          .hidden = true,
                          .inList = true,
                          .onClick = options.onClaim,
                          .tag = options.buttonTag});
    m_mark = addPicture(markParent ? markParent : this, options.mark, options.markAt,
                        {.hidden = true, .tag = options.markTag});
    return true;
}

void ClaimButton::setState(ClaimState state) {
    m_state = state;
    // Unreached matches neither test, so both nodes stay hidden.
    m_button->setVisible(state == ClaimState::Claimable);
    m_mark->setVisible(state == ClaimState::Claimed);
}
