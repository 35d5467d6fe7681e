#pragma once

#include <memory>

#include "engine/app/Application.h"

/// The application object: launches the game and follows it out of and into the foreground.
/// Destroying it shuts the game down.
class AppDelegate : public engine::Application {
public:
    ~AppDelegate() override;

    bool didFinishLaunching() override;
    void didEnterBackground() override { leaveForeground(); }
    void willEnterForeground() override { enterForeground(); }
    void willResignActive() override { leaveForeground(); }
    void didBecomeActive() override { enterForeground(); }

private:
    static void leaveForeground();
    static void enterForeground();
};

/// The library's entry. A host calls it once its surface exists and its settings are loaded, and hands
/// the result to the director. On the first run it also stores the default settings.
std::unique_ptr<AppDelegate> createApplication();
