// From the launch to the drawn home page: how long it takes and how much memory it holds.

#include "bench/Bench.h"
#include "desktop/Driver.h"
#include "engine/app/Director.h"

namespace {

const bench::Registration launch("launch", [](bench::Report& report) {
    desktop::Driver driver;
    bool arrived = false;
    const double seconds = bench::secondsOf([&] {
        desktop::Options options;
        options.headless = true;
        arrived = driver.launch(options) && driver.logIn();
        // A headless run sets up the renderer and decodes pictures only when something is drawn.
        if (arrived) engine::Director::takeScreenshot();
    });
    if (!arrived) return report.fail("the game did not reach the home page");
    report.atMost("from the launch to the home page", seconds, 3, "s");
    report.atMost("resident memory on the home page", bench::residentMegabytes(), 300, "MB");
});

}  // namespace
