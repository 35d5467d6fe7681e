/*
 * Fixes the numbers by which client and server tell messages apart. The record headers pass these
 * enumerators to PlainRequest, SequencedRequest, Response and ResultResponse, so a record states
 * its id once, in its base type. Changing a number here changes what goes over the wire while the
 * records still compile, so the server must change with it. The groups follow features, not
 * numeric order, and C++ accepts two enumerators with the same value: search the whole list before
 * adding an id.
 */
#pragma once

#include <cstdint>

/// The catalogue of every message that the game sends or understands. An answer's id is its request's id
/// plus one unless noted; a push is an answer that the server sends unasked.
enum class MsgId : uint16_t {
    // A value-initialised MsgId{} equals this one, so 0 must stay free of real messages. The fixed
    // underlying type lets the enum hold any 16-bit number cast to it, listed or not, so a switch
    // over a received id needs a path for unknown values.
    None = 0,
    // Shares the number space with the server's ids, so 11 must not be given to a real message:
    // its arrival would look the same as a closed connection.
    ConnectionClosed = 11,  // made up by the TCP client; never on the wire

    // Login chain
    RequestDeviceLogin = 1003,
    RespDeviceLogin = 1004,
    RequestLoginQz = 1005,
    RespLoginQz = 1006,
    // The chain jumps from 1006 to 8700 and on to 10100, so a range test cannot pick out the login
    // messages: 1003 to 10101 would also catch RequestActive, 10010.
    RequestMidLoginQz = 8700,
    RespMidLoginQz = 8701,
    // Here plus one is the failure: 10101 reports an error, while success begins with 10200. Code
    // that waits for the answer must end its wait on either id.
    RequestEnterGame = 10100,  // answered by 10101 or 10200
    RespEnterGameError = 10101,

    // Keep-alive
    RequestActive = 10010,  // no answer

    // Player data and player pushes
    RespPlayerDataFlag = 10200,
    // The ids from here to 10218 have no request of their own, and the numbering has gaps such as
    // 10208 and 10213, so handle each by name instead of counting up.
    RespPlayerDataBase = 10201,
    RespPlayerDataHero = 10202,
    RespPlayerDataFriend = 10203,
    RespPlayerDataItem = 10204,
    RespPlayerDataHeroGraph = 10205,
    RespPlayerDataDungeon = 10206,
    RespPlayerDataAchievement = 10207,
    RespPlayerDataTask = 10209,
    RespPlayerDataFriendGift = 10212,
    RespPlayerDataDailyTask = 10214,
    RespPlayerDataAid = 10215,
    RespPlayerDataKeepDungeon = 10216,
    RespPlayerDataPropsStore = 10217,
    RespPlayerDataShopPurchases = 10218,  // ours: see ShopRecords.h
    RespPlayerDataHeroBase = 10250,       // push
    RequestPlayerName = 10251,
    RespPlayerName = 10252,
    RequestPlayerBaseInfo = 10253,
    RespPlayerBaseInfo = 10254,
    RequestLastsLoginReward = 10255,
    RespLastsLoginReward = 10256,
    RequestAidPlayer = 10257,
    RespAidPlayer = 10258,
    // Odd and even do not tell requests from answers: requests 10251 to 10257 are odd, this push
    // is odd as well, and the next pair starts at the even 10260.
    RespAidGapTime = 10259,  // push
    RequestPlayerBaseInfoSingle = 10260,
    RespPlayerBaseInfoSingle = 10261,
    RequestGuideFinished = 10270,  // no answer

    // Heroes
    RequestRandom = 10301,
    RespRandom = 10302,
    RequestEvolutionHero = 10303,
    RespEvolutionHero = 10304,
    RequestFormationHero = 10305,
    RespFormationHero = 10306,
    RespAddHeroGraph = 10308,  // push
    RequestSellHero = 10309,
    RespSellHero = 10310,
    RequestDevourHero = 10311,
    RespDevourHero = 10312,
    RequestUnlockHeroGrid = 10313,
    RespUnlockHeroGrid = 10314,
    // Subtracting one from a push does not lead to a request: 10315 is not listed, nor are 10322
    // and 10324 before the two foster pushes.
    RespCurHeroFormation = 10316,  // push
    RespUpdateHero = 10317,        // push
    RequestAdvanceHero = 10318,
    RespAdvanceHero = 10319,
    RequestSacrificeHero = 10320,
    RespSacrificeHero = 10321,
    RespFosterHero = 10323,  // push
    RespFosterSure = 10325,  // push
    RequestExtraJuniorFormation = 10327,
    RespExtraJuniorFormation = 10328,
    RequestFusion = 10350,
    RespFusion = 10351,

