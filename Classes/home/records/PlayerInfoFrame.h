#pragma once

#include "data/tables/rows/TextId.h"
#include "ui/KitFwd.h"
#include "ui/frames/CBigCenterFrame.h"

/// The player's profile card, which the main menu shows over its screens and keeps up to date.
class PlayerInfoFrame : public Creatable<PlayerInfoFrame, CBigCenterFrame> {
public:
    bool init() override;
    void setUpdate(bool show, unsigned arg) override;

    /// A touch outside this node closes the card.
    Node* getFrameNode() const { return m_frame; }
    void refreshManual();
    void refreshManualRecoverTime();

private:
    void createNameRow();
    void createLevelBlock();
    void createCurrencyBlock();
    void createStaminaBlock();
    /// Returns the label of the amount.
    CJXLabelFont* addAmountBar(float y, std::string_view icon, TextId caption);
    CJXLabelFont* addTimer(float y, TextId caption);
    void refreshLevelBlock();

    static void _onChangeNameBtnClick();
    void _onSureBtnClicked();

    CJXLabelFont* m_vipLevel = nullptr;
    CJXLabelFont* m_name = nullptr;
    Sprite* m_leaderFrame = nullptr;
    Sprite* m_leader = nullptr;
    CJXLabelFont* m_level = nullptr;
    CJXLabelFont* m_fightValue = nullptr;
    ProgressBar* m_experienceBar = nullptr;
    CJXLabelFont* m_experience = nullptr;
    CJXLabelFont* m_gold = nullptr;
    CJXLabelFont* m_diamonds = nullptr;
    CJXLabelFont* m_friendship = nullptr;
    CJXLabelFont* m_soulStones = nullptr;
    CJXLabelFont* m_stamina = nullptr;
    CJXLabelFont* m_nextPointTimer = nullptr;
    CJXLabelFont* m_fullTimer = nullptr;
    CJXLabelFont* m_userId = nullptr;
};
