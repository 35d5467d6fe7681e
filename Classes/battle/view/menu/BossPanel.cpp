/*
 * Shows the boss's HP as a stack of bars of which one is in front, with a trailing bar just
 * beneath it. The constructor builds everything hidden, enter() picks the front bar from the waves
 * still to come and slams the panel down, and leave() fades it out. In between, callers move the
 * HP through frontBar() and trailingBar().
 */
#include "battle/view/menu/BossPanel.h"

#include "battle/sim/PveBattle.h"
#include "battle/view/CBattleMenu.h"
#include "battle/view/CBattleUI.h"
#include "battle/view/arena/BTMapMg.h"
#include "battle/view/menu/MenuBarLook.h"
#include "ui/Kit.h"

namespace {

constexpr Vec2 kPanelPlace{320, 925};
constexpr Vec2 kBarPlace{265, 23};
constexpr int kPanelZ = 309;
constexpr int kTopLayerZ = 7;  // two apart, so that the trailing bar fits under each
constexpr float kFull = 100;

float bossHpPercent() {
    for (const Monster* monster : pveBattle().livingMonsters()) {
        if (monster->isBoss()) return monster->GetHpPercent();
    }
    return 0;
}

// Undoes fadeAway, even one still running, whose final hide would otherwise blank the new panel.
void reveal(Node* part) {
    part->stopAllActions();
    part->setOpacity(kOpaque);
    part->setVisible(true);
}

void fadeAway(Node* part) {
    part->run(act::sequence(act::fadeOut(2), act::hide()));
}

}  // namespace

// The other parts are children of m_panel, so it has to stay the first member declared.
BossPanel::BossPanel(Node* menu)
    : m_panel(addPicture(menu, "BattleBoss_HpBG.png", kPanelPlace, {.hidden = true, .z = kPanelZ})),
      m_trough(addPicture(m_panel, "BossHpProBG.png", kBarPlace)),
      m_trailing(addProgressBar(m_panel, "BattleBoss_HpPro.png", kBarPlace)),
      m_icon(addPicture(m_panel, "BattleBoss_icon.png", {50, 24})),
      m_attribute(addPicture(m_panel, CreateAttributeIcon(kPlaceholderHero), {442, 23})) {
    for (int layer = 0; layer < std::ssize(m_layers); ++layer) {
        // The bars get z 7, 5, 3 and 1, and the trailing bar takes 6, 4, 2 or 0.
        m_layers[layer] = addProgressBar(m_panel, formatString("BossHpPro_%d.png", layer + 1), kBarPlace,
                                         {.z = kTopLayerZ - 2 * layer});
    }
}

void BossPanel::setAttribute(Element element) {
    setPicture(m_attribute, formatString("AttributeIconBall_%d.png", codeOf(element)));
}

void BossPanel::enter() {
    const size_t laterWaves = std::max(0, pveBattle().GetMaxBatch() - pveBattle().GetBatch());
    const size_t last = m_layers.size() - 1;
    // With two waves to come, the front is 3 - 2 = 1, so three bars show. In the last wave only
    // the bottom bar is left.
    m_front = last - std::min(laterWaves, last);

    // Fills all bars first; then only the front and trailing ones drop to the boss's real HP, and
    // those beneath stay full.
    setBossHpPercent(kFull);
    const float percent = bossHpPercent();
    frontBar()->setPercentage(percent);
    m_trailing->setPercentage(percent);
    m_trailing->setZOrder(frontBar()->getZOrder() - 1);
    _showBossHp();

    reveal(m_attribute);
    reveal(m_panel);
    // A sway cut short by reveal() may have left the panel off its place.
    m_panel->setPosition(kPanelPlace);
    m_panel->setScale(1.5f);
    m_panel->run(act::sequence(act::scaleTo(0.5f, 1),
                               act::call([] { battleLayer().getMapMg()->CallMapShakeAction(); })));
}

void BossPanel::leave(BossDeath death) {
    if (death == BossDeath::LastWave) {
        m_panel->run(act::repeat(swayAside(0.02f, 8), 25));
    } else if (death == BossDeath::EarlierWave) {
        for (ProgressBar* layer : m_layers) fadeAway(layer);
    } else {
        // Any other kind of death leaves the panel as it is.
        return;
    }
    for (Sprite* part : {m_panel, m_icon, m_attribute, m_trough}) fadeAway(part);
}

void BossPanel::setBossHpPercent(float percent) {
    for (ProgressBar* layer : m_layers) layer->setPercentage(percent);
    m_trailing->setPercentage(percent);
}

void BossPanel::_showBossHp() {
    for (Sprite* part : std::initializer_list<Sprite*>{m_trailing, m_trough, m_icon}) reveal(part);
    for (size_t layer = 0; layer < m_layers.size(); ++layer) {
        reveal(m_layers[layer]);
        // Has to follow reveal(), which makes every bar visible, the used-up ones too.
        m_layers[layer]->setVisible(layer >= m_front);
    }
}
