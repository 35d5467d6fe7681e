/*
 * Carries out a parsed script on a Driver, one step after another, by turning each verb into the
 * driver call that belongs to it.
 */
#include "desktop/ScriptPlayer.h"

#include <cstdio>

#include "desktop/Driver.h"

namespace desktop {
namespace {

template <class State>
State stateOf(float number) {
    // Clamped before the cast, as converting a float that the target type cannot hold is
    // undefined: 300 becomes 255, and -1 becomes 0.
    return static_cast<State>(std::clamp<float>(number, 0, UINT8_MAX));
}

bool playStep(Driver& driver, const Step& step) {
    // The indices below are not checked. They rely on parseStep having sized the list from
    // kSyntax, so a verb that needs another number must be changed in both places.
    const std::vector<float>& n = step.numbers;
    // Verbs that return the driver's answer can fail and so end the script. The others break and
    // count as done.
    switch (step.verb) {
        case Verb::TapText: return driver.tapText(step.text);
        case Verb::TapPicture: return driver.tapPicture(step.text);
        case Verb::WaitScene: return driver.waitScene(stateOf<E_Scene_State>(n[0]));
        case Verb::WaitMenu: return driver.waitMenu(stateOf<MenuState>(n[0]));
        case Verb::WaitText: return driver.waitText(step.text);
        case Verb::Shot: return driver.shot(step.text);
        case Verb::Tap: driver.tap({n[0], n[1]}); break;
        case Verb::Hold: driver.hold({n[0], n[1]}, n[2]); break;
        case Verb::Drag: driver.drag({n[0], n[1]}, {n[2], n[3]}); break;
        case Verb::Type: driver.type(step.text); break;
        case Verb::Back: driver.back(); break;
        case Verb::ClosePopups: return driver.closePopups();
        case Verb::FollowGuide: return driver.followGuide();
        case Verb::Fight: return driver.fight();
        case Verb::Background: driver.background(); break;
        case Verb::Foreground: driver.foreground(); break;
        case Verb::Wait: driver.wait(n[0]); break;
        case Verb::Dump: Driver::dump(); break;
        case Verb::Tree: Driver::dumpTree(HiddenNodes::Named); break;
        case Verb::TreeAll: Driver::dumpTree(HiddenNodes::Expanded); break;
    }
    return true;
}

}  // namespace

bool playScript(Driver& driver, const Script& script) {
    for (const Step& step : script) {
        if (playStep(driver, step)) continue;
        std::fprintf(stderr, "failed at %s\n", step.source.c_str());
        return false;
    }
    return true;
}

}  // namespace desktop
