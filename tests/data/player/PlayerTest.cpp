/*
 * Feeds the player model hand-laid server records and direct setter calls, then reads the outcome
 * through its getters. The clock stands still unless a test moves it, so countdowns and server
 * time can be compared exactly. Settings are kept outside the model and survive its removal, while
 * the static tables supply the caps, slots and gates that the expectations are derived from.
 */
#include "data/tables/Text.h"
#include "framework/platform/PlatformManager.h"
#include "tests/data/player/ModelTest.h"

using engine::Settings;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PlayerModel : public ModelTest {
protected:
    // A blank login record of full length. The level must have a row in the player table wherever
    // slots or the stamina cap are looked up; 20 has one.
    static RawMessage baseRecord(uint8_t level = 20) { return RawMessage(469).u8(12, level); }

    static void own(uint32_t onlyId, uint16_t baseId) {
        player().addHeroInfo({.onlyId = onlyId, .baseId = baseId});
    }

    static void clear(uint16_t dungeonId, uint8_t score) {
        player().addDungeon({.id = dungeonId, .score = score});
    }
};

TEST_F(PlayerModel, SoundSwitchesStartOnAndOutliveTheModel) {
    player().init();
    EXPECT_TRUE(Settings::getBool("bConfig") && Settings::getBool("OpenSound") &&
                Settings::getBool("OpenAudio"));
    EXPECT_TRUE(player().isOpenSound());

    player().setOpenSound(false);
    // With the model gone, the switch can come back only from the settings. The second init must
    // therefore not write the defaults again.
    CPlayer::RemoveInstance();
    player().init();
    EXPECT_FALSE(player().isOpenSound());
    EXPECT_TRUE(player().isOpenAudioEffect());
}

TEST_F(PlayerModel, ReadsIdentityAndWalletOfTheLoginRecord) {
    // Many fields hold their own offset as value, so a field read from the wrong place shows which
    // one it was. The name fills all 32 bytes, of which 31 come out, and cash 12.9 is cut to 12.
    RawMessage record = baseRecord();
    record.i64(4, 0x1'0000'0002)
        .text(14, std::string(32, 'n'))
        .i32(46, 46)
        .i32(50, 50)
        .i32(54, 54)
        .i32(58, 58);
    record.i32(62, 62).i32(66, 66).put(70, 12.9f).i32(74, 74).i32(78, 78).i32(82, 82).u8(90, 5);
    // The server's clock is 500 seconds ahead of ours and runs on with it: 7 seconds later it
    // reads kNow + 507.
    record.i32(219, 219).i32(231, 231).u8(223, 2).u8(229, 2).u8(230, 1).i64(239, kNow + 500);
    CPlayer& model = player();
    model.setGDPlayerDataBase(record);
    passSeconds(7);

    EXPECT_EQ(model.getUserID(), 0x1'0000'0002);
    EXPECT_EQ(model.getName(), std::string(31, 'n'));
    EXPECT_THAT(
        (std::array{model.getExp(), model.getGold(), model.getSoul(), model.getCredit(),
                    model.getFreeCredit(), model.getChargeCredit(), model.getCash(), model.getFriendShip(),
                    model.getManual(), model.getGuidePrg(), model.getGodJade(), model.getWorldBossCoins()}),
        ElementsAre(46, 50, 54, 58, 62, 66, 12, 74, 78, 82, 219, 231));
    // Slots are the 5 from byte 90 plus those the level brings.
    EXPECT_EQ(model.getHeroGrids(), 5 + CStaticDB::Instance()->getPlayerInfo(20)->heroSlots);
    EXPECT_THAT((std::array{model.isOpenAdShare(), model.isOpenIosShare(), model.isAdSwitchPay(),
                            model.isIosSwitchPay()}),
                ElementsAre(true, false, false, true));
    EXPECT_EQ(model.getServerTime(), kNow + 507);
}

