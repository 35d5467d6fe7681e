#pragma once

#include <span>
#include <vector>

#include "data/tables/CommonTexts.h"
#include "shop/claims/ClaimState.h"
#include "ui/kit/RewardSlot.h"

// The two halves of a list row that offers rewards: the rewards side by side, and the button that claims
// them.

/// A slot for each reward, the first one centred on `firstAt`; the slots in the rewards' order.
std::vector<RewardSlot*> addRewardRow(Node* parent, std::span<const T_Reward> rewards, Vec2 firstAt,
                                      float spacing, const RewardSlotOptions& options = {});

struct GiftRowOptions {
    /// Each slot's. The row gives every slot a bubble, the glow, the frame of the hero's quality and a name
    /// in lemon at one height, and keeps its border, if any, at 0.8 and never shown.
    RewardSlotOptions slot;
};

/// The row of a gift package, whose items show their summary and whose heroes are passed to `onHeroClick`.
/// False when it stopped at a hero that the table lacks; such a package is not offered for claiming.
[[nodiscard]] bool addGiftRow(Node* parent, std::span<const T_Reward> gifts, Vec2 firstAt,
                              const GiftRowOptions& options);

struct ClaimButtonOptions {
    int buttonTag = Node::kNoTag;
    Caption caption = texts::kClaim;  ///< `{}` for a picture that has its own
    Vec2 captionAt;                   ///< from the button's centre
    FontStyle font = FontStyle::Text24;
    std::string_view mark = "ReciveTex.png";  ///< stands for a claimed reward; may be empty
    Vec2 markAt;                ///< from the button's centre, or in the parent with markOnParent
    bool markOnParent = false;  ///< the mark stands beside the button, a child of its parent
    int markTag = Node::kNoTag;
    std::function<void()> onClaim;  ///< after the click sound
    std::string_view picture = "new_ui/btn_19.png";
};

/// Shows a button while a reward is claimable, a mark once it is claimed, and nothing before, as at first.
class ClaimButton : public Creatable<ClaimButton, Node> {
public:
    /// `markParent` holds the mark; null for the button's own node.
    bool init(const ClaimButtonOptions& options, Node* markParent = nullptr);

    void setState(ClaimState state);
    ClaimState state() const { return m_state; }

private:
    ClaimState m_state = ClaimState::Unreached;
    CJXButton* m_button = nullptr;
    Sprite* m_mark = nullptr;
};

inline ClaimButton* addClaimButton(Node* parent, Vec2 at, const ClaimButtonOptions& options) {
    return addNode(parent, ClaimButton::create(options, options.markOnParent ? parent : nullptr), at);
}
