/*
 * Reads what the simulated screen shows and runs the start and end of a game test. The screen
 * helpers take a new look on each call, so their results describe only that moment. A fixture
 * launches first, changes the server's state next and logs in last; teardown inspects the run
 * before quitting it.
 */
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "desktop/GameRun.h"
#include "localserver/families/GiftFamily.h"
#include "ui/guide/CGuide.h"
#include "ui/popups/CTipLayerCenter.h"

int timesOnScreen(std::string_view name) {
    return static_cast<int>(std::ranges::count(desktop::lookAtScreen(), name, &desktop::Sight::name));
}

std::vector<engine::Rect> areasOnScreen(const std::function<bool(std::string_view name)>& matches) {
    std::vector<engine::Rect> areas;
    for (const desktop::Sight& sight : desktop::lookAtScreen()) {
        if (matches(sight.name)) areas.push_back(sight.area);
    }
    // Sorting is by left edge alone, so areas that share one come in no fixed order.
    std::ranges::sort(areas, {}, &engine::Rect::minX);
    return areas;
}

std::vector<desktop::Sight> underGuideArrow() {
    using desktop::Sight;
    constexpr float kSwing = 15;
    const std::optional<engine::Rect> lit = popup<CGuide>()->getTapArea();
    const std::optional<Sight> arrow = desktop::findSight(Sight::Kind::Picture, "GuideArrow.png");
    if (!lit || !arrow) return {};
    // The arrow stands beside one edge of the area and swings away from it.
    const engine::Rect& at = arrow->area;
    const engine::Vec2 centre = at.center();
    engine::Rect reach = at;
    // The reach runs from the lit edge to the arrow's far side plus the swing. With lit maxY 100
    // and an arrow from y 110 to 150, it starts at 100 and is 150 + 15 - 100 = 65 high, ending at
    // 165.
    if (centre.y > lit->maxY()) {
        reach = {at.minX(), lit->maxY(), at.size.width, at.maxY() + kSwing - lit->maxY()};
    } else if (centre.y < lit->minY()) {
        reach = {at.minX(), at.minY() - kSwing, at.size.width, lit->minY() - at.minY() + kSwing};
    } else if (centre.x < lit->minX()) {
        reach = {at.minX() - kSwing, at.minY(), lit->minX() - at.minX() + kSwing, at.size.height};
    } else if (centre.x > lit->maxX()) {
        reach = {lit->maxX(), at.minY(), at.maxX() + kSwing - lit->maxX(), at.size.height};
    } else {
        ADD_FAILURE() << "the guide's arrow stands inside the lit area";
        return {};
    }
    std::vector<Sight> under;
    for (Sight& sight : desktop::lookAtScreen()) {
        // The arrow would intersect its own reach, so sights with its name are left out.
        if (sight.name != arrow->name && sight.area.intersects(reach)) under.push_back(std::move(sight));
    }
    return under;
}

std::optional<engine::Rect> GameTest::readGuideLines() {
    // A bare stretch of the screens that guides speak over, where a tap opens nothing.
    constexpr engine::Vec2 kBareStretch{320, 600};
    // The area is checked before each tap, so one already lit is returned untouched; after five
    // taps the result may still be empty.
    for (int line = 0; line < 5 && !popup<CGuide>()->getTapArea(); ++line) {
        tap(kBareStretch);
        wait(0.5f);
    }
    return popup<CGuide>()->getTapArea();
}

bool GameTest::launch(desktop::Options options) {
    options.headless = true;
    if (!Driver::launch(options)) return false;
    // The sample notice would greet every login; a test that wants a notice gives its own.
    if (run().server()) server().withSite([](localserver::Site& site) { site.notice.clear(); });
    // A new player keeps the gifts too, and a run without a server has none to change.
    if (!m_giftsKept && !options.newPlayer && run().server()) {
        server().withGame(localserver::forgoTodaysGifts);
    }
    return true;
}

void GameTest::TearDown() {
    // Without a launch there is no run to ask, and the question must come before quit().
    if (isLaunched() && !m_missingContentAllowed) {
        EXPECT_THAT(run().missingContent(), testing::IsEmpty());
    }
    quit();
}

localserver::LocalServer& GameTest::server() {
    return *run().server();
}

desktop::DesktopHost& GameTest::host() {
    return run().host();
}

void HomeTest::SetUp() {
    // A failure here returns at once, and GoogleTest then skips the test body but still calls
    // TearDown().
    ASSERT_TRUE(launch() && logIn());
    server().forgetRequests();
}
