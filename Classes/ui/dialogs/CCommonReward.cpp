/*
 * Gathers rewards into a list and lays them out over eight cells that are built once and reused.
 * The source is set first, then the texts and the rewards; the layout happens only when the popup
 * is shown, from the list as it stands then. More than four rewards select a smaller frame picture
 * drawn at double scale, so the title, button and cells are scaled back by the same factor. Hiding
 * empties the list but keeps the source and the claim flag, which the button's handler still
 * reads.
 */
#include "ui/dialogs/CCommonReward.h"

#include "data/player/CPlayer.h"
#include "data/tables/CommonTexts.h"
#include "home/CMainMenu.h"
#include "home/CTeamDisplay.h"
#include "net/Requests.h"
#include "ui/Kit.h"
#include "ui/pictures/RewardPictures.h"
#include "ui/popups/CTipLayerCenter.h"

/// Positions are in the frame's own coordinates, which its scale enlarges.
struct CCommonReward::Layout {
    std::string_view frame;
    float frameScale;
    std::string_view background;
    Vec2 backgroundAt;
    float backgroundScale;
    Vec2 titleAt;
    Vec2 buttonAt;
};

namespace {

constexpr size_t kCellsPerRow = 4;
constexpr float kCellScale = 1.1f;
constexpr float kOpenSeconds = 0.3f;

// In the cell's own points. The cell picture is 106 across and the cells of a row stand 115 apart at their
// scale, so a name, centred under the cell, shrinks to the cell's width less its rim.
constexpr float kCellWidth = 106;
constexpr float kCellRim = 6;
// The centre of the free width: (6 + 106) / 2 = 56, so a name of the full 100 points runs from 6
// to 106.
constexpr Vec2 kNameAt{(kCellRim + kCellWidth) / 2, -10};
constexpr float kNameWidth = kCellWidth - kCellRim;
// Where an amount ends, as drawn: a larger one ends further in, and a very long one shrinks to stay inside.
constexpr float kSmallAmountRight = 77;
constexpr float kLargeAmountRight = 69;
// Measured from the nearer right end: 69 - 6 = 63. An amount of that width starts exactly at the
// rim, and one that ends at 77 starts at 14.
constexpr float kAmountWidth = kLargeAmountRight - kCellRim;
constexpr float kAmountY = 25;
constexpr float kFirstAmountCentre = 66;

// The index must be below the count, and the count above zero, since the one-row table is read at
// `count - 1`. Two-row positions are halved because that frame is drawn at scale 2: the sixth of
// six rewards has column 1 and row 1, so {226, 205} becomes {113, 102.5}. One row is centred by
// hand for each count, so two rewards stand at 191 and 386.
Vec2 cellPosition(size_t index, size_t count) {
    if (count > kCellsPerRow) {
        const size_t column = index % kCellsPerRow;
        const size_t row = index / kCellsPerRow;
        return Vec2{100 + 126 * column, 340 - 135 * row} / 2;
    }
    static constexpr int kRowXs[kCellsPerRow][kCellsPerRow]{
        {290}, {191, 386}, {123, 290, 457}, {100, 226, 352, 478}};
    return {kRowXs[count - 1][index], 235};
}

}  // namespace

bool CCommonReward::init() {
    logInfo("CCommonReward::init");
    if (!CJXUpdateLayer::init()) return false;

    addShield(this);
    m_frame = addPicture(this, "PromptFrame_BG.png", {320, 480}, {.pin = kPinCenter});
    m_background = addPicture(m_frame, "new_ui/CommonRewardBg_3.png", {});
    m_title = addLabel(m_frame, FontStyle::Text32, "", {}, {.color = colors::kGold});
    for (Cell& cell : m_cells) cell = buildCell();
    m_ok =
        addButton(m_frame, "new_ui/btn_6.png", {},
                  {.caption = texts::kOk, .captionAt = {2, 1}, .font = FontStyle::Text22, .onClick = [this] {
                       OnSureBtnClick();
                   }});
    return true;
}

CCommonReward::Cell CCommonReward::buildCell() {
    Cell cell;
    cell.background = addPicture(m_frame, "ActiveAwardItemBG.png", {});
    cell.picture = addPicture(cell.background, "Icon_Diamonds.png", {53, 55});
    addPicture(cell.picture, kFragmentMarkPicture, {42, 42}, {.hidden = true, .tag = kFragmentMarkTag});
    // What a cell holds until its first reward: a hundred diamonds, the amount's centre 66 less its width.
    cell.amount = addLabel(cell.background, FontStyle::Text22, "100", {},
                           {.anchor = anchors::kRight, .maxWidth = kAmountWidth});
    cell.amount->setPosition({kFirstAmountCentre - cell.amount->getShownSize().width / 2, kAmountY});
    cell.name = addLabel(cell.background, FontStyle::Text22, "钻石", kNameAt, {.maxWidth = kNameWidth});
    return cell;
}

void CCommonReward::setRewardType(RewardSource source) {
    // Clears the list, so this has to come before the first AddRewardInfo.
    m_rewards.clear();
    m_source = source;
}

void CCommonReward::setTitle(const Caption& title, const Caption& caption, bool claim) {
    m_title->setString(title);
    captionOf(m_ok)->setString(caption);
    m_claim = claim;
}

