/*
 * Drives the ranking popups and the full ranking screen in a running game against a local server,
 * and checks both what is drawn and which requests went out. A test first shapes the server's
 * replies or the player's stored pages, then opens the screen, taps buttons by their captions and
 * reads the result. The request counters tell a kept page from one fetched again, so replies have
 * to be altered before the screen asks for them. Page indices count from 0 while the screens show
 * them from 1, so index 2 reads as "3/3".
 */
#include "data/managers/RankManager.h"
#include "data/managers/WorldBossManager.h"
#include "data/player/CPlayer.h"
#include "framework/overlay/CStateCenter.h"
#include "home/CMainMenu.h"
#include "home/ranks/FightRankFrame.h"
#include "home/ranks/PlayerCeilFrame.h"
#include "home/ranks/RankMain.h"
#include "home/ranks/WBDamageRankFrame.h"
#include "localserver/LocalServer.h"
#include "net/protocol/WorldBossRecords.h"
#include "tests/support/GameTest.h"
#include "tests/support/Placement.h"
#include "ui/icons/HeroIconFrame.h"
#include "ui/kit/TabBar.h"
#include "ui/popups/CTipLayerCenter.h"
#include "ui/widgets/CJXTableView.h"

namespace {

using RanksTest = HomeTest;

// Comparing the whole name matters for short numbers: a longer text that merely contains "11" must
// not pass for the rank 11.
bool seesExactly(const std::string& text) {
    const auto sight = desktop::findSight(desktop::Sight::Kind::Text, text);
    return sight && sight->name == text;
}

// The pages are looked at in the order 1, 2, 3, 3 again after the hero's detail, 2 and 1, yet only
// three requests may go out.
TEST_F(RanksTest, FightPowerPagesAreFetchedOnce) {
    server().alter<MSG_RESP_BATTLE_RANK>([](auto& page) { page.ownRank = 777; });
    popups().show(PopupKind::FightRanks);
    waitText("1/3");
    EXPECT_TRUE(seesExactly("777"));
    EXPECT_TRUE(seesPicture("Rank_1.png"));
    EXPECT_FALSE(seesText("Previous"));

    tapText("Next");
    // Ten ranks fill a page, so the second one begins at 11.
    EXPECT_TRUE(seesExactly("11"));
    EXPECT_FALSE(seesPicture("RankBorder.png"));
    tapText("Next");
    EXPECT_FALSE(seesText("Next"));

    // A look at a hero closes the list, which comes back on the same page.
    tap({100, 670});
    waitMenu(MenuState::HeroDetail);
    EXPECT_FALSE(popups().isShown(PopupKind::FightRanks));
    back();
    waitMenu(MenuState::Home);
    EXPECT_TRUE(seesText("3/3"));
    tapText("Previous");
    tapText("Previous");
    EXPECT_TRUE(seesExactly("777"));
    EXPECT_EQ(server().count(MsgId::RequestBattleRank), 3U);
    EXPECT_FALSE(overlay().isWaitShown());

    // A later copy of a page is shown, but not kept.
    MSG_RESP_BATTLE_RANK later;
    // Even a last page of 50 leaves the shown total at ten pages, which the "1/10" below checks.
    later.lastPage = 50;
    // Pairs the own rank as sent with the text expected for it. 1000 is the highest rank written
    // as a number; 1001 and -2 both read "Over 1000", and -1 reads "0".
    for (const auto& [rank, text] :
         {std::pair{1000, "1000"}, {1001, "Over 1000"}, {-2, "Over 1000"}, {-1, "0"}}) {
        later.ownRank = rank;
        server().push(later);
        runFrames(3);
        EXPECT_TRUE(seesExactly(text)) << rank;
    }
    EXPECT_TRUE(seesExactly("1/10"));
    // The stored first page still has the 777 of the first reply, although the pushed copies
    // changed what the popup shows.
    EXPECT_EQ(int{RankManager::Instance()->getFightRankContent(0)->ownRank}, 777);
}

// Three requests are due in the end: pages 0 and 1 of "One fight" and page 0 of "Total". The later
// visits to both tabs have to be served from what is kept.
TEST_F(RanksTest, EachDamageTabKeepsItsOwnPages) {
    // The player's own standing comes in a message apart from the pages: 4321 belongs to "One
    // fight" and 98765 to "Total".
    server().push(MSG_RESP_BOSS_RANK_DATA{{}, {}, 4321, 98765});
    runFrames(3);
    server().alter<MSG_RESP_WORLDBOSS_RANK>([](auto& page) { page.count = 3; });
    popups().show(PopupKind::BossDamageRanks);
    waitText("Aurora");
    EXPECT_TRUE(seesExactly("4321"));
    // A boss damage page is kept in the same record type as a fight rank page, so the two replies
    // share one form once stored.
    const MSG_RESP_BATTLE_RANK* kept =
        WorldBossManager::Instance()->getDamageRankContent(BossDamageKind::LastFight, 0);
    ASSERT_TRUE(kept);
    // With a count of 3, entry 2 is the last valid one. Whatever the reply has in entry 3 must be
    // blank in the kept page, both value and name.
    EXPECT_NE(kept->values[2], 0);
    EXPECT_EQ(kept->values[3], 0);
    EXPECT_TRUE(kept->entries[3].name.empty());

    tapText("Next");
    tapText("Total");
    EXPECT_TRUE(seesText("1/3"));
    EXPECT_TRUE(seesExactly("98765"));
    tapText("One fight");
    // Coming back to a tab returns to the page it was left on, not to its first.
    EXPECT_TRUE(seesText("2/3"));
    tapText("Previous");
    tapText("Total");
    EXPECT_EQ(server().count(MsgId::RequestWorldBossRank), 3U);
}

TEST_F(RanksTest, ARowsHeroesThePageNumberAndTheDamageTabsStandAsLaidOut) {
    popups().show(PopupKind::FightRanks);
    waitText("1/3");
    const auto* ranks = popup<FightRankFrame>();
    ASSERT_NE(ranks, nullptr);
    // "Page" stands in a box of 300, from its left edge; the number is centred.
    const engine::Node* page = findPlaced(ranks, "Page");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getPosition(), (Vec2{332, -36}));
    EXPECT_FLOAT_EQ(boxLeft(page), -150);
    expectPlaced(ranks, {{"1/3", {372, -36}, 1, FontStyle::Text30}});
    const engine::Node* next = findPlaced(ranks, "Next");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getPosition(), (Vec2{2, 0}))
        << "the caption stands 2 points right of its button's centre";
    EXPECT_EQ(next->getParent()->getPosition(), (Vec2{482, -36}));

    const auto* row = findChild<PlayerCeilFrame>(ranks);
    ASSERT_NE(row, nullptr);
    for (int slot = 0; slot < 4; ++slot) {
        SCOPED_TRACE(slot);
        const auto* hero = row->getChildByTag<HeroIconFrame>(100 + slot);
        ASSERT_NE(hero, nullptr);
        // Slots stand 96 points apart from -220 on, which gives x = -220, -124, -28 and 68.
        EXPECT_EQ(hero->getPosition(), (Vec2{-220.0f + 96 * slot, -8}));
    }

    popups().hide(PopupKind::FightRanks);
    popups().show(PopupKind::BossDamageRanks);
    runFrames(3);
    const auto* tabs = findChild<TabBar>(popup<WBDamageRankFrame>());
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->getPosition(), (Vec2{133, 790}));
    // The tabs are tagged from 100 on, in the same order as their indices.
    for (int tab = 0; tab < 2; ++tab) EXPECT_EQ(tabs->button(tab)->getTag(), 100 + tab) << tab;
    expectPlaced(tabs,
                 {{"One fight", {0, 0}, 1, FontStyle::Text26}, {"Total", {0, 0}, 1, FontStyle::Text26}});
}

