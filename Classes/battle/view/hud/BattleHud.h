#pragma once

#include <cstdint>

#include "battle/sim/BattleTypes.h"
#include "battle/view/BattleView.h"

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
    void updateHeroBuffStateUI(const Creature& creature, BuffType extra);

    void showCombo(uint16_t hits);
    void hideCombo();
    void showFloatDamage(Vec2 position, float spread, int value, float growth, float size);

    void _createStageStartEffect();
    /// After a cleared wave: the boss warning if it is due, else the next wave's number.
    void announceNextWave();

private:
    CBattleUI& m_layer;
};
