#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "desktop/GameRun.h"
#include "localserver/families/GiftFamily.h"

int timesOnScreen(std::string_view name) {
    return static_cast<int>(std::ranges::count(desktop::lookAtScreen(), name, &desktop::Sight::name));
}

bool GameTest::launch(desktop::Options options) {
    options.headless = true;
    if (!Driver::launch(options)) return false;
    // The sample notice would greet every login; a test that wants a notice gives its own.
    if (run().server()) server().withSite([](localserver::Site& site) { site.notice.clear(); });
    if (!m_giftsKept && !options.newPlayer && run().server()) {
        server().withGame(localserver::forgoTodaysGifts);
    }
    return true;
}

void GameTest::TearDown() {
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
    ASSERT_TRUE(launch() && logIn());
    server().forgetRequests();
}
