/*
 * Runs a guide page by page over the rest of the game's interface. Each page first speaks its
 * dialog lines, then shows its step: a dimmed screen with a hole to tap, a demonstrated drag, or
 * nothing. Touches on the dialog move the lines on, while a tap or drag step waits for a call to
 * nextPage. Finished guides are kept as bits of one progress number in the player's data. Every
 * display starts by resetting what the previous one left behind.
 */
#include "ui/guide/CGuide.h"

#include <optional>

#include "battle/sim/PveBattle.h"
#include "battle/view/BattleView.h"
#include "battle/view/CBattleMenu.h"
#include "battle/view/CBattleUI.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "engine/scene/RenderTexture.h"
#include "framework/CGameManager.h"
#include "net/Requests.h"
#include "net/protocol/LoginDataRecords.h"
#include "ui/Kit.h"
#include "ui/guide/DragDemonstration.h"
#include "ui/guide/GuideIds.h"
#include "ui/guide/SpeechColors.h"

namespace {

constexpr TextId kCharacterName{40670};
constexpr uint16_t kCharacter = 126;
constexpr Rgba kDimming = colors::kBlack.withAlpha(128);

constexpr int kLastGuide = 32;  // one bit each
constexpr int kFirstLaunchGuide = codeOf(BattleGuide::FirstLaunch);
constexpr int kCompanionGuide = codeOf(BattleGuide::SecondWave);

constexpr float kClickAreaSide = 100;
constexpr float kArrowSwing = 15;
constexpr Vec2 kHalfDrag{0, 120};

uint32_t bitOf(int guideId) {
    // Guide 1 has the value 1, guide 3 the value 4, guide 32 the top bit. Ids outside 1 to 32 give
    // 0, which counts as never finished and is never recorded; the range check also keeps the
    // shift valid.
    return guideId >= 1 && guideId <= kLastGuide ? 1U << (guideId - 1) : 0;
}

bool isInBattle() {
    const CBattleUI* layer = gameManager().getBattleUI();
    return gameManager().getSceneState() == E_Scene_State::Battle && layer && layer->isLoaded();
}

/// Empty for an unknown placement mode.
std::optional<Vec2> onScreen(Vec2 point, uint8_t placementMode) {
    constexpr std::array kVerticalPins{Pin::Center, Pin::Far, Pin::Near};
    // Mode 0 pins the point to the vertical centre, 1 to the far edge and 2 to the near one.
    if (placementMode >= kVerticalPins.size()) return std::nullopt;
    return GetNodeJXPosition(point, Pin::Center, kVerticalPins[placementMode]);
}

/// Where the arrow stands at a tap area.
struct ArrowPose {
    Vec2 corner;  ///< in halves of the area
    float rotation;
    Vec2 away;
};

/// A guide page's arrow direction: where the finger moves to and fro.
enum class ArrowDirection : uint8_t { Up = 1, Down = 2, Left = 3, Right = 4 };

ArrowPose arrowPoseOf(uint8_t direction) {
    switch (ArrowDirection{direction}) {
        case ArrowDirection::Down: return {{0, -1}, 180, {0, -1}};
        case ArrowDirection::Left: return {{-1, 0}, -90, {-1, 0}};
        // At the upper corner, not the edge's middle: kept, as the guide pages are laid out for it.
        case ArrowDirection::Right: return {{1, 1}, 90, {1, 0}};
        default: return {{0, 1}, 0, {0, 1}};  // up, and any other value
    }
}

}  // namespace

