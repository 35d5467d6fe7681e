#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "battle/view/menu/AidButton.h"
#include "battle/view/menu/HeroSlot.h"
#include "data/tables/rows/Codes.h"
#include "ui/widgets/CJXUpdateLayer.h"

class BossPanel;
class CounterRow;
class HeroInfoPanel;
class TurnBanners;

/// Whose death the boss panel answers to.
enum class BossDeath : uint8_t { None = 0, EarlierWave = 1, LastWave = 2 };

/// The battle's menu bar: hero slots, aid hero, drop counters, boss panel, and the buttons for auto
/// battle, speed and settings. Its parts in menu/ do the showing; it decides what a tap means.
class CBattleMenu : public Creatable<CBattleMenu, CJXUpdateLayer> {
public:
    /// In place of a slot, for setHeroHp.
    static constexpr int kWholeParty = 255;

    CBattleMenu();
    ~CBattleMenu() override;

    bool init() override;
    /// Once, when the battle's data is in.
    void initData();

    CounterRow& counters() const { return *m_counters; }

    // Turns
    void setRound(uint32_t round);
    void playPlayerRoundEffect();
    void playMonsterRoundEffect();
    void refreshAtkSelected();

    // Auto battle and speed (CBattleMenuControls.cpp)
    void CloseAutoBattle();
    void setSpeedBtnVisible(bool visible);

    // Unique skills (CBattleMenuSkills.cpp)
    void refreshRound(uint8_t slot, bool animate);
    void refreshAllHeroRound();
    void callRoundsMaxAct();
    /// Arms the attacker's.
    void UseUniqueSkill();
    void setOKBtnState(uint8_t slot, bool blink) { slotAt(slot).showReadyButton(blink); }
    void resetHeroIcon(uint8_t slot) { slotAt(slot).resetIcon(); }
    void callHeroIconEft(uint8_t slot) { slotAt(slot).pulseIcon(); }
    bool isUniqueArmed(uint8_t slot) const { return m_slots[slot % m_slots.size()].isArmed(); }
    void clearUniqueArmed(uint8_t slot) { slotAt(slot).clearArmed(); }

    // The aid hero (CBattleMenuSkills.cpp)
    /// Puts it in the attacker's place for the next launch.
    void UseAidHero();
    bool isAidInUse() const { return m_aidInUse; }
    /// The slot that the aid hero was last chosen for.
    uint8_t getAidSlot() const { return m_aidSlot.value_or(0); }
    void clearAidInUse() { m_aidInUse = false; }
    /// Gives the slot back to its own hero.
    void cancleAidHeroIcon();
    /// Withdraws the offer once there is no aid left.
    void setAidHeroBtnShow();

    // HP, death and revival
    void refreshTotalHp();
    void refreshTotalRedHp();
    void refreshHeroHp(uint8_t slot, int hp, int maxHp);
    /// Moves the trailing bar and rolls the number.
    void refreshHeroRedHp(uint8_t slot, int hp, int maxHp);
    /// A step of the rolling number. The hero falls on screen when it reaches 0.
    void setHeroHp(int slot, int hp);
    void callHitHeroHeadAction(uint8_t slot) { slotAt(slot).shakeIcon(); }
    void setHeroDieBtnState(uint8_t slot, bool dead) { slotAt(slot).setDead(dead); }
    bool isHeroCardDimmed(uint8_t slot) const { return m_slots[slot % m_slots.size()].isDimmed(); }
    void setHeroReviveLbVisible(uint8_t slot);
    void hideSoloHeroReviveLb(uint8_t slot) { slotAt(slot).hideReviveMark(); }

    // The boss panel. The boss's view moves the two bars.
    void setBossAttribute(Element element);
    void callBossHpAction();
    void callBossDieHpAction(BossDeath death);
    ProgressBar* getBossFrontBar() const;
    ProgressBar* getBossTrailingBar() const;

private:
    enum class Speed : uint8_t { Stored = 0, Usual = 1, Double = 2 };

    /// Slots wrap, as the battle layer's do.
    HeroSlot& slotAt(uint8_t slot) { return m_slots[slot % m_slots.size()]; }

    void addPartyGauge();
    void addHeroSlots();
    void _createPetInfo();
    void fillSlot(uint8_t slot);
    void refreshHeroHpValue(uint8_t slot, int hp);
    static void _updateHeroHpPrgAnim(ProgressBar* bar, int hp, int maxHp);
    void OnOKBtnLongPress(uint8_t slot);
    void OnOKBtnClickedLongPressUp();

    // CBattleMenuSkills.cpp
    void OnOKBtnClicked(uint8_t slot);
    void cancelUniqueSkill(uint8_t slot);
    void hideUniqueMarker();
    void OnUseAidHeroBtnClicked();
    void dismissAidHero();
    void setAidHeroIcon();
    void setAidChosen(bool chosen);

    // CBattleMenuControls.cpp
    void addControls();
    void fillControls();
    void OnSettingBtnClicked();
    void OnAutoBattleBtnClicked();
    void showAutoBattle();
    void _callChangeSpeed();
    bool _setBattleSpeed(Speed speed);

    std::array<HeroSlot, 4> m_slots;
    uint8_t m_highlightedSlot = 0;
    Sprite* m_uniqueMarker = nullptr;
    HpGauge m_partyHp;

    AidButton m_aidButton;
    CJXLabelFont* m_aidMarker = nullptr;
    bool m_aidAvailable = true;
    bool m_aidInUse = false;
    std::optional<uint8_t> m_aidSlot;

    CJXButton* m_autoButton = nullptr;
    CJXButton* m_speedButton = nullptr;
    Speed m_speed = Speed::Usual;

    std::unique_ptr<CounterRow> m_counters;
    std::unique_ptr<BossPanel> m_bossPanel;
    std::unique_ptr<TurnBanners> m_turnBanners;
    HeroInfoPanel* m_heroInfo = nullptr;
};
