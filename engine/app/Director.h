#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/graphics/Image.h"

namespace engine {

class Application;
class Scene;

/// Runs the game frame by frame: it holds the scene, advances time, and has the display draw.
class Director {
public:
    // For the game.

    /// The first scene enters at once; a later one replaces the running scene after the frame's updates.
    static void runScene(Scene* scene);
    static Scene* getRunningScene();
    /// The design size: what a layer covers.
    static Size getWindowSize();

    /// While paused, game time stands still; the scene is still drawn and touched.
    static void pause();
    static void resume();
    static bool isPaused();
    /// While animation is stopped, as in the background, a frame does nothing at all.
    static void stopAnimation();
    static void startAnimation();
    /// The seconds that the host should leave between frames.
    static void setFrameInterval(float seconds);
    static float getFrameInterval();
    /// Asks the host to quit.
    static void end();

    // For the host.

    enum class Drawing { Skip, Rasterise };

    /// Launches the application, which must last until `shutDown`. False when it gives up.
    static bool start(Application& application);
    /// One frame: HTTP answers, actions, updates, timers, a change of scene, drawing, and the release of
    /// what the frame left behind.
    static void step(float seconds, Drawing drawing = Drawing::Skip);
    /// Whether the game has called `end`. A host that will not quit clears it.
    static bool isEndRequested();
    static void clearEndRequest();
    static void enterBackground();
    static void enterForeground();
    static void setActive(bool active);

    /// Draws the scene as it is now, and returns the window's pixels.
    static Image takeScreenshot();
    static bool saveScreenshot(const std::string& pngPath);

    /// Drops the scene, the timers and the caches, and closes the display. A new start may follow.
    static void shutDown();
    /// Has `shutDown` call `cleanUp`, once: for caches that hold counted objects.
    static void atShutDown(void (*cleanUp)());
};

}  // namespace engine