bool CGuide::init() {
    logInfo("CGuide::init");
    if (!CJXUpdateLayer::init()) return false;

    m_dimming = addNode(this, engine::RenderTexture::create(getContentSize()), getContentCenter());
    // Not added to the layer: it is painted into the dimming, where its erase blend cuts the hole,
    // and its bounds serve as the tap area.
    m_clickArea = Sprite::create();
    setPicture(m_clickArea, "new_ui/GuideClickArea.png");
    m_clickArea->setBlend(engine::Blend::Erase);
    m_arrow = addPicture(this, "new_ui/GuideArrow.png", {}, {.anchor = {0.5f, 0}});
    m_finger = addChild(DragDemonstration::create());

    m_dialogFrame = addPicture(this, "GuideResumeFrame.png", {}, {.hidden = true});
    addLabel(m_dialogFrame, FontStyle::Text26, kCharacterName, {102, 160}, {.color = speech::kSpeakerName});
    m_dialog = addLabel(m_dialogFrame, FontStyle::Text26, "", {230, 45},
                        {.box = {430, 180}, .color = speech::kWords, .valign = VAlign::Top});
    m_character = addPicture(this, CreateHeroDisplay(kCharacter), {});
    SetHeroDisplayScale(m_character, 1, kCharacter);

    setTouchEnabled(true);
    return true;
}

void CGuide::setUpdate(bool show, unsigned) {
    // Only hiding needs work here, to end the animations; what a shown guide displays is set by
    // the page.
    if (show) return;
    m_arrow->stopAllActions();
    m_finger->stop();
}

bool CGuide::onTouchBegan(const Touch& touch) {
    // During a drag all touches pass through, so that the player can make the move on the
    // battlefield.
    if (!isVisibleInTree() || m_display == Display::Drag) return false;
    // A touch outside the hole is swallowed, one inside it goes through to the control below.
    if (const std::optional<Rect> hole = getTapArea()) return !hole->contains(toLocal(touch.location));
    playClick();
    _setCurGuideInfo();
    return true;
}

std::optional<Rect> CGuide::getTapArea() const {
    if (!isVisible() || m_display != Display::Tap) return std::nullopt;
    return m_clickArea->getBoundingBox();
}

// The course of a guide

void CGuide::startGuide(int guideId) {
    // Automatic battle is switched off so that the player makes the guided moves.
    if (isInBattle() && pveBattle().IsAutoBattle()) battleLayer().getBattleMenu()->CloseAutoBattle();

    m_guideId = guideId;
    m_guide = CStaticDB::Instance()->getGuideInfo(static_cast<uint16_t>(guideId));
    m_isGuiding = true;
    m_page = 0;
    // Shows the first page, or stops at once if the guide has none.
    setGuideNext();

    // Marked also when the table lacks the guide, which has closed at once, so that it is not offered again.
    // These two return until the player has succeeded. The tutorial's are reported with its victory.
    if (guideId == kCompanionGuide || guideId == kNameEntryGuide) return;
    requGuideFinished(guideId, guideId > kLastTutorialGuide);
}

void CGuide::nextPage() {
    ++m_page;
    setGuideNext();
}

void CGuide::stop() {
    m_isGuiding = false;
    setShow(false, 0);
}

void CGuide::setGuideNext() {
    m_line = 0;
    // Running past the last page is the normal end of a guide.
    if (!m_guide || m_page >= m_guide->pages.size()) return stop();
    setShow(true, 0);
    _setCurGuideInfo();
}

void CGuide::_setCurGuideInfo() {
    // On a tap page with two lines, opening it shows the first, one touch shows the second, and
    // the next touch opens the hole.
    const T_GuidePage& page = m_guide->pages[m_page];
    // The first line needs no tap, so the tap after the last line already takes the step.
    if (m_line < page.dialogTexts.size()) return _setDialog(page.dialogTexts[m_line++]);
    switch (page.stepKind) {
        // Hides the layer but keeps the guide running on this page, so a later nextPage resumes
        // with the page after it.
        case GuideStepKind::Close: return setShow(false, 0);
        case GuideStepKind::Tap: return _setClick(page);
        case GuideStepKind::Drag: return _setSlide(page);
        // A page without a step of its own leads straight on to the next, until one waits or the
        // guide ends.
        default: return nextPage();
    }
}

