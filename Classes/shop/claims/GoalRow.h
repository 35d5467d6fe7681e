#pragma once

#include "data/tables/rows/TextId.h"
#include "shop/claims/ClaimRow.h"

class CJXTableView;

/// The colour of the word that tells each state. "Reached!" is green in every list of goals.
struct ClaimStateColors {
    Rgb claimable = colors::kGreen;
    Rgb claimed = colors::kWhite;
    Rgb unreached = colors::kWhite;
};

/// The tasks' fonts unless a screen chooses its own.
struct GoalRowFonts {
    FontStyle name = FontStyle::Text26;
    FontStyle description = FontStyle::Text22;
    FontStyle progress = FontStyle::Number26;
    FontStyle amount = FontStyle::Number26;  ///< of the reward
    FontStyle claim = FontStyle::Text24;     ///< the claim button's caption
    Vec2 claimAt;                            ///< the caption's place on its button
    /// The word "Progress" then stands in a smaller label of its own, before the count.
    bool progressCaptionApart = true;
};

/// Where a row's claim button and reward stand unless a screen moves them.
inline constexpr Vec2 kGoalButtonAt{526, 102};
inline constexpr Vec2 kGoalRewardAt{89, 102};

struct GoalRowOptions {
    Vec2 amountAt{42, -30};         ///< where the reward's amount ends, from the reward's centre
    Vec2 buttonAt = kGoalButtonAt;  ///< the claim button's centre; the state's word stands above it
    Vec2 rewardAt = kGoalRewardAt;  ///< the reward's centre
    GoalRowFonts fonts;
    std::string_view rewardFrame = "ItemsFrameBG.png";
    std::string_view rewardBorder;  ///< drawn at 0.8 over the frame
    float heroFrameScale = 1;       ///< a whole hero's frame, icon included
    Size panel{605, 164};
    Rgb nameColor = colors::kGreen;
    float nameWidth = 224;  ///< a longer name shrinks
    /// The name's box: a name aligned to the left begins where the description does, a centred one stands on
    /// the name plate's middle.
    Size nameBox;
    HAlign nameAlign = HAlign::Center;
    Size descriptionBox{440, 60};  ///< its left edge stays where the name plate begins
    /// The count stands centred in a box of this size on the bar, and "Progress" at the bar's left end;
    /// without one the two stand side by side at the bar's middle. A row that tells them in one label
    /// centres it in this box.
    Size progressBox;
    std::function<void()> onClaim;
    int claimTag = Node::kNoTag;  ///< the claim button's
    ClaimStateColors stateColors;
};

/// A task or an achievement: its reward, name, description, progress and claim button. It fills a list cell
/// of 640 x 172 from the bottom-left corner.
class GoalRow : public Creatable<GoalRow, Node> {
public:
    static constexpr Vec2 kRewardAt = kGoalRewardAt;
    static constexpr Vec2 kButtonAt = kGoalButtonAt;

    bool init(const GoalRowOptions& options);

    void describe(TextId name, TextId description);
    void setProgress(int64_t value, int64_t target);
    void setState(ClaimState state);
    ClaimState state() const { return m_claim->state(); }
    RewardSlot& reward() const { return *m_reward; }

private:
    ClaimStateColors m_stateColors;
    RewardSlot* m_reward = nullptr;
    CJXLabelFont* m_name = nullptr;
    CJXLabelFont* m_description = nullptr;
    ProgressBar* m_bar = nullptr;
    CJXLabelFont* m_progressCaption = nullptr;
    CJXLabelFont* m_progress = nullptr;
    CJXLabelFont* m_state = nullptr;
    ClaimButton* m_claim = nullptr;
};

/// Lists the keys by their state, the claimable first; within a state they keep the order given.
void orderByClaimState(CJXTableView* list, std::vector<int64_t> keys,
                       const std::function<ClaimState(int64_t key)>& stateOf);
