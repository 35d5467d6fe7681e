/*
 * Builds a scrolling list of the tower's rewards from the static tables, all of it in init, since
 * nothing in it depends on the player's progress. Each row holds the floor number and a line of
 * reward slots. A tap on a hero leaves the pop-up and leads to that hero's details in the main
 * menu.
 */
#include "adventure/tower/CTowerRewardPre.h"

#include <array>

#include "data/tables/CStaticDB.h"
#include "framework/CGameManager.h"
#include "heroes/detail/CHeroInfo.h"
#include "heroes/detail/HeroInfoOpener.h"
#include "home/CMainMenu.h"
#include "ui/Kit.h"
#include "ui/kit/AmountSteps.h"

namespace {

/// An amount's middle moves left as it grows, so that its end stays by the icon's right edge.
constexpr std::array kAmountMiddles{AmountStep{10, 35}, AmountStep{100, 30}, AmountStep{1000, 25},
                                    AmountStep{10000, 15}};
// An amount of 5 is centred at 35, one of 50 at 30, and one beyond the last step, such as 50000,
// at 8.
constexpr AmountSteps kAmountMiddle{kAmountMiddles, 8};

}  // namespace

bool CTowerRewardPre::init() {
    if (!CBigCenterFrame::init(/*withCloseButton=*/true)) return false;
    setTitle(texts::kRewardsTitle);
    addPanel(m_frame, "IntensifyInfoBG.png", {320, 370}, {570, 666});

    const auto& floors = CStaticDB::Instance()->towerRewards();
    CJXTableView* list = addList(m_frame, {39, 46}, {.cell = {565, 192}, .snaps = false, .view = {565, 648}});
    auto floor = floors.begin();
    // The builder ignores the row index and moves the iterator on by one per call, so it relies on
    // being called once for each row, in order. It holds the iterator by reference, so the rows
    // have to be built before init returns.
    fillList(list, floors.size(), [&](Node* cell, int /*index*/) { buildRow(cell, (floor++)->second); });
    return true;
}

void CTowerRewardPre::buildRow(Node* cell, const T_TowerRewardInfos& floor) {
    addPicture(cell, "new_ui/TowerRewardPreInfoBg.png", {281, 96});
    addPicture(cell, "new_ui/TowerRewardName.png", {97, 161});
    addLabel(cell, FontStyle::Number25, floor.floor, {135, 161}, {.color = colors::kGold, .maxWidth = 30});

    // One set of options serves all slots of the row, and only the place of the amount changes
    // from slot to slot.
    RewardSlotOptions slot{.amountAnchor = anchors::kCenter,
                           .amountFont = FontStyle::Number24,
                           .bubble = true,
                           .frame = {.heroQuality = true, .tagged = true},
                           .iconAt = {0, 3},
                           .nameAt = {0, -57},
                           .nameColor = {244, 235, 201},
                           .nameFont = FontStyle::Text18,
                           .nameWidth = 120,
                           .onHeroClick = [this](uint16_t heroId) { _onOpenHeroResumeBtnClickes(heroId); },
                           .scale = 1.1f,
                           .source = RewardSource::ClimbTower};
    Vec2 at{87, 82};
    for (const T_RewardInfos& reward : floor.rewards) {
        // Set before the slot is made, because the slot is built from these options.
        slot.amountAt = {kAmountMiddle(reward.amount), -27};
        RewardSlot* shown = addRewardSlot(cell, at, slot);
        shown->show(reward);
        // A hero or a hero's fragment stands in its hero's frame at their own size, that of the glass over
        // it.
        if (shown->showsHero()) {
            // Undoes the 1.1 scale that the shared options gave the slot.
            shown->setScale(1);
            shown->icon()->setScale(1);
        }
        addPicture(cell, "HeroFrame_lucency.png", {at.x - 2, at.y});  // the glass over the icon
        // Slots stand 130 apart, at 87, 217, 347 and so on.
        at.x += 130;
    }
}

void CTowerRewardPre::_onOpenHeroResumeBtnClickes(uint16_t heroId) {
    // Fetched before anything changes, so that without the screen the tap has no effect and the
    // pop-up stays open.
    auto* detail = menuScreen<CHeroInfo>();
    if (!detail) return;

    setShow(false);
    // The opener and the hero are handed over before the scene changes, so the details are ready
    // when the main menu comes up.
    detail->setOpener(HeroInfoOpener::TowerRewards);
    detail->showHeroInfoByBaseId(heroId);
    gameManager().runScene(E_Scene_State::MainMenu);
}
