/*
 * Plays the world boss screen against the test server, from the fight and its rankings to the
 * awards and the coin shop. The fixture opens that screen first, so each test starts from it. A
 * test changes or pushes server records, or taps, then lets frames or seconds pass before it looks
 * at the screen, the player's data or the count of requests sent. Checks of tags, places and
 * colours search the node tree of the open pop-up or screen instead.
 */
#include <gmock/gmock.h>

#include <functional>
#include <numeric>
#include <tuple>

#include "adventure/boss/CBossAwardRank.h"
#include "adventure/boss/CBossHarmRank.h"
#include "adventure/boss/CWorld_Boss.h"
#include "adventure/boss/WorldBossShop.h"
#include "data/managers/WorldBossManager.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "data/tables/CommonTexts.h"
#include "net/AwaitedAnswers.h"
#include "net/protocol/BattleRecords.h"
#include "net/protocol/WorldBossRecords.h"
#include "tests/adventure/AdventureTest.h"
#include "tests/support/Placement.h"
#include "ui/dialogs/CCommonReward.h"
#include "ui/kit/RewardSlot.h"
#include "ui/widgets/CJXTableView.h"

namespace {

using testing::UnorderedElementsAre;

constexpr std::string_view kFightButton = "SuperBossFont_2.png";

class WorldBossTest : public AdventureTest {
protected:
    void SetUp() override {
        AdventureTest::SetUp();
        tapPicture("HomeBuildBtn_2.png");
        waitMenu(MenuState::WorldBoss);
    }
};

TEST_F(WorldBossTest, AFightStartsWithTheServersHpAndItsDamageIsRanked) {
    EXPECT_TRUE(seesText("World Serpent"));
    // The change has to be in place before the tap that asks for the fight. The two values differ
    // so that a mix-up of current and full HP would show: 777 left out of 999.
    server().alter<MSG_RESP_WORLD_DUNGEON_INFO>([](auto& spawn) {
        spawn.bossHp = 777;
        spawn.boss.BaseHp = 999;
    });
    tapPicture(kFightButton);
    waitScene(E_Scene_State::Battle);
    waitUntil(isAiming, "the player's turn");
    EXPECT_EQ(pveBattle().GetMonster(0)->GetHp(), 777);
    EXPECT_EQ(pveBattle().GetMonster(0)->GetMaxHp(), 999);

    fightAutomatically();
    closePopups();
    waitMenu(MenuState::WorldBoss);
    EXPECT_EQ(player().worldBoss().challengesLeft, 2);
    // Hours and minutes alone are matched, because the seconds go on running while the test looks.
    EXPECT_TRUE(seesText("00:29:"));
    const int32_t damage = WorldBossManager::Instance()->getMyTimesDamage();
    // The boss began with 777 HP and the last hit may exceed what was left, so the damage has a
    // lower bound and no exact value.
    EXPECT_GE(damage, 777);
    EXPECT_TRUE(seesText(std::to_string(damage)));

    EXPECT_GT(WorldBossManager::Instance()->getMyTimesDamageRank(), 0);
    tapPicture("SuperMonster_Btn2.png");
    EXPECT_TRUE(seesText("No. 4 to 50"));
    EXPECT_TRUE(seesPicture("HeroFrame_lucency.png")) << "the glass over the awards";
    back();
    tapPicture("SuperMonster_Btn4.png");
    EXPECT_FALSE(seesPicture("complete.png"));
    // A total of 50000 reaches the goals at 10000 and, exactly, at 50000, but not the next at
    // 200000, hence two stamps below.
    server().push(MSG_RESP_BOSS_RANK_DATA{{}, {}, 1, 50'000});
    runFrames(3);
    EXPECT_EQ(timesOnScreen("complete.png"), 2);
}

TEST_F(WorldBossTest, AFightNeedsAChallengeAndAnOpenBoss) {
    // With no challenge left the fight button leads to an offer instead of a fight. Confirming it
    // buys one, so the count goes from 0 to 1.
    push(PlayerAttribute::BossChallenges, 0);
    tapPicture(kFightButton);
    waitText("No challenges are left");
    confirmPurchase();
    EXPECT_EQ(player().worldBoss().challengesLeft, 1);

    // The end of the open time closes the boss, and the next one's coming fetches the list again.
    MSG_RESP_WORLDBOSS_INFO list{{}, codeOf(BossPhase::Open), {.seconds = 10}, /*lastPart=*/1};
    // The boss ends 3 seconds from now while the list's countdown runs for 10. The wait of 5
    // seconds falls between the two, when this boss is gone and the next has not come.
    list.entries.append(list.count, {.bossId = 7, .endTime = static_cast<uint32_t>(Clock::seconds() + 3)});
    server().push(list);
    wait(5);
    EXPECT_FALSE(seesText("World Serpent"));
    tapPicture(kFightButton);
    // The count covers the whole test: neither the tap without a challenge nor the tap on the
    // closed boss may send a request.
    EXPECT_EQ(server().count(MsgId::RequestEnterWorldBoss), 0U);
    // No tap or push comes before this, so the name can return only through the list that the
    // screen fetches by itself.
    waitText("World Serpent");

    server().push(MSG_RESP_DEATH_RANKING_DATA{{}, 1});
    waitText("Boss被杀");
}

TEST_F(WorldBossTest, TheAwardsMakeRoomOnlyWhenBothOwnRanksAreLong) {
    // The pop-up lays its head out by the ranks that it had when it was last shown.
    const auto rankCaptionX = [this](int32_t lastFightRank, int32_t totalRank) {
        server().push(MSG_RESP_BOSS_RANKING_DATA{{}, 1, lastFightRank, totalRank});
        runFrames(3);
        // Opened twice on purpose: the first showing still has the head laid out for the earlier
        // ranks, and the second has it laid out for the ranks just pushed.
        tapPicture("SuperMonster_Btn2.png");
        back();
        tapPicture("SuperMonster_Btn2.png");
        // The caption's own text stays the same in each case, so its centre moves only when the
        // layout does.
        const float x = desktop::findSight(desktop::Sight::Kind::Text, "My rank").value().area.center().x;
        back();
        return x;
    };
    // The reference case has a long total rank beside a short one, so together with the next check
    // it shows that neither rank makes room alone.
    const float shortRanks = rankCaptionX(12, 1500);
    EXPECT_NEAR(rankCaptionX(1000, 12), shortRanks, 1) << "only the last fight's rank long";
    // 1000 already counts as long. With 2000 beside it both ranks are long, and the caption moves
    // 40 points to the left.
    EXPECT_NEAR(rankCaptionX(1000, 2000), shortRanks - 40, 1);
    EXPECT_NEAR(rankCaptionX(-1, -1), shortRanks - 40, 1) << "unranked, which 16 bits keep as 65535";
}

TEST_F(WorldBossTest, TheAwardsHeadCaptionStandsAtItsSize) {
    // The first entry spells out std::pair so that the list's type can be deduced; the bare braces
    // after it are then converted to that type.
    for (const auto& [tab, caption] : {std::pair{"SuperMonster_Btn2.png", textOf(TextId{40662})},
                                       {"SuperMonster_Btn3.png", textOf(texts::kTotalDamage)},
                                       {"SuperMonster_Btn4.png", textOf(texts::kTotalDamage)}}) {
        SCOPED_TRACE(tab);
        tapPicture(tab);
        // The cast gives null both when the caption is missing and when the node found is no
        // label, so the one assertion below covers both.
        const auto* label = dynamic_cast<const CJXLabelFont*>(findPlaced(popup<CBossAwardRank>(), caption));
        ASSERT_NE(label, nullptr);
        EXPECT_FLOAT_EQ(label->getDrawnFontSize(), label->getFontSize());
        // The pop-up has to close before the next round can tap another button of the screen
        // beneath it.
        back();
    }
}

TEST_F(WorldBossTest, TheAwardRowsTagTheirMedalsRanksAndGoals) {
    tapPicture("SuperMonster_Btn2.png");
    const auto* awards = popup<CBossAwardRank>();
    // The picture rows carry 104 and the row whose ranks are written out as text carries 105.
    for (const auto& [what, tag] :
         {std::pair{"TextIcon_9.png", 104}, {"TextIcon_11.png", 104}, {"No. 4 to 50", 105}}) {
        SCOPED_TRACE(what);
        const engine::Node* node = findPlaced(awards, what);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getTag(), tag);
    }
    // A reward's amount ends 20 points inside its frame's right edge.
    const auto* amount = dynamic_cast<const CJXLabelFont*>(findPlaced(awards, "50000"));
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->getPosition(), (Vec2{34, -31}));
    back();

    // A goal's row plate carries the row's number.
    tapPicture("SuperMonster_Btn4.png");
    // The pop-up is fetched anew because it was closed and opened again since awards was taken.
    const auto* goals = findChild<CJXTableView>(popup<CBossAwardRank>());
    ASSERT_NE(goals, nullptr);
    std::vector<int> tags;
    // A std::function rather than a plain lambda, because the body has to call itself by name.
    const std::function<void(const engine::Node*)> collect = [&](const engine::Node* node) {
        for (const engine::Node* child : node->getChildren()) {
            if (showsPicture(child, "TowerRankCellBG.png")) tags.push_back(child->getTag());
            collect(child);
        }
    };
    collect(goals);
    // The tree need not hold the plates in row order. Once sorted, the tags must equal 0, 1, 2 and
    // so on, which rules out gaps and duplicates alike.
    std::ranges::sort(tags);
    std::vector<int> rows(tags.size());
    std::iota(rows.begin(), rows.end(), 0);
    // Without this, a table with no plates would pass, as two empty lists are equal.
    EXPECT_FALSE(tags.empty());
    EXPECT_EQ(tags, rows);
}

TEST_F(WorldBossTest, TheDamagePushMarksTheGoalsReachedAndNoneIsUnmarked) {
    // The sample goals are 10000, 50000, 200000, 1000000, 3000000 and 10000000 points of damage in all.
    const auto marked = [] {
        int count = 0;
        const std::function<void(const engine::Node*)> visit = [&](const engine::Node* node) {
            for (const engine::Node* child : node->getChildren()) {
                // A hidden node is skipped with everything below it, so a tick that exists but is
                // not displayed does not count.
                if (!child->isVisible()) continue;
                if (showsPicture(child, "Tick_Icon.png")) ++count;
                visit(child);
            }
        };
        visit(popup<CBossAwardRank>());
        return count;
    };
    tapPicture("SuperMonster_Btn4.png");
    ASSERT_EQ(marked(), 0) << "the fixture has dealt no damage yet";
    auto* awards = popup<CBossAwardRank>();
    // One point short of the second goal: 49999 passes only 10000. The next call shows that
    // reaching a goal exactly is enough.
    awards->refreshHarm(0, 49'999);
    EXPECT_EQ(marked(), 1);
    awards->refreshHarm(0, 50'000);
    EXPECT_EQ(marked(), 2);
    awards->refreshHarm(0, 0);
    EXPECT_EQ(marked(), 2) << "marks stay";

    // The stamp lies under the goal's text and rewards, which are drawn after it.
    const engine::Node* stamp = findPlaced(awards, "complete.png");
    ASSERT_NE(stamp, nullptr);
    // The stamp sits in a holder of its own. That holder, not the stamp, is the sibling of the
    // goal's text and rewards, so its place among them is what counts.
    const engine::Node* marks = stamp->getParent();
    const auto& row = marks->getParent()->getChildren();
    const auto marksAt = std::ranges::find(row, marks);
    const auto firstReward = std::ranges::find_if(
        row, [](const engine::Node* node) { return dynamic_cast<const RewardSlot*>(node); });
    // If no reward were found, the search would give the end of the list, and the comparison below
    // would hold for any position.
    ASSERT_NE(firstReward, row.end());
    // Both iterators run over the same child list, so the smaller one belongs to the earlier
    // child.
    EXPECT_LT(marksAt, firstReward);
    EXPECT_LT(marksAt, std::ranges::find_if(row, [](const engine::Node* node) {
                  return dynamic_cast<const CJXLabelFont*>(node) != nullptr;
              }));
}

TEST_F(WorldBossTest, TheShopExchangesCoinsAndDescribesItsGoods) {
    constexpr Vec2 kFirstExchange{540, 690};
    // Taken before the purchase, so that the check below measures the gain whatever the player
    // owned.
    const auto gold = player().getGold();
    tapPicture("WorldBossShopIcon.png");
    // The goods' icon stands a point above its frame's middle.
    const auto* goods = findChild<RewardSlot>(popup<WorldBossShop>());
    ASSERT_NE(goods, nullptr);
    EXPECT_EQ(goods->icon()->getPosition(), (Vec2{0, 1}));
    EXPECT_EQ(findPlaced(goods->getParent(), "btn_6.png")->getTag(), 0) << "the first goods' exchange";
    tap(kFirstExchange);
    waitText("It is yours");
    EXPECT_EQ(player().getGold(), gold + 20'000);
    // The first goods cost 100 coins, so 2900 are left of 3000.
    EXPECT_TRUE(seesText("2900"));
    tapText("OK");

    tap({107, 560});  // an ordinary item has no hero to show
    EXPECT_TRUE(popups().isShown(PopupKind::BossShop));
    tap({107, 430});  // a fragment has
    wait(1);
    EXPECT_FALSE(popups().isShown(PopupKind::BossShop));
    back();
    wait(1);
    ASSERT_TRUE(popups().isShown(PopupKind::BossShop));
    // Coming back from the hero shows the shop again without asking the server for its goods a
    // second time.
    EXPECT_EQ(server().count(MsgId::RequestWorldBossShopInfo), 1U);

    // One coin below the price of 100. The refusal comes without a request, which is why the count
    // of purchases below stays at 1.
    push(PlayerAttribute::BossCoins, 99);
    tap(kFirstExchange);
    waitText("too few boss coins");
    EXPECT_EQ(server().count(MsgId::RequestWorldBossShopBuy), 1U);
}

// Meanwhile the player touched goods too dear, which an exchange answered late must not show.
TEST_F(WorldBossTest, AnExchangeAnsweredLateShowsTheGoodsThatItBought) {
    // Enough for the first goods at 100 coins, but not for the second at 600, whether or not the
    // first have been paid for yet.
    push(PlayerAttribute::BossCoins, 150);
    tapPicture("WorldBossShopIcon.png");
    server().delay(MsgId::RequestWorldBossShopBuy, kLateAnswerMs);
    tap({540, 690});  // 20 000 gold for 100 coins
    wait(11);
    tap({540, 430});  // five Kraken fragments for 600
    waitText("too few boss coins");
    tapText("Cancel");

    waitText("It is yours");
    const auto* rewards = popup<CCommonReward>();
    EXPECT_NE(findPlaced(rewards, "Gold"), nullptr);
    EXPECT_EQ(findPlaced(rewards, "Kraken"), nullptr);
    // The goods that were too dear never led to a request, so the one answer belongs to the gold.
    EXPECT_EQ(server().count(MsgId::RequestWorldBossShopBuy), 1U);
}

// An exchange that the server never answers holds back the next until the link lets it go: sent at once,
// the next one's answer would show the goods of the unanswered exchange.
TEST_F(WorldBossTest, AnExchangeNeverAnsweredShowsNothingAndTheNextShowsItsOwnGoods) {
    tapPicture("WorldBossShopIcon.png");
    // One request is lost; the later one gets through and is answered.
    server().swallow(MsgId::RequestWorldBossShopBuy);
    tap({540, 690});  // 20 000 gold
    wait(11);
    tap({540, 430});  // five Kraken fragments
    // The second tap sends nothing while the first exchange is still open, so the count does not
    // move.
    EXPECT_EQ(server().count(MsgId::RequestWorldBossShopBuy), 1U);
    // After this much quiet the lost exchange no longer blocks, and the same tap goes through.
    wait(AwaitedAnswers::kQuietStepSeconds);
    tap({540, 430});

    waitText("It is yours");
    const auto* rewards = popup<CCommonReward>();
    EXPECT_NE(findPlaced(rewards, "Kraken"), nullptr);
    EXPECT_EQ(findPlaced(rewards, "Gold"), nullptr);
    // The lost request and the answered one; the tap held back in between was not sent later.
    EXPECT_EQ(server().count(MsgId::RequestWorldBossShopBuy), 2U);
}

TEST_F(WorldBossTest, TheFullScreenRanksShowTheRowsTheyAreGiven) {
    mainMenu()->setLayerState(MenuState::BossDamageRanks);
    waitMenu(MenuState::BossDamageRanks);
    CBossHarmRank& ranks = *existingScreen<CBossHarmRank>();
    // Assigns to the screen's own rows, replacing what was there. The refresh below draws them, so
    // rows and page numbers are set before it.
    ranks.harmRanks() = {{0, {"Ada", 4321}}, {1, {"Bo", 1234}}};
    // The 1 and 2 count from zero and appear on the screen as "2/3".
    ranks.setHarmRankData(0, 1, 2);
    ranks.refreshBossHarmLeaderBoard();
    for (const char* text : {"Ada", "1234", "2/3"}) EXPECT_TRUE(seesText(text)) << text;
    EXPECT_FALSE(seesText("9999"));
    back();
    waitMenu(MenuState::WorldBoss);
}

TEST_F(WorldBossTest, TheShopsAmountsAndTheRankRowsStandAsLaidOut) {
    tapPicture("WorldBossShopIcon.png");
    wait(0.5f);
    // The amount ends 15 points right of the goods' centre from four digits on, 27 below that.
    expectPlaced(popup<WorldBossShop>(),
                 {{"20000", {15, -28}, 1, FontStyle::Number24}, {"5", {27, -28}, 1, FontStyle::Number24}});
    const Node* icon = findPlaced(popup<WorldBossShop>(), "ExtrangeIcon.png");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getTag(), 1);
    EXPECT_EQ(icon->getZOrder(), 1);
    EXPECT_EQ(icon->getPosition(), Vec2{});
    // The hero and its fragment both carry the hero as their frame's tag; the hero's frame stands at 0.9.
    constexpr int kHero = 200;
    std::vector<float> heroFrames;
    // Goes down through plain nodes but stops at each reward slot, whose hero is read from the tag
    // of its button.
    std::function<void(const Node*)> collect = [&](const Node* node) {
        for (const Node* child : node->getChildren()) {
            const auto* slot = dynamic_cast<const RewardSlot*>(child);
            if (!slot)
                collect(child);
            else if (slot->button()->getTag() == kHero)
                heroFrames.push_back(slot->button()->getScale());
        }
    };
    collect(popup<WorldBossShop>());
    // Compared without regard to order, but with an exact count: one frame at full size and one at
    // 0.9.
    EXPECT_THAT(heroFrames, UnorderedElementsAre(1, 0.9f));

    // A hero that the tables lack is offered without price or exchange, its name in its first colour.
    constexpr uint16_t kUnknownHero = 60000;
    // Everything below depends on this id being absent from the tables, so the test stops here if
    // it is not.
    ASSERT_EQ(CStaticDB::Instance()->getHeroInfo(kUnknownHero), nullptr);
    MSG_RESP_WORLDBOSS_SHOP_INFO goods;
    goods.count = 2;
    // The gold beside the unknown hero is the control: its price has to appear, so a missing 700
    // cannot come from a view that shows no prices.
    for (const auto& [index, type, id] :
         {std::tuple{0, RewardType::Hero, kUnknownHero}, {1, RewardType::Gold, uint16_t{0}}}) {
        goods.goodsIds[index] = index + 1;
        goods.rewardTypes[index] = static_cast<uint8_t>(type);
        goods.rewardIds[index] = id;
        goods.amounts[index] = 1;
        goods.prices[index] = 700 + index;
    }
    // The record goes straight to the view, with no answer from the server involved.
    popup<WorldBossShop>()->createBossShopView(goods);
    const RewardSlot* unsold = nullptr;
    std::function<void(const Node*)> findUnsold = [&](const Node* node) {
        for (const Node* child : node->getChildren()) {
            const auto* slot = dynamic_cast<const RewardSlot*>(child);
            if (slot && slot->button()->getTag() == kUnknownHero) unsold = slot;
            if (!slot) findUnsold(child);
        }
    };
    findUnsold(popup<WorldBossShop>());
    ASSERT_NE(unsold, nullptr);
    EXPECT_EQ(unsold->nameLabel()->getColor(), (Rgb{255, 134, 1}));
    EXPECT_EQ(findPlaced(popup<WorldBossShop>(), "700"), nullptr);
    EXPECT_NE(findPlaced(popup<WorldBossShop>(), "701"), nullptr);
    back();

    mainMenu()->setLayerState(MenuState::BossDamageRanks);
    waitMenu(MenuState::BossDamageRanks);
    CBossHarmRank& ranks = *existingScreen<CBossHarmRank>();
    ranks.harmRanks() = {{0, {"Ada", 4321}}};
    ranks.setHarmRankData(0, 1, 1);
    ranks.refreshBossHarmLeaderBoard();
    const auto* caption = findPlaced(&ranks, "排名");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getZOrder(), 2);
    const auto* row = findPlaced(&ranks, "Ada");
    ASSERT_NE(row, nullptr);
    // The rank is looked up by tag 0 among the siblings of the name, since only its style and size
    // matter here, not its text.
    const auto* rank = dynamic_cast<const CJXLabelFont*>(row->getParent()->getChildByTag(0));
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(rank->getStyle(), FontStyle::Number42);
    EXPECT_FLOAT_EQ(rank->getFontSize(), 60);
    EXPECT_EQ(row->getTag(), 11);
    EXPECT_EQ(findPlaced(row->getParent(), "4321")->getTag(), 13);
    for (const auto& [caption, tag] : {std::pair{"Previous", 0}, {"Next", 1}}) {
        // The tag belongs to the node that holds the caption, not to the caption itself.
        EXPECT_EQ(findPlaced(&ranks, caption)->getParent()->getTag(), tag) << caption;
    }
}

TEST_F(WorldBossTest, TheButtonsCarryTheirTagsAndTheRefillTimerStartsAfterItsCaption) {
    const Node* screen = existingScreen<CWorld_Boss>();
    for (const auto& [text, left] : {std::pair{"Refill timer", 143}, {"00:00:00", 245}}) {
        const Node* label = findPlaced(screen, text);
        ASSERT_NE(label, nullptr) << text;
        // Adding the box's left side to the position gives the left edge whatever the anchor. The
        // caption starts at 143 and the time at 245, so 102 points lie between the two edges.
        EXPECT_FLOAT_EQ(label->getPositionX() + boxLeft(label), left) << text;
    }
    // Tags 2 and 3 each occur twice on this screen, so the buttons are found by picture and not by
    // tag.
    for (const auto& [picture, tag] : {std::pair{"SuperMonster_Btn1.png", 1},
                                       {"SuperMonster_Btn2.png", 2},
                                       {"SuperMonster_Btn3.png", 3},
                                       {"SuperMonster_Btn4.png", 4},
                                       {"SuperBossFont_2.png", 2},
                                       {"SuperBossFont_3.png", 3}}) {
        const Node* node = findPlaced(screen, picture);
        ASSERT_NE(node, nullptr) << picture;
        // Some pictures are the button itself and others lie on one; in the second case the tag is
        // on the parent.
        const Node* button = dynamic_cast<const CJXButton*>(node) ? node : node->getParent();
        EXPECT_EQ(button->getTag(), tag) << picture;
    }
}

}  // namespace
