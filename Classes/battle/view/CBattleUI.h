#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "battle/sim/BattleTypes.h"
#include "battle/view/BattleView.h"
#include "battle/view/hud/StarNews.h"
#include "net/protocol/BattleRecords.h"
#include "ui/widgets/CJXUpdateLayer.h"

class AidHeroMarks;
class AutoBattle;
class BattleDrops;
class BattleEffects;
class BattleHud;
class BTHeroUI;
class BTMapMg;
class BTMonsterUI;
class CAngleSel;
class CBattleMenu;
class CJXButton;
class CJXLabelFont;
class CUniqueSkl;
class HeroRevival;
class LoadingCurtain;
class SelectionRings;
class SlowMotion;
class TalkBubble;

/// The battle on screen. It advances the simulation every frame, shows the display states that the
/// simulation sets, and owns the views and the helpers that do the rest. It decides nothing.
class CBattleUI : public Creatable<CBattleUI, CJXUpdateLayer> {
public:
    CBattleUI();
    ~CBattleUI() override;

    bool init() override;
    bool initUI() { return true; }
    void setUpdate(bool on, unsigned) override;
    void update(float dt) override;

    /// The views and helpers below exist only once this is true.
    bool isLoaded() const { return m_state != kBTUIStateNone; }
    E_BTUI_State getState() const { return m_state; }
    void setState(E_BTUI_State state);

    // The views. Slots wrap, so none of these is null.
    BTHeroUI* getHeroUI(uint8_t slot) const { return m_heroViews[slot % kBattleHeroSlots]; }
    BTHeroUI* getAttackerUI() const;
    Sprite* getHeroShade(uint8_t slot) const { return m_heroShades[slot % kBattleHeroSlots]; }
    BTMonsterUI* getMonsterUI(uint8_t slot) const { return m_monsterViews[slot % kSlotsPerWave]; }
    Sprite* getMonsterShade(uint8_t slot) const { return m_monsterShades[slot % kSlotsPerWave]; }
    BTMapMg* getMapMg() const { return m_map; }
    CBattleMenu* getBattleMenu() const { return m_menu; }
    Sprite* getAimArrow() const;

    // The helpers. The drop store exists from the start.
    BattleDrops& drops() const { return *m_drops; }
    BattleEffects& effects() const { return *m_effects; }
    BattleHud& hud() const { return *m_hud; }
    AidHeroMarks& aidHero() const { return *m_aidHero; }
    AutoBattle& autoBattle() const { return *m_autoBattle; }
    HeroRevival& revival() const { return *m_revival; }
    SlowMotion& slowMotion() const { return *m_slowMotion; }
    TalkBubble& talk() const { return *m_talk; }
    StarNews& starNews() { return m_starNews; }

    // Aiming
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    /// The aid hero while it is chosen, else the attacker.
    Hero& launchingHero() const;
    /// Puts the selection rings under the attacker, and takes them away.
    void refreshAtkSelected();
    void closeAtkSelected();
    /// The friend-skill marks of the attacker's fellows.
    void setFreSklVisible(bool visible);
    /// Whether the next launch uses the unique skill.
    void setDoUniqueSkl(bool armed) { m_uniqueSkillArmed = armed; }
    bool isDoUniqueSkl() const { return m_uniqueSkillArmed; }
    /// Plays the current launch by itself.
    void StartAutoBattle();

    // Reviving, for the message box and the menu bar
    void sendHeroReviveMsg(uint8_t slot);
    uint8_t getReviveSlot() const;

    // Waves
    void setNextBatchBtnVisible(bool visible);
    void callComMonstersFleeAct();
    /// Brings on the hero who joins for a wave of the tutorial.
    void updateGuideDataUI();
    void updateWorldBossHurt(int damage);

private:
    // CBattleUILoading.cpp
    enum class E_BattleLoad_State : uint8_t { None = 0, BaseUI = 1, Done = 2 };
    /// Does one frame's share of a stage; true when the stage is complete.
    using LoadStep = bool (CBattleUI::*)();
    void _registerLoadEvt(E_BattleLoad_State stage, LoadStep step) { m_loadStages.emplace(stage, step); }
    void _loadingBattle(float dt);
    /// Works on the current stage, a frame at a time; true once all are done.
    bool _load();
    bool _load_BaseUI();
    void createMonsterViews();
    void createButtonsAndShades();
    void createHeroViews();
    void createWorldBossLabel();

    // CBattleUIStates.cpp
    void showBattleStart();
    void showWaveSetUp();
    void showRoundSetUp();
    void showAttackerChosen();
    void showLaunch();
    void restoreHeroAfterAid();
    void dimIgnoredProps();
    void _generateScene();
    void _generateHeroUI();
    void _generateMonsterUI();
    bool isHeroOnStage(uint8_t slot) const;
    void setHeroShown(uint8_t slot, bool shown);
    void placeHero(uint8_t slot, Vec2 position);
    void bringOnTutorialHero(uint8_t slot);

    void _callNextBatchClick();
    void letMonstersChat();

    E_BTUI_State m_state = kBTUIStateNone;
    bool m_uniqueSkillArmed = false;
    LoadingCurtain* m_curtain = nullptr;
    std::map<E_BattleLoad_State, LoadStep> m_loadStages;
    E_BattleLoad_State m_loadStage = E_BattleLoad_State::None;
    int m_LoadBaseUISum = 0;

    BTMapMg* m_map = nullptr;
    CAngleSel* m_arrow = nullptr;
    std::array<BTHeroUI*, kBattleHeroSlots> m_heroViews{};
    std::array<Sprite*, kBattleHeroSlots> m_heroShades{};
    std::array<BTMonsterUI*, kSlotsPerWave> m_monsterViews{};
    std::array<Sprite*, kSlotsPerWave> m_monsterShades{};
    CBattleMenu* m_menu = nullptr;
    CUniqueSkl* m_cutIn = nullptr;
    CJXButton* m_nextWaveButton = nullptr;
    CJXLabelFont* m_worldBossDamage = nullptr;
    TalkBubble* m_talk = nullptr;

    std::unique_ptr<BattleDrops> m_drops;
    std::unique_ptr<BattleEffects> m_effects;
    std::unique_ptr<BattleHud> m_hud;
    std::unique_ptr<AidHeroMarks> m_aidHero;
    std::unique_ptr<AutoBattle> m_autoBattle;
    std::unique_ptr<HeroRevival> m_revival;
    std::unique_ptr<SelectionRings> m_rings;
    std::unique_ptr<SlowMotion> m_slowMotion;
    StarNews m_starNews;
};
