// The monkey's way home: what a player does to get back to the home page from wherever the random input
// left the game. Each step looks at the screen and answers it with one real touch or key; a step that
// changes nothing is followed by the next way of trying.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <tuple>

#include "battle/sim/PveBattle.h"
#include "desktop/Driver.h"
#include "desktop/GameRun.h"
#include "desktop/Monkey.h"
#include "engine/app/Director.h"
#include "framework/CGameManager.h"
#include "framework/overlay/CStateCenter.h"
#include "home/CMainMenu.h"
#include "ui/popups/CTipLayerCenter.h"

namespace desktop {
namespace {

using namespace engine;

// Game time. Long enough for the whole tutorial and a battle played to its end.
constexpr float kWayHomePatience = 900;
constexpr float kGlance = 0.5f;
constexpr Vec2 kAnywhere{320, 500};
// Clear of the buttons of a battle's result, where a tap skips its counting.
constexpr Vec2 kAside{320, 200};
// A swipe that turns the carousel of starting pets.
constexpr Vec2 kSwipeFrom{400, 650};
constexpr Vec2 kSwipeTo{200, 650};

constexpr std::array kPullStarts{Vec2{320, 500}, Vec2{160, 420}, Vec2{480, 420}, Vec2{320, 330}};

struct Closer {
    Sight::Kind kind;
    std::string_view name;
};

// What a pop-up offers to close it, tried in turn when the back key does not.
constexpr std::array kClosers{
    Closer{Sight::Kind::Picture, "btn_close"},    Closer{Sight::Kind::Text, "OK"},
    Closer{Sight::Kind::Text, "Close"},           Closer{Sight::Kind::Text, "Continue"},
    Closer{Sight::Kind::Picture, "DiceIcon.png"}, Closer{Sight::Kind::Text, "Cancel"},
    Closer{Sight::Kind::Text, "Claim"},
};

// The overlay and the pop-up host do not exist before the game has loaded.
const CStateCenter* overlayLayer() {
    return gameManager().getStateCenter();
}

bool hasLoaded() {
    return overlayLayer() && gameManager().getTipLayerCenter();
}

PopupKind frontPopup() {
    return hasLoaded() ? popups().isSecShow() : PopupKind::None;
}

bool isWaiting() {
    return overlayLayer() && (overlayLayer()->isWaitShown() || overlayLayer()->isShieldShown());
}

// The game's own dialog that offers to quit, which is not one of the pop-ups.
bool offersToQuit() {
    return overlayLayer() && overlayLayer()->isExitDialogShown();
}

E_Scene_State scene() {
    return gameManager().getSceneState();
}

MenuState menuState() {
    return scene() == E_Scene_State::MainMenu && mainMenu() ? mainMenu()->getLayerState() : MenuState::None;
}

// Where the way home stands; a step that leaves it as it was has not helped.
auto standing() {
    return std::tuple(scene(), menuState(), frontPopup(), isWaiting(), offersToQuit());
}

bool tapIfSeen(Driver& driver, Sight::Kind kind, std::string_view name) {
    const std::optional<Sight> sight = findSight(kind, name);
    if (sight) driver.tap(sight->area.center());
    return sight.has_value();
}

}  // namespace

bool Monkey::findWayHome() {
    const auto patience = static_cast<uint64_t>(kWayHomePatience / Director::getFrameInterval());
    const uint64_t end = m_driver.run().frameCount() + patience;
    int tries = 0;
    while (!isHome()) {
        if (m_driver.run().frameCount() >= end || m_driver.run().isOver()) {
            reportNoWayHome();
            return false;
        }
        const auto before = standing();
        stepHomewards(tries);
        Director::clearEndRequest();
        noteLogin();
        m_driver.wait(kGlance);
        tries = standing() == before ? tries + 1 : 0;
    }
    return true;
}

bool Monkey::isHome() {
    if (scene() == E_Scene_State::LoginMode) return !m_loggedIn;
    return hasLoaded() && menuState() == MenuState::Home && frontPopup() == PopupKind::None && !isWaiting();
}

void Monkey::noteLogin() {
    const E_Scene_State state = scene();
    m_loggedIn = m_loggedIn || state == E_Scene_State::MainMenu || state == E_Scene_State::Battle ||
                 state == E_Scene_State::StartingPet;
}

void Monkey::stepHomewards(int tries) {
    if (offersToQuit()) {
        m_driver.back();
        return;
    }
    if (scene() == E_Scene_State::LoginMode) {
        tapIfSeen(m_driver, Sight::Kind::Picture, "BeginGameIcon.png");
        return;
    }
    // Whatever loads, waits for an answer or is coming in is left to finish.
    if (!hasLoaded() || isWaiting()) return;

    if (popups().isShown(PopupKind::ConnectionFailure)) {
        // Here the back key would offer to quit. A list of rewards that opened after the dialog lies over it,
        // and takes the touches until one of its own buttons closes it.
        if (tries % 2 == 1 && tapCloser()) return;
        tapIfSeen(m_driver, Sight::Kind::Text, "Reconnect");
        return;
    }
    // The opening cartoon takes taps only.
    if (popups().isShown(PopupKind::Cartoon)) {
        m_driver.tap(kAnywhere);
        return;
    }
    const PopupKind front = frontPopup();
    // A message box is drawn over the guide, and may cover its hole.
    const bool isGuided =
        (front == PopupKind::Guide || front == PopupKind::Plot) && !popups().isShown(PopupKind::MessageBox);
    if (isGuided && m_driver.tapGuide()) return;
    if (isGuided && scene() != E_Scene_State::Battle) {
        // A guide that asks for a swipe, as on the starting pets.
        m_driver.drag(kSwipeFrom, kSwipeTo);
        return;
    }
    switch (scene()) {
        case E_Scene_State::Battle: stepInBattle(tries); return;
        case E_Scene_State::StartingPet:
            if (!tapIfSeen(m_driver, Sight::Kind::Text, "OK")) m_driver.drag(kSwipeFrom, kSwipeTo);
            return;
        case E_Scene_State::MainMenu: break;
        default: return;  // loading
    }

    if (front != PopupKind::None) {
        closeFrontPopup(tries);
    } else if (tries % 2 == 1 || !tapIfSeen(m_driver, Sight::Kind::Picture, "MainBtn_1.png")) {
        // Also closes the dialog that offers to quit, which the home button cannot reach.
        m_driver.back();
    }
}

void Monkey::stepInBattle(int tries) {
    const PveBattle* battle = gameManager().getPveBattle();
    const PopupKind front = frontPopup();
    if (popups().isShown(PopupKind::MessageBox)) {
        // Most likely the offer to leave the battle, which the back key declines.
        if (!tapIfSeen(m_driver, Sight::Kind::Text, "OK")) closeFrontPopup(tries);
    } else if (front == PopupKind::Victory || front == PopupKind::Defeat) {
        if (tries % 2 == 1 || !tapIfSeen(m_driver, Sight::Kind::Text, "OK")) m_driver.tap(kAside);
    } else if (front != PopupKind::None && front != PopupKind::Guide && front != PopupKind::Plot) {
        closeFrontPopup(tries);
    } else if (battle && !battle->isTutorial() && !battle->IsAutoBattle() && tries % 4 == 0) {
        m_driver.back();
    } else {
        // The tutorial cannot be left, and an auto battle must first be stopped: play it to its end. A
        // fallen hero's grave takes the touches that begin on it, so the pull begins in turn elsewhere.
        m_driver.playTurn(kPullStarts[static_cast<size_t>(tries) % kPullStarts.size()]);
    }
}

bool Monkey::tapCloser() {
    return std::ranges::any_of(
        kClosers, [this](const Closer& closer) { return tapIfSeen(m_driver, closer.kind, closer.name); });
}

void Monkey::closeFrontPopup(int tries) {
    const size_t ways = kClosers.size() + 1;
    for (size_t way = static_cast<size_t>(tries) % ways; way < ways; ++way) {
        if (way == 0) {
            m_driver.back();
            return;
        }
        if (tapIfSeen(m_driver, kClosers[way - 1].kind, kClosers[way - 1].name)) return;
    }
    m_driver.back();
}

void Monkey::reportNoWayHome() const {
    const PveBattle* battle = gameManager().getPveBattle();
    const CStateCenter* layer = overlayLayer();
    std::fprintf(stderr,
                 "the monkey found no way home: scene %d, menu %d, front pop-up %d, wait %d, shield %d, "
                 "link %s, battle state %d%s\n",
                 static_cast<int>(scene()), static_cast<int>(menuState()), static_cast<int>(frontPopup()),
                 layer && layer->isWaitShown(), layer && layer->isShieldShown(),
                 layer && layer->isLinkUp() ? "up" : "down",
                 battle ? static_cast<int>(battle->GetState()) : -1,
                 battle && battle->IsAutoBattle() ? " (auto)" : "");
    std::fflush(stderr);
    Driver::dump();
}

}  // namespace desktop
