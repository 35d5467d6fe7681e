/*
 * Maps the id of an incoming message to the member function that handles it, and runs that
 * function. Init() fills the handler map from a constant table; Progress() then passes each
 * message it picks from the client to _call_Msg_Function(), which looks the id up there. On the
 * way the message settles any awaited request it answers, and an optional watcher hears of it. The
 * map must be filled before the first message arrives, since one whose id is not found is dropped
 * without a log line.
 */
#include "net/NetWorker.h"

// The table is local to this member function because Handler and the handlers are private to
// NetWorker, so a table at namespace scope could not name them. To handle a further message,
// declare its function in NetWorker.h, define it and add a row here; without the row, dispatch
// does not reach the function and nothing reports it. A second Init() changes nothing in the map,
// as the ids are already there.
void NetWorker::_init_Msg_Function() {
    // The order of rows matters only if two share an id. Id and function are sometimes named
    // differently, so go by the row: RespExtraJuniorFormation runs _msg_Function_Fetter_Formation.
    // All handlers have one signature, so a row with the wrong function still compiles. Take
    // special care with the answers listed in AwaitedAnswers.cpp: without its row,
    // RespMonthSigningInfo would still clear its deadline on arrival, and the step would stall
    // without ever counting as overdue.
    static constexpr std::pair<MsgId, Handler> kHandlers[]{
        {MsgId::RespDeviceLogin, &NetWorker::_msg_Function_RespDeviceLogin},
        {MsgId::RespLoginQz, &NetWorker::_msg_Function_Resp_Login_QZ},
        {MsgId::RespMidLoginQz, &NetWorker::_msg_Function_Resp_Mid_Login_QZ},
        {MsgId::RespEnterGameError, &NetWorker::_msg_Function_RespEnterGameError},

        {MsgId::RespPlayerDataFlag, &NetWorker::_msg_Function_RespPlayerDataFlag},
        {MsgId::RespPlayerDataBase, &NetWorker::_msg_Function_RespPlayerDataBase},
        {MsgId::RespPlayerDataHero, &NetWorker::_msg_Function_RespPlayerDataHero},
        {MsgId::RespPlayerDataFriend, &NetWorker::_msg_Function_RespPlayerDataFriend},
        {MsgId::RespPlayerDataItem, &NetWorker::_msg_Function_RespPlayerDataItem},
        {MsgId::RespPlayerDataHeroGraph, &NetWorker::_msg_Function_RespPlayerDataHeroGraph},
        {MsgId::RespPlayerDataDungeon, &NetWorker::_msg_Function_RespPlayerDataDungeon},
        {MsgId::RespPlayerDataAchievement, &NetWorker::_msg_Function_RespPlayerDataAchievement},
        {MsgId::RespPlayerDataTask, &NetWorker::_msg_Function_RespPlayerDataTask},
        {MsgId::RespPlayerDataFriendGift, &NetWorker::_msg_Function_RespPlayerDataFriendGifi},
        {MsgId::RespPlayerDataDailyTask, &NetWorker::_msg_Function_RespPlayerDataDailyTask},
        {MsgId::RespPlayerDataAid, &NetWorker::_msg_Function_RespPlayerDataAid},
        {MsgId::RespPlayerDataKeepDungeon, &NetWorker::_msg_Function_RespPlayerDataKeepDungeon},
        {MsgId::RespPlayerDataPropsStore, &NetWorker::_msg_Function_RespPlayerDataPropsStore},
        {MsgId::RespPlayerDataShopPurchases, &NetWorker::_msg_Function_RespPlayerDataShopPurchases},
        {MsgId::RespPlayerDataHeroBase, &NetWorker::_msg_Function_RespPlayerDataHeroBase},
        {MsgId::RespPlayerName, &NetWorker::_msg_Function_RespPlayerName},
        {MsgId::RespPlayerBaseInfo, &NetWorker::_msg_Function_RespPlayerBaseInfo},
        {MsgId::RespLastsLoginReward, &NetWorker::_msg_Function_RespLastsLoginReward},
        {MsgId::RespAidPlayer, &NetWorker::_msg_Function_RespAidPlayer},
        {MsgId::RespAidGapTime, &NetWorker::_msg_Function_RespAidGapTime},
        {MsgId::RespPlayerBaseInfoSingle, &NetWorker::_msg_Function_RespPlayerBaseInfoSingle},

        {MsgId::RespRandom, &NetWorker::_msg_Function_RespRandom},
        {MsgId::RespEvolutionHero, &NetWorker::_msg_Function_RespEvolutionHero},
        {MsgId::RespFormationHero, &NetWorker::_msg_Function_RespFormationHero},
        {MsgId::RespAddHeroGraph, &NetWorker::_msg_Function_RespAddHeroGraph},
        {MsgId::RespSellHero, &NetWorker::_msg_Function_RespSellHero},
        {MsgId::RespDevourHero, &NetWorker::_msg_Function_RespDevourHero},
        {MsgId::RespUnlockHeroGrid, &NetWorker::_msg_Function_RespUnlockHeroGrid},
        {MsgId::RespCurHeroFormation, &NetWorker::_msg_Function_RespCurHeroFormation},
        {MsgId::RespUpdateHero, &NetWorker::_msg_Function_RespUpdateHero},
        {MsgId::RespAdvanceHero, &NetWorker::_msg_Function_Advance_Hero},
        {MsgId::RespSacrificeHero, &NetWorker::_msg_Function_Sacrifice_Hero},
        {MsgId::RespFosterHero, &NetWorker::_msg_Function_Foster_Hero},
        {MsgId::RespFosterSure, &NetWorker::_msg_Function_Foster_Sure},
        {MsgId::RespExtraJuniorFormation, &NetWorker::_msg_Function_Fetter_Formation},
        {MsgId::RespFusion, &NetWorker::_msg_Function_Fusion},

        {MsgId::RespFriendUpdateWait, &NetWorker::_msg_Function_RespUpdateWait},
        {MsgId::RespFriendUpdate, &NetWorker::_msg_Function_RespUpdate},
        {MsgId::RespFriendAdd, &NetWorker::_msg_Function_RespFriendAdd},
        {MsgId::RespFriendGift, &NetWorker::_msg_Function_RespFriendGift},
        {MsgId::RespFriendReceiveGift, &NetWorker::_msg_Function_RespPlayerFriendReceiveGift},
        {MsgId::RespFriendReceiveAllGift, &NetWorker::_msg_Function_RespPlayerFriendReceiveAllGift},

        {MsgId::RespHeroRevive, &NetWorker::_msg_Function_Hero_Revive},
        {MsgId::RespEnterDungeon, &NetWorker::_msg_Function_RespEnterDungeon},
        {MsgId::RespLeaveDungeon, &NetWorker::_msg_Function_RespLeaveDungeon},
        {MsgId::RespDungeonInfo, &NetWorker::_msg_Function_RespDungeonInfo},
        {MsgId::RespDungeonObjectDead, &NetWorker::_msg_Function_RespDungeonObjectDead},
        {MsgId::RespDungeonActive, &NetWorker::_msg_Function_RespActiveDungeon},
        {MsgId::RespDungeonBuy, &NetWorker::_msg_Function_RespDungeonBuy},
        {MsgId::RespCleanOut, &NetWorker::_msg_Function_Clean_Out},
        {MsgId::RespDungeonStarReward, &NetWorker::_msg_Function_Dungeon_Star_Reward},
        {MsgId::RespWorldDungeonInfo, &NetWorker::_msg_Function_RespWorldDungeonInfo},
        {MsgId::RespEliteBuy, &NetWorker::_msg_Function_Resp_EliteBuy},

        {MsgId::RespMysteryShopInfo, &NetWorker::_msg_Function_Myster_Shop_Info},
        {MsgId::RespMysteryShopBuy, &NetWorker::_msg_Function_Myster_Shop_Buy},
        {MsgId::RespUpdateItem, &NetWorker::_msg_Function_RespUpdateItem},
        {MsgId::RespObtainMoney, &NetWorker::_msg_Function_RespObtainMoney},
        {MsgId::RespObtainMoneyInfo, &NetWorker::_msg_Function_RespObtainMoneyInfo},
        {MsgId::RespShopBuy, &NetWorker::_msg_Function_RespShopBuy},
        {MsgId::RespItemUse, &NetWorker::_msg_Function_Resp_UseItem},

        {MsgId::RespCashShopInfo, &NetWorker::_msg_Function_RespCashShopInfo},
        {MsgId::RespPay, &NetWorker::_msg_Function_RespPay},
        {MsgId::RespOrderId, &NetWorker::_msg_Function_Resp_Order_Id},
        {MsgId::RespCsaToken, &NetWorker::_msg_Function_Resp_Csa_Token},
        {MsgId::RespDelClientOrder, &NetWorker::_msg_Function_Resp_DelClientOrder},
        {MsgId::RespVipInfo, &NetWorker::_msg_Function_VipInfo},
        {MsgId::RespVipInfoAll, &NetWorker::_msg_Function_VipInfoAll},

        {MsgId::RespAchievementComplete, &NetWorker::_msg_Function_RespAchievementComplete},
        {MsgId::RespAchievementUpdate, &NetWorker::_msg_Function_RespPlayerDataAchievementUpdate},
        {MsgId::RespAcceptTask, &NetWorker::_msg_Function_RespAcceptTask},
        {MsgId::RespCompleteTask, &NetWorker::_msg_Function_RespCompleteTask},
        {MsgId::RespRefreshDailyTask, &NetWorker::_msg_Function_RespRefreshDailyTask},
        {MsgId::RespUpdateTask, &NetWorker::_msg_Function_RespUpdateTask},

        {MsgId::RespMailData, &NetWorker::_msg_Function_RespMailData},
        {MsgId::RespMailReceive, &NetWorker::_msg_Function_RespMailReceive},
        {MsgId::RespMailMaxIndex, &NetWorker::_msg_Function_RespMailMaxIndex},

        {MsgId::RespSendNotice, &NetWorker::_msg_Function_Resp_Send_Notice},
        {MsgId::RespAnnouncement, &NetWorker::_msg_Function_Resp_Announcement},

        {MsgId::RespOnlineRewardInfo, &NetWorker::_msg_Function_Resp_Online_Reward_Info},
        {MsgId::RespObtainOnlineReward, &NetWorker::_msg_Function_Resp_Obtain_Online_Reward},
        {MsgId::RespMonthSigningInfo, &NetWorker::_msg_Function_Resp_MonthSigningInfo},
        {MsgId::RespMonSigning, &NetWorker::_msg_Function_Resp_MonSigning},
        {MsgId::RespNewPlayerGiftLogin, &NetWorker::_msg_Function_Resp_New_Player_Gift_Login},
        {MsgId::RespNewPlayerGiftReplacement, &NetWorker::_msg_Function_Resp_New_Player_Gift_Replacement},
        {MsgId::RespNewPlayerGiftInfo, &NetWorker::_msg_Function_Resp_New_Player_Gift_Info},
        {MsgId::RespUploadQuestionaire, &NetWorker::_msg_Function_Resp_Upload_Questionaire},
        {MsgId::RespUseExchangeCode, &NetWorker::_msg_Function_Resp_Use_Exchangecode},

        {MsgId::RespMonthCardRecv, &NetWorker::_msg_Function_RespMonthCardRecv},
        {MsgId::RespCutPeachInfo, &NetWorker::_msg_Function_Resp_CutPeachInfo},
        {MsgId::RespEnterCutPeach, &NetWorker::_msg_Function_Resp_EnterCutPeach},
        {MsgId::RespUpdateCutPeachResult, &NetWorker::_msg_Function_Resp_UpdateCutPeachResult},
        {MsgId::RespVipRewardInfo, &NetWorker::_msg_Function_Resp_VipRewardInfo},
        {MsgId::RespObtainVipReward, &NetWorker::_msg_Function_Resp_ObtainVipReward},
        {MsgId::RespOpenSrvAwrardReceive, &NetWorker::_msg_Function_Resp_OpenSevAwardRecive},
        {MsgId::RespObtainSumChargeGift, &NetWorker::_msg_Function_Resp_ChrageGiftRecive},
        {MsgId::RespObtainChargeWelfare, &NetWorker::_msg_Function_Resp_GetChargeWelfare},
        {MsgId::RespBuyGrowthPlan, &NetWorker::_msg_Function_Resp_BuyGrowthPlan},
        {MsgId::RespGrowthPlanInfo, &NetWorker::_msg_Function_Resp_GrowthPlanInfo},
        {MsgId::RespObtainGrowthPlan, &NetWorker::_msg_Function_Resp_ObtainGrowthPlan},
        {MsgId::RespActivitiesState, &NetWorker::_msg_Function_Resp_ActiveState},
        {MsgId::RespActivitiesInfo, &NetWorker::_msg_Function_Resp_ActivitiesInfo},

        {MsgId::RespBuyClimbTowerTimes, &NetWorker::_msg_Function_RespBuyClimbTowerTimes},
        {MsgId::RespClimbTower, &NetWorker::_msg_Function_RespClimbTower},
        {MsgId::RespRushClimbTowerDungeon, &NetWorker::_msg_Function_RespRushClimbTowerDungeon},
        {MsgId::RespTowerRank, &NetWorker::_msg_Function_RespTowerRank},
        {MsgId::RespStopRushTowerDungeon, &NetWorker::_msg_Function_RespStopRushTowerDungeon},
        {MsgId::RespCompleteRushTowerDungeon, &NetWorker::_msg_Function_RespCompleteRushTowerDungeon},

        {MsgId::RespWorldBossInfo, &NetWorker::_msg_Function_WorldBoss_Info},
        {MsgId::RespBossDareTime, &NetWorker::_msg_Function_BossDare_Time},
        {MsgId::RespBossRankData, &NetWorker::_msg_Function_BossRank_Data},
        {MsgId::RespBossRankingData, &NetWorker::_msg_Function_BossRanking_Data},
        {MsgId::RespDeathRankingData, &NetWorker::_msg_Function_DeathRanking_Data},
        {MsgId::RespWorldBossShopInfo, &NetWorker::_msg_Function_Resp_WorldBoss_ShopInfo},
        {MsgId::RespWorldBossShopBuy, &NetWorker::_msg_Function_Resp_WorldBoss_ShopBuy},

        {MsgId::RespBattleRank, &NetWorker::_msg_Function_Resp_BattleRank},
        {MsgId::RespWorldBossRank, &NetWorker::_msg_Function_Resp_WorldBossRank},

        {MsgId::RespFarmInfo, &NetWorker::_msg_Function_Resp_FarmInfo},
        {MsgId::RespFarmFieldAdd, &NetWorker::_msg_Function_Resp_FarmAddFiled},
        {MsgId::RespFarmFieldUpgrade, &NetWorker::_msg_Function_Resp_FarmFiledUpGrade},
        {MsgId::RespFarmFieldSow, &NetWorker::_msg_Function_Resp_FarmSow},
        {MsgId::RespFarmFieldHarvest, &NetWorker::_msg_Function_Resp_FarmFiledHarvest},
        {MsgId::RespFarmFieldLvlInfo, &NetWorker::_msg_Function_Resp_FarmFiledLVLInfo},
        {MsgId::RespFarmCropInfo, &NetWorker::_msg_Function_Resp_FarmCropsInfo},
        {MsgId::RespFarmCropSpeedUp, &NetWorker::_msg_Function_Resp_FarmCropSpeedUp},
        {MsgId::RespFarmVisitInfo, &NetWorker::_msg_Function_Resp_FarmVisitInfo},
        {MsgId::RespFarmVisitSteal, &NetWorker::_msg_Function_Resp_FarmVisitSteal},
    };
    // The array is only the source. Dispatch and hasHandler() read m_handlers, so before this loop
    // has first run hasHandler() is false for every id.
    for (const auto& [id, handler] : kHandlers) _register_Msg_Function(id, handler);
}

