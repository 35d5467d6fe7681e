/*
 * Plays a plot's pages over the battle and resumes the battle after the last one. openPlot picks a
 * plot by its cue and remembers that cue, openPlotById starts at page 0, and each accepted tap
 * moves one page on. When the pages run out, resumeBattle uses the remembered cue to decide what
 * the battle does next.
 */
#include "ui/guide/CPlot.h"

#include "battle/sim/PveBattle.h"
#include "battle/view/CBattleUI.h"
#include "data/tables/CStaticDB.h"
#include "framework/CGameManager.h"
#include "ui/Kit.h"
#include "ui/guide/CGuide.h"
#include "ui/guide/SpeechColors.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr uint16_t kFirstUnscaledPicture = 30000;
constexpr Vec2 kLeftSpeaker{135, 135};
constexpr Vec2 kRightSpeaker{505, 135};
// Where a new speaker slides in from: x 505 + 300 = 805 on the right, 135 - 300 = -165 on the
// left.
constexpr Vec2 kSlide{300, 0};
constexpr Size kTextBox{430, 180};

}  // namespace

bool CPlot::init() {
    logInfo("CPlot::init");
    if (!CJXUpdateLayer::init()) return false;

    addShield(this);
    Layer* center = addCenterLayer(this);
    m_frame = addPicture(center, "GuideResumeFrame.png", {320, 90});
    m_name = addLabel(m_frame, FontStyle::Text26, "", {}, {.color = speech::kSpeakerName, .maxWidth = 180});
    m_leftText = addLabel(m_frame, FontStyle::Text26, "", {230, 45},
                          {.box = kTextBox, .color = speech::kWords, .valign = VAlign::Top});
    m_rightText =
        addLabel(m_frame, FontStyle::Text26, "", {405, 45},
                 {.align = HAlign::Right, .box = kTextBox, .color = speech::kWords, .valign = VAlign::Top});
    m_portrait = addPicture(center, CreateHeroDisplay(1), kRightSpeaker);
    // Brings the frame and texts in line with m_speakerOnRight, which starts out true like the
    // portrait's position.
    _setPosInfo();

    setTouchEnabled(true);
    return true;
}

bool CPlot::onTouchBegan(const Touch&) {
    if (!isVisibleInTree()) return false;
    // A tap during the slide is swallowed without turning the page, so a new slide cannot begin
    // before the last one has ended.
    if (m_plot && !m_portraitMoving) {
        ++m_page;
        _setPlotPageInfo();
    }
    return true;
}

bool CPlot::openPlot(uint16_t dungeonId, uint8_t trigger, uint8_t wave, uint8_t round) {
    if (gameManager().getSceneState() != E_Scene_State::Battle || gameManager().isBattleTest()) return false;
    const CStaticDB& tables = *CStaticDB::Instance();
    const T_DungeonInfo* dungeon = tables.getDungeonInfo(dungeonId);
    if (!dungeon) return false;

    for (uint16_t plotId : dungeon->plotIds) {
        const T_PlotInfo* plot = tables.getPlotInfo(plotId);
        if (!plot || plot->triggerKind != trigger) continue;
        if (PlotCue{trigger} == PlotCue::Round && (plot->firstMatch != wave || plot->secondMatch != round))
            continue;

        // Stopped only once a plot has matched; a search that finds nothing leaves the running
        // guide alone.
        if (auto* guide = popup<CGuide>()) guide->stop();
        // Kept for resumeBattle, which runs only after the last page.
        m_trigger = trigger;
        m_round = round;
        return openPlotById(plotId);
    }
    return false;
}

bool CPlot::openPlotById(uint16_t plotId) {
    const T_PlotInfo* plot = CStaticDB::Instance()->getPlotInfo(plotId);
    if (!plot) return false;
    m_plot = plot;
    m_page = 0;
    setShow(true, 0);
    // Comes after setShow, because a plot without pages ends right here and hides the layer again.
    _setPlotPageInfo();
    return true;
}

void CPlot::_setPlotPageInfo() {
    // With three pages the indexes are 0 to 2; the tap on the last one makes m_page 3 and ends the
    // plot.
    if (m_page >= m_plot->pages.size()) {
        // Hidden first, since the battle may answer with the next plot.
        setShow(false, 0);
        if (m_plot->id != kStartingPetPlot) resumeBattle();
        return;
    }

    const T_PlotPageInfo& page = m_plot->pages[m_page];
    SetHeroDisplayByImageIdx(m_portrait, page.speakerPicture);
    if (page.speakerPicture < kFirstUnscaledPicture)
        SetHeroDisplayScale(m_portrait, 0.9f, page.speakerPicture);
    // The side changes only if both picture and name differ, so a speaker who merely changes
    // picture or merely changes name stays put.
    if (page.speakerPicture != m_speakerPicture && page.speakerName != m_speakerName) {
        m_speakerPicture = page.speakerPicture;
        _actionHero();
        // Needs the side that _actionHero has just flipped.
        _setPosInfo();
    }
    m_speakerName = page.speakerName;
    m_name->setString(m_speakerName);
    (m_speakerOnRight ? m_leftText : m_rightText)->setString(page.text);
    // Sound 0 means that the page has none of its own, and the plain click is played.
    page.sound == 0 ? playClick() : playSound(MusicID{page.sound});
}

void CPlot::_actionHero() {
    m_speakerOnRight = !m_speakerOnRight;
    // Holds back taps until the action's last step clears it, 0.2 seconds later.
    m_portraitMoving = true;
    m_portrait->setPosition(m_speakerOnRight ? kRightSpeaker + kSlide : kLeftSpeaker - kSlide);
    m_portrait->run(act::sequence(act::moveTo(0.2f, m_speakerOnRight ? kRightSpeaker : kLeftSpeaker),
                                  act::call([this] { m_portraitMoving = false; })),
                    "slide");
}

void CPlot::_setPosInfo() {
    // The words stand opposite the portrait: a speaker on the right uses the left text, and the
    // frame is mirrored for one on the left.
    m_frame->setFlippedX(!m_speakerOnRight);
    m_name->setPosition({m_speakerOnRight ? 102.0f : 533.0f, 160});
    m_leftText->setVisible(m_speakerOnRight);
    m_rightText->setVisible(!m_speakerOnRight);
}

void CPlot::resumeBattle() const {
    PveBattle* battle = gameManager().getPveBattle();
    CBattleUI* layer = gameManager().getBattleUI();
    if (!battle || !layer) return;

    // Runs for every cue, before auto battle restarts and before the step that belongs to the cue.
    battle->openGuideAfterPlot();
    if (battle->IsAutoBattle()) layer->StartAutoBattle();
    switch (PlotCue{m_trigger}) {
        case PlotCue::Round:
            // A plot between rounds needs nothing more; only the one after the last round must end
            // the wave here.
            if (m_round == kAfterLastRound) battle->CurBeachEndEvent();
            return;
        case PlotCue::Victory: return battle->reportResult();
        case PlotCue::FirstTutorialBoss:
        case PlotCue::SecondTutorialBoss:
            logInfo("GUIDETOUCH==============");
            return battle->ProgressBossDeadGuide(*battle->GetMonster(0));
        default: return;
    }
}