TEST_F(PlayerModel, ReadsCountersAndFormationsOfTheLoginRecord) {
    RawMessage record = baseRecord();
    // Formations take 16 bytes and are chosen by byte 107, so 77 sits in slot 1 of formation 2.
    // The junior lists take 40 bytes: list 3, slot 9 is at 247 + 120 + 36.
    record.i32(91, 1 << 2)
        .i32(95, 3)
        .i32(99, 99)
        .u8(107, 2)
        .i32(108 + 16 * 2 + 4, 77)
        .i32(247 + 40 * 3 + 36, 88);
    record.i32(172, 172).u8(182, 182).u8(183, 183).i64(184, 184).i64(192, 192);
    record.u8(200, 200).u8(201, 201).u8(202, 202).u8(203, 203).i32(204, 204).u8(208, 208);
    record.i32(210, 210).i32(214, 214).u8(235, 235).u8(467, 67).u8(468, 68);
    // World ids start at 407 and their rewards at 437. The third id is left 0 and ends the list,
    // so world 4 behind it is not read although it has a reward of 5.
    record.u8(407, 1).u8(408, 2).u8(410, 4).u8(437, 10).u8(438, 15).u8(440, 5);
    CPlayer& model = player();
    model.setGDPlayerDataBase(record);
    model.dailyLogTipInfo(false);
    passSeconds(4);

    // Three login days and a mask with one bit set leave two rewards.
    EXPECT_EQ(model.getPendingLoginRewards(), 2);
    EXPECT_EQ(model.getSumLogin(), 99);
    EXPECT_THAT(model.getCurFormation(), ElementsAre(0, 77, 0, 0));
    EXPECT_EQ(model.getJuniorID(3, 9), 88u);
    // The free draw counts down as time passes, 172 - 4 = 168. The tower and the world boss below
    // keep the seconds received together with the moment of arrival.
    EXPECT_EQ(model.shop().freeDraw.remaining(), 168);
    EXPECT_THAT(model.activities().monthCard, testing::FieldsAre(183, 184, 192));
    EXPECT_THAT(model.tower(), testing::FieldsAre(200, 208, 201, 202, 203, testing::FieldsAre(204, kNow),
                                                  /*sweeping=*/true));
    EXPECT_THAT(model.worldBoss(),
                testing::FieldsAre(210, testing::FieldsAre(214, kNow), 67, 235, testing::_));
    EXPECT_EQ(model.getEliteDungeonPlayTimes(), 182);
    EXPECT_EQ(model.getElitePurchases(), 68);
    EXPECT_EQ(model.getDungeonStarReward(2), 15);
    EXPECT_EQ(model.getDungeonStarReward(4), 0) << "it comes after the list's end";
}

TEST_F(PlayerModel, SurvivesALoginRecordOfNonsense) {
    RawMessage record = baseRecord();
    // The values would overflow or index out of range if used as they come: cash that is no
    // number, formation 200, a server time at the lowest limit.
    record.put(70, NAN)
        .i32(78, INT32_MIN)
        .i32(103, INT32_MAX)
        .u8(107, 200)
        .i64(239, INT64_MIN)
        .i32(50, INT32_MAX);
    player().setGDPlayerDataBase(record);
    // Gold stops at the top of its range instead of turning negative.
    player().addGold(1);
    EXPECT_EQ(player().getGold(), INT32_MAX);
    // Adding the time for the absent stamina to a countdown already at the limit must stay at that
    // limit.
    EXPECT_EQ(player().getMauRecFullTime(), INT32_MAX);
    EXPECT_THAT(player().getCurFormation(), ElementsAre(0, 0, 0, 0));
    EXPECT_LE(player().getServerWeekday(), 7);

    player().setGDPlayerDataBase(baseRecord(255).u8(90, 5));
    EXPECT_EQ(player().getHeroGrids(), 5) << "the level has no row";
}

TEST_F(PlayerModel, AMysteryRefreshOnceNotedStays) {
    player().setGDPlayerDataBase(baseRecord().u8(236, 2));
    // The default of -1 tells a stored 0 from no entry at all: a 2 in the record does write the
    // entry.
    EXPECT_EQ(Settings::getInt("MysteryRefreshShop", -1), 0);
    player().setGDPlayerDataBase(baseRecord().u8(236, 1));
    // The record's byte is 0 here, which must not take back the 1 noted just before.
    player().setGDPlayerDataBase(baseRecord());
    EXPECT_EQ(Settings::getInt("MysteryRefreshShop"), 1);
}

