#pragma once

#include <deque>
#include <functional>
#include <map>

#include "net/AwaitedAnswers.h"
#include "net/RequestsInFlight.h"
#include "net/protocol/Message.h"

/// The game's one link to its servers: it owns the TCP client, queues requests and hands each answer to its
/// handler. Screens send through "net/Requests.h" and need not know this class.
class NetWorker {
public:
    static NetWorker* Instance();

    /// Empties the send queue and registers the handlers.
    bool Init();

    /// Replaces the current connection; blocks for up to 3 s. Only the low 16 bits of the port count.
    bool Connect(const char* host, int port);
    /// Closes the connection, dropping unread answers and unsent requests.
    void DisConnect();

    /// Queues a whole message, enciphering its body where the protocol asks for it. Without a connection the
    /// message is dropped and the result is false.
    bool SendMsg(MessageView message);

    /// The per-frame pump: handles up to `limit` answers, then sends up to `limit` requests (0: all of them).
    /// A missing or closed connection starts the lost-link handling instead.
    void Progress(int limit);

    /// Called every frame while the link is up. An awaited answer that has not come in its time, counted on
    /// the real clock whatever the battle's speed, closes the link, which the pump then handles as any lost
    /// link; a request unanswered that long is no longer in flight.
    void checkQuietLink();
    /// In an answer's handler: takes the request that the answer settles off the requests in flight.
    std::optional<MessageBytes> settle(MsgId request, const RequestsInFlight::Matches& matches = {}) {
        return m_inFlight.settle(request, matches);
    }
    bool isInFlight(MsgId request, const RequestsInFlight::Matches& matches = {}) const {
        return m_inFlight.holds(request, matches);
    }
    /// A battle result that went unanswered is no longer asked for again. A logout closes the link and
    /// calls this.
    void forgetUnanswered() { m_awaited.forgetKept(); }
    /// The last request of that id, when it is asked for again after a lost link and has not been answered.
    std::optional<MessageBytes> unanswered(MsgId request) const { return m_awaited.unanswered(request); }

    /// The descriptor of the open connection, or -1: for a host that wants to wait for its traffic.
    int socketDescriptor() const;

    bool hasHandler(MsgId id) const { return m_handlers.contains(id); }
    /// Runs the handler of `id`; a message without one is dropped.
    void _call_Msg_Function(MsgId id, MessageView message);
    /// Hands the id of every answer that has a handler to `watcher`, just before the handler runs, from the
    /// pump and from direct calls alike: the fuzz targets count so what their inputs reach. An empty one
    /// stops the watch.
    void watchHandled(std::function<void(MsgId)> watcher) { m_handledWatcher = std::move(watcher); }

private:
    using Handler = void (NetWorker::*)(MessageView message);
    /// A queued request as it will go on the wire.
    using MsgList = MessageBytes;

    NetWorker();

    void _init_Msg_Function();
    void _register_Msg_Function(MsgId id, Handler handler);
    static void _encryptMsg(std::span<uint8_t> body);
    void _sendMessage(int limit);

    // handlers/LoginHandlers.cpp
    void _msg_Function_RespDeviceLogin(MessageView message);
    void _msg_Function_Resp_Login_QZ(MessageView message);
    void _msg_Function_Resp_Mid_Login_QZ(MessageView message);
    void _msg_Function_RespEnterGameError(MessageView message);

    // handlers/PlayerHandlers.cpp
    void _msg_Function_RespPlayerDataFlag(MessageView message);
    void _msg_Function_RespPlayerDataBase(MessageView message);
    void _msg_Function_RespPlayerDataHero(MessageView message);
    void _msg_Function_RespPlayerDataFriend(MessageView message);
    void _msg_Function_RespPlayerDataItem(MessageView message);
    void _msg_Function_RespPlayerDataHeroGraph(MessageView message);
    void _msg_Function_RespPlayerDataDungeon(MessageView message);
    void _msg_Function_RespPlayerDataAchievement(MessageView message);
    void _msg_Function_RespPlayerDataTask(MessageView message);
    void _msg_Function_RespPlayerDataFriendGifi(MessageView message);
    void _msg_Function_RespPlayerDataDailyTask(MessageView message);
    void _msg_Function_RespPlayerDataAid(MessageView message);
    void _msg_Function_RespPlayerDataKeepDungeon(MessageView message);
    void _msg_Function_RespPlayerDataPropsStore(MessageView message);
    void _msg_Function_RespPlayerName(MessageView message);
    void _msg_Function_RespPlayerBaseInfo(MessageView message);
    void _msg_Function_RespLastsLoginReward(MessageView message);
    void _msg_Function_RespAidPlayer(MessageView message);
    void _msg_Function_RespAidGapTime(MessageView message);
    void _msg_Function_RespPlayerBaseInfoSingle(MessageView message);

