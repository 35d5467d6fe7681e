// The frames of the offline battle, the busiest of the samples, played automatically from end to end.

#include <optional>
#include <vector>

#include "battle/sim/PveBattle.h"
#include "battle/view/CBattleUI.h"
#include "bench/Rasteriser.h"
#include "desktop/Driver.h"
#include "framework/CGameManager.h"

namespace {

constexpr size_t kMostFrames = 40000;

bool isAiming() {
    return gameManager().getBattleUI() && pveBattle().GetState() == kPveStateHeroAtkReady;
}

// The time that 99 of 100 frames stay within, in ms; none when the battle does not come to its end.
std::optional<double> slowFrameMs(const std::function<double()>& timeFrame) {
    desktop::Driver driver;
    desktop::Options options;
    options.battleTest = true;
    options.headless = true;
    options.seed = 1;
    if (!driver.launch(options) || !driver.waitUntil(isAiming, "the first turn")) return std::nullopt;

    timeFrame();  // sets the renderer up
    pveBattle().SetAutoBattle(true);
    battleLayer().StartAutoBattle();

    std::vector<double> frames;
    while (pveBattle().GetState() != kPveStateSendOverMsgToSrv) {
        if (frames.size() == kMostFrames) return std::nullopt;
        frames.push_back(timeFrame());
    }
    return bench::percentile(std::move(frames), 99) * 1000;
}

double timeWholeFrame() {
    return bench::secondsUntilRasterised(
        [] { Director::step(Director::getFrameInterval(), Director::Drawing::Rasterise); });
}

// Everything up to the quads that the rasteriser would be given.
double timeFrameWithoutRasterising() {
    static Canvas canvas;
    return bench::secondsOf([] {
        Director::step(Director::getFrameInterval());
        Director::getRunningScene()->render(canvas, {});
        canvas.clear();
    });
}

const bench::Registration battleFrames("battle-frames", [](bench::Report& report) {
    const auto whole = slowFrameMs(timeWholeFrame);
    const auto unrasterised = slowFrameMs(timeFrameWithoutRasterising);
    if (!whole || !unrasterised) return report.fail("the offline battle did not play to its end");
    report.atMost("99 of 100 battle frames, software rendering", *whole, 25, "ms");
    report.atMost("the same without rasterising", *unrasterised, 2, "ms");
});

}  // namespace
