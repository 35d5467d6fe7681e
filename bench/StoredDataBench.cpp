// The launch against stored settings grown large: how long it takes to reach the home page.

#include "bench/Bench.h"
#include "desktop/Driver.h"
#include "engine/services/Files.h"
#include "engine/services/TemporaryFolder.h"

namespace {

// Launches with that settings file in a fresh save folder and logs in.
void launchWith(bench::Report& report, std::string_view what, const std::string& settings, double target) {
    const engine::TemporaryFolder saves;
    if (!engine::Files::replace(saves.path() + "settings.json", settings)) return report.fail("cannot save");
    desktop::Driver driver;
    bool arrived = false;
    const double seconds = bench::secondsOf([&] {
        desktop::Options options;
        options.headless = true;
        options.saveFolder = saves.path();
        arrived = driver.launch(options) && driver.logIn();
    });
    if (!arrived) return report.fail("the game did not reach the home page");
    report.atMost(what, seconds, target, "s");
}

const bench::Registration alarms("stored-alarms", [](bench::Report& report) {
    std::string ids;
    for (int id = 0; id < 500'000; ++id) ids += std::to_string(id % 10) + ',';
    launchWith(report, "launch to the home page, 500,000 stored alarm ids (1 MB)",
               R"({"ClosePush": ")" + ids + R"("})", 3);
});

const bench::Registration nesting("nested-settings", [](bench::Report& report) {
    std::string deep = R"({"deep": )";
    int levels = 0;
    for (; deep.size() < 1'000'000; ++levels) deep += R"({"a": )";
    launchWith(report, "launch to the home page, settings nested 1 MB deep",
               deep + "1" + std::string(levels + 1, '}'), 3);
});

}  // namespace