    // handlers/AttributeHandlers.cpp
    void _msg_Function_RespPlayerDataHeroBase(MessageView message);

    // handlers/HeroHandlers.cpp
    void _msg_Function_RespRandom(MessageView message);
    void _msg_Function_RespEvolutionHero(MessageView message);
    void _msg_Function_RespFormationHero(MessageView message);
    void _msg_Function_RespAddHeroGraph(MessageView message);
    void _msg_Function_RespSellHero(MessageView message);
    void _msg_Function_RespDevourHero(MessageView message);
    void _msg_Function_RespUnlockHeroGrid(MessageView message);
    void _msg_Function_RespCurHeroFormation(MessageView message);
    void _msg_Function_RespUpdateHero(MessageView message);
    void _msg_Function_Advance_Hero(MessageView message);
    void _msg_Function_Sacrifice_Hero(MessageView message);
    void _msg_Function_Foster_Hero(MessageView message);
    void _msg_Function_Foster_Sure(MessageView message);
    void _msg_Function_Fetter_Formation(MessageView message);
    void _msg_Function_Fusion(MessageView message);

    // handlers/FriendHandlers.cpp
    void _msg_Function_RespUpdateWait(MessageView message);
    void _msg_Function_RespUpdate(MessageView message);
    void _msg_Function_RespFriendAdd(MessageView message);
    void _msg_Function_RespFriendGift(MessageView message);
    void _msg_Function_RespPlayerFriendReceiveGift(MessageView message);
    void _msg_Function_RespPlayerFriendReceiveAllGift(MessageView message);

    // handlers/DungeonHandlers.cpp
    void _msg_Function_Hero_Revive(MessageView message);
    void _msg_Function_RespEnterDungeon(MessageView message);
    void _msg_Function_RespLeaveDungeon(MessageView message);
    void _msg_Function_RespDungeonInfo(MessageView message);
    void _msg_Function_RespDungeonObjectDead(MessageView message);
    void _msg_Function_RespActiveDungeon(MessageView message);
    void _msg_Function_RespDungeonBuy(MessageView message);
    void _msg_Function_Clean_Out(MessageView message);
    void _msg_Function_Dungeon_Star_Reward(MessageView message);
    void _msg_Function_RespWorldDungeonInfo(MessageView message);
    void _msg_Function_Resp_EliteBuy(MessageView message);

    // handlers/ShopHandlers.cpp
    void _msg_Function_Myster_Shop_Info(MessageView message);
    void _msg_Function_Myster_Shop_Buy(MessageView message);
    void _msg_Function_RespUpdateItem(MessageView message);
    void _msg_Function_RespObtainMoney(MessageView message);
    void _msg_Function_RespObtainMoneyInfo(MessageView message);
    void _msg_Function_RespShopBuy(MessageView message);
    void _msg_Function_RespPlayerDataShopPurchases(MessageView message);
    void _msg_Function_Resp_UseItem(MessageView message);

    // handlers/PaymentHandlers.cpp
    void _msg_Function_RespCashShopInfo(MessageView message);
    void _msg_Function_RespPay(MessageView message);
    void _msg_Function_Resp_Order_Id(MessageView message);
    void _msg_Function_Resp_Csa_Token(MessageView message);
    void _msg_Function_Resp_DelClientOrder(MessageView message);
    void _msg_Function_VipInfo(MessageView message);
    void _msg_Function_VipInfoAll(MessageView message);

    // handlers/TaskHandlers.cpp
    void _msg_Function_RespAchievementComplete(MessageView message);
    void _msg_Function_RespPlayerDataAchievementUpdate(MessageView message);
    void _msg_Function_RespAcceptTask(MessageView message);
    void _msg_Function_RespCompleteTask(MessageView message);
    void _msg_Function_RespRefreshDailyTask(MessageView message);
    void _msg_Function_RespUpdateTask(MessageView message);

