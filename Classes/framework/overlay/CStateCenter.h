#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/effects/ParticleEmitter.h"
#include "framework/Prelude.h"
#include "framework/overlay/OverlayEffects.h"
#include "framework/overlay/WaitId.h"

class CJXLabelFont;
class CJXTip;
class CStateCenter_ExitGame;
class EffectQueue;
class InputBlocker;
class SecondEvents;
class WaitIndicator;
enum class E_Font_Style : uint16_t;

/// The layer above every screen. It runs the network pump and the one-second events, blocks input
/// while a request waits, shows tips, plays delayed effects and handles the back key.
class CStateCenter : public Creatable<CStateCenter, Layer> {
public:
    CStateCenter();
    ~CStateCenter() override;

    bool init() override;
    void update(float dt) override;

    /// Whether the client has a server connection open. It gates the pump, the timed requests and
    /// the sequence numbers.
    bool isLinkUp() const { return m_linkUp; }
    void setLinkUp(bool up) { m_linkUp = up; }

    /// From now on, reached achievements are announced once a second.
    void enableAchievementTips();
    /// Loads the battle's sheets over the next frames, then starts the battle and removes its wait id.
    void startBattleCacheLoading() { m_loadingBattleCache = true; }

    // The wait indicator shows until its last id is removed, or for
    // InputBlocker::kTimeoutSeconds after the last registration.

    void registerWaitControl(WaitId id = WaitId::Request);
    void unregisterWaitControl(WaitId id = WaitId::Request);
    /// Leaves the registered ids as they are.
    void setWaitShow(bool show);
    bool isWaitShown() const;
    /// Moves the indicator out of the way of a text, and back.
    void setWaitAside(bool aside);

    // The shield is the same without a picture.

    void registerShieldControl(ShieldId id = ShieldId::Transition);
    void unregisterShieldControl(ShieldId id = ShieldId::Transition);
    /// Leaves the registered ids as they are.
    void setShieldShow(bool show);
    bool isShieldShown() const;

    // Cool-downs

    void registerOperateFre(CooldownId id, uint32_t seconds);
    bool isOperating(CooldownId id) const;
    void stopOperateFre(CooldownId id);
    void unsisterOperateFre(CooldownId id);

    // Tips

    /// The centred message.
    void setScreenTip(const std::string& text, Rgb color);
    /// A screen tip speaks of the screen it came up on: the hub clears them when the player moves on.
    void clearScreenTips();
    /// Queued: one floating tip starts every 0.6 s.
    void setFloatingTip(const std::string& text, Vec2 position, Rgb color);
    /// Rises and fades from the position at once.
    void setFloatingScreenTip(const std::string& text, Vec2 position, Rgb color);
    /// The same two on a second layer, so that they do not replace the first one's.
    void setScreenAddTip(const std::string& text, Rgb color);
    void setFloatingScreenAddTip(const std::string& text, Vec2 position, Rgb color);
    void stopFloatingTips() { m_floatingTipWait = 0; }

    /// A text that grows, rises and fades. With `centred`, the position counts from the parent's centre.
    CJXLabelFont* setPositionTip(E_Font_Style font, Vec2 position, const std::string& text, Node* parent,
                                 bool centred, PositionTipMotion motion = {});
    CJXLabelFont* setPositionTip(E_Font_Style font, Vec2 position, const std::string& text,
                                 PositionTipMotion motion = {});

    // Effects

    ParticleEmitter* playParticle(const std::string& file, Node* parent, Vec2 position, int z = 0,
                                  float scale = 1, Texture* texture = nullptr, bool autoRemove = true);
    /// Plays after the delay, unless the parent has left the scene by then.
    void registerPlayParticle(const std::string& file, Node* parent, Vec2 position, int z, float scale,
                              ParticleEmitter::PositionType positionType, float delay);
    Sprite* playAnimation(const FrameAnimation& animation, Node* parent, Vec2 position);
    void registerPlayAnimation(const FrameAnimation& animation, Node* parent, Vec2 position, float delay);

    void registerNumJumpEft(const T_NumJumpEft& number);
    /// Removes every rolling number of the kind.
    void unregisterNumJumpEft(NumJumpKind kind);
    /// Removes the first rolling number on the label.
    void unregisterNumJumpEft(const CJXLabelFont* label);

    /// Keeps time within a three-second cycle, for a bubble that recurs.
    void _refreshBubble(float dt);

    // Leaving the game

    void OpenGameExitScene();
    bool isExitDialogShown() const;

private:
    void _scheSecondEvent();
    void loadBattleCache();
    void advanceFloatingTips(float dt);
    void _floatingTipAction();

    void onKeyReleased(Key key) override;
    void _backEvent();
    void backInGame();
    void backInBattle();
    void offerToQuit();

    bool m_linkUp = false;
    InputBlocker* m_shield = nullptr;
    WaitIndicator* m_wait = nullptr;
    std::map<CooldownId, T_OperateFre> m_cooldowns;
    std::unique_ptr<SecondEvents> m_secondEvents;
    std::unique_ptr<EffectQueue> m_effects;

    CJXTip* m_tips = nullptr;
    CJXTip* m_additionalTips = nullptr;
    float m_floatingTipWait = 0;
    float m_bubbleSeconds = 0;
    CStateCenter_ExitGame* m_exitDialog = nullptr;

    bool m_loadingBattleCache = false;
    uint8_t m_battleCacheStep = 1;
};

/// The overlay of the current game manager. It exists from the first scene on; code that can run
/// earlier asks `CGameManager::getStateCenter()`.
CStateCenter& overlay();