    // Friends
    RespFriendUpdateWait = 10400,  // push
    RespFriendUpdate = 10401,      // push
    RequestFriendAdd = 10410,
    RespFriendAdd = 10411,
    // The ids after these three requests, 10413, 10415 and 10417, are not listed. A sender that
    // waited for its id plus one would wait for a message that does not exist in this catalogue.
    RequestFriendAgree = 10412,   // no answer
    RequestFriendReject = 10414,  // no answer
    RequestFriendDel = 10416,     // no answer
    RequestFriendGift = 10418,
    RespFriendGift = 10419,
    RequestFriendReceiveGift = 10420,
    RespFriendReceiveGift = 10421,
    RequestFriendReceiveAllGift = 10422,
    RespFriendReceiveAllGift = 10423,

    // Dungeons and battle
    RequestHeroRevive = 10329,
    RespHeroRevive = 10330,
    RequestEnterDungeon = 10501,
    // The id alone does not tell a handler whether an ordinary dungeon or the world boss was
    // entered, since both requests end here.
    RespEnterDungeon = 10502,  // answers 10501 and 10528
    RequestLeaveDungeon = 10503,
    RespLeaveDungeon = 10504,
    RequestDungeonInfo = 10505,
    RespDungeonInfo = 10506,
    RequestHeroAttack = 10507,  // no answer
    // Keeps the plus-one rule although the names do not match: the answer to 10508 is
    // RespDungeonObjectDead, 10509.
    RequestSrvRound = 10508,
    RespDungeonObjectDead = 10509,
    RequestKeepDungeon = 10510,    // no answer
    RequestDelRecDungeon = 10511,  // no answer
    RequestRoundCheck = 10512,     // no answer
    RequestDungeonActive = 10520,
    RespDungeonActive = 10521,
    RequestDungeonBuy = 10522,
    RespDungeonBuy = 10523,
    RequestCleanOut = 10524,
    RespCleanOut = 10525,
    RequestDungeonStarReward = 10526,
    RespDungeonStarReward = 10527,
    RequestEnterWorldBoss = 10528,  // answered by 10502
    RequestWorldDungeonInfo = 10530,
    RespWorldDungeonInfo = 10531,
    RequestEliteBuy = 12600,
    RespEliteBuy = 12601,

    // Items, shops, currency and payment
    RequestMysteryShopInfo = 10450,
    // A first load and a refresh both end in this record, which carries the whole list of entries
    // and the day's refresh count, so one handler that replaces what it holds serves both.
    RespMysteryShopInfo = 10451,  // answers 10450 and 10454
    RequestMysteryShopBuy = 10452,
    RespMysteryShopBuy = 10453,
    RequestMysteryShopRefresh = 10454,  // answered by 10451
    RespUpdateItem = 10701,             // push
    RequestObtainMoney = 10750,
    RespObtainMoney = 10751,
    RequestObtainMoneyInfo = 10752,
    RespObtainMoneyInfo = 10753,
    RequestShopBuy = 10950,
    RespShopBuy = 10951,
    RequestMonthCardRecv = 10952,
    RespMonthCardRecv = 10953,
    RequestCashShopInfo = 10954,
    RespCashShopInfo = 10955,
    // A purchase spans four ids: 12101 asks for an order id, 12102 brings it, 11000 reports what
    // was paid for and 12407 closes the order. The last two come unasked, so no pending request
    // can be used to match them.
    RespPay = 11000,  // push
    RequestOrderId = 12101,
    RespOrderId = 12102,
    RequestItemUse = 12304,
    RespItemUse = 12305,
    RequestCsaToken = 12405,
    RespCsaToken = 12406,
    RespDelClientOrder = 12407,  // push

