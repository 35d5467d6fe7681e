// The player's data at login, and the answers about the player's name, login rewards and other players.

#include "adventure/entry/CReinSel.h"
#include "adventure/tower/CTowerRank.h"
#include "data/managers/CFriendsManager.h"
#include "data/managers/PlayerBaseInfoManager.h"
#include "data/managers/StoreManager.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "data/tables/CommonTexts.h"
#include "framework/CGameManager.h"
#include "framework/firstrun/CInitName.h"
#include "framework/platform/PlatformManager.h"
#include "home/CMainMenu.h"
#include "net/NetWorker.h"
#include "net/Requests.h"
#include "net/protocol/FriendRecords.h"
#include "net/protocol/LoginDataRecords.h"
#include "shop/achievements/CAchiAndRewardMain.h"
#include "shop/achievements/CDailyLog.h"
#include "ui/guide/GuideIds.h"
#include "ui/kit/Feedback.h"
#include "ui/popups/CTipLayerCenter.h"
#include "ui/popups/Greeting.h"

namespace {

constexpr TextId kNameAccepted{40132};
constexpr TextId kNameTaken{40638};
constexpr TextId kNameNotAllowed{40639};

/// The model takes the formation over when the server has agreed.
void requestCurrentFormation(const Formation& formation) {
    send(MSG_REQUEST_FORMATION_HERO{{}, player().getCurHeroFormation(), formation});
}

// Splits the two formation fixes: starters are lined up only at progress 0, and repairs are made
// only at any other progress.
bool hasBegunTutorial() {
    return player().getGuidePrg() != 0;
}

// A hero's slot is its place in kStarterHeroes, not its place among the player's heroes: the
// second starter goes to slot 1 even if it is met first. A starter the player does not own leaves
// its slot at 0. The list of starters must not be longer than the formation.
void lineUpStarterHeroes() {
    Formation formation{};
    for (const auto& [onlyId, hero] : player().getHeroes()) {
        const auto starter = std::ranges::find(kStarterHeroes, uint16_t{hero.baseId});
        if (starter != kStarterHeroes.end()) formation[starter - kStarterHeroes.begin()] = onlyId;
    }
    requestCurrentFormation(formation);
}

/// Fills the slots that are empty, or hold a hero who is gone, with the oldest heroes on the bench.
void repairFormation() {
    // An empty slot holds 0, which finds no hero, so one test covers both empty slots and heroes
    // who are gone.
    const auto isMissing = [](uint32_t onlyId) { return player().getHeroInfo(onlyId) == nullptr; };
    Formation formation = player().getCurFormation();
    // A complete formation causes no request.
    if (std::ranges::none_of(formation, isMissing)) return;

    // The gap is looked up again for each hero, because a filled slot no longer counts as missing.
    // With slots 5, 0, 9, hero 9 gone and heroes 3, 5, 7 owned, 3 takes the second slot, 5 is
    // skipped as already placed, and 7 takes the third. If the bench runs out, the remaining gaps
    // stay.
    for (const auto& [onlyId, hero] : player().getHeroes()) {
        const auto gap = std::ranges::find_if(formation, isMissing);
        if (gap == formation.end()) break;
        if (!player().isInCurFormation(onlyId)) *gap = onlyId;
    }
    requestCurrentFormation(formation);
}

void acceptName(std::string_view name) {
    popups().finishGuide(kNameEntryGuide, true);
    // The name is stored before the platform upload and the greeting, so anything they read from
    // the player is already up to date.
    player().setName(name);
    platform().UpLoadSDKUserInfo();
    popups().hide(PopupKind::NameEntry);
    showSuccess(kNameAccepted);
    greetPlayer();
}

/// The name test tries one name of the tables after another.
void tryNextName(bool lastWasAccepted) {
    if (lastWasAccepted) CStaticDB::Instance()->SetTestNameID();
    // The test runs through the name-entry popup: once that is closed, no further request goes out
    // and the chain ends.
    if (auto* entry = popup<CInitName>()) {
        entry->SetEditboxName();
        entry->SendRequestPlayerName();
    }
}

}  // namespace