bool CGuide::isGuideFinished(int guideId) const {
    return (static_cast<uint32_t>(player().getGuidePrg()) & bitOf(guideId)) != 0;
}

void CGuide::requGuideFinished(int guideId, bool report) {
    if (bitOf(guideId) == 0 || isGuideFinished(guideId)) return;
    // With guides 1 and 3 done the number is 5; finishing guide 2 makes it 7.
    player().setGuidePrg(player().getGuidePrg() | static_cast<int32_t>(bitOf(guideId)));
    // The whole number is sent, so bits that were set without a report go along with the next one.
    if (report) send(MSG_REQUEST_GUIDE_FINISHED{{}, player().getGuidePrg()});
}

// The three displays

void CGuide::display(Display what) {
    m_display = what;
    m_arrow->stopAllActions();
    m_finger->stop();
    // Refills the whole texture, which closes the hole of the previous tap page. It must come
    // before a new hole is painted.
    m_dimming->clear(kDimming);
    m_dimming->setVisible(what != Display::Drag);
    m_dialogFrame->setVisible(what == Display::Dialog);
    m_character->setVisible(what == Display::Dialog);
    m_arrow->setVisible(what == Display::Tap);
}

void CGuide::_setDialog(TextId line) {
    display(Display::Dialog);
    const Pin vertical = isInBattle() ? Pin::Center : Pin::Near;
    SetNodeJXPosition(m_dialogFrame, {320, 90}, Pin::Center, vertical);
    SetNodeJXPosition(m_character, {505, 135}, Pin::Center, vertical);
    m_dialog->setString(line);
}

void CGuide::_setClick(const T_GuidePage& page) {
    display(Display::Tap);
    // With an unknown placement mode the last point stays in use.
    m_start = onScreen({page.x, page.y}, page.placementMode).value_or(m_start);
    const Vec2 area{static_cast<float>(page.tapWidth), static_cast<float>(page.tapHeight)};
    m_clickArea->setPosition(m_start);
    // The picture is 100 units wide and high, so an area of 150 x 50 needs scales of 1.5 and 0.5.
    m_clickArea->setScaleX(area.x / kClickAreaSide);
    m_clickArea->setScaleY(area.y / kClickAreaSide);
    // Painted only after place and scale are set, as the texture keeps what is drawn at this
    // moment.
    m_dimming->paint(m_clickArea);

    const ArrowPose pose = arrowPoseOf(page.arrowDirection);
    // For an area of 100 x 60, a downward arrow stands 30 below the middle, on the lower edge.
    m_arrow->setPosition(m_start + Vec2{pose.corner.x * area.x / 2, pose.corner.y * area.y / 2});
    m_arrow->setRotation(pose.rotation);
    m_arrow->run(bobbing(0.3f, pose.away * kArrowSwing));
}

void CGuide::_setSlide(const T_GuidePage& page) {
    display(Display::Drag);
    // Outside a battle, or for the companion's guide, the page's own points.
    Vec2 from{page.x, page.y};
    Vec2 to{page.dragToX, page.dragToY};
    if (isInBattle() && m_guideId != kCompanionGuide) {
        // The first guide shows the drag on hero 0, later ones on the attacking hero. The finger
        // moves from 120 above the hero to 120 below.
        const Hero& hero = m_guideId == kFirstLaunchGuide ? *pveBattle().GetHero(0) : attackingHero();
        from = toVec(hero.GetPosition()) + kHalfDrag;
        to = toVec(hero.GetPosition()) - kHalfDrag;
    }
    // The first guide's points are always pinned to the centre, whatever its page says.
    const uint8_t placementMode = m_guideId == kFirstLaunchGuide ? 0 : page.placementMode;
    m_start = onScreen(from, placementMode).value_or(m_start);
    m_end = onScreen(to, placementMode).value_or(m_end);
    // The aim arrow exists only in battle; elsewhere the finger moves without one.
    m_finger->play(m_start, m_end, isInBattle() ? battleLayer().getAimArrow() : nullptr);
}
