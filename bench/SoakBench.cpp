// A long evening of play: what is left behind by a hundred battles and by twenty logins.

#include "bench/Bench.h"
#include "data/player/CPlayer.h"
#include "desktop/Driver.h"
#include "desktop/GameRun.h"
#include "engine/app/Director.h"
#include "framework/CGameManager.h"
#include "localserver/LocalServer.h"
#include "localserver/families/GiftFamily.h"
#include "localserver/game/Game.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr float kUntilEffectsEnd = 8;

bool launch(desktop::Driver& driver) {
    desktop::Options options;
    options.headless = true;
    return driver.launch(options);
}

// The hero list has a cell for each hero, and battles drop heroes.
int liveNodes() {
    return engine::Node::getLiveCount() - static_cast<int>(player().getHeroInfoNums());
}

// Repeats a round that ends where it began, and compares the last round's end with the first's.
void soak(bench::Report& report, int rounds, const std::function<bool()>& round) {
    int nodes = 0;
    double megabytes = 0;
    for (int done = 0; done < rounds; ++done) {
        if (!round()) return report.fail("round " + std::to_string(done + 1) + " did not come to its end");
        engine::Director::takeScreenshot();  // pictures are decoded only when drawn
        if (done > 0) continue;
        nodes = liveNodes();
        megabytes = bench::residentMegabytes();
    }
    report.atMost("live nodes gained, beside a cell for each hero won", liveNodes() - nodes, 0, "nodes");
    report.atMost("resident memory gained", (bench::residentMegabytes() / megabytes - 1) * 100, 5, "%");
}

bool replayStage(desktop::Driver& driver) {
    player().replaceAidInfos({}, 0);  // an aid hero is on offer only once, so ask for a fresh list
    if (!driver.tapText("Toadstool Ring") || !driver.waitMenu(MenuState::AidChoice)) return false;
    driver.tap({320, 680});
    if (!driver.waitScene(E_Scene_State::Battle) || !driver.fight()) return false;
    while (popups().isShown(PopupKind::Victory)) {
        driver.wait(2);
        driver.seesText("OK") ? void(driver.tapText("OK")) : driver.tap({320, 200});
    }
    if (!driver.waitMenu(MenuState::NormalStages) || !driver.closePopups()) return false;
    driver.wait(kUntilEffectsEnd);
    return true;
}

const bench::Registration battles("soak-battles", [](bench::Report& report) {
    desktop::Driver driver;
    if (!launch(driver)) return report.fail("the game did not start");
    driver.run().server()->withGame([](localserver::Game& game) {
        localserver::forgoTodaysGifts(game);
        game.player.base.stamina = 1000;
        game.player.base.boughtHeroGrids = 200;
    });
    if (!driver.logIn() || !driver.tapPicture("MainBtn_3") || !driver.waitMenu(MenuState::DungeonMaps)) {
        return report.fail("the game did not reach the map");
    }
    driver.tap({200, 275});
    soak(report, 100, [&] { return replayStage(driver); });
});

const bench::Registration logins("soak-logins", [](bench::Report& report) {
    desktop::Driver driver;
    if (!launch(driver)) return report.fail("the game did not start");
    soak(report, 20, [&] {
        if (!driver.logIn()) return false;
        gameManager().reLogin();
        driver.wait(1);
        if (!driver.waitScene(E_Scene_State::LoginMode)) return false;
        driver.wait(kUntilEffectsEnd);
        return true;
    });
});

}  // namespace
