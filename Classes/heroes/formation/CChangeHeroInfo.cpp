/*
 * Shows two heroes one above the other and lets the player confirm that the lower takes the upper
 * one's place. compare stores both ids before it opens the layer, because setUpdate fills the
 * panels from them on showing. Confirming closes the pop-up and hands the candidate to the
 * formation screen, which sends the request; cancelling changes nothing.
 */
#include "heroes/formation/CChangeHeroInfo.h"

#include "data/tables/CommonTexts.h"
#include "heroes/formation/CHeroMenu.h"
#include "heroes/formation/ComparisonPanel.h"
#include "home/CMainMenu.h"
#include "ui/Kit.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kChange{40314};
constexpr Vec2 kCaptionOffset{2, 1};
// One sheet holds both panels and the buttons beneath them, so that they read as one pop-up.
constexpr Vec2 kSheetAt{320, 491};

}  // namespace

bool CChangeHeroInfo::init() {
    addShield(this);
    Node* layer = addCenterLayer(this);
    addPicture(layer, "new_ui/change_SheetBG.png", kSheetAt);
    m_currentPanel = addNode(layer, ComparisonPanel::create("new_ui/change_TitleFont_1.png"), {320, 695});
    m_candidatePanel = addNode(layer, ComparisonPanel::create("new_ui/change_TitleFont_2.png"), {320, 375});
    // The two arrows stand between the panels, pointing from the candidate to the slot.
    for (const float x : {120.0f, 520.0f}) addPicture(layer, "ArrowIcon.png", {x, 520});
    addButton(layer, "new_ui/btn_5.png", {200, 150},
              {.caption = texts::kCancel,
               .captionAt = kCaptionOffset,
               .font = FontStyle::Text26,
               .onClick = [this] { OnCancleBtnClicked(); }});
    addButton(layer, "new_ui/btn_6.png", {440, 150},
              {.caption = kChange, .captionAt = kCaptionOffset, .font = FontStyle::Text26, .onClick = [this] {
                   OnChangeBtnClicked();
               }});
    return true;
}

void CChangeHeroInfo::compare(uint32_t current, uint32_t candidate) {
    m_current = current;
    m_candidate = candidate;
    setShow(true);
}

void CChangeHeroInfo::setUpdate(bool show, unsigned /*arg*/) {
    if (!show) return;
    m_currentPanel->_refreshHeroInfo(m_current);
    m_candidatePanel->_refreshHeroInfo(m_candidate);
    // The comparison goes one way: the candidate's panel is measured against the current hero, and
    // the upper panel just shows its own.
    m_candidatePanel->compareWith(m_current);
}

void CChangeHeroInfo::OnCancleBtnClicked() {
    setShow(false);
}

void CChangeHeroInfo::OnChangeBtnClicked() {
    setShow(false);
    // No slot is passed on: saveFormation puts the candidate into the slot selected on the
    // formation screen, so that selection must still be the one compared.
    if (auto* formation = menuScreen<CHeroMenu>()) formation->saveFormation(m_candidate);
    popups().pauseGuide();
}
