/*
 * Drives the overlay from two clocks. Each frame, update() pumps the network, then loads one step
 * of the battle cache, advances effects and paces the floating tips; each second,
 * _scheSecondEvent() counts down cool-downs, the shield and the wait indicator, and ticks the
 * timed events. Waits and shields are kept as ids in their own child nodes, to which the methods
 * here merely forward. beginWait and endWait are the entry points for code that may run without an
 * overlay.
 */
#include "framework/overlay/CStateCenter.h"

#include "battle/sim/PveBattle.h"
#include "framework/CGameManager.h"
#include "framework/loading/CUICacheManager.h"
#include "framework/notice/CRunNoticeManager.h"
#include "framework/overlay/CStateCenter_ExitGame.h"
#include "framework/overlay/EffectQueue.h"
#include "framework/overlay/InputBlocker.h"
#include "framework/overlay/SecondEvents.h"
#include "framework/overlay/WaitIndicator.h"
#include "framework/platform/PlatformManager.h"
#include "net/NetWorker.h"
#include "ui/widgets/CJXTip.h"

namespace {

constexpr int kMessagesPerFrame = 10;
constexpr int kExitDialogZ = 1;

// A slow answer that does come is still heard after the wait indicator has given up. The quiet step counts
// real seconds; the indicator counts seconds of the scheduler, which the battle's speeds (1 or 2) only
// shorten. A slow motion stretches them for a moment, by a fraction of a second in all, which the margin
// of twenty seconds leaves room for: so the longest the indicator shows is its count at the usual speed.
constexpr float kSlowestBattleSpeed = 1;
static_assert(AwaitedAnswers::kQuietStepSeconds > InputBlocker::kTimeoutSeconds / kSlowestBattleSpeed);

}  // namespace

CStateCenter& overlay() {
    return *gameManager().getStateCenter();
}

// Without an overlay the call is dropped, and the id is not remembered for a later one.
void beginWait(WaitId id) {
    if (CStateCenter* layer = gameManager().getStateCenter()) layer->registerWaitControl(id);
}

void endWait(WaitId id) {
    if (CStateCenter* layer = gameManager().getStateCenter()) layer->unregisterWaitControl(id);
}

CStateCenter::CStateCenter()
    : m_secondEvents(std::make_unique<SecondEvents>()),
      m_effects(std::make_unique<EffectQueue>()),
      m_floatingTipWait(CJXTip::kQueuePace) {}

// Defined here, where SecondEvents and EffectQueue are complete types; the header only declares
// them, and unique_ptr cannot delete an incomplete type.
CStateCenter::~CStateCenter() = default;

bool CStateCenter::init() {
    m_shield = addChild(InputBlocker::create());
    m_wait = addChild(WaitIndicator::create());
    m_tips = addChild(CJXTip::create());
    m_additionalTips = addChild(CJXTip::create());
    CRunNoticeManager::Instance()->Init(this);
    m_exitDialog = addChild(CStateCenter_ExitGame::create(), kExitDialogZ);
    // The test comes before the scheduling because the frame and second callbacks use these
    // children without checking them.
    if (!m_shield || !m_wait || !m_tips || !m_additionalTips || !m_exitDialog) return false;
    m_exitDialog->setShow(false);

    scheduleUpdate();
    schedule("second", 1.0f, [this] { _scheSecondEvent(); });
    setKeyboardEnabled(true);
    return true;
}

void CStateCenter::update(float dt) {
    // On the logo scene the whole frame step rests, tips and effects included; the one-second
    // event is scheduled separately and still runs.
    if (gameManager().getSceneState() == E_Scene_State::Logo) return;

    if (m_linkUp && !gameManager().isBattleTest()) {
        NetWorker::Instance()->checkQuietLink();
        NetWorker::Instance()->Progress(kMessagesPerFrame);
    }
    if (!isRunning()) return;  // an answer has led to a re-login

    if (m_loadingBattleCache) loadBattleCache();
    m_effects->advance(dt);
    if (platform().takeAccountBound()) {
        gameManager().reLogin();
        // Nothing more may be done in this frame once the re-login has begun, as with the
        // isRunning() test above.
        return;
    }
    advanceFloatingTips(dt);
}