TEST_F(PlayerModel, CountsDownToFullStaminaAndSchedulesTheReminder) {
    const int cap = CStaticDB::Instance()->getPlayerInfo(20)->staminaCap;
    const std::string reminder = "Push|ManualRecover|" + textOf(TextId{40857}) + "|2||";

    // Three points are lacking and the next comes in 100 seconds. The other two take 180 each, so
    // the reminder is due in 100 + 2 * 180 = 460, and in 430 after the 30 seconds below.
    player().setGDPlayerDataBase(baseRecord().i32(78, cap - 3).i32(103, 100).u8(237, 1));
    passSeconds(30);
    player().tickManualRecovery();
    EXPECT_EQ(player().getManualRecoverTime(), 70);
    EXPECT_THAT(takeHostEvents(), ElementsAre(reminder + "460|0", reminder + "430|0"));

    player().setManual(cap);
    // At full stamina there is nothing to wait for, and a negative countdown is taken as 0.
    player().restartManualRecovery(-5);
    player().tickManualRecovery();
    EXPECT_EQ(player().getManualRecoverTime(), 0);
    EXPECT_THAT(takeHostEvents(), ElementsAre(reminder + "0|0"));
}

TEST_F(PlayerModel, SoulStonesGrowByTheStepOfTheirType) {
    // base + (n - 1) * step, for base 10 and n = 4
    const std::pair<int, int> cases[]{{1, 16}, {2, 25}, {3, 40}, {4, 55}, {5, 100}, {6, 145}, {0, 0}, {7, 0}};
    // Type 1 gives 10 + 3 * 2 = 16 and type 6 gives 10 + 3 * 45 = 145. Types 0 and 7 lie outside
    // the range and give 0, not the bare base.
    for (const auto& [type, stones] : cases)
        EXPECT_EQ(CPlayer::getSoulStoneNums(10, type, 4), stones) << type;
}

TEST_F(PlayerModel, HeroListsAddUpAndAreClampedToWhatArrived) {
    player().initAddHeroInfos(RawMessage(6 + 46).u8(4, 2).i32(6, 1).i32(29, 2).u8(33, 4));
    RawMessage second(6 + 46 + 10);
    // Records are 23 bytes long. The message claims 200 but holds two and the first 10 bytes of a
    // third, so id 4 at 52 must not be added. Hero 2 was in the first list and is overwritten,
    // leaving ids 1, 2 and 3. The 305 at 13 stands for 3 stars and stage 5.
    second.u8(4, 200).i32(6, 2).u8(10, 9).u16(11, 27).u16(13, 305).i32(21, 640).i32(29, 3).i32(52, 4);
    player().initAddHeroInfos(second);

    EXPECT_EQ(player().getHeroInfoNums(), 3u);
    const MSG_HERO_DB hero = *player().getHeroInfo(2);
    EXPECT_THAT((std::array<uint32_t, 5>{hero.level, hero.baseId, hero.stars(), hero.stage(), hero.exp}),
                ElementsAre(9, 27, 3, 5, 640));
}

TEST_F(PlayerModel, HeroesOfOneFetterIdCountAsCopies) {
    own(1, 32);
    own(2, 32);
    own(3, CStaticDB::Instance()->getHeroInfo(32)->evolvesInto);  // a grown form is a kind of its own
    // The hero asked about is not counted, so two alike have one copy each. An id that nobody owns
    // gives 0.
    EXPECT_EQ(player().getCommonHeroNum(1), 1u);
    EXPECT_EQ(player().getCommonHeroNum(3), 0u);
    EXPECT_EQ(player().getCommonHeroNum(9), 0u);
}

