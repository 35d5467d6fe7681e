#pragma once

#include <cstdint>

#include "battle/sim/BattleTypes.h"
#include "battle/view/BattleView.h"
#include "battle/view/hud/ComboDisplay.h"

class Creature;

/// The numbers, marks and banners over the arena.
class BattleHud {
public:
    explicit BattleHud(CBattleUI& layer);

    void updateHeroHpUI(uint8_t slot);
    void updateAllHeroHpUI();
    void setHeroRestoreHpTip();
    /// The large caption in the arena's upper right corner.
    void showCaption(TextId text);
    /// Of a hero or a monster; `extra` is a buff that is not in its list yet.
    void updateHeroBuffStateUI(const Creature& creature, BuffType extra);

    void showCombo(uint16_t hits) { m_combo.show(hits); }
    void hideCombo() { m_combo.hide(); }
    /// A number that hops up to twice `spread` aside. `growth` is its font size; a `size` above or below 1
    /// makes it a strong or a weak hit's.
    void showFloatDamage(Vec2 position, float spread, int value, float growth, float size);

    // Banners (BattleHudBanners.cpp)
    /// Leads on to the first wave's banner.
    void _createStageStartEffect();
    /// After a cleared wave: the boss warning if it is due, else the next wave's number.
    void announceNextWave();

private:
    void refreshHeroBars(const Hero& hero);
    void refreshPartyBars();

    void _createStartAreaEffect();
    void _createAreaEffect(float holdSeconds);
    void _progressBossIsComingEffect();
    bool isBossWarningDue() const;
    void _setBattleTimeNum();

    CBattleUI& m_layer;
    ComboDisplay m_combo;
    Sprite* m_waveCaption;
    Node* m_waveNumber;  ///< holds the label, so that it scales like a picture
    CJXLabelFont* m_waveLabel;
    bool m_bossWarningPending = true;
};