// The first record's rank {10, 2, 30, 4} carries the single-fight damage rank in its second field,
// the summed damage in its third and the total damage rank in its fourth.
TEST_F(RanksTest, TheBossListGivesThePlayersStandingFromItsFirstRecord) {
    MSG_RESP_WORLDBOSS_INFO list{{}, /*state=*/1};
    list.entries.append(list.count, {.bossId = 1, .rank = {10, 2, 30, 4}});
    MessageBytes bytes = encode(list);
    // Pins the encoded form: the overall length, and byte 33 as the place of the rank's first
    // field, the 10 set above.
    EXPECT_EQ(bytes.size(), 18U + 179);
    EXPECT_EQ(bytes[33], 10);
    server().pushBytes(bytes);

    // Neither an empty list, nor a refusal, nor "no boss" takes it away.
    server().push(MSG_RESP_WORLDBOSS_INFO{{}, /*state=*/1});
    // The 8 and 9 that come with this result must not replace the ranks 2 and 4 already held.
    server().push(MSG_RESP_BOSS_RANKING_DATA{{}, /*result=*/0, 8, 9});
    list.state = kNoWorldBoss;
    // The record is still in the list but its rank is zeroed, so taking it over in the "no boss"
    // state would wipe the standing.
    list.entries[0].rank = {};
    server().push(list);
    // Waiting for the text that the last push brings keeps the checks below from running too
    // early.
    waitText("no world boss");

    EXPECT_EQ(WorldBossManager::Instance()->getMySumDamage(), 30);
    EXPECT_EQ(WorldBossManager::Instance()->getMyTimesDamageRank(), 2);
    EXPECT_EQ(int{player().worldBoss().rank.totalDamageRank}, 4);
}

