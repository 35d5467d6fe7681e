#pragma once

namespace engine {

/// The game as the engine sees it: the callbacks of its life cycle.
class Application {
public:
    virtual ~Application() = default;

    /// Sets up the first scene. False gives up the launch.
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() {}
    virtual void willEnterForeground() {}
    /// An interruption that leaves the game on the screen, and its end.
    virtual void willResignActive() {}
    virtual void didBecomeActive() {}
};

}  // namespace engine
