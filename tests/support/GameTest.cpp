#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

#include "desktop/GameRun.h"

bool GameTest::launch(desktop::Options options) {
    options.headless = true;
    return Driver::launch(options);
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
