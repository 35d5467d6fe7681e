// The fixture for tests that play the whole game, headless and in simulated time, against the local
// server. A step of the driver that fails, fails the test; so does missing content.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "desktop/Driver.h"
#include "desktop/Sights.h"
#include "localserver/LocalServer.h"

namespace desktop {
class DesktopHost;
}

// What the game says when its link to the server is lost.
inline constexpr const char* kLinkLost = "The connection was lost.";

// How many texts and pictures of exactly that name are on screen, those lying under others included.
int timesOnScreen(std::string_view name);

// The areas of the texts and pictures whose names match, from left to right.
std::vector<engine::Rect> areasOnScreen(const std::function<bool(std::string_view name)>& matches);

// What the open guide's arrow covers wherever its swing takes it: the texts and pictures under the stretch
// between the lit area's edge and the arrow's far end, the lit ones among them. Empty while no area is lit
// or no arrow shows; an arrow that stands inside the lit area fails the test.
std::vector<desktop::Sight> underGuideArrow();

// The game has not started yet: call launch(), change the server or its player, then logIn().
class GameTest : public testing::Test, protected desktop::Driver {
protected:
    bool launch(desktop::Options options = {});
    void TearDown() override;

    localserver::LocalServer& server();
    desktop::DesktopHost& host();

    // For a test that asks for something missing on purpose.
    void allowMissingContent() { m_missingContentAllowed = true; }
    // Call it before launch(). Otherwise the veteran has signed in and taken the newcomer gift, since the
    // sign-in would come back after every battle.
    void keepTodaysGifts() { m_giftsKept = true; }

    // Taps through the open guide's lines, a few at most; the area that its step then lights, if any.
    std::optional<engine::Rect> readGuideLines();

private:
    void reportFailure(const std::string& message) override { ADD_FAILURE() << message; }

    bool m_missingContentAllowed = false;
    bool m_giftsKept = false;
};

// The veteran stands on the home page, and the server has forgotten the login's requests.
class HomeTest : public GameTest {
protected:
    void SetUp() override;
};