TEST_F(PlayerModel, FragmentViewsLeaveOutEmptyStacksAndOtherItems) {
    // Item 10015 arrives with its count left at 0, so it must not appear as a stack. Item 2
    // arrives with 9.
    player().initAddItemInfos(RawMessage(14).u8(4, 2).u16(6, 10015).u16(10, 2).u16(12, 9));
    // With true the number is added, 4 + 3 = 7; with false it replaces, so the 9 of item 2 becomes
    // 1.
    player().setItemNums(10027, 4, true);
    player().setItemNums(10027, 3, true);
    player().setItemNums(2, 1, false);

    const auto fragments = player().getHeroPatchInfo();
    ASSERT_EQ(fragments.size(), 1u);
    EXPECT_EQ(fragments[0].item->id, 10027);
    EXPECT_EQ(fragments[0].count, 7);
    EXPECT_EQ(player().getItemNums(2), 1);
    EXPECT_THAT(player().getItemPatchInfo(), IsEmpty());
}

TEST_F(PlayerModel, FettersFollowTheFirstFormationOnly) {
    own(10, 1);
    player().setCurHeroFormation(1);
    // Formation 1 is filled first although it is the current one, and the check at the start of
    // the second round shows that it brings no fetter. Filling formation 0 does.
    for (const uint8_t index : {1, 0}) {
        EXPECT_FALSE(player().isFetterID(27));
        player().setFormation(index, Formation{0, 0, 10, 0});
    }
    EXPECT_TRUE(player().isFetterID(27));
    EXPECT_FALSE(player().isFetterID(1)) << "a hero is not its own partner";

    EXPECT_TRUE(player().IsInFightFormation(0, 1));
    // Empty slots are passed over, but 999 in slot 1 belongs to no owned hero, so slot 2 with hero
    // 10 is no longer reached.
    player().setHeroFormation(0, 1, 999);
    EXPECT_FALSE(player().IsInFightFormation(0, 1)) << "a hero who is gone ends the walk";
    player().setJuniorFormaiton(0, 9, 10);
    EXPECT_TRUE(player().IsInFightOrFetterFormation(0, 1));
    // Both indexes run from 0 to 3, so 4 is refused as formation and as slot.
    EXPECT_FALSE(player().setHeroFormation(4, 0, 10) || player().setHeroFormation(0, 4, 10));
}

TEST_F(PlayerModel, WorldScoreKeepsTheBestAndStopsAtTheFirstGap) {
    player().initAddDungeon(RawMessage(10).u8(5, 1).u16(6, 101).u8(9, 3));
    clear(101, 2);
    clear(102, 1);
    clear(102, 2);
    clear(104, 3);
    // Dungeon 101 keeps its 3 against the later 2, and 102 rises from 1 to 2, which makes 5.
    // Dungeon 103 was not cleared, so the 3 stars of 104 are left out.
    EXPECT_EQ(player().getWouldScore(1, WorldScore::Stars), 5);
    EXPECT_EQ(player().getWouldScore(1, WorldScore::ClearedDungeons), 2);
    EXPECT_EQ(player().getWouldScore(77, WorldScore::Stars), 0);
}

TEST_F(PlayerModel, CountsActiveAttemptsOfTodaysWorldsBehindTheirGates) {
    RawMessage answer(645);
    answer.u8(4, 3).u16(5, 20001).u8(245, 2).u8(285, 1).u8(325, 1).u8(326, 3).u8(605,
                                                                                 2);  // Monday, Wednesday
    // Each world has seven day slots from 325 on, hence the steps to 332 and 339, and a day count
    // from 605 on.
    answer.u16(7, 20011).u8(332, 7).u8(606, 1);                                       // Sunday
    // The count of 200 exceeds the seven slots; the written day, a Wednesday, makes this world
    // open today beside the first.
    answer.u16(9, 20021).u8(339, 3).u8(607, 200);
    player().setActiveInfo(answer);
    EXPECT_THAT(player().getAvtiveDay(20001), ElementsAre(1, 3));

    const int daily = CStaticDB::Instance()->getDungeonInfo(20001)->dailyAttempts;
    // The number is worked out by setActiveTimes, so it has to run after the level is set and
    // before the number is read.
    const auto attemptsAt = [](uint8_t level) {
        player().setLvl(level);
        player().setActiveTimes();
        return player().getActiveTimes();
    };
    EXPECT_EQ(attemptsAt(7), 0);
    // One attempt of the first world is already used, hence the - 1. Higher levels pass further
    // gates, and each adds a full day's attempts.
    EXPECT_EQ(attemptsAt(19), 2 * daily - 1);
    EXPECT_EQ(attemptsAt(22), 3 * daily - 1);
    EXPECT_EQ(attemptsAt(23), 4 * daily - 1);
    // Four days after Wednesday is Sunday, when the second world alone is open. The used attempt
    // belongs to the first world, so nothing is subtracted.
    player().setServerTime(kNow + 4 * 86400);
    EXPECT_EQ(attemptsAt(23), 3 * daily);
}