void CStateCenter::loadBattleCache() {
    // Takes one step a frame, counting from 1, and returns until addCache reports true. The step
    // is then reset, so that the next battle loads from the start.
    if (!CUICacheManager::Instance()->addCache(CacheGroup::Battle, m_battleCacheStep++)) return;

    m_loadingBattleCache = false;
    m_battleCacheStep = 1;
    // The battle may be gone by now; the wait id is removed in either case, so the indicator does
    // not linger.
    if (PveBattle* battle = gameManager().getPveBattle()) battle->SetState(kPveStateInitData);
    unregisterWaitControl(WaitId::BattleLoading);
}

void CStateCenter::advanceFloatingTips(float dt) {
    // Zero means stopped: stopFloatingTips() sets it, and this method does not restart the pacing
    // by itself.
    if (m_floatingTipWait <= 0) return;
    m_floatingTipWait -= dt;
    if (m_floatingTipWait > 0) return;
    _floatingTipAction();
    // The overshoot is not carried over: with 0.1 s left and a frame of 0.25 s, the next wait is
    // again the full pace.
    m_floatingTipWait = CJXTip::kQueuePace;
}

void CStateCenter::_floatingTipAction() {
    m_tips->TipFloatingAction();
}

void CStateCenter::_scheSecondEvent() {
    for (auto& [id, cooldown] : m_cooldowns) {
        // The count is unsigned, so stepping below 0 would wrap to a huge cool-down.
        if (cooldown.remaining > 0) --cooldown.remaining;
    }
    m_shield->countSecond();
    if (m_wait->countSecond()) m_wait->forgetIds();

    m_secondEvents->tick(m_linkUp && gameManager().session().gameServerLogin);
}

void CStateCenter::enableAchievementTips() {
    m_secondEvents->enableAchievementTips();
}

void CStateCenter::registerWaitControl(WaitId id) {
    m_wait->add(static_cast<uint8_t>(id));
}

void CStateCenter::unregisterWaitControl(WaitId id) {
    m_wait->remove(static_cast<uint8_t>(id));
}

void CStateCenter::setWaitShow(bool show) {
    m_wait->setBlocking(show);
}

void CStateCenter::setWaitAside(bool aside) {
    m_wait->setAside(aside);
}

bool CStateCenter::isWaitShown() const {
    return m_wait->isVisible();
}

void CStateCenter::registerShieldControl(ShieldId id) {
    m_shield->add(static_cast<uint8_t>(id));
}

void CStateCenter::unregisterShieldControl(ShieldId id) {
    m_shield->remove(static_cast<uint8_t>(id));
}

void CStateCenter::setShieldShow(bool show) {
    m_shield->setBlocking(show);
}

bool CStateCenter::isShieldShown() const {
    return m_shield->isVisible();
}

void CStateCenter::registerOperateFre(CooldownId id, uint32_t seconds) {
    // Registering an id again restarts its count. Since the count drops on the shared one-second
    // tick, 5 lasts between four and five seconds.
    m_cooldowns[id] = {.id = id, .remaining = seconds};
}

bool CStateCenter::isOperating(CooldownId id) const {
    const auto cooldown = m_cooldowns.find(id);
    return cooldown != m_cooldowns.end() && cooldown->second.remaining > 0;
}

void CStateCenter::stopOperateFre(CooldownId id) {
    // The test also keeps operator[] from adding an entry for an id that was never registered. The
    // stopped entry stays in the map at 0, whereas unsisterOperateFre removes it; isOperating is
    // false after both.
    if (isOperating(id)) m_cooldowns[id].remaining = 0;
}

void CStateCenter::unsisterOperateFre(CooldownId id) {
    m_cooldowns.erase(id);
}
