/*
 * Builds a panel that announces what a new level has opened, and settles the first queued guide.
 * Ids are queued through addGuideID before the panel is shown; setUpdate then looks up the front
 * guide's trigger level and picks the lines for it. The confirm button starts that guide, while
 * the close button finishes it unplayed. Neither button removes the id from the queue.
 */
#include "ui/guide/CNewFuncOpen.h"

#include <algorithm>

#include "adventure/dungeons/CDungeon_Normal.h"
#include "data/tables/CStaticDB.h"
#include "home/CMainMenu.h"
#include "ui/Kit.h"
#include "ui/guide/GuideIds.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kGo{40847};
constexpr Size kPanel{411, 278};
/// A line's text begins at the left edge of its box and shrinks rather than run off the panel.
constexpr float kTextLeft = 210;
constexpr Size kTextBox{500, 50};
// The text runs from 210 to at most 210 + 176 = 386, inside the panel's width of 411.
constexpr float kTextWidest = 176;
/// Its guide cannot be skipped.
constexpr uint8_t kFirstNoticeLevel = 2;

// One level's text; a default firstLine means that the level has a middle line only.
struct Announcement {
    uint8_t level;
    TextId middleLine;
    TextId firstLine{};
};
constexpr Announcement kAnnouncements[]{
    {2, TextId{40826}},  {3, TextId{40827}},
    {5, TextId{40829}},  {7, TextId{40831}},
    {8, TextId{40832}},  {9, TextId{40833}},
    {10, TextId{40834}}, {11, TextId{40835}},
    {12, TextId{40837}}, {13, TextId{40840}, TextId{40839}},
    {15, TextId{40841}}, {20, TextId{40838}},
    {23, TextId{40842}},
};

}  // namespace

void CNewFuncOpen::Line::setVisible(bool visible) const {
    frame->setVisible(visible);
    text->setVisible(visible);
}

bool CNewFuncOpen::init() {
    logInfo("CNewFuncOpen::init");
    if (!CJXUpdateLayer::init()) return false;

    addShield(this);
    Node* panel = addGroup(addCenterLayer(this), kDesignCenter);
    panel->setContentSize(kPanel);
    panel->setAnchorPoint(anchors::kCenter);
    addMirroredHalves(panel, "ui_half/NewFuncBg.png", {104, 139}, {308, 139});
    addPicture(panel, "NewFuncTitle.png", {205, 245});

    // A label is placed by its centre, so half the box width is added: 210 + 250 = 460 puts the
    // left edge at 210.
    const auto addLine = [panel](float y) {
        return Line{addPicture(panel, "OpenNewFuncText.png", {130, y}),
                    addLabel(panel, FontStyle::Text28, "", {kTextLeft + kTextBox.width / 2, y},
                             {.box = kTextBox, .color = colors::kGreen, .maxWidth = kTextWidest})};
    };
    m_firstLine = addLine(205);
    m_middleLine = addLine(160);
    // No level announces three lines: the last frame stays empty and hidden.
    addLine(115).setVisible(false);

    addButton(panel, "new_ui/btn_19.png", {205, 75},
              {.caption = kGo, .captionAt = {2, 0}, .font = FontStyle::Text26, .onClick = [this] {
                   OnSureBtnClick();
               }});
    // Silent, because OnCloseBtnClicked plays the click itself. The touch range is the inverse of
    // the scale, so that the two cancel out.
    m_closeButton = addButton(
        panel, "Public/btn_close.png", {370, 245},
        {.onClick = [this] { OnCloseBtnClicked(); }, .scale = 0.7, .silent = true, .touchRange = 1 / 0.7});
    return true;
}

void CNewFuncOpen::addGuideID(uint16_t guideId) {
    // A repeated id keeps its first place: adding 5, 7, 5 leaves 5, 7, and 5 is the one offered.
    if (std::ranges::find(m_guideIds, guideId) == m_guideIds.end()) m_guideIds.push_back(guideId);
}

void CNewFuncOpen::setUpdate(bool show, unsigned) {
    if (!show) return;
    const T_Guide* guide =
        m_guideIds.empty() ? nullptr : CStaticDB::Instance()->getGuideInfo(m_guideIds.front());
    // Level 0 stands for no guide and matches no announcement, so the close button stays available
    // and no new text is set.
    const uint8_t level = guide ? guide->triggerLevel : 0;
    m_closeButton->setVisible(level != kFirstNoticeLevel);
    // The line may still be visible from an earlier announcement, such as level 13, which has two
    // lines.
    m_firstLine.setVisible(false);

    const auto announcement = std::ranges::find(kAnnouncements, level, &Announcement::level);
    if (announcement == std::end(kAnnouncements)) return;
    m_middleLine.text->setString(announcement->middleLine);
    if (announcement->firstLine == TextId{}) return;
    m_firstLine.text->setString(announcement->firstLine);
    m_firstLine.setVisible(true);
}

void CNewFuncOpen::OnSureBtnClick() {
    // The panel is hidden and the menu brought home before the guide opens over it.
    setShow(false, 0);
    if (CMainMenu* menu = mainMenu()) menu->setLayerState(MenuState::Home);
    if (!m_guideIds.empty()) popups().openGuide(m_guideIds.front());
}

void CNewFuncOpen::OnCloseBtnClicked() {
    playClick();
    setShow(false, 0);
    if (!m_guideIds.empty()) popups().finishGuide(m_guideIds.front(), /*report=*/true);

    // The chest guide follows only if the stages screen exists, is waiting for it and is the layer
    // on view.
    const auto* stages = existingScreen<CDungeon_Normal>();
    if (stages && stages->isGuidePending() && mainMenu()->getLayerState() == CDungeon_Normal::kState) {
        popups().openGuide(kChestGuide);
    }
}
