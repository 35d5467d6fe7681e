/*
 * Plays battles through the battle layer with simulated drags and taps, and checks that the model
 * and the screen agree. A launch, a tap or a direct call sets something off, a wait lets frames
 * pass, and then the battle behind pveBattle() and the nodes of battleLayer() are compared. Model
 * and views are told of events separately: a test that takes HP from a creature itself must also
 * notify the view before anything shows. Two tests leave the fight aside and check the data it
 * starts from, namely the entry record and the glyphs of the captions.
 */
#include <filesystem>

#include "Encrypt/Sol.h"
#include "battle/view/BattleTestData.h"
#include "battle/view/CBattleMenu.h"
#include "battle/view/actors/BTHeroUI.h"
#include "battle/view/actors/BTMonsterUI.h"
#include "battle/view/arena/SlowMotion.h"
#include "battle/view/hud/StarNews.h"
#include "battle/view/menu/TurnBanners.h"
#include "data/HeroValueManager.h"
#include "data/tables/rows/Cells.h"
#include "desktop/Sights.h"
#include "engine/core/Utf8.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"
#include "engine/services/TemporaryFolder.h"
#include "engine/text/BitmapFont.h"
#include "framework/startup/FirstRun.h"
#include "framework/startup/LaunchState.h"
#include "tests/battle/view/BattleViewTest.h"
#include "tests/support/Placement.h"
#include "tests/support/Restore.h"