void NetWorker::_msg_Function_RespPlayerDataFlag(MessageView message) {
    // Reset before the ready check, so even an answer that is not complete counts as a working
    // connection.
    gameManager().session().silentReconnects = 0;
    if (decode<MSG_RESP_PLAYER_DATA_FLAG>(message).ready != MSG_RESP_PLAYER_DATA_FLAG::kComplete) return;

    // Needs the heroes already loaded, which is why it waits for the complete flag. A first slot
    // that is filled means there is a formation already, and it is left alone.
    if (!hasBegunTutorial() && player().getCurFormation().front() == 0) lineUpStarterHeroes();

    send(MSG_REQUEST_NEW_PLAYER_GIFT_INFO{});
    send(MSG_REQUEST_MONTHSIGNING_INFO{});  // its answer starts the loading screen
    // Cleared before the goods are requested, so the list from an earlier login does not pass for
    // the new one.
    StoreManager::Instance()->setReady(false);
    send(MSG_REQUEST_CASHSHOP_INFO{});

    platform().sendFirstInstallMsg(PlatformManager::getInstallTime());
    platform().sendDailyRunInfo(PlatformManager::getDailyRunInfo());
}

void NetWorker::_msg_Function_RespPlayerDataBase(MessageView message) {
    // Stored first, so that the upload goes out with the new base data in place.
    player().setGDPlayerDataBase(decode<MSG_RESP_PLAYER_DATA_BASE>(message));
    platform().UpLoadSDKUserInfo();
}

void NetWorker::_msg_Function_RespPlayerDataHero(MessageView message) {
    const auto answer = decode<MSG_RESP_PLAYER_DATA_HERO>(message);
    player().initAddHeroInfos(answer);
    // Waits for the last part: until then, heroes still on their way would look gone, and their
    // slots would be given to others.
    if (hasBegunTutorial() && answer.lastPart == 1) repairFormation();
}

void NetWorker::_msg_Function_RespPlayerDataFriend(MessageView message) {
    CFriendsManager::Instance()->InitFriendsUserID(decode<MSG_RESP_PLAYER_DATA_FRIEND>(message));
}

void NetWorker::_msg_Function_RespPlayerDataItem(MessageView message) {
    player().initAddItemInfos(decode<MSG_RESP_PLAYER_DATA_ITEM>(message));
}

void NetWorker::_msg_Function_RespPlayerDataHeroGraph(MessageView message) {
    player().initAddHeroGraphs(decode<MSG_RESP_PLAYER_DATA_HEROGRAPH>(message));
}

void NetWorker::_msg_Function_RespPlayerDataDungeon(MessageView message) {
    player().initAddDungeon(decode<MSG_RESP_PLAYER_DATA_DUNGEON>(message));
}

void NetWorker::_msg_Function_RespPlayerDataAchievement(MessageView message) {
    player().SaveAchievement(decode<MSG_RESP_PLAYER_DATA_ACHIEVEMENT>(message));
}

// Sorts the stored tasks into the player model. A finished task goes into both the finished ids
// and the task threads, an unfinished one only into the threads.
void NetWorker::_msg_Function_RespPlayerDataTask(MessageView message) {
    const auto answer = decode<MSG_RESP_PLAYER_DATA_TASK>(message);
    for (const T_Task_DB& task : answer.tasks()) {
        // A task that the client's tables do not know is skipped.
        if (!CStaticDB::Instance()->getTask(task.id)) continue;
        const bool finished = task.state == TaskState::Finished;
        // This task is kept out of both lists; all that is noted is whether it is finished.
        if (task.id == kStartingPetTask) {
            if (finished) player().setFirstTaskFinished();
            continue;
        }
        if (finished) player().addFinishID(task.id);
        player().addThreadTask(task);
    }
}

void NetWorker::_msg_Function_RespPlayerDataFriendGifi(MessageView message) {
    CFriendsManager::Instance()->RespGift(decode<MSG_RESP_PLAYER_DATA_FRIEND_GIFT>(message));
}

void NetWorker::_msg_Function_RespPlayerDataDailyTask(MessageView message) {
    player().refreshDailyTaskInfos(decode<MSG_RESP_PLAYER_DATA_DAILY_TASK>(message));
}

void NetWorker::_msg_Function_RespPlayerDataAid(MessageView message) {
    player().initAidInfos(decode<MSG_RESP_PLAYER_DATA_AID>(message));
}

void NetWorker::_msg_Function_RespPlayerDataKeepDungeon(MessageView message) {
    player().SaveKeepDungeon(decode<MSG_RESP_PLAYER_DATA_KEEP_DUNGEON>(message));
}

