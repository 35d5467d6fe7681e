#pragma once

#include <cstdint>

#include "data/tables/rows/Codes.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// Whose death the boss panel answers to.
enum class BossDeath : uint8_t { None = 0, EarlierWave = 1, LastWave = 2 };

/// The battle's menu bar: hero slots, auto battle, speed, aid hero and settings.
class CBattleMenu : public Creatable<CBattleMenu, CJXUpdateLayer> {
public:
    bool init() override;
    void initData();

    // Turns
    void setRound(uint32_t round);
    void playPlayerRoundEffect();
    void playMonsterRoundEffect();
    void refreshAtkSelected();
    void CloseAutoBattle();

    // Unique skills
    void refreshRound(uint8_t slot, bool animate);
    void refreshAllHeroRound();
    void callRoundsMaxAct();
    void UseUniqueSkill();
    void resetHeroIcon(uint8_t slot);
    bool isUniqueArmed(uint8_t slot) const;
    void clearUniqueArmed(uint8_t slot);

    // The aid hero
    void UseAidHero();
    bool isAidInUse() const;
    void clearAidInUse();
    void cancleAidHeroIcon();
    void setAidHeroBtnShow();

    // HP, death and revival
    void refreshTotalHp();
    void refreshTotalRedHp();
    void refreshHeroHp(uint8_t slot, int hp, int maxHp);
    void refreshHeroRedHp(uint8_t slot, int hp, int maxHp);
    void setHeroHp(int slot, int hp);
    void callHitHeroHeadAction(uint8_t slot);
    void setHeroDieBtnState(uint8_t slot, bool dead);
    void setHeroReviveLbVisible(uint8_t slot);
    void hideSoloHeroReviveLb(uint8_t slot);

    // The boss panel. The boss's view moves the two bars.
    void setBossAttribute(Element element);
    void callBossHpAction();
    void callBossDieHpAction(BossDeath death);
    ProgressBar* getBossFrontBar() const;
    ProgressBar* getBossTrailingBar() const;
};