    // handlers/MailHandlers.cpp
    void _msg_Function_RespMailData(MessageView message);
    void _msg_Function_RespMailReceive(MessageView message);
    void _msg_Function_RespMailMaxIndex(MessageView message);

    // handlers/NoticeHandlers.cpp
    void _msg_Function_Resp_Send_Notice(MessageView message);
    void _msg_Function_Resp_Announcement(MessageView message);

    // handlers/GiftHandlers.cpp
    void _msg_Function_Resp_Online_Reward_Info(MessageView message);
    void _msg_Function_Resp_Obtain_Online_Reward(MessageView message);
    void _msg_Function_Resp_MonthSigningInfo(MessageView message);
    void _msg_Function_Resp_MonSigning(MessageView message);
    void _msg_Function_Resp_New_Player_Gift_Login(MessageView message);
    void _msg_Function_Resp_New_Player_Gift_Replacement(MessageView message);
    void _msg_Function_Resp_New_Player_Gift_Info(MessageView message);
    void _msg_Function_Resp_Upload_Questionaire(MessageView message);
    void _msg_Function_Resp_Use_Exchangecode(MessageView message);

    // handlers/ActivityHandlers.cpp
    void _msg_Function_RespMonthCardRecv(MessageView message);
    void _msg_Function_Resp_CutPeachInfo(MessageView message);
    void _msg_Function_Resp_EnterCutPeach(MessageView message);
    void _msg_Function_Resp_UpdateCutPeachResult(MessageView message);
    void _msg_Function_Resp_VipRewardInfo(MessageView message);
    void _msg_Function_Resp_ObtainVipReward(MessageView message);
    void _msg_Function_Resp_OpenSevAwardRecive(MessageView message);
    void _msg_Function_Resp_ChrageGiftRecive(MessageView message);
    void _msg_Function_Resp_GetChargeWelfare(MessageView message);
    void _msg_Function_Resp_BuyGrowthPlan(MessageView message);
    void _msg_Function_Resp_GrowthPlanInfo(MessageView message);
    void _msg_Function_Resp_ObtainGrowthPlan(MessageView message);
    void _msg_Function_Resp_ActiveState(MessageView message);
    void _msg_Function_Resp_ActivitiesInfo(MessageView message);

    // handlers/TowerHandlers.cpp
    void _msg_Function_RespBuyClimbTowerTimes(MessageView message);
    void _msg_Function_RespClimbTower(MessageView message);
    void _msg_Function_RespRushClimbTowerDungeon(MessageView message);
    void _msg_Function_RespTowerRank(MessageView message);
    void _msg_Function_RespStopRushTowerDungeon(MessageView message);
    void _msg_Function_RespCompleteRushTowerDungeon(MessageView message);

    // handlers/WorldBossHandlers.cpp
    void _msg_Function_WorldBoss_Info(MessageView message);
    void _msg_Function_BossDare_Time(MessageView message);
    void _msg_Function_BossRank_Data(MessageView message);
    void _msg_Function_BossRanking_Data(MessageView message);
    void _msg_Function_DeathRanking_Data(MessageView message);
    void _msg_Function_Resp_WorldBoss_ShopInfo(MessageView message);
    void _msg_Function_Resp_WorldBoss_ShopBuy(MessageView message);

    // handlers/RankHandlers.cpp
    void _msg_Function_Resp_BattleRank(MessageView message);
    void _msg_Function_Resp_WorldBossRank(MessageView message);

    // handlers/FarmHandlers.cpp
    void _msg_Function_Resp_FarmInfo(MessageView message);
    void _msg_Function_Resp_FarmAddFiled(MessageView message);
    void _msg_Function_Resp_FarmFiledUpGrade(MessageView message);
    void _msg_Function_Resp_FarmSow(MessageView message);
    void _msg_Function_Resp_FarmFiledHarvest(MessageView message);
    void _msg_Function_Resp_FarmFiledLVLInfo(MessageView message);
    void _msg_Function_Resp_FarmCropsInfo(MessageView message);
    void _msg_Function_Resp_FarmCropSpeedUp(MessageView message);
    void _msg_Function_Resp_FarmVisitInfo(MessageView message);
    void _msg_Function_Resp_FarmVisitSteal(MessageView message);

    std::map<MsgId, Handler> m_handlers;
    std::function<void(MsgId)> m_handledWatcher;
    std::deque<MsgList> m_sendQueue;
    AwaitedAnswers m_awaited;
    RequestsInFlight m_inFlight;
};