void CCommonReward::AddRewardInfo(RewardCode kind, int32_t amount, uint16_t id) {
    // The code is stored unread. What it stands for depends on the source, which fillCell passes
    // along when the cell is drawn.
    m_rewards.push_back({RewardType{kind.byte}, amount, id});
}

void CCommonReward::setUpdate(bool show, unsigned /*arg*/) {
    // An opening animation may still be running. Left alone, it would go on changing the scale
    // that is set below or by the next showing.
    m_frame->stopAllActions();
    if (!show) return m_rewards.clear();

    const float frameScale = _setShowBg();
    _setRewardInfo(frameScale);
    // Grows from nothing to the scale of the chosen layout, 1 or 2; stopping at 1 would show the
    // two-row frame at half its size.
    m_frame->setScale(0);
    m_frame->run(act::scaleTo(kOpenSeconds, frameScale));
}

float CCommonReward::_setShowBg() {
    static constexpr Layout kOneRow{.frame = "PromptFrame_BG.png",
                                    .frameScale = 1,
                                    .background = "new_ui/CommonRewardBg_3.png",
                                    .backgroundAt = {295, 225},
                                    .backgroundScale = 1,
                                    .titleAt = {295, 340},
                                    .buttonAt = {287, 55}};
    static constexpr Layout kTwoRows{.frame = "announcement_BG.png",
                                     .frameScale = 2,
                                     .background = "CommonRewardBg_4.png",
                                     .backgroundAt = {146, 140},
                                     .backgroundScale = 0.55f,
                                     .titleAt = {146, 230},
                                     .buttonAt = {143.5, 27.5}};

    // Four rewards still fit the single row; the fifth switches to the two-row frame.
    const Layout& layout = m_rewards.size() > kCellsPerRow ? kTwoRows : kOneRow;
    setPicture(m_frame, layout.frame);
    setPicture(m_background, layout.background);
    m_background->setPosition(layout.backgroundAt);
    m_background->setScale(layout.backgroundScale);
    m_title->setPosition(layout.titleAt);
    // Cancels the frame's scale: 1 / 2 within a frame at 2 is drawn at 1, so the title and the
    // button keep their size in both layouts.
    m_title->setScale(1 / layout.frameScale);
    m_ok->setPosition(layout.buttonAt);
    m_ok->setScale(1 / layout.frameScale);
    return layout.frameScale;
}

void CCommonReward::_setRewardInfo(float frameScale) {
    setPicture(m_ok, claimsOnlineReward() ? "new_ui/btn_19.png" : "new_ui/btn_6.png");
    for (size_t i = 0; i < m_cells.size(); ++i) {
        const Cell& cell = m_cells[i];
        // Cells left over from a longer list must be hidden, as they are never removed.
        cell.background->setVisible(i < m_rewards.size());
        if (i >= m_rewards.size()) continue;
        cell.background->setPosition(cellPosition(i, m_rewards.size()));
        // Drawn at 1.1 in either layout: in the two-row frame the cell gets 0.55, which the frame
        // doubles.
        cell.background->setScale(kCellScale / frameScale);
        fillCell(cell, m_rewards[i]);
    }
}

void CCommonReward::fillCell(const Cell& cell, const T_RewardInfos& reward) {
    SetRewardIconInfo(m_source, cell.picture, cell.name, reward.type, reward.id);
    cell.amount->setString(int32_t{reward.amount});
    // The label is anchored at its right end, so this sets where the number stops. An amount of
    // 100 ends at 77, one of 101 at 69.
    cell.amount->setPosition({reward.amount > 100 ? kLargeAmountRight : kSmallAmountRight, kAmountY});
}

void CCommonReward::OnSureBtnClick() {
    // Hiding empties the rewards, so the branches below may use only the source and the claim
    // flag.
    setShow(false);
    if (m_source == RewardSource::MonthlySign) {
        if (auto* home = menuScreen<CTeamDisplay>()) home->checkSign();
    } else if (claimsOnlineReward() && player().isHeroGridsEnough(0)) {
        sendAndWait(MSG_REQUEST_OBTAIN_ONLINE_REWARD{});
    }
}

// Does nothing when the popup is not available. Passing false for the claim also overrides a flag
// left by an earlier list, so a caller that wants the button to claim has to call setTitle itself.
void prepareRewards(RewardSource source, TextId title, std::span<const T_RewardInfos> rewards) {
    auto* list = popup<CCommonReward>();
    if (!list) return;
    list->setRewardType(source);
    list->setTitle(title, texts::kOk, false);
    for (const T_RewardInfos& reward : rewards) list->AddRewardInfo(reward.type, reward.amount, reward.id);
}

void showRewards(RewardSource source, TextId title, std::span<const T_RewardInfos> rewards) {
    // Hiding also empties the list, which is why it must come before the rewards are filled in.
    popups().hide(PopupKind::RewardList);  // an open list would not lay itself out again
    prepareRewards(source, title, rewards);
    popups().show(PopupKind::RewardList);
}

void showReward(RewardSource source, TextId title, RewardCode kind, int32_t amount, uint16_t id) {
    // The byte is carried over unchanged, so the source still decides its meaning, just as for a
    // longer list.
    showRewards(source, title, std::array{T_RewardInfos{RewardType{kind.byte}, amount, id}});
}
