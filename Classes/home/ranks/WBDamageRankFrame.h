#pragma once

#include <map>

#include "ui/KitFwd.h"
#include "ui/frames/CBigCenterFrame.h"
#include "ui/popups/PopupKind.h"

class RankViewFrame;
struct MSG_RESP_BATTLE_RANK;
enum class BossDamageKind : uint8_t;
enum class RankKind : uint8_t;

/// The world-boss damage ranks, with a tab for the damage of one fight and one for the total.
class WBDamageRankFrame : public Creatable<WBDamageRankFrame, CBigCenterFrame> {
public:
    static constexpr PopupKind kKind = PopupKind::BossDamageRanks;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;
    void refresh(BossDamageKind kind, const MSG_RESP_BATTLE_RANK& page);

private:
    void addView(BossDamageKind kind, RankKind listKind);
    void _refreshRankType(BossDamageKind kind);
    void _onRankTypeBtnClicked(int tab);
    void _requestWorldBossRank(BossDamageKind kind, int page);

    BossDamageKind m_btRankType{};
    TabBar* m_tabs = nullptr;
    std::map<BossDamageKind, RankViewFrame*> m_views;
};
