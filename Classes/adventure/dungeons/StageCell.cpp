/*
 * Builds one row of the stage list and keeps its stars, marks and sweep button in line with the
 * stage's score. init creates all the widgets before it calls showScore, which uses them unchecked
 * and stores the score for later checks of the sweep button.
 */
#include "adventure/dungeons/StageCell.h"

#include "data/player/CPlayer.h"
#include "data/tables/rows/DungeonRows.h"
#include "home/FeatureLevels.h"
#include "net/protocol/DungeonAnswers.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kSweep{40424};
constexpr float kSweepCaptionScale = 1.25f;
constexpr int kSweepTagOffset = 500;

}  // namespace

bool StageCell::init(const T_DungeonInfo& stage, int number, const Actions& actions) {
    // The stage's row and its information button carry the stage's id, its sweep the id plus 500.
    CJXButton* row = addButton(this, "MinCopyCall_BG.png", {},
                               {.inList = true, .onClick = actions.enter, .tag = stage.id});
    addPicture(row, "CommonName_BG.png", {-95, 30});
    addLabel(row, FontStyle::Text24, stage.name, {-205, 30}, {.anchor = anchors::kLeft, .maxWidth = 220});
    addPicture(row, "change_AttibuteBG.png", {-254, 30});
    // The fifth stage of world 3 reads 3-5.
    addLabel(row, FontStyle::Text30, formatString("%d-%d", stage.worldId, number), {-254, 30},
             {.maxWidth = 64});

    addButton(row, "CopyInfo_Btn.png", {-270, -20}, {.onClick = actions.inform, .tag = stage.id, .z = 1});
    addPicture(row, "Vitality_font.png", {-195, -25});
    addPicture(row, "CallNum_BG.png", {-90, -25});
    addLabel(row, FontStyle::Text24, stage.staminaCost, {-85, -25});

    m_stars = addStarRow(row, {195, 35}, {.z = 2});
    m_perfectMark = addPicture(row, "PerfectClear.png", {95, 20});
    m_newMark = addPicture(row, "icon_customs.png", {230, -10}, {.scale = 1.4f});
    m_newMark->run(pulsing(0.3f, 0.7f, 0.8f));
    // The sweep button is a child of the cell and not of the row button. Stage 12's sweep carries
    // tag 512.
    m_sweepButton = addButton(this, "new_ui/btn_6.png", {227, -10},
                              {.caption = kSweep,
                               .captionAt = {2, 0},
                               .onClick = actions.sweep,
                               .tag = stage.id + kSweepTagOffset});
    captionOf(m_sweepButton)->setScale(kSweepCaptionScale);

    showScore(player().getDungeonScore(stage.id));
    return true;
}

void StageCell::showScore(uint8_t score) {
    m_score = score;
    m_stars->showScore(score);
    m_perfectMark->setVisible(score == kMaxStars);
    // The pointer is cleared as the mark is removed, so later calls do not touch a removed node.
    // The mark does not come back if a score of 0 is shown afterwards.
    if (score != 0 && m_newMark) std::exchange(m_newMark, nullptr)->removeFromParent();
    refreshSweepButton();
}

void StageCell::refreshSweepButton() {
    // Both conditions are tested afresh from the stored score and the current level, so a call
    // after a level-up is enough to reveal the button.
    m_sweepButton->setVisible(m_score == kMaxStars && player().getLvl() >= kSweepLevel);
}