TEST_F(RanksTest, TheFullScreenShowsAPageAsSoonAsItArrives) {
    // Heroes of attack types 1 to 4 at level 10: (HP + attack f + speed / 5 + 1200) / 5 * 1.1^star gives
    // 1105.94, 1069.64 and twice 1205.886, which sum to 4587; each cut on its own, they would make 4584.
    server().alter<MSG_RESP_BATTLE_RANK>([](auto& page) {
        page.entries[1].name = "Fourfold";
        page.entries[1].heroes = {
            MSG_HERO_DB{.level = 10, .baseId = 13}, MSG_HERO_DB{.level = 10, .baseId = 12},
            MSG_HERO_DB{.level = 10, .baseId = 45}, MSG_HERO_DB{.level = 10, .baseId = 71}};
    });
    RankMain* screen = mainMenu()->addChild(RankMain::create());
    // The screen is added by hand rather than opened through the menu, so Home has to be hidden by
    // hand as well.
    mainMenu()->findScreen(MenuState::Home)->setShow(false);
    screen->setPlayerRankInfo(2, 0, 0);
    screen->setUpdate(true, 0);
    runFrames(3);
    EXPECT_FALSE(overlay().isWaitShown());
    EXPECT_TRUE(seesExactly("Fourfold"));
    // The four powers add up to 4587.352 and are cut once, after the sum.
    EXPECT_TRUE(seesExactly("4587"));
    EXPECT_TRUE(player().isRankPlayerInfoPageExist(0));

    // Kept now: a second look asks for nothing.
    screen->setUpdate(false, 0);
    screen->setUpdate(true, 0);
    EXPECT_EQ(server().count(MsgId::RequestBattleRank), 1U);
}

