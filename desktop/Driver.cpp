/*
 * Drives a running game from outside by sending touches, keys and text, and by running frames
 * until the screen shows what is expected. Game time passes only while frames run, so each wait is
 * a loop over GameRun's frame, which returns the seconds that went by. Most steps build on
 * waitUntil, and a step that cannot finish goes through fail, which reports the reason and returns
 * false. That lets steps be chained with && so that the first failure ends the chain. launch must
 * have succeeded before a step that runs frames.
 */
#include "desktop/Driver.h"

#include <cstdio>
#include <filesystem>

#include "desktop/GameRun.h"
#include "engine/app/Director.h"
#include "engine/input/Input.h"
#include "framework/CGameManager.h"
#include "home/CMainMenu.h"
#include "ui/popups/CTipLayerCenter.h"

namespace desktop {
namespace {

using namespace engine;

constexpr int kFramesDown = 2;
constexpr int kFramesAfterInput = 4;
// This and the next two are in seconds of game time, as added up from the frames.
constexpr float kTargetPatience = 10;
constexpr float kRestPatience = 1;
constexpr float kScreenEntrance = 0.75f;
// The number of back presses after which closePopups gives up, so that a pop-up which ignores the
// key cannot hold it forever.
constexpr int kMostGreetings = 8;

bool isContinuationByte(char byte) {
    // In UTF-8 the bytes after a character's first have 10 as their top bits. 0xA9 masked with
    // 0xC0 gives 0x80 and counts; a plain letter such as 0x41 gives 0x40 and does not.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::string inQuotes(std::string_view text) {
    return '"' + std::string(text) + '"';
}

}  // namespace

// The header only declares GameRun, and the unique_ptr needs the full type to delete it. That is
// why the constructor and destructor are defined here, where GameRun.h is included.
Driver::Driver() = default;
Driver::~Driver() = default;

bool Driver::launch(const Options& options) {
    // The old run must be gone before the next one starts, since this drives global state such as
    // the director and the game manager.
    quit();
    m_shotsFolder = options.shotsFolder;
    m_shotCount = 0;
    m_run = GameRun::start(options);
    return m_run || fail("the game did not start");
}

void Driver::quit() {
    m_run.reset();
}

bool Driver::touchToLogIn() {
    return waitScene(E_Scene_State::LoginMode) && tapPicture("BeginGameIcon.png");
}

bool Driver::logIn() {
    return touchToLogIn() && waitMenu(MenuState::Home) && closePopups();
}

bool Driver::closePopups() {
    for (int closed = 0; popups().isSecShow() != PopupKind::None; ++closed) {
        // Tested while a pop-up is still open, so eight may be closed and a ninth is a failure.
        // With none open, no key is pressed.
        if (closed == kMostGreetings) return fail("the back key does not close the pop-ups");
        back();
    }
    return true;
}

void Driver::tap(Vec2 place) {
    Input::touch(TouchPhase::Began, place);
    // The finger stays down for some frames so that the game sees the touch begin before it ends.
    runFrames(kFramesDown);
    Input::touch(TouchPhase::Ended, place);
    runFrames(kFramesAfterInput);
}

bool Driver::tapText(std::string_view text) {
    return tapSight(Sight::Kind::Text, text);
}

bool Driver::tapPicture(std::string_view name) {
    return tapSight(Sight::Kind::Picture, name);
}

bool Driver::tapSight(Sight::Kind kind, std::string_view name) {
    std::optional<Sight> target;
    // Each call looks at the screen afresh and overwrites target, so the loop below follows a
    // target that is still moving.
    const auto hasAppeared = [&] { return (target = findSight(kind, name)).has_value(); };
    if (!waitUntil(hasAppeared, inQuotes(name), kTargetPatience)) return false;

    // Something that never rests is tapped where it happens to be.
    Vec2 place = target->area.center();
    for (float waited = 0; waited < kRestPatience;) {
        waited += m_run->frame();
        if (!hasAppeared()) return fail(inQuotes(name) + " went away");
        // Compares the place of the frame before with the present one and stores the new one in
        // the same step. Less than one unit of movement in a frame counts as being at rest.
        if (std::exchange(place, target->area.center()).distanceTo(target->area.center()) < 1) break;
    }
    tap(place);
    return true;
}

void Driver::hold(Vec2 place, float seconds) {
    Input::touch(TouchPhase::Began, place);
    wait(seconds);
    Input::touch(TouchPhase::Ended, place);
    runFrames(kFramesAfterInput);
}

void Driver::drag(Vec2 from, Vec2 to, float seconds) {
    Input::touch(TouchPhase::Began, from);
    // One move for each frame, and at least one, so that a drag of 0 seconds still reaches its
    // end. With a frame interval of 1/60 s, 0.25 s gives 15 moves, and the fifteenth lands exactly
    // on the end point.
    const int moves = std::max(1, static_cast<int>(std::lround(seconds / Director::getFrameInterval())));
    for (int move = 1; move <= moves; ++move) {
        m_run->frame();
        Input::touch(TouchPhase::Moved,
                     from + (to - from) * (static_cast<float>(move) / static_cast<float>(moves)));
    }
    Input::touch(TouchPhase::Ended, to);
    runFrames(kFramesAfterInput);
}

void Driver::type(std::string_view text) {
    while (!text.empty()) {
        // Finds the length of the first character, so that its bytes are sent together: "é" goes
        // as two bytes in one call. The search starts at the second byte, so at least one byte is
        // taken each time and the loop ends even on malformed text.
        const auto length = std::find_if_not(text.begin() + 1, text.end(), isContinuationByte) - text.begin();
        Input::text(text.substr(0, length));
        text.remove_prefix(length);
        m_run->frame();
    }
}

void Driver::back() {
    Input::key(Key::Back);
    runFrames(kFramesAfterInput);
}

void Driver::background() {
    Director::enterBackground();
    runFrames(kFramesAfterInput);
}

void Driver::foreground() {
    Director::enterForeground();
    runFrames(kFramesAfterInput);
}

void Driver::runFrames(int count) {
    for (; count > 0; --count) m_run->frame();
}

void Driver::wait(float seconds) {
    // Whole frames are run, so the wait may last up to a frame longer than asked, and 0 seconds
    // runs none.
    for (double waited = 0; waited < seconds;) waited += m_run->frame();
}

bool Driver::waitUntil(const std::function<bool()>& condition, std::string_view what, float patience) {
    // The condition is tested before the first frame, so one that already holds costs no time. It
    // is also tested after each frame before the patience is, so success in the last frame still
    // counts.
    for (double waited = 0; !condition(); waited += m_run->frame()) {
        if (waited >= patience) return fail("gave up waiting for " + std::string(what));
    }
    return true;
}

bool Driver::waitScene(E_Scene_State state) {
    return waitUntil([state] { return gameManager().getSceneState() == state; },
                     "scene " + std::to_string(static_cast<int>(state)));
}

bool Driver::waitMenu(MenuState state) {
    // The scene and the menu pointer are tested before the menu is asked for its layer, because
    // the menu can be null while another scene is up.
    const auto isCurrent = [state] {
        return gameManager().getSceneState() == E_Scene_State::MainMenu && mainMenu() &&
               mainMenu()->getLayerState() == state;
    };
    if (!waitUntil(isCurrent, "menu " + std::to_string(static_cast<int>(state)))) return false;
    // The state changes before the screen has finished coming in, so a tap right away could miss
    // its target.
    wait(kScreenEntrance);
    return true;
}

bool Driver::waitText(std::string_view text) {
    return waitUntil([text] { return seesText(text); }, inQuotes(text));
}

bool Driver::shot(const std::string& pngPath) {
    std::filesystem::path path = pngPath;
    // An absolute path, or a launch without a shots folder, leaves the path as given.
    if (!m_shotsFolder.empty() && path.is_relative()) {
        std::error_code ignored;
        // An error here is passed over because a missing folder makes the saving below fail, and
        // that is reported.
        std::filesystem::create_directories(m_shotsFolder, ignored);
        path = m_shotsFolder / path;
    }
    if (!Director::saveScreenshot(path.string())) return fail("could not write " + path.string());
    ++m_shotCount;
    return true;
}

void Driver::dump() {
    std::fputs(describe(lookAtScreen()).c_str(), stdout);
    std::fflush(stdout);
}

void Driver::dumpTree(HiddenNodes hidden) {
    std::fputs(describeScene(hidden).c_str(), stdout);
    std::fflush(stdout);
}

bool Driver::fail(const std::string& reason) {
    std::string message = reason;
    // Without a run there is no scene to describe, as when launch itself fails, so the reason is
    // then told alone.
    if (m_run) {
        message += "\nscene " + std::to_string(static_cast<int>(gameManager().getSceneState())) + " shows:";
        for (const Sight& sight : lookAtScreen()) {
            if (sight.kind == Sight::Kind::Text) message += ' ' + inQuotes(sight.name);
        }
    }
    // The hook is virtual, so a subclass can send the message elsewhere, while false is returned
    // to the caller in either case.
    reportFailure(message);
    return false;
}

void Driver::reportFailure(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
}

}  // namespace desktop
