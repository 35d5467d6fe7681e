// The battle layer builds its views a few in each frame, behind a curtain.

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
constexpr Vec2 kOffScreen{0, -960};

}  // namespace

void CBattleUI::_loadingBattle(float dt) {
    m_curtain->advance(dt);
    if (!_load()) return;

    setTouchEnabled(true);
    m_curtain->setVisible(false);
    Scheduler::setTimeScale(gameManager().getBattleSpeed());
    pveBattle().InitBatchUpdate();
}

bool CBattleUI::_load() {
    const auto stage = m_loadStages.begin();
    if (stage != m_loadStages.end() && (this->*stage->second)()) m_loadStages.erase(stage);
    return m_loadStages.empty();
}

bool CBattleUI::_load_BaseUI() {
    using Step = void (*)(CBattleUI&);
    static constexpr Step kSteps[] = {
        [](CBattleUI& ui) { ui.m_map = ui.addChild(BTMapMg::create(), kZMap); },
        [](CBattleUI& ui) {
            ui.m_arrow = ui.addChild(CAngleSel::create(), kZAimArrow);
            ui.m_autoBattle = std::make_unique<AutoBattle>(*ui.m_arrow);
            ui.m_rings = std::make_unique<SelectionRings>();
        },
        [](CBattleUI& ui) { ui.m_revival = std::make_unique<HeroRevival>(ui); },
        [](CBattleUI& ui) { ui.createMonsterViews(); },
        [](CBattleUI& ui) { ui.createButtonsAndShades(); },
        [](CBattleUI& ui) { ui.createHeroViews(); },
        [](CBattleUI& ui) { ui.m_hud = std::make_unique<BattleHud>(ui); },
        [](CBattleUI& ui) { ui.m_menu = ui.addChild(CBattleMenu::create(), kZMenu); },
        [](CBattleUI& ui) { ui.m_cutIn = ui.addChild(CUniqueSkl::create(ui), kZCutIn); },
        [](CBattleUI& ui) {
            ui.m_effects = std::make_unique<BattleEffects>(ui);
            if (pveBattle().environment().isWorldBossBattle()) ui.createWorldBossLabel();
        },
        [](CBattleUI& ui) { ui.m_aidHero = std::make_unique<AidHeroMarks>(ui); },
        [](CBattleUI& ui) { ui.m_talk = ui.addChild(TalkBubble::create(), kZTalk); },
        [](CBattleUI& ui) { ui.setState(kBTUIStateInitData); },
    };
    kSteps[m_LoadBaseUISum++](*this);
    logInfo("m_LoadBaseUISum is %d", static_cast<int>(m_LoadBaseUISum));
    return m_LoadBaseUISum == std::size(kSteps);
}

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
    for (Sprite*& shade : m_heroShades) shade = addPicture(this, "HeroShade.png", kOffScreen, {.z = z--});
}

void CBattleUI::createHeroViews() {
    int z = kZFirstHero;
    for (BTHeroUI*& view : m_heroViews) view = addChildAt(BTHeroUI::create(), kOffScreen, z--);
}

void CBattleUI::createWorldBossLabel() {
    addPicture(this, "WorldBossHurt.png", {160, 880}, {.z = kZCombo});
    m_worldBossDamage =
        addLabel(this, FontStyle::Number36, "0", {470, 880}, {.box = {500, 50}, .z = kZCombo});
}