// Pages 0 and 1 are stored beforehand, so moving between them must send nothing; page 2 is missing
// and has to be requested.
TEST_F(RanksTest, TheFullScreenShowsKeptPagesAndAsksForOthers) {
    for (const uint32_t page : {0, 1}) {
        for (uint8_t row = 0; row < 4; ++row) {
            T_RankPlayer_Info entry{.level = 40, .name = "Rival"};
            entry.heroes[0] = {.level = 10, .baseId = 1};
            player().saveRankPlayersInfo(row, entry);
        }
        // The rows above are written without a page number; this call files them under one, so it
        // has to follow them.
        player().saveRankPlayerInfo(page);
    }
    RankMain* screen = mainMenu()->addChild(RankMain::create());
    mainMenu()->findScreen(MenuState::Home)->setShow(false);
    screen->setPlayerRankInfo(57, 0, 2);
    // The player's own page, index 1, is where the screen opens and where "Find me" leads back to.
    screen->setPlayerRankPage(1);
    screen->setUpdate(true, 0);
    EXPECT_TRUE(seesExactly("11"));
    EXPECT_TRUE(seesExactly("57"));
    EXPECT_FALSE(seesText("Salute"));

    tapText("Previous");
    // One tap already reaches the first page; the second must leave it there.
    tapText("Previous");
    EXPECT_TRUE(seesText("1/3"));
    EXPECT_TRUE(seesPicture("RankIcon_3.png"));

    // A row's parts carry their tags: the rank 0, the medal 1, the worship button 2, a hero's frame and icon
    // 3 and 7 on by its slot, the name 11, the level 12 and the fight value 13.
    const auto* list = findChild<CJXTableView>(screen);
    ASSERT_NE(list, nullptr);
    const Node* first = list->getCellContent(0);
    const Node* fourth = list->getCellContent(3);
    ASSERT_TRUE(first && fourth);
    // Each tuple gives a row, a part's tag and either its text or its picture. The first row shows
    // a medal, while the fourth shows the plain number 4.
    for (const auto& [row, tag, what] : {std::tuple{first, 1, "RankIcon_1.png"},
                                         {first, 2, "btn_5.png"},
                                         {first, 3, "HeroIconFrame_1.png"},
                                         {first, 11, "Rival"},
                                         {first, 12, "40"},
                                         {fourth, 0, "4"}}) {
        SCOPED_TRACE(tag);
        const Node* node = row->getChildByTag<Node>(tag);
        ASSERT_NE(node, nullptr);
        const auto* label = dynamic_cast<const CJXLabelFont*>(node);
        const auto* button = dynamic_cast<const CJXButton*>(node);
        if (label) {
            EXPECT_EQ(label->getString(), what);
        } else {
            // A button draws its picture through its sprite, whereas a plain node shows its own.
            EXPECT_TRUE(showsPicture(button ? button->getSprite() : node, what)) << node->getPictureName();
        }
    }
    EXPECT_NE(first->getChildByTag<Node>(7), nullptr);
    EXPECT_NE(first->getChildByTag<CJXLabelFont>(13), nullptr);
    EXPECT_NE(findTagged<CJXButton>(screen, 1), nullptr) << "the next page's button";
    const engine::Node* back = findPlaced(screen, "btn_return.png");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getParent(), screen) << "at the place that every screen gives it";
    EXPECT_EQ(back->getPosition(), (Vec2{53, 810}));

    tapText("Find me");
    EXPECT_TRUE(seesText("2/3"));
    EXPECT_EQ(server().count(MsgId::RequestBattleRank), 0U);

    tapText("Next");
    EXPECT_EQ(int{server().last<MSG_REQUEST_BATTLE_RANK>().value().page}, 2);
}

// Rank 0 and page -1 stand for a player without a place. Neither opening the screen nor "Find me"
// may use -1 as a page: both stay on the first one, and nothing is requested.
TEST_F(RanksTest, AnUnrankedPlayersFindButtonStaysOnThePage) {
    player().saveRankPlayerInfo(0);
    RankMain* screen = mainMenu()->addChild(RankMain::create());
    mainMenu()->findScreen(MenuState::Home)->setShow(false);
    screen->setPlayerRankInfo(0, 0, 2);
    screen->setPlayerRankPage(-1);
    screen->setUpdate(true, 0);
    tapText("Find me");
    EXPECT_TRUE(seesText("1/3"));
    EXPECT_EQ(server().count(MsgId::RequestBattleRank), 0U);
}

}  // namespace