TEST_F(PlayerModel, AidListIsReplacedAndExpires) {
    player().addAidInfos({.userId = 5});
    // The list is good for the 60 seconds given at 4, up to but not including the 60th. User 5,
    // added before, must be gone.
    player().initAidInfos(
        RawMessage(64).i32(4, 60).u8(8, 1).i64(9, 7).text(17, "Ann").u16(53, 27).u8(55, 9).u16(56, 102));
    ASSERT_EQ(player().getAidInfos().size(), 1u);
    const MSG_AID_DB aid = player().getAidInfos().at(7);
    EXPECT_EQ(aid.name.view(), "Ann");
    EXPECT_THAT((std::array<int, 3>{aid.heroBaseId, aid.heroLevel, aid.heroAdvance}),
                ElementsAre(27, 9, 102));
    passSeconds(59);
    EXPECT_TRUE(player().isAidListFresh());
    passSeconds(1);
    EXPECT_FALSE(player().isAidListFresh());
}

TEST_F(PlayerModel, KeepsAnInterruptedBattleUntilItIsCleared) {
    RawMessage answer(103);
    answer.u16(8, 102).u8(10, 2).u16(11, 9).u8(14, 1).i32(15, 1234).u8(19, 3).u8(22, 1).u8(23, 2);
    // Nine drops are announced at 92, but only one record of 10 bytes follows, so one is kept.
    answer.i32(75, 44).i32(79, 500).put(88, 7.5f).u8(92, 9).i32(93, 3).u16(97, 21).i32(99, 2);
    player().SaveKeepDungeon(answer);
    // A blank answer does not overwrite the battle already kept; all the values below come from
    // the first one.
    player().SaveKeepDungeon(RawMessage(93));

    const KeptBattle& kept = player().getKeptBattle();
    const BattleProgress& at = kept.progress;
    EXPECT_THAT(
        (std::array<uint32_t, 8>{at.dungeonId, at.wave, at.round, at.creditRevives, at.randomParameter,
                                 at.attackerSlot, at.starFlags[1], kept.aidPosition}),
        ElementsAre(102, 2, 9, 1, 1234, 3, 1, 2));
    EXPECT_TRUE(kept.heroes[3].onlyId == 44 && kept.heroes[3].hp == 500 && kept.heroes[3].y == 7.5f);
    ASSERT_EQ(kept.drops.size(), 1u);
    EXPECT_TRUE(kept.drops[0].kind == KeptDropKind::Item && kept.drops[0].id == 21 &&
                kept.drops[0].count == 2);
    player().clearKeepDungeonInfo();
    EXPECT_FALSE(kept.exists());
}

TEST_F(PlayerModel, AchievementValuesCarryActivityState) {
    RawMessage answer(808);
    // Values are 4 bytes behind their ids. Here 1509 marks today's welfare as claimed, 1007 holds
    // the claims of the opening days and 1511 the day's cash. Of 0x103 under 1502 only the low
    // byte counts, 3 purchases.
    answer.u8(4, 4).u16(5, 1509).i32(9, 7).u16(13, 1502).i32(17, 0x103).u16(21, 1007).i32(25, 5);
    answer.u16(29, 1511).i32(33, 30).u8(805, 1).u16(806, 2005);
    player().SaveAchievement(answer);
    const ActivityState& state = player().activities();
    EXPECT_TRUE(state.welfareClaimedToday && state.firstRechargeClaimed);
    EXPECT_EQ(state.openServerClaims, 5u);
    EXPECT_EQ(player().getBuyEliteTimes(), 3);
    EXPECT_EQ(player().getCurDaySumCash(), 30);

    // The two bytes after the id are no part of the id or the value. The value itself stays 0,
    // which must clear the flag, visible through the reference taken above.
    player().UpdateAchievement(RawMessage(12).u16(4, 1509).u16(6, 0xffff));
    EXPECT_FALSE(state.welfareClaimedToday);
}

