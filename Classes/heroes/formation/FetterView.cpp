/*
 * Shows the team's fetters as a scrolling list between two columns of junior slots.
 * _refreshFetterView builds the rows, which carry no sign of activation until
 * _refreshFetterActivation has run, so that call belongs after it. Both take their fetters from
 * teamFetters, and the second also hands them to the announcer. The junior slots are refreshed on
 * their own, from the current formation.
 */
#include "heroes/formation/FetterView.h"

#include "data/player/CPlayer.h"
#include "heroes/OwnedHero.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kHint{40512};
constexpr std::string_view kEmptySlot = "AddHero_BG.png";

/// The fetters beyond still count; they only do not show.
constexpr std::size_t kMaxRows = 16;
// Used for the list's cells and again to work out the scroll position, so the two stay in step.
constexpr float kRowHeight = 200;
constexpr std::size_t kSlotsPerSide = kJuniorSlots / 2;

}  // namespace

bool FetterView::init(const SlotHandler& onJuniorSlot, FetterRow::PartnerHandler onPartner) {
    m_onPartner = std::move(onPartner);
    const float extra = GetAdaptiveAddHeight();
    addPanel(addCenterLayer(this), "PlayerInfoLvBG.png", {320, 458}, {380, 620 + extra});
    m_list = addList(addCenterLayer(this, kPinBottom), {130, 160},
                     {.cell = {360, kRowHeight}, .view = {380, 555 + extra}});

    Node* top = addCenterLayer(this, kPinTop);
    addLabel(top, FontStyle::Text24, kHint, {320, 812}, {.maxWidth = 600});
    addPicture(top, "new_ui/TitleFloor_BG.png", {320, 735});
    addPicture(top, "new_ui/Fetter_InfoTitle.png", {320, 733});
    for (std::size_t slot = 0; slot < kJuniorSlots; ++slot) addJuniorSlot(top, slot, onJuniorSlot);
    return true;
}

void FetterView::addJuniorSlot(Node* layer, std::size_t slot, const SlotHandler& onTap) {
    // Five slots a side leave four gaps, which share the extra height of a tall screen. Slot 7 is
    // third on the right: without extra height its y is 705 - 2 * 123 = 459.
    const float step = 123 + GetAdaptiveAddHeight() / 4;
    const Vec2 at{slot < kSlotsPerSide ? 68.0f : 572.0f,
                  705 - step * static_cast<float>(slot % kSlotsPerSide)};
    m_juniors[slot] = {
        .frame = addPicture(layer, qualityFramePicture(1), at),
        .button = addButton(layer, kEmptySlot, at,
                            {.onClick = [onTap, slot] { onTap(slot); }, .tag = static_cast<int>(slot)}),
        .name = addLabel(layer, FontStyle::Text20, "", {at.x, at.y - 56}, {.maxWidth = 112}),
    };
}

void FetterView::_refreshFetterView() {
    const std::vector<TeamFetter> fetters = teamFetters();
    // Drops the pointers to the earlier rows before the list is filled again.
    m_rows.clear();
    fillList(m_list, std::min(fetters.size(), kMaxRows), [&](Node* cell, int row) {
        m_rows.push_back(cell->addChild(FetterRow::create(fetters[row], m_onPartner)));
    });
}

void FetterView::_refreshFetterActivation(bool silent) {
    for (FetterRow* row : m_rows) row->showActivation();
    // Passes the whole list, so fetters beyond the row limit are announced too.
    m_announcer.update(teamFetters(), silent);
}

void FetterView::_refreshViewPer(int slot) {
    const float range = m_list->getContainerSize().height - m_list->getViewSize().height;
    // When all rows fit there is nothing to scroll, and a range of 0 would be a division by zero.
    if (range <= 0) return;
    const auto rowsAbove =
        std::ranges::count_if(teamFetters(), [slot](const TeamFetter& each) { return each.slot < slot; });
    // The position is a fraction of the scrollable distance: three rows above make 600, which over
    // a range of 1445 gives about 0.42.
    m_list->setScrollPercent(static_cast<float>(rowsAbove) * kRowHeight / range);
}

void FetterView::_refreshAddFetterHeroBtn() {
    for (std::size_t slot = 0; slot < kJuniorSlots; ++slot) {
        const JuniorSlot& widgets = m_juniors[slot];
        if (const auto hero = findOwnedHero(player().getJuniorID(player().getCurHeroFormation(), slot))) {
            SetHeroIconBtn(widgets.button, hero->kind.ID);
            SetHeroFrame(widgets.frame, hero->kind.ID);
            widgets.name->setString(hero->kind.name);
        } else {
            // An empty slot, or a junior no longer owned, gets back the look it was built with.
            setPicture(widgets.button, kEmptySlot);
            setPicture(widgets.frame, qualityFramePicture(1));
            widgets.name->setString("");
        }
    }
}
