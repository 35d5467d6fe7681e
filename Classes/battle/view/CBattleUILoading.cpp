// The battle layer builds its views a few in each frame, behind a curtain.

#include <algorithm>

#include "battle/sim/PveBattle.h"
#include "battle/view/CBattleMenu.h"
#include "battle/view/CBattleUI.h"
#include "battle/view/actors/BTHeroUI.h"
#include "battle/view/actors/BTMonsterUI.h"
#include "battle/view/arena/AidHeroMarks.h"
#include "battle/view/arena/BTMapMg.h"
#include "battle/view/arena/LoadingCurtain.h"
#include "battle/view/arena/TalkBubble.h"
#include "battle/view/effects/BattleEffects.h"
#include "battle/view/hud/BattleHud.h"
#include "battle/view/hud/CUniqueSkl.h"
#include "battle/view/input/AutoBattle.h"
#include "battle/view/input/CAngleSel.h"
#include "battle/view/input/HeroRevival.h"
#include "battle/view/input/SelectionRings.h"
#include "framework/CGameManager.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kNextWave{40543};
// Hero views and their shades wait here, out of sight, until they are given a place.
constexpr Vec2 kOffScreen{0, -960};

}  // namespace

// Touches stay off and the curtain stays up until the last step is done. That step sets the first
// display state, which makes isLoaded() true, so update() never comes back here. The lines after
// _load() therefore have to run in that same frame, and they do, because _load() returns true at
// once when its last stage completes.
void CBattleUI::_loadingBattle(float dt) {
    m_curtain->advance(dt);
    if (!_load()) return;

    setTouchEnabled(true);
    m_curtain->setVisible(false);
    Scheduler::setTimeScale(gameManager().getBattleSpeed());
    // The simulation is started last, when the views that its states act on have been built.
    pveBattle().InitBatchUpdate();
}

// A stage that has no step still takes a frame, as the first one does.
bool CBattleUI::_load() {
    if (m_loadStage >= E_BattleLoad_State::Done) return true;
    // The first frame only moves from None to BaseUI. The fifteen steps of BaseUI then take a
    // frame each, so loading lasts sixteen frames.
    const auto stage = m_loadStages.find(m_loadStage);
    if (stage == m_loadStages.end() || (this->*stage->second)()) {
        // Stages follow one another by number, so a new one needs the next free value and Done
        // must stay the highest.
        m_loadStage = static_cast<E_BattleLoad_State>(static_cast<uint8_t>(m_loadStage) + 1);
    }
    return m_loadStage >= E_BattleLoad_State::Done;
}

// The counter moves in uneven strides, which the log shows; a step builds what the next one may rely on.
bool CBattleUI::_load_BaseUI() {
    struct Step {
        int counter;
        // A lambda without captures converts to a plain function pointer, which lets the table be
        // constexpr. Being written inside a member function, it may still use the private members
        // of the layer passed to it.
        void (*build)(CBattleUI&);
    };
    // Must differ from every counter in the table and be above the last one, since reaching it
    // ends the stage.
    static constexpr int kBuilt = 90;
    static constexpr Step kSteps[] = {
        {0, [](CBattleUI& ui) { ui.m_map = ui.addChild(BTMapMg::create(), kZMap); }},
        {8,
         [](CBattleUI& ui) {
             ui.m_arrow = ui.addChild(CAngleSel::create(), kZAimArrow);
             // Takes the arrow by reference, so the arrow has to be built first.
             ui.m_autoBattle = std::make_unique<AutoBattle>(*ui.m_arrow);
         }},
        {10, [](CBattleUI& ui) { ui.m_revival = std::make_unique<HeroRevival>(ui); }},
        {12, [](CBattleUI& ui) { ui.createMonsterViews(); }},
        {14, [](CBattleUI&) {}},  // the boss's fall is built with the other effects, at 56
        {16, [](CBattleUI& ui) { ui.createButtonsAndShades(); }},
        {18, [](CBattleUI& ui) { ui.m_aidHero = std::make_unique<AidHeroMarks>(ui); }},
        {20, [](CBattleUI& ui) { ui.createHeroViews(); }},
        {28,
         [](CBattleUI& ui) {
             ui.m_rings = std::make_unique<SelectionRings>();
             ui.m_hud = std::make_unique<BattleHud>(ui);
         }},
        {30, [](CBattleUI& ui) { ui.m_menu = ui.addChild(CBattleMenu::create(), kZMenu); }},
        {50, [](CBattleUI& ui) { ui.m_cutIn = ui.addChild(CUniqueSkl::create(ui), kZCutIn); }},
        {56,
         [](CBattleUI& ui) {
             ui.m_effects = std::make_unique<BattleEffects>(ui);
             if (pveBattle().environment().isWorldBossBattle()) ui.createWorldBossLabel();
         }},
        {64, [](CBattleUI& ui) { ui.m_aidHero->addGlow(ui); }},
        {72, [](CBattleUI& ui) { ui.m_talk = ui.addChild(TalkBubble::create(), kZTalk); }},
        {80, [](CBattleUI& ui) { ui.setState(kBTUIStateInitData); }},
    };
    // The counter has to equal an entry exactly. It starts at 0, so the first entry must keep that
    // number, or no step would ever match and loading would not end. Each step then sets the
    // counter of the entry after it: 0, 8, 10 and so on, and 80 gives 90.
    const auto* step = std::ranges::find(kSteps, m_LoadBaseUISum, &Step::counter);
    if (step != std::end(kSteps)) {
        step->build(*this);
        m_LoadBaseUISum = step + 1 == std::end(kSteps) ? kBuilt : step[1].counter;
    }
    logInfo("m_LoadBaseUISum is %d", m_LoadBaseUISum);
    return m_LoadBaseUISum >= kBuilt;
}

// One hidden view and shade for each slot serve all waves; _generateMonsterUI() fills and shows as
// many as a wave needs.
void CBattleUI::createMonsterViews() {
    for (size_t slot = 0; slot < kSlotsPerWave; ++slot) {
        m_monsterViews[slot] = addNode(this, BTMonsterUI::create(), {}, {.hidden = true, .z = kZMonster});
        m_monsterShades[slot] = addPicture(this, "", {}, {.hidden = true, .z = kZMonsterShade});
    }
}

void CBattleUI::createButtonsAndShades() {
    m_nextWaveButton = addButton(this, "new_ui/btn_6.png", {320, 500},
                                 {.caption = kNextWave,
                                  .captionAt = {0, 2},
                                  .font = FontStyle::Text40,
                                  .hidden = true,
                                  .onClick = [this] { _callNextBatchClick(); },
                                  .z = kZNextWaveButton});
    int z = kZFirstHeroShade;
    // The order falls by one for each slot, so the shade of a lower slot is drawn over that of a
    // higher one. The hero views are stacked in the same way.
    for (Sprite*& shade : m_heroShades) shade = addPicture(this, "HeroShade.png", kOffScreen, {.z = z--});
}

void CBattleUI::createHeroViews() {
    int z = kZFirstHero;
    for (BTHeroUI*& view : m_heroViews) view = addChildAt(BTHeroUI::create(), kOffScreen, z--);
}

void CBattleUI::createWorldBossLabel() {
    addPicture(this, "WorldBossHurt.png", {160, 880}, {.z = kZCombo});
    // Only the number is kept, as the picture behind it does not change.
    m_worldBossDamage =
        addLabel(this, FontStyle::Number36, "0", {470, 880}, {.box = {500, 50}, .z = kZCombo});
}
