#pragma once

#include "ui/frames/CBigCenterFrame.h"
#include "ui/popups/PopupKind.h"

struct T_TowerRewardInfos;

/// Previews the rewards of the tower's floors, a row for each floor that has any.
class CTowerRewardPre : public Creatable<CTowerRewardPre, CBigCenterFrame> {
public:
    static constexpr PopupKind kKind = PopupKind::TowerRewards;

    bool init() override;

private:
    void buildRow(Node* cell, const T_TowerRewardInfos& floor);
    void _onOpenHeroResumeBtnClickes(uint16_t heroId);
};
