/*
 * Keeps one shared state behind static methods and moves the game on by a frame at each `step`.
 * Calls from the game mostly set flags or a waiting scene there, which `step` or the host reads
 * later. Scenes change through `switchTo` alone, whether at the first `runScene`, within a frame
 * or at shut-down. `shutDown` takes everything apart in a fixed order and puts the state back to
 * its defaults.
 */
#include "engine/app/Director.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/app/Display.h"
#include "engine/core/Lasting.h"
#include "engine/graphics/Canvas.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/services/HttpClient.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/OutlineFont.h"

namespace engine {
namespace {

struct DirectorState {
    Application* application = nullptr;
    Handle<Scene> scene;
    // Waits for the next `step` that is not held by `stopAnimation`; a further `runScene` before
    // then replaces it.
    Handle<Scene> nextScene;
    Canvas canvas;  // kept for its capacity
    std::vector<void (*)()> cleanUps;
    float frameInterval = 1.0f / 60;
    bool paused = false;
    bool animating = true;
    bool inBackground = false;
    bool endRequested = false;
};

DirectorState& state() {
    return lasting<DirectorState>();
}

void switchTo(Handle<Scene> scene) {
    Input::cancelTouch();
    // The local handle holds the old scene until it has exited and been removed, even if nothing
    // else does.
    if (const Handle<Scene> previous = state().scene) {
        previous->onExit();
        previous->removeFromParent();
    }
    // Set before `onEnter`, so that the entering scene is already the running one, and a
    // `runScene` from there waits its turn instead of nesting.
    state().scene = scene;
    if (scene) scene->onEnter();
}

void drawScene(Canvas& canvas) {
    if (state().scene) state().scene->render(canvas, {});
}

}  // namespace

void Director::runScene(Scene* scene) {
    if (state().scene) {
        state().nextScene = scene;
    } else {
        switchTo(scene);
    }
}

Scene* Director::getRunningScene() {
    return state().scene;
}

Size Director::getWindowSize() {
    return Display::getDesignSize();
}

void Director::pause() {
    state().paused = true;
}

void Director::resume() {
    state().paused = false;
}

bool Director::isPaused() {
    return state().paused;
}

void Director::stopAnimation() {
    state().animating = false;
}

void Director::startAnimation() {
    state().animating = true;
}

void Director::setFrameInterval(float seconds) {
    state().frameInterval = seconds;
}

float Director::getFrameInterval() {
    return state().frameInterval;
}

void Director::end() {
    state().endRequested = true;
}

bool Director::isEndRequested() {
    return state().endRequested;
}

void Director::clearEndRequest() {
    state().endRequested = false;
}

bool Director::start(Application& application) {
    state().application = &application;
    return application.didFinishLaunching();
}

void Director::step(float seconds, Drawing drawing) {
    DirectorState& director = state();
    if (!director.animating) return;

    HttpClient::deliverAnswers();
    if (!director.paused) Scheduler::advance(seconds);
    // `nextScene` is emptied before the switch, not after it, or a scene that `onEnter` asks for
    // would be lost.
    if (director.nextScene) switchTo(std::exchange(director.nextScene, nullptr));
    if (drawing == Drawing::Rasterise) {
        drawScene(director.canvas);
        Display::present(director.canvas);
        director.canvas.clear();
    }
    Counted::releasePending();
}

void Director::enterBackground() {
    // The flag lets only a change through, so repeated calls reach the application once. It does
    // not stop the frames: `step` looks at `animating`.
    if (std::exchange(state().inBackground, true)) return;
    Input::cancelTouch();
    if (state().application) state().application->didEnterBackground();
}

void Director::enterForeground() {
    if (!std::exchange(state().inBackground, false)) return;
    if (state().application) state().application->willEnterForeground();
}

void Director::setActive(bool active) {
    if (!state().application) return;
    if (active) {
        state().application->didBecomeActive();
    } else {
        state().application->willResignActive();
    }
}

Image Director::takeScreenshot() {
    // A canvas of its own leaves the one that `step` fills untouched. A scene still waiting in
    // `nextScene` is not in the picture.
    Canvas canvas;
    drawScene(canvas);
    return Display::capture(canvas);
}

bool Director::saveScreenshot(const std::string& pngPath) {
    return takeScreenshot().savePng(pngPath);
}

void Director::shutDown() {
    switchTo(nullptr);
    // Only after the switch, because the old scene's `onExit` may have asked for another one.
    state().nextScene.reset();
    Counted::releasePending();
    Scheduler::reset();
    // The list is taken out first, so a clean-up that calls `atShutDown` does not change the list
    // being walked.
    for (const auto cleanUp : std::exchange(state().cleanUps, {})) cleanUp();
    OutlineFont::clearCache();
    BitmapFont::clearCache();
    SpriteFrameCache::clear();
    TextureCache::clear();
    // Once more, for what the clean-ups and caches have let go, while the display is still open.
    Counted::releasePending();
    Display::close();
    state() = {};
}

void Director::atShutDown(void (*cleanUp)()) {
    auto& cleanUps = state().cleanUps;
    if (std::find(cleanUps.begin(), cleanUps.end(), cleanUp) == cleanUps.end()) cleanUps.push_back(cleanUp);
}

}  // namespace engine