TEST_F(PlayerModel, CountsTheSeriesWhoseNextStepIsReached) {
    const auto claimable = [] {
        // The getter returns the count of the last achieveTipInfo, so the count is renewed before
        // each reading.
        player().achieveTipInfo();
        return player().getClaimableAchievements();
    };
    // Free credit moves no series; only charged credit and the level do.
    player().setFreeCredit(5000);
    EXPECT_EQ(claimable(), 0);
    player().setChargeCredit(60);
    player().setLvl(15);
    EXPECT_EQ(claimable(), 2);

    // Both level steps are claimed, listed out of order.
    player().SaveAchievement(RawMessage(810).u8(805, 2).u16(806, 12).u16(808, 11));
    // With 11 and 12 claimed, the level series has no reached step left, in whichever order they
    // were listed. The charge series remains until its step 21 is claimed.
    player().setCompleteAchiMark();
    EXPECT_EQ(claimable(), 1);
    player().UpdateCompleteAchievement(RawMessage(6).u16(4, 21));
    EXPECT_EQ(claimable(), 0);
}

TEST_F(PlayerModel, DailyTasksAreReplacedAndFollowPushes) {
    player().refreshDailyTaskInfos(RawMessage(13).u8(5, 1).u16(6, 105));
    // Two tasks of 7 bytes are announced, but the first has id 0 and is left out. Task 105 of the
    // former list must be gone as well.
    player().refreshDailyTaskInfos(RawMessage(20).u8(4, 3).u8(5, 2).u16(13, 101).i32(16, 1));
    EXPECT_EQ(player().getDailyTaskRefreshes(), 3);
    ASSERT_EQ(player().getDailyTasks().size(), 1u);
    // The 1 sent with the record is not reported; the value reads -1 until the pushes below.
    EXPECT_EQ(player().getTaskValue(101), -1);

    player().refreshTaskValue(RawMessage(10).u16(4, 101).i32(6, 4));
    player().refreshTaskFinishedInfo(101);
    const MSG_DAILYTASK_DB task = player().getDailyTasks().at(101);
    EXPECT_TRUE(task.value == 4 && task.state == TaskState::Finished);
    EXPECT_EQ(player().getTaskValue(101), 4);
}

TEST_F(PlayerModel, AShorterSignInMonthLeavesTheLaterDays) {
    // The 255 days are cut to the 35 there is room for, so the amount of the last day, index 34,
    // is still read.
    player().setMonthSigningInfo(RawMessage(297).u8(4, 255).i32(75 + 4 * 34, 35));
    // Only 30 days are copied this time. Index 34 is 0 in this message, yet the 35 from before
    // stays. Entries at index 29, the last day copied, show that the limit is not one too low.
    player().setMonthSigningInfo(RawMessage(297)
                                     .u8(4, 30)
                                     .u8(34, 4)
                                     .u8(69, 2)
                                     .u16(215 + 2 * 29, 21)
                                     .i32(285, 1000)
                                     .i32(289, 9)
                                     .i32(293, 7));
    const auto& month = player().getMonthSigningInfo();
    EXPECT_THAT((std::array<int64_t, 8>{month.days, codeOf(month.rewardTypes[29]), month.doubleFromVip[29],
                                        month.rewardIds[29], month.amounts[34], month.lastSignTime,
                                        month.lastSignFurther, month.signedDays}),
                ElementsAre(30, 4, 2, 21, 35, 1000, 9, 7));
}

}  // namespace