namespace {

using OfflineBattleTest = BattleViewTest;

/// The packaged test dungeons, each with the monsters of its first wave only.
std::string firstWavesOnly() {
    constexpr size_t kMonsterColumn = 6;
    std::string table = engine::Files::read("data/back_dungeon.csv").value_or("");
    decipherFile(table);
    std::string shortened;
    // The rows and cells are views into the deciphered string, so it must stay alive and unchanged
    // until the copy is finished.
    for (const std::string_view row : splitAt(table, '\r')) {
        if (row.empty()) continue;
        std::vector<std::string_view> cells = splitAt(row, '\t');
        // One cell holds all waves of a dungeon, parted by '#': "a#b#c" becomes "a". A row too
        // short to have this cell is copied as it is.
        if (cells.size() > kMonsterColumn) cells[kMonsterColumn] = splitAt(cells[kMonsterColumn], '#')[0];
        for (size_t column = 0; column < cells.size(); ++column) {
            shortened.append(column == 0 ? "" : "\t").append(cells[column]);
        }
        shortened += '\r';
    }
    // The table was deciphered after reading, so the copy must be enciphered again for the game to
    // read it the same way.
    encipherFile(shortened);
    return shortened;
}

TEST_F(OfflineBattleTest, IsWonByDragsAndSendsNothing) {
    while (!isOver()) {
        // A launch is possible only while the player aims. In the other passes of the loop the
        // test just waits on.
        if (isAiming()) launchToward(pveBattle().GetRandMonster(0)->GetPosition());
        ASSERT_TRUE(waitUntil(
            [] { return isAiming() || isOver() || battleLayer().getState() == kBTUIStateNextBatch; },
            "the next turn"));
        // The wait above also ends in this state, so that the test fails here at once with a
        // reason instead of running out of time.
        ASSERT_NE(battleLayer().getState(), kBTUIStateNextBatch) << "the sample team should not lose a hero";
    }
    EXPECT_EQ(battleLayer().getState(), kBTUIStateVictory);
    // Deaths change the time scale on the way; the battle must hand it back at its normal value.
    EXPECT_EQ(Scheduler::getTimeScale(), 1);
    EXPECT_EQ(server().count(MsgId::RequestHeroAttack), 0);
}

// Both stand in the middle of the arena: news of a star that comes in a turn waits for the next banner.
TEST_F(OfflineBattleTest, StarNewsNeverCrossesATurnBanner) {
    const auto bannerShows = [] {
        // A banner that is absent and one that is fully faded both count as not showing.
        return std::ranges::any_of(std::array{"Player.png", "EnemyIcon.png"}, [](const char* picture) {
            const Node* banner = findPlaced(battleLayer().getBattleMenu(), picture);
            return banner && banner->getOpacity() > 0;
        });
    };
    // The battle opens with a banner of its own. The first news may appear at once only when that
    // has swept past.
    wait(TurnBanners::kSweepSeconds);
    ASSERT_FALSE(bannerShows());
    StarNews& news = battleLayer().starNews();
    news.tell("Star won: aiming", colors::kGreen);
    EXPECT_TRUE(seesText("Star won: aiming")) << "while the player aims, at once";

    launchToward(pveBattle().GetRandMonster(0)->GetPosition());
    news.tell("Star won: in flight", colors::kRed);
    bool shown = false;
    // Looks after every single frame, so that even one frame shared by news and banner is caught.
    // The loop ends with the first frame that shows the text, or gives up after 2000.
    for (int frame = 0; frame < 2000 && !shown; ++frame) {
        runFrames(1);
        shown = seesText("Star won: in flight");
        ASSERT_FALSE(shown && bannerShows()) << "frame " << frame;
        ASSERT_FALSE(shown && !isAiming()) << "it waits for the player's next turn";
    }
    EXPECT_TRUE(shown);
}

TEST_F(OfflineBattleTest, AutomaticBattleWinsOverAnUnbrokenFloorWithOneBossWarning) {
    // GetMaxBatch() is the index of the last wave, counted from 0, so 2 means at least three waves
    // and two passages between them.
    ASSERT_GE(pveBattle().GetMaxBatch(), 2);
    pveBattle().SetAutoBattle(true);
    battleLayer().StartAutoBattle();

    int gaps = 0;
    int warnings = 0;
    bool warning = false;
    ASSERT_TRUE(waitUntil(
        [&] {
            // The condition of the wait doubles as a probe: it looks at the floor and the warning
            // each time it is asked, and only then says whether the battle is over.
            gaps += !floorIsWhole();
            // Counts appearances, not the looks that find the icon: exchange stores the new sight
            // and returns the last one. Sights of no, yes, yes, no add 1.
            const bool before = std::exchange(warning, seesPicture("WarningIcon"));
            warnings += warning && !before;
            return isOver();
        },
        "the end of the battle", 900));
    EXPECT_EQ(battleLayer().getState(), kBTUIStateVictory);
    EXPECT_EQ(gaps, 0);
    EXPECT_EQ(warnings, 1);
}

TEST_F(OfflineBattleTest, RestartsAtAnyMomentOfAFlightAndLeavesNothingBehind) {
    // Counts nodes only in a quiet state: the player aims again, and five more seconds let passing
    // effects remove themselves. A count taken earlier would differ from run to run.
    const auto settledNodeCount = [this] {
        waitForAiming();
        wait(5);
        return Node::getLiveCount();
    };
    const int nodes = settledNodeCount();
    // The moments fall at different stages of a flight, so that the restart interrupts different
    // actions and effects.
    for (const float seconds : {0.1f, 0.6f, 2.5f}) {
        launchToward(pveBattle().GetHero(1)->GetPosition());  // sets off its friend skill
        wait(seconds);
        tapPicture("battleBtn_Set.png");
        EXPECT_EQ(settledNodeCount(), nodes);
        // The round is back at its first value, which shows that the tap began the battle anew and
        // did not merely let it go on.
        EXPECT_EQ(pveBattle().GetRound(), 1);
    }
}

// A frame for the first stage, which has no step, then one for each of the fifteen steps of the views; the
// first wave starts in the frame of the last.
TEST_F(OfflineBattleTest, BuildsItsViewsAStepAFrameBeforeTheFirstWave) {
    gameManager().removeBattleUI();
    gameManager().initBattleTest();
    ASSERT_TRUE(waitUntil([] { return gameManager().getBattleUI() != nullptr; }, "a new battle layer"));
    // The limit of 100 turns a layer that never finishes loading into a failed comparison rather
    // than an endless loop.
    int frames = 0;
    for (; !battleLayer().isLoaded() && frames < 100; ++frames) runFrames(1);
    EXPECT_EQ(frames, 16);
    EXPECT_TRUE(waitForAiming());
}

TEST_F(OfflineBattleTest, ARestartReadsTheTablesAgain) {
    // The packaged dungeon must have more than one wave, or the 0 expected at the end would prove
    // nothing.
    ASSERT_NE(pveBattle().GetMaxBatch(), 0);
    engine::TemporaryFolder patch;
    std::filesystem::create_directory(patch.path() + "data");
    engine::Files::replace(patch.path() + "data/back_dungeon.csv", firstWavesOnly());
    // The shortened copy was made from the packaged table, which is found until now. From here on
    // the copy comes first in the search.
    engine::Files::putSearchPathFirst(patch.path());

    tapPicture("battleBtn_Set.png");
    ASSERT_TRUE(waitForAiming());
    EXPECT_EQ(pveBattle().GetMaxBatch(), 0);  // the first wave is the last
}

// The stats are those of the formulas in either case: a team of zeros would start the battle dead.
TEST_F(OfflineBattleTest, APhoneFightsWithItsFixedTeamAndADesktopWithTheStoredOne) {
    const HeroValueManager& values = *HeroValueManager::Instance();
    const auto expectHero = [&](const BattleHeroRecord hero, uint32_t id, uint16_t baseId, uint8_t level) {
        // EXPECT_EQ takes its arguments by reference; the braces hand it a copy of each field
        // instead of the field inside the record.
        EXPECT_EQ(uint32_t{hero.id}, id);
        EXPECT_EQ(uint16_t{hero.baseId}, baseId);
        EXPECT_EQ(uint8_t{hero.level}, level);
        EXPECT_EQ(uint32_t{hero.hp}, static_cast<uint32_t>(values.getHeroHpByLvl(0, baseId, level, 0)));
        EXPECT_GT(uint32_t{hero.hp}, 0u) << baseId;
        EXPECT_EQ(int{hero.attack}, values.getHeroAttackByLvl(0, baseId, level, 0));
    };

    // Stored before the phone's entry is made, to show that a phone pays no heed to it: its first
    // hero is still 26 at level 1.
    Settings::setInt(first_run::testHeroIdKey(0), 93);
    Settings::setInt(first_run::testHeroLevelKey(0), 7);
    const MSG_RESP_ENTER_DUNGEON phone = makeTestEntry();
    EXPECT_EQ(uint16_t{phone.dungeonId}, 10000);
    const std::array<uint16_t, 4> fixedTeam{26, 93, 36, 95};
    for (uint32_t slot = 0; slot < fixedTeam.size(); ++slot) {
        // Heroes are numbered from 1 in the order of their slots, as an id of 0 marks an empty
        // slot.
        expectHero(phone.heroes[slot], slot + 1, fixedTeam[slot], 1);
    }
    EXPECT_EQ(uint32_t{BattleHeroRecord{phone.heroes[4]}.id}, 0u);

    Settings::setInt(first_run::kTestDungeonKey, 10001);
    // The lambda bounds the life of the substitute, so that g_bMobileSet has its former value
    // again as soon as the entry is made.
    const MSG_RESP_ENTER_DUNGEON desktop = [] {
        const Substitute desktopBuild(g_bMobileSet, false);
        return makeTestEntry();
    }();
    EXPECT_EQ(uint16_t{desktop.dungeonId}, 10001);
    expectHero(desktop.heroes[0], 1, 93, 7);
    // Hero 93 stands in both teams, in slot 1 of the phone's at level 1 and in slot 0 of the
    // desktop's at level 7, so the HP can differ by level alone.
    EXPECT_NE(uint32_t{BattleHeroRecord{desktop.heroes[0]}.hp},
              uint32_t{BattleHeroRecord{phone.heroes[1]}.hp});
}

TEST_F(OfflineBattleTest, AFallenHeroIgnoresAllButARevive) {
    Hero& hero = *pveBattle().GetHero(2);
    BTHeroUI& view = *battleLayer().getHeroUI(2);
    // Takes all HP from the model only. The view learns of it from noticeByHit and, because of the
    // delay, still stands right after the call.
    hero.AlterHp(-hero.GetHp());
    view.noticeByHit({.value = 1, .delay = 0.1f});
    EXPECT_EQ(view.getState(), HeroViewState::Stand);
    ASSERT_TRUE(waitUntil([&] { return view.getState() == HeroViewState::Failure; }, "the fall", 10));

    // Neither a new state nor another hit may move a fallen hero; the tap further down is what
    // revives it.
    view.setState(HeroViewState::Victory);
    view.noticeByHit({.value = 1});
    EXPECT_EQ(view.getState(), HeroViewState::Failure);

    wait(2);
    tap(toVec(hero.GetPosition()));
    wait(1);
    EXPECT_EQ(hero.GetHp(), hero.GetMaxHp());
    EXPECT_EQ(view.getState(), HeroViewState::Stand);
    // The fall must leave no trace: the revived hero is visible and upright again.
    EXPECT_TRUE(view.isVisible());
    EXPECT_EQ(view.getRotation(), 0);
}

TEST_F(OfflineBattleTest, AHeroRevivedWhileItsHpStillRollsDownStaysUp) {
    Hero& hero = *pveBattle().GetHero(2);
    hero.AlterHp(-hero.GetHp());
    battleLayer().getHeroUI(2)->noticeByHit({.value = 1});
    // The tap follows the blow without a wait, so the view has not fallen yet. The four seconds
    // below give a belated fall the time to show itself.
    tap(toVec(hero.GetPosition()));
    ASSERT_FALSE(hero.IsDead());
    wait(4);
    EXPECT_EQ(battleLayer().getHeroUI(2)->getState(), HeroViewState::Stand);
}

TEST_F(OfflineBattleTest, AMonsterViewDressedAgainDropsItsOldNumbers) {
    BTMonsterUI& view = *battleLayer().getMonsterUI(0);
    const int children = view.getChildCount();
    // Slot 0 was dressed when the wave began. Dressing it again must replace the nodes it added
    // then, or the count of children would grow.
    view.initData(0);
    EXPECT_EQ(view.getChildCount(), children);
}

TEST_F(OfflineBattleTest, AMonsterViewNotYetDressedKeepsItsBarHiddenAtItsFirstSize) {
    const size_t monsters = pveBattle().monsters().size();
    ASSERT_LT(monsters, kSlotsPerWave);
    // Monsters fill the slots from 0, so their number is the index of the first slot without one.
    // The assertion above makes sure that there is such a slot.
    const BTMonsterUI& spare = *battleLayer().getMonsterUI(static_cast<uint8_t>(monsters));
    ASSERT_FALSE(spare.isVisible());
    int parts = 0;
    for (const Node* child : spare.getChildren()) {
        const std::string_view picture = child->getPictureName();
        if (!picture.starts_with("EliteMonHpFrame") && !picture.starts_with("Monster")) continue;
        SCOPED_TRACE(picture);
        ++parts;
        EXPECT_FALSE(child->isVisible());
        EXPECT_FLOAT_EQ(child->getScaleX(), 1.5f);
    }
    // Without this count the test would also pass if no child matched the names in the loop.
    EXPECT_EQ(parts, 4);
}

TEST_F(OfflineBattleTest, EachMonsterStandsOnItsShadowUntilItFalls) {
    wait(3);  // the shadows fade in as the monsters land
    const size_t monsters = pveBattle().monsters().size();
    ASSERT_GT(monsters, 0U);
    for (uint8_t slot = 0; slot < kSlotsPerWave; ++slot) {
        const Sprite& shade = *battleLayer().getMonsterShade(slot);
        EXPECT_EQ(shade.isVisible(), slot < monsters) << int{slot};
        // An empty slot has no monster whose position could be compared.
        if (slot >= monsters) continue;
        EXPECT_EQ(shade.getOpacity(), kOpaque) << int{slot};
        EXPECT_FLOAT_EQ(shade.getPositionX(), pveBattle().GetMonster(slot)->GetPosition().x) << int{slot};
    }

    Monster& monster = *pveBattle().GetMonster(0);
    monster.AlterHp(-monster.GetHp());
    // The model's HP alone does not move the view; its state must be set to Dead for the shadow to
    // go.
    battleLayer().getMonsterUI(0)->setState(MonsterViewState::Dead);
    wait(1.5f);
    EXPECT_FALSE(battleLayer().getMonsterShade(0)->isVisible());
}

TEST_F(OfflineBattleTest, SlowMotionRushesThenDipsThenReturns) {
    const float speed = gameManager().getBattleSpeed();
    SlowMotion& motion = battleLayer().slowMotion();
    motion.markDeath();

    // Seconds that pass, and the factor then.
    for (const auto& [seconds, factor] :
         {std::pair{0.0f, 19.0f}, {0.8f, 1}, {0.04f, 0.1f}, {0.08f, 0.55f}, {1, 1}}) {
        motion.update(seconds);
        EXPECT_NEAR(Scheduler::getTimeScale(), speed * factor, 0.01);
    }
}

TEST_F(OfflineBattleTest, AHerosBuffCaptionStandsOnTheHero) {
    // The hero farthest from the middle of the screen, where a caption placed twice over is seen to stray.
    uint8_t slot = 0;
    for (uint8_t i = 1; i < kBattleHeroSlots; ++i) {
        const auto away = [](uint8_t s) {
            return (toVec(pveBattle().GetHero(s)->GetPosition()) - Vec2{320, 480}).length();
        };
        if (away(i) > away(slot)) slot = i;
    }
    Hero& hero = *pveBattle().GetHero(slot);
    const Rect body = battleLayer().getHeroUI(slot)->getWorldBoundingBox();

    for (const auto& [type, text] : {std::pair{BuffType::AttackDown, "攻击减弱"},
                                     {BuffType::Exposed, "被击加升"},
                                     {BuffType::Invincible, "无视伤害"}}) {
        SCOPED_TRACE(text);
        hero.InsertBuffEffect(type, 10, 0, 2, false);
        wait(0.1f);
        const std::optional<desktop::Sight> caption = desktop::findSight(desktop::Sight::Kind::Text, text);
        ASSERT_TRUE(caption);
        EXPECT_TRUE(body.contains(caption->area.center()))
            << caption->area.center().x << ", " << caption->area.center().y;
    }
}

TEST_F(OfflineBattleTest, EveryCaptionOverAHeroOrAMonsterHasAllItsGlyphs) {
    // A character that the face lacks draws nothing, and leaves a caption in pieces.
    const engine::BitmapFont* face = engine::BitmapFont::load(fontSpecOf(FontStyle::Text25).file);
    ASSERT_TRUE(face);
    std::vector<std::string> captions{Monster::delayCaption(3)};
    // Walks the values from 0 to SpeedAndAttackUp, so the enumeration must have no gaps, and a
    // type placed after that one would go unchecked.
    for (int type = 0; type <= static_cast<int>(BuffType::SpeedAndAttackUp); ++type)
        captions.emplace_back(Creature::captionOf(static_cast<BuffType>(type)));
    for (const std::string& caption : captions) {
        // Glyphs are looked up by code point, so the UTF-8 text is decoded first; a Chinese
        // character takes three bytes.
        for (const char32_t character : engine::utf8::decode(caption)) {
            EXPECT_GT(face->getGlyph(character).advance, 0)
                << caption << ": " << engine::utf8::encode(std::u32string(1, character));
        }
    }
}

}  // namespace