// Adds one entry to m_handlers, which holds at most one handler for an id. The handler is stored
// as a pointer to member, without an object; _call_Msg_Function() supplies the object. It must not
// be null, because nothing checks it before the call.
void NetWorker::_register_Msg_Function(MsgId id, Handler handler) {
    // try_emplace keeps an entry that is already there. Of two rows with one id, the first goes on
    // handling the message and the second is ignored without notice, so to change a handler, edit
    // its row instead of adding another below it.
    m_handlers.try_emplace(id, handler);
}

// Runs the handler to its end before returning. A message without a handler still ends the wait
// for its request, as noteReceived() precedes the lookup too. Were it called last, and the handler
// had sent the same request again, noteSent() would keep the old deadline and noteReceived() would
// then erase it, leaving the new request with none. The requests in flight are not touched here; a
// handler takes its own off with settle().
void NetWorker::_call_Msg_Function(MsgId id, MessageView message) {
    // Before the handler, which may send the next awaited request.
    m_awaited.noteReceived(id);
    // find() leaves the map as it is. Indexing with an unknown id would insert a null handler,
    // after which hasHandler() would be true for that id and the call below would go through a
    // null pointer.
    const auto found = m_handlers.find(id);
    // An unknown id stops here, before the watcher, which therefore counts handled messages only.
    // The message has still used up one pass of Progress(): with a limit of 10, three unknown
    // messages leave seven passes for the others.
    if (found == m_handlers.end()) return;
    // An empty std::function throws when called, so it is tested first. The watcher runs ahead of
    // the handler, so an id counts even if its handler does not return, and if a handler
    // dispatches another message directly, the outer id is reported before the inner one.
    if (m_handledWatcher) m_handledWatcher(id);
    (this->*found->second)(message);
}
