/*
 * Lets the player tick star grades from one to five and hands them to the hero list, which then
 * selects heroes by them. Opening copies the list's stored grades into the ticks, a tap only
 * toggles a tick's visibility, and OK rebuilds the stored grades from the visible ticks. Nothing
 * else records the draft, so cancelling only has to hide the popup. Outside the two states that
 * filteringList accepts, the ticks stay hidden and OK just closes.
 */
#include "heroes/list/CSelAuto.h"

#include "data/tables/CommonTexts.h"
#include "heroes/list/CHeroList.h"
#include "home/CMainMenu.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kTitle{40211};
constexpr int kColumns = 3;

/// Null unless the list is in a state whose automatic selection goes by stars.
CHeroList* filteringList() {
    auto* list = existingScreen<CHeroList>();
    const bool filters = list && (list->getHeroListState() == HeroListState::Sell ||
                                  list->getHeroListState() == HeroListState::IntensifyOfferings);
    return filters ? list : nullptr;
}

}  // namespace

bool CSelAuto::init() {
    addShield(this);
    Node* layer = addCenterLayer(this);
    addPicture(layer, "PromptFrame_BG.png", {320, 500});
    addLabel(layer, FontStyle::Text26, kTitle, {320, 625});
    for (int index = 0; index < std::ssize(m_ticks); ++index) addChoice(layer, index);
    addButton(layer, "new_ui/btn_19.png", {460, 415},
              {.caption = texts::kOk, .onClick = [this] { OnSureClick(); }, .scale = 1.1});
    addButton(layer, "new_ui/btn_5.png", {180, 415},
              {.caption = texts::kCancel, .onClick = [this] { OnCancleClick(); }, .scale = 1.1});
    return true;
}

void CSelAuto::addChoice(Node* layer, int index) {
    // Three to a row: indexes 0 to 2 stand at x 150, 325 and 500 in the upper row, 3 and 4 at x
    // 150 and 325 below.
    const Vec2 at{150 + 175 * static_cast<float>(index % kColumns), index < kColumns ? 550.0f : 490.0f};
    CJXButton* button =
        addButton(layer, "new_03/SelAutoBg.png", at,
                  {.onClick = [this, index] { OnStarBgClick(index); }, .silent = true, .tag = index});
    addStarRow(button, {-2.5f, 0}, {.centered = true, .spacing = 25, .starScale = 0.95f})
        ->showStars(index + 1);
    m_ticks[index] = addPicture(button, "Hook.png", {65, 0}, {.hidden = true, .scale = 0.7});
}

void CSelAuto::setUpdate(bool show, unsigned /*arg*/) {
    const CHeroList* list = show ? filteringList() : nullptr;
    uint8_t quality = 1;
    // Tick 0 stands for grade 1. Without a list the short circuit also skips the increment, which
    // does not matter because each tick is hidden then.
    for (Sprite* tick : m_ticks) tick->setVisible(list && list->getAutoStars().contains(quality++));
}

void CSelAuto::OnStarBgClick(int index) {
    if (filteringList()) m_ticks[index]->setVisible(!m_ticks[index]->isVisible());
}

void CSelAuto::OnSureClick() {
    if (CHeroList* list = filteringList()) {
        const bool selling = list->getHeroListState() == HeroListState::Sell;
        list->clearAutoStars();
        for (uint8_t quality = 1; quality <= m_ticks.size(); ++quality) {
            if (!m_ticks[quality - 1]->isVisible()) continue;
            selling ? list->addSellAutoStar(quality) : list->addIntensifyAutoStar(quality);
        }
        // With nothing ticked, the stored grades stay empty and neither delSel nor autoSel runs.
        if (!list->getAutoStars().empty()) {
            list->delSel();
            list->autoSel(AutoSelectMode::ListState);
        }
    }
    setShow(false);
}

void CSelAuto::OnCancleClick() {
    setShow(false);
}
