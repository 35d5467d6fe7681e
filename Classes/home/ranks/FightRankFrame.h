/*
 * Declares a pop-up around a single rank view, which it feeds with pages on request.
 */
#pragma once

#include "ui/frames/CBigCenterFrame.h"
#include "ui/popups/PopupKind.h"

class RankViewFrame;
struct MSG_RESP_BATTLE_RANK;

/// The fight-power ranks.
class FightRankFrame : public Creatable<FightRankFrame, CBigCenterFrame> {
public:
    static constexpr PopupKind kKind = PopupKind::FightRanks;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;
    void refresh(const MSG_RESP_BATTLE_RANK& page);

private:
    void _requestBattleRank(int page);

    // Set by init(), which has to run before setUpdate() or refresh().
    RankViewFrame* m_view = nullptr;
};
