// The hero list with 200 heroes: how long it takes to open, and its frames while it scrolls.

#include <algorithm>
#include <vector>

#include "bench/Bench.h"
#include "data/player/CPlayer.h"
#include "desktop/Driver.h"
#include "engine/app/Director.h"
#include "engine/input/Input.h"
#include "heroes/list/CHeroList.h"
#include "home/CMainMenu.h"

namespace {

constexpr uint32_t kHeroes = 200;
constexpr int kFlings = 6;
constexpr int kFramesPerFling = 40;

void multiplyHeroes() {
    // Needs at least one owned hero, since the remainder below divides by this number. It is read
    // once, before the copies raise it.
    const auto owned = static_cast<uint32_t>(player().getHeroInfoNums());
    for (uint32_t id = owned + 1; id <= kHeroes; ++id) {
        // Goes round the owned heroes: with 5 of them, id 6 copies number 2 and id 10 copies
        // number 1.
        MSG_HERO_DB copy = *player().getHeroInfo(1 + id % owned);
        copy.onlyId = id;
        player().addHeroInfo(copy);
    }
}

void drawFrame() {
    Director::step(Director::getFrameInterval(), Director::Drawing::Rasterise);
}

/// The time of each frame, in ms.
std::vector<double> scrollingFrames() {
    std::vector<double> frames;
    for (int frame = 0; frame < kFlings * kFramesPerFling; ++frame) {
        // Each fling presses at a height of 240, moves by 110 a frame to 680 and lets go there in
        // step 5. The other 34 frames have no touch and time the list as it moves on by itself.
        const int step = frame % kFramesPerFling;
        const TouchPhase phase = step == 0  ? TouchPhase::Began
                                 : step < 5 ? TouchPhase::Moved
                                            : TouchPhase::Ended;
        frames.push_back(
            bench::secondsOf([&] {
                if (step <= 5) Input::touch(phase, {260, 240 + 110 * static_cast<float>(std::min(step, 4))});
                drawFrame();
            }) *
            1000);
    }
    return frames;
}

const bench::Registration heroList("hero-list", [](bench::Report& report) {
    desktop::Driver driver;
    desktop::Options options;
    options.headless = true;
    if (!driver.launch(options) || !driver.logIn())
        return report.fail("the game did not reach the home page");
    // Comes after the login, which brings the heroes to copy, and before the list opens, so that
    // it is built with all 200.
    multiplyHeroes();
    drawFrame();  // sets up the renderer

    const auto measure = [&](HeroListState state, const std::string& view) {
        // The first drawn frame belongs to the opening, as the player sees nothing of the list
        // before it.
        const double opening = bench::secondsOf([state] {
            mainMenu()->getHeroList()->open(state);
            drawFrame();
        });
        report.atMost("opening the " + view + " of 200 heroes", opening * 1000, 50, "ms");
        // Lets the opening settle, so that its work does not count as scrolling.
        driver.wait(2);
        const std::vector<double> frames = scrollingFrames();
        // There are 6 * 40 = 240 frames, so the two slowest stay out of this figure; the note
        // below still shows the worst.
        report.atMost("99 of 100 frames of the scrolling " + view, bench::percentile(frames, 99), 25, "ms");
        report.note("slowest frame of the scrolling " + view, std::ranges::max(frames), "ms");
    };
    measure(HeroListState::Browse, "list");
    measure(HeroListState::Sell, "grid");
});

}  // namespace
