// The fixture of the shop, the bag and the recharge: the veteran on the home page.
#pragma once

#include "data/player/CPlayer.h"
#include "localserver/game/Rules.h"
#include "tests/support/GameTest.h"
#include "ui/dialogs/CCommonTip.h"
#include "ui/popups/CTipLayerCenter.h"

class SpendingTest : public HomeTest {
protected:
    /// Changes a figure on the server, and waits for the push.
    void give(PlayerAttribute kind, int32_t value) {
        server().withGame([&](localserver::Game& game) { localserver::setAttribute(game, kind, value); });
        runFrames(2);
    }

    void own(uint16_t itemId, int count) {
        server().withGame([&](localserver::Game& game) {
            localserver::addItem(game, itemId, count - localserver::itemCount(game, itemId));
        });
        runFrames(2);
    }

    /// Checks the message box and closes it without its action.
    static void expectMessage(std::string_view text, TipType type) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(popups().isShown(PopupKind::MessageBox));
        EXPECT_TRUE(seesText(text));
        EXPECT_EQ(popup<CCommonTip>()->getType(), type);
        popups().hide(PopupKind::MessageBox);
    }

    static bool seesExactly(std::string_view text) {
        const auto sight = desktop::findSight(desktop::Sight::Kind::Text, text);
        return sight && sight->name == text;
    }

    /// The height on the screen of a text that shows.
    static float heightOf(std::string_view text) {
        return desktop::findSight(desktop::Sight::Kind::Text, text).value().area.center().y;
    }
};