void NetWorker::_msg_Function_RespPlayerDataPropsStore(MessageView message) {
    const auto answer = decode<MSG_RESP_PLAYER_DATA_PROPS_STORE>(message);
    // Sets counts by id, so a repeated prop takes its newest count, and props that the answer
    // leaves out keep theirs.
    for (const StoredProp& prop : answer.props()) player().propStore()[uint16_t{prop.id}] = prop.count;
}

void NetWorker::_msg_Function_RespPlayerName(MessageView message) {
    // The name accepted is the one that the request it settles asked for.
    const auto asked = answered<MSG_REQUEST_PLAYER_NAME>();
    const NameResult result = decode<MSG_RESP_PLAYER_NAME>(message).result;
    // During the name test only Accepted and Taken lead to another try. NotAllowed falls through
    // to the usual refusal, which stops the test.
    if (gameManager().session().nameTest && (result == NameResult::Accepted || result == NameResult::Taken)) {
        tryNextName(result == NameResult::Accepted);
    } else if (result == NameResult::Accepted) {
        // Without the matching request the name is unknown, so nothing is stored or closed.
        if (asked) acceptName(asked->name.view());
    } else if (result == NameResult::NotAllowed) {
        showRefusal(kNameNotAllowed);
    } else {
        // Every result not handled above is reported as a taken name.
        showRefusal(kNameTaken);
    }
    endWait(WaitId::PlayerName);
}

// One answer type serves three callers, told apart by its purpose. Tower cards go directly to the
// popup, and their wait ends even if it has been closed; the other two kinds are left to their
// managers.
void NetWorker::_msg_Function_RespPlayerBaseInfo(MessageView message) {
    const auto answer = decode<MSG_RESP_PLAYER_BASEINFO>(message);
    if (answer.purpose == CardPurpose::TowerRank) {
        if (auto* ranks = popup<CTowerRank>()) {
            for (const MSG_PLAYER_BASE_DB& card : answer.players()) ranks->refreshPlayerInfo(card);
        }
        endWait();
    } else if (answer.purpose == CardPurpose::FarmFriends) {
        CFriendsManager::Instance()->RespFriendsBaseInfo(answer);
    } else {
        PlayerBaseInfoManager::Instance()->RespPlayerBaseInfo(answer);
    }
}

// The answer does not name its day: the request it settles does.
void NetWorker::_msg_Function_RespLastsLoginReward(MessageView message) {
    // Looked up before the result is read, so the request is settled on a refusal too.
    const auto asked = answered<MSG_REQUEST_LASTS_LOGIN_REWARD>();
    if (decode<MSG_RESP_LASTS_LOGIN_REWARD>(message).granted()) {
        const int day = asked ? static_cast<int>(asked->day) : 0;
        player().setLoginDayClaimed(day);
        player().dailyLogTipInfo(true);
        // The claim is already in the model, so a missing screen or page only means that there is
        // nothing to redraw.
        const auto* screen = existingScreen<CAchiAndRewardMain>();
        if (CDailyLog* page = screen ? screen->getDailyLog() : nullptr) page->refreshGetState(day);
    } else {
        showMessage(texts::kClaimFailed);
    }
    endWait();
}

// Without a fresh list the choice is made from the old one.
void NetWorker::_msg_Function_RespAidPlayer(MessageView message) {
    const auto answer = decode<MSG_RESP_AID_PLAYER>(message);
    // A successful answer with no players counts as no fresh list, so it cannot empty the old one.
    if (answer.result == MSG_RESP_AID_PLAYER::kSuccess && !answer.players().empty()) {
        // The list and its validity are replaced together, before the open screen redraws from
        // them.
        player().replaceAidInfos(answer.players(), answer.validSeconds);
        if (auto* choice = existingScreen<CReinSel>()) choice->refreshReinforementInfo();
    }
    if (CMainMenu* menu = mainMenu()) menu->setLayerState(MenuState::AidChoice);
    endWait();
}

// The client goes by the validity that comes with the aid list.
void NetWorker::_msg_Function_RespAidGapTime(MessageView) {}

void NetWorker::_msg_Function_RespPlayerBaseInfoSingle(MessageView message) {
    PlayerBaseInfoManager::Instance()->RespPlayerBaseInfoSingle(
        decode<MSG_RESP_PLAYER_BASEINFO_SINGLE>(message));
}
