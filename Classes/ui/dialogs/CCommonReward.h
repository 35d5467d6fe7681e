#pragma once

#include <array>
#include <span>
#include <vector>

#include "data/tables/rows/Reward.h"
#include "data/tables/rows/TextId.h"
#include "ui/pictures/RewardCoding.h"
#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"
#include "ui/widgets/Caption.h"

class CJXButton;
class CJXLabelFont;

/// Shows what the player receives: up to eight rewards under a title, with one button. Hiding it empties the
/// list. Most callers use prepareRewards or showRewards below.
class CCommonReward : public Creatable<CCommonReward, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::RewardList;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;

    /// Starts a new, empty list.
    void setRewardType(RewardSource source);
    /// With `claim`, the button of the online-time reward also claims it from the server.
    void setTitle(const Caption& title, const Caption& caption, bool claim);
    /// The source tells how to read `kind`.
    void AddRewardInfo(RewardCode kind, int32_t amount, uint16_t id);

    void OnSureBtnClick();

private:
    struct Layout;
    struct Cell {
        Sprite* background = nullptr;
        Sprite* picture = nullptr;
        CJXLabelFont* amount = nullptr;
        CJXLabelFont* name = nullptr;
    };

    Cell buildCell();
    /// Arranges the frame for one row or two, and returns its scale.
    float _setShowBg();
    void _setRewardInfo(float frameScale);
    void fillCell(const Cell& cell, const T_RewardInfos& reward);
    bool claimsOnlineReward() const { return m_source == RewardSource::OnlineTime && m_claim; }

    RewardSource m_source = RewardSource::None;
    std::vector<T_RewardInfos> m_rewards;
    bool m_claim = false;

    Sprite* m_frame = nullptr;
    Sprite* m_background = nullptr;
    CJXLabelFont* m_title = nullptr;
    CJXButton* m_ok = nullptr;
    std::array<Cell, 8> m_cells{};
};

/// Fills the reward list, with an OK button, for an answer to show it later.
void prepareRewards(RewardSource source, TextId title, std::span<const T_RewardInfos> rewards);
/// Fills the reward list, with an OK button, and shows it.
void showRewards(RewardSource source, TextId title, std::span<const T_RewardInfos> rewards);
/// The same for a single reward, whose kind is coded as its source does it.
void showReward(RewardSource source, TextId title, RewardCode kind, int32_t amount, uint16_t id);