    // Tasks, achievements, mail, sign-in, gifts and events
    RequestAchievementComplete = 10601,
    RespAchievementComplete = 10602,
    RequestAchievementUpdate = 10603,
    RespAchievementUpdate = 10604,
    RequestAcceptTask = 10801,
    RespAcceptTask = 10802,
    RequestCompleteTask = 10803,
    RespCompleteTask = 10804,
    RequestRefreshDailyTask = 10805,
    RespRefreshDailyTask = 10806,
    RespUpdateTask = 10808,  // push
    RequestMailData = 10901,
    RespMailData = 10902,
    RequestMailDelete = 10905,  // no answer
    RequestMailRead = 10907,    // no answer
    RequestMailReceive = 10909,
    RespMailReceive = 10910,
    RequestMailMaxIndex = 10912,
    RespMailMaxIndex = 10913,
    RequestOnlineRewardInfo = 12300,
    RespOnlineRewardInfo = 12301,
    RequestObtainOnlineReward = 12302,
    RespObtainOnlineReward = 12303,
    RequestCutPeachInfo = 12306,
    RespCutPeachInfo = 12307,
    RequestEnterCutPeach = 12308,
    RespEnterCutPeach = 12309,
    // Plus one is taken here: 12311 is itself a request. Code that computes an answer's id from
    // its request needs an exception for 12310.
    RequestUpdateCutPeachResult = 12310,  // answered by 12315
    RespUpdateCutPeachResult = 12315,     // answers 12310
    RequestVipRewardInfo = 12311,
    RespVipRewardInfo = 12312,
    RequestObtainVipReward = 12313,
    RespObtainVipReward = 12314,
    RequestMonthSigningInfo = 12320,
    RespMonthSigningInfo = 12321,
    RequestMonSigning = 12322,
    RespMonSigning = 12323,
    RequestNewPlayerGiftLogin = 12352,
    RespNewPlayerGiftLogin = 12353,
    RequestNewPlayerGiftReplacement = 12354,
    RespNewPlayerGiftReplacement = 12355,
    RequestNewPlayerGiftInfo = 12356,
    RespNewPlayerGiftInfo = 12357,
    RequestUploadQuestionaire = 12401,
    RespUploadQuestionaire = 12402,
    RequestUseExchangeCode = 12501,
    RespUseExchangeCode = 12502,
    RespSendNotice = 12510,    // push
    RespAnnouncement = 12561,  // push
    RequestOpenSrvAwrardReceive = 12571,
    RespOpenSrvAwrardReceive = 12572,
    RequestObtainSumChargeGift = 12652,
    RespObtainSumChargeGift = 12653,
    RequestObtainChargeWelfare = 12661,
    RespObtainChargeWelfare = 12662,
    RequestBuyGrowthPlan = 12750,
    RespBuyGrowthPlan = 12751,
    RequestGrowthPlanInfo = 12752,
    RespGrowthPlanInfo = 12753,
    RequestObtainGrowthPlan = 12754,
    RespObtainGrowthPlan = 12755,
    RespActivitiesState = 12856,  // push
    RespActivitiesInfo = 12857,   // push

    // Climbing tower, world boss and leaderboards
    RequestBattleRank = 10150,
    RespBattleRank = 10151,
    RequestWorldBossInfo = 10650,
    RespWorldBossInfo = 10651,
    RequestBuyClimbTowerTimes = 12201,
    RespBuyClimbTowerTimes = 12202,
    RequestClimbTower = 12203,
    RespClimbTower = 12204,
    RequestRushClimbTowerDungeon = 12205,
    RespRushClimbTowerDungeon = 12206,
    RequestTowerRank = 12207,
    RespTowerRank = 12208,
    RequestStopRushTowerDungeon = 12209,
    RespStopRushTowerDungeon = 12210,
    RequestCompleteRushTowerDungeon = 12211,
    RespCompleteRushTowerDungeon = 12212,
    RequestBossDareTime = 12252,
    RespBossDareTime = 12253,
    // Easy to confuse with two others: RespBossRankingData, 12257, answers 12256, and
    // RespWorldBossRank, 12771, brings the pages described in RankRecords.h. All are plain MsgId
    // values, so a switch on the wrong one still compiles.
    RespBossRankData = 12254,  // push
    RequestBossRankingData = 12256,
    RespBossRankingData = 12257,
    RespDeathRankingData = 12258,  // push
    RequestWorldBossShopInfo = 12259,
    RespWorldBossShopInfo = 12260,
    RequestWorldBossShopBuy = 12261,
    RespWorldBossShopBuy = 12262,
    RequestWorldBossRank = 12770,
    RespWorldBossRank = 12771,

    // VIP
    RespVipInfo = 11101,  // push
    RequestVipInfoAll = 11102,
    RespVipInfoAll = 11103,

    // Farm
    RequestFarmInfo = 11150,
    RespFarmInfo = 11151,
    RequestFarmFieldAdd = 11152,
    RespFarmFieldAdd = 11153,
    RequestFarmFieldUpgrade = 11154,
    RespFarmFieldUpgrade = 11155,
    RequestFarmFieldSow = 11156,
    RespFarmFieldSow = 11157,
    RequestFarmFieldHarvest = 11158,
    RespFarmFieldHarvest = 11159,
    RequestFarmFieldLvlInfo = 11160,
    RespFarmFieldLvlInfo = 11161,
    RequestFarmCropInfo = 11162,
    RespFarmCropInfo = 11163,
    RequestFarmCropSpeedUp = 11164,
    RespFarmCropSpeedUp = 11165,
    RequestFarmVisitInfo = 11170,
    RespFarmVisitInfo = 11171,
    RequestFarmVisitSteal = 11172,
    RespFarmVisitSteal = 11173,

    // Analytics reports
    RequestFirstInstall = 12001,  // no answer
    RequestDailyRunInfo = 12002,  // no answer
};
