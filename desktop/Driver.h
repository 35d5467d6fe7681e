// Plays the game as a player would: by touches and keys, in design coordinates, never by calling into a
// screen. Scripts, the monkey, tests and benchmarks all go through it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "desktop/Options.h"
#include "desktop/SceneTree.h"
#include "desktop/Sights.h"
#include "framework/SceneState.h"
#include "home/MenuState.h"

namespace desktop {

class GameRun;

// A step that returns false has also told reportFailure why.
class Driver {
public:
    // Seconds of game time after which a wait gives up.
    static constexpr float kPatience = 300;

    Driver();
    virtual ~Driver();

    // Starts the game, after ending any run of it.
    bool launch(const Options& options);
    void quit();
    GameRun& run() { return *m_run; }
    bool isLaunched() const { return m_run != nullptr; }

    // From the launch to the touch that starts the login.
    bool touchToLogIn();
    // From the launch to the home page, with the pop-ups that greet the player closed.
    bool logIn();

    // Input. Each lets a few frames pass afterwards, enough for a request's answer to arrive.
    void tap(engine::Vec2 place);
    // These two wait a few seconds for their target to appear and come to rest.
    bool tapText(std::string_view text);
    bool tapPicture(std::string_view name);
    void hold(engine::Vec2 place, float seconds);
    void drag(engine::Vec2 from, engine::Vec2 to, float seconds = 0.25f);
    void type(std::string_view text);
    void back();
    // Presses the back key for as long as a pop-up is open.
    bool closePopups();
    // Taps through plots and guides, until none is open or one asks for a drag.
    bool followGuide();
    // One tap of that; false when no plot or guide asks for one.
    bool tapGuide();
    // Follows the guide and, if it is the player's turn, launches at the nearest monster.
    // The pull begins there, or in the middle of the arena.
    bool playTurn(std::optional<engine::Vec2> pullFrom = std::nullopt);
    // Plays turns until the battle is over.
    bool fight();
    void background();
    void foreground();

    // Time
    void runFrames(int count);
    void wait(float seconds);
    bool waitUntil(const std::function<bool()>& condition, std::string_view what, float patience = kPatience);
    bool waitScene(E_Scene_State state);
    // Until that screen is the current one and has come in.
    bool waitMenu(MenuState state);
    bool waitText(std::string_view text);

    // Looking. A part of the text or name is enough.
    static bool seesText(std::string_view text) { return findSight(Sight::Kind::Text, text).has_value(); }
    static bool seesPicture(std::string_view name) {
        return findSight(Sight::Kind::Picture, name).has_value();
    }
    // A relative path is taken from the launch's shots folder.
    bool shot(const std::string& pngPath);
    // Where the shots went, and how many went there.
    const std::string& shotsFolder() const { return m_shotsFolder; }
    int shotCount() const { return m_shotCount; }
    static void dump();
    // The scene tree (desktop/SceneTree.h), to the standard output.
    static void dumpTree(HiddenNodes hidden);

protected:
    // By default, with the texts on the screen, to the standard error stream.
    virtual void reportFailure(const std::string& message);

private:
    bool tapSight(Sight::Kind kind, std::string_view name);
    bool fail(const std::string& reason);

    std::unique_ptr<GameRun> m_run;
    std::string m_shotsFolder;
    int m_shotCount = 0;
};

}  // namespace desktop
