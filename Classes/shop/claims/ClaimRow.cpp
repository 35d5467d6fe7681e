#include "shop/claims/ClaimRow.h"

void addRewardRow(Node* parent, std::span<const T_Reward> rewards, Vec2 firstAt, float spacing,
                  const RewardSlotOptions& options) {
    Vec2 at = firstAt;
    for (const T_Reward& reward : rewards) {
        addRewardSlot(parent, at, options)->show(reward);
        at.x += spacing;
    }
}

bool ClaimButton::init(const ClaimButtonOptions& options) {
    m_button = addButton(this, options.picture, {},
                         {.caption = options.caption,
                          .font = options.font,
                          .hidden = true,
                          .inList = true,
                          .onClick = options.onClaim});
    m_mark = addPicture(this, options.mark, options.markAt, {.hidden = true});
    return true;
}

void ClaimButton::setState(ClaimState state) {
    m_state = state;
    m_button->setVisible(state == ClaimState::Claimable);
    m_mark->setVisible(state == ClaimState::Claimed);
}
