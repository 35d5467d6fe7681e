// The fixture for the hero list and the formation screen.
#pragma once

#include "data/player/CPlayer.h"
#include "heroes/OwnedHero.h"
#include "heroes/list/CHeroList.h"
#include "home/CMainMenu.h"
#include "localserver/game/Rules.h"
#include "tests/support/GameTest.h"
#include "tests/support/Placement.h"
#include "ui/Kit.h"

class HeroScreenTest : public HomeTest {
public:
    // The steps that a table of cases, written as free functions over the fixture, takes on its screens.
    using Driver::back;
    using Driver::tap;
    using Driver::tapPicture;
    using Driver::tapText;
    using Driver::wait;
    using Driver::waitMenu;
    using Driver::waitText;

protected:
    static CHeroList& list() { return *existingScreen<CHeroList>(); }
    static const std::vector<uint32_t>& order() { return list().getDisplayOrder(); }
    static bool isListed(uint32_t onlyId) { return std::ranges::count(order(), onlyId) == 1; }
    static std::string nameOf(uint32_t onlyId) { return textOf(findOwnedHero(onlyId)->kind.name); }
    /// The start of a text, which is short enough not to be wrapped.
    static bool seesTextOf(uint16_t textId) { return seesText(textOf(TextId{textId}).substr(0, 20)); }

    /// The first list that shows below a node.
    static CJXTableView* shownList(const Node* node) {
        for (Node* child : node->getChildren()) {
            if (!child->isVisible()) continue;
            if (auto* view = dynamic_cast<CJXTableView*>(child)) return view;
            if (CJXTableView* view = shownList(child)) return view;
        }
        return nullptr;
    }

    /// Every shown text below the node stands at its style's size, not shrunk to fit its box. Figures, in a
    /// font of their own, are left out: they are no sample texts.
    static void expectNoTextShrunk(const Node* node) {
        for (const Node* child : node->getChildren()) {
            if (!child->isVisible()) continue;
            const auto* label = dynamic_cast<const CJXLabelFont*>(child);
            if (!label) {
                expectNoTextShrunk(child);
                continue;
            }
            if (label->getString().empty() || !isInTextFont(*label)) continue;
            EXPECT_FLOAT_EQ(label->getDrawnFontSize(), label->getFontSize()) << label->getString();
        }
    }

    void openList() {
        tapPicture("HomeBuildBtn_3.png");
        waitMenu(MenuState::HeroList);
    }

    /// Scrolls the grid to a listed hero and taps it.
    void tapInGrid(uint32_t onlyId) {
        ASSERT_TRUE(isListed(onlyId));
        wait(1);
        const auto index = std::ranges::find(order(), onlyId) - order().begin();
        CJXTableView* grid = shownList(&list());
        const Node* row = grid->getCellContent(index / 5);
        grid->setContentOffset({0, std::min(0.0f, 375 - row->getPositionY())});
        tap(row->toWorld({66 + 116 * static_cast<float>(index % 5), 72}));
    }

    void openDetail(uint32_t onlyId) {
        if (mainMenu()->getLayerState() == MenuState::Home) openList();
        list().showDetail(onlyId);
        waitMenu(MenuState::HeroDetail);
    }

    void onServer(const std::function<void(localserver::Game&)>& change) {
        server().withGame(change);
        runFrames(3);
    }
    void setBalance(PlayerAttribute kind, int32_t amount) {
        onServer([&](localserver::Game& game) { setAttribute(game, kind, amount); });
    }
    void changeHero(uint32_t onlyId, const std::function<void(MSG_HERO_DB&)>& change) {
        onServer([&](localserver::Game& game) {
            change(*findHero(game, onlyId));
            pushHero(game, *findHero(game, onlyId));
        });
    }

    /// The server gives the player a hero.
    uint32_t receiveHero(uint16_t baseId, uint8_t level = 1, uint32_t exp = 0) {
        uint32_t onlyId = 0;
        server().withGame([&](localserver::Game& game) {
            MSG_HERO_DB& hero = addHero(game, baseId, localserver::Push::No);
            hero.level = level;
            hero.exp = exp;
            onlyId = hero.onlyId;
            pushHero(game, hero);
        });
        runFrames(3);
        return onlyId;
    }
};
