/*
 * Builds the row of a goal and keeps its texts, bar and claim button in step with the state it is
 * given. init creates the nodes once, choosing one of three layouts for the progress count, and
 * the setters then only change what those nodes show. The caller supplies the values and the
 * state; the row works out neither. orderByClaimState sorts the keys of a whole list by the same
 * states.
 */
#include "shop/claims/GoalRow.h"

#include <algorithm>

#include "ui/kit/Lists.h"

namespace {

constexpr TextId kInProgress{40363};
constexpr TextId kReached{40364};

}  // namespace

bool GoalRow::init(const GoalRowOptions& options) {
    m_stateColors = options.stateColors;
    const GoalRowFonts& fonts = options.fonts;
    addPanel(this, "PlayerInfoLvBG.png", {320, 86}, options.panel);
    m_reward = addRewardSlot(this, options.rewardAt,
                             {.amountAt = options.amountAt,
                              .amountFont = fonts.amount,
                              .frame = {.picture = options.rewardFrame,
                                        .heroScale = options.heroFrameScale,
                                        .heroQuality = true,
                                        .border = options.rewardBorder,
                                        .borderScale = 0.8f},
                              .nameWidth = 0});

    constexpr Vec2 kPlateAt{275, 138};
    constexpr float kTextLeft = 160;
    addPicture(this, "CommonName_BG.png", kPlateAt);
    // A name aligned to the left begins with the description.
    const Vec2 nameAt = options.nameAlign == HAlign::Left
                            ? Vec2{kTextLeft + options.nameBox.width / 2, kPlateAt.y}
                            : kPlateAt;
    m_name = addLabel(this, fonts.name, "", nameAt,
                      {.align = options.nameAlign,
                       .box = options.nameBox,
                       .color = options.nameColor,
                       .maxWidth = options.nameWidth});
    // A label is placed by its centre, so half the box's width is added to keep the left edge at
    // 160: a width of 440 gives a centre of 380.
    m_description = addLabel(this, fonts.description, "", {kTextLeft + options.descriptionBox.width / 2, 82},
                             {.box = options.descriptionBox});

    constexpr Vec2 kBarAt{235, 28};
    addPicture(this, "AchievenmentPro_BG.png", kBarAt);
    m_bar = addProgressBar(this, "AchievenmentPro_Bar.png", kBarAt);
    // The first two layouts give the word a label of its own, at the bar's left end when there is
    // a box and beside the count when there is none. The last one leaves m_progressCaption null,
    // which setProgress relies on.
    if (options.progressBox != Size{} && fonts.progressCaptionApart) {
        constexpr float kBarLeft = 45;
        m_progressCaption = addLabel(this, FontStyle::Text20, texts::kProgress, {kBarLeft, kBarAt.y},
                                     {.anchor = anchors::kLeft});
        m_progress =
            addLabel(this, fonts.progress, "", kBarAt, {.align = HAlign::Center, .box = options.progressBox});
    } else if (fonts.progressCaptionApart) {
        constexpr float kGap = 4;
        // The word ends at x 231 and the count begins at 239, so the gap stays at the bar's middle
        // however long either text grows.
        m_progressCaption = addLabel(this, FontStyle::Text20, texts::kProgress, kBarAt - Vec2{kGap, 0},
                                     {.anchor = anchors::kRight});
        m_progress = addLabel(this, fonts.progress, "", kBarAt + Vec2{kGap, 0}, {.anchor = anchors::kLeft});
    } else {
        m_progress =
            addLabel(this, fonts.progress, "", kBarAt, {.align = HAlign::Center, .box = options.progressBox});
    }

    m_state = addLabel(this, FontStyle::Text20, "", {options.buttonAt.x, 40});
    m_claim = addClaimButton(this, options.buttonAt,
                             {.buttonTag = options.claimTag,
                              .captionAt = fonts.claimAt,
                              .font = fonts.claim,
                              .mark = "",
                              .onClaim = options.onClaim});
    // Comes last because setState writes to both m_claim and m_state, which must exist by then.
    setState(ClaimState::Unreached);
    return true;
}

void GoalRow::describe(TextId name, TextId description) {
    m_name->setString(name);
    m_description->setString(description);
}

void GoalRow::setProgress(int64_t value, int64_t target) {
    // Without a separate caption label the word has to be part of the count's own text.
    m_progress->setString(m_progressCaption
                              ? formatString("%d/%d", value, target)
                              : formatString("%s %d/%d", textOf(texts::kProgress), value, target));
    m_bar->setPercentage(percentOf(static_cast<double>(value), static_cast<double>(target)));
}

void GoalRow::setState(ClaimState state) {
    m_claim->setState(state);
    // Sets word and colour together, so that no colour of an earlier state stays behind.
    const auto tell = [this](TextId word, Rgb color) {
        m_state->setString(word);
        m_state->setColor(color);
    };
    switch (state) {
        case ClaimState::Claimable: return tell(kReached, m_stateColors.claimable);
        case ClaimState::Unreached: return tell(kInProgress, m_stateColors.unreached);
        case ClaimState::Claimed: return tell(texts::kClaimed, m_stateColors.claimed);
    }
}

void orderByClaimState(CJXTableView* list, std::vector<int64_t> keys,
                       const std::function<ClaimState(int64_t key)>& stateOf) {
    // The enum's order is the sort order: keys 1, 2, 3, 4 that are claimed, claimable, unreached,
    // claimable become 2, 4, 3, 1. stateOf is called again and again during the sort, so it must
    // give the same answer for a key throughout.
    std::ranges::stable_sort(keys, {}, stateOf);
    list->updateContent(keys);
}
