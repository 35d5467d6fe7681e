// Story and daily tasks, and the choice of the starting pet.

#include "localserver/families/TaskFamily.h"

#include "data/tables/rows/TaskRewards.h"
#include "localserver/families/BattleFamily.h"
#include "localserver/game/Rules.h"
#include "net/protocol/ProgressAnswers.h"
#include "net/protocol/TaskRecords.h"

namespace localserver {
namespace {

constexpr std::size_t kDailyTasks = 10;
constexpr int32_t kVeteranWinsToday = 3;

// Finished story tasks stay in the map, because isFinished looks there when a later task asks for
// its predecessor.
struct Tasks {
    std::map<uint16_t, T_Task_DB> story;  // those accepted, by id
    std::map<uint16_t, MSG_DAILYTASK_DB> daily;
    uint8_t refreshesToday = 0;
};

// Dealing

void dealDailyTasks(Game& game) {
    auto& daily = game.state<Tasks>().daily;
    // Clearing drops the progress and the finished state of the old tasks, so the same ids can be
    // earned again after a new deal.
    daily.clear();
    for (const auto& [id, row] : game.tables().dailyTasks()) {
        // The first ten rows in the order of the table are taken, so each deal gives the same
        // tasks.
        if (daily.size() < kDailyTasks) daily[id] = {id};
    }
}

void sendDailyTasks(Game& game) {
    MSG_RESP_PLAYER_DATA_DAILY_TASK answer{{}, game.state<Tasks>().refreshesToday};
    for (const auto& [id, task] : game.state<Tasks>().daily) answer.entries.append(answer.count, task);
    game.send(answer);
}

void sendTasks(Game& game) {
    game.sendList<MSG_RESP_PLAYER_DATA_TASK>(game.state<Tasks>().story,
                                             [](const auto& entry) { return entry.second; });
    sendDailyTasks(game);
}

void startNewDay(Game& game) {
    // The count travels inside the daily list, so it is reset before that list is sent.
    game.state<Tasks>().refreshesToday = 0;
    dealDailyTasks(game);
    sendDailyTasks(game);
}

void refreshDailyTasks(Game& game) {
    Tasks& tasks = game.state<Tasks>();
    // The VIP limit is tested first, so a player without refreshes left is not charged.
    const bool granted =
        tasks.refreshesToday < vipOf(game).taskRefreshes &&
        pay(game, PlayerAttribute::Diamonds, game.configured("Credit_Consume", "ResetDailyTask"));
    // The answer goes first: the client adds one to its count, which the list then overwrites.
    game.send(MSG_RESP_REFRESH_DAILY_TASK{{}, granted});
    if (!granted) return;
    ++tasks.refreshesToday;
    dealDailyTasks(game);
    sendDailyTasks(game);
}

// Counting

void countDeed(Game& game, const DeedDone& done) {
    // The two maps hold different record types with the same field names, hence a generic lambda
    // that serves both.
    const auto advance = [&](auto& tasks) {
        for (auto& [id, task] : tasks) {
            // The row is used without a null check, so each id held in either map must be known to
            // getTask.
            const T_TaskInfo& row = *game.tables().getTask(id);
            // Deeds and task conditions are separate enums that share their numbers, so they are
            // compared by code.
            if (codeOf(row.condition) != codeOf(done.deed)) continue;
            if (task.state != TaskState::Open || task.value >= row.target) continue;
            // Progress stops at the target: a value of 8 with 10 more eggs and a target of 15
            // becomes 15. Reaching it does not finish the task; the player still has to claim it
            // through complete.
            task.value = std::min(task.value + done.times, row.target);
            game.send(MSG_RESP_UPDATE_TASK{{}, id, task.value});
        }
    };
    advance(game.state<Tasks>().story);
    advance(game.state<Tasks>().daily);
}

// Only victories count here. The world boss is left out because countBossFight counts that fight
// when it begins, whatever its outcome.
void countVictory(Game& game, const DungeonCleared& cleared) {
    switch (cleared.dungeon.kind) {
        case DungeonKind::Story: return countDeed(game, {Deed::WinStoryBattle});
        case DungeonKind::Elite: return countDeed(game, {Deed::WinEliteBattle});
        case DungeonKind::Active: return countDeed(game, {Deed::WinActiveBattle});
        case DungeonKind::Tower: return countDeed(game, {Deed::ClearTowerFloor});
        case DungeonKind::Tutorial:
        case DungeonKind::WorldBoss: return;
    }
}

void countBossFight(Game& game, const BattleBegan& began) {
    if (began.dungeon.kind == DungeonKind::WorldBoss) countDeed(game, {Deed::FightWorldBoss});
}

// Accepting and claiming

bool isFinished(Game& game, uint16_t storyTaskId) {
    const auto& story = game.state<Tasks>().story;
    const auto found = story.find(storyTaskId);
    return found != story.end() && found->second.state == TaskState::Finished;
}

// Finished tasks are refused, and a predecessor must be finished, not merely accepted; a
// predecessor id of 0 means that there is none. Daily tasks are dealt and cannot be accepted.
bool accept(Game& game, uint16_t taskId) {
    const T_TaskInfo* row = game.tables().getTask(taskId);
    if (!row || row->kind == TaskKind::Daily || isFinished(game, taskId)) return false;
    if (row->predecessorId != 0 && !isFinished(game, row->predecessorId)) return false;
    // Accepting an open task again succeeds and keeps its progress, because try_emplace leaves an
    // existing entry alone.
    game.state<Tasks>().story.try_emplace(taskId, T_Task_DB{taskId});
    return true;
}

// Clearing a dungeon is judged by the player's scores and not by the counter, so a dungeon beaten
// before the task was accepted counts as well.
bool isReached(const Game& game, const T_TaskInfo& row, int32_t value) {
    if (row.condition != TaskCondition::ClearDungeon) return value >= row.target;
    return game.player.dungeonScores.contains(row.conditionParam);
}

bool givePet(Game& game, uint8_t petIndex) {
    // The index comes from the client, so it is checked against the list before use.
    if (petIndex >= kStartingPets.size()) return false;
    addHero(game, kStartingPets[petIndex]);
    return true;
}

// The kind and the VIP right are tested before payment, so diamonds are asked for only when the
// task may be finished this way.
bool payToFinish(Game& game, const T_TaskInfo& row) {
    return row.kind == TaskKind::Daily && vipOf(game).canFinishTaskAtOnce != 0 &&
           pay(game, PlayerAttribute::Diamonds, game.configured("Credit_Consume", "FinishTask"));
}

void giveReward(Game& game, const TaskReward& reward) {
    if (reward.type == TaskRewardType::Experience) return gainExperience(game, reward.count);
    grant(game, inCommonCoding(reward));
}

bool complete(Game& game, const MSG_REQUEST_COMPLETE_TASK& request) {
    const T_TaskInfo* row = game.tables().getTask(request.taskId);
    // The lambda reads row without a check of its own and may run only after the null test in the
    // return statement below.
    const auto completeAmong = [&](auto& tasks) {
        const auto found = tasks.find(row->id);
        if (found == tasks.end() || found->second.state != TaskState::Open) return false;
        // There are three ways to earn a task. The pet task depends only on a valid choice of pet
        // and ignores finishNow; a request to finish now depends on payment; anything else needs
        // the target reached.
        const bool earned = row->id == kStartingPetTask ? givePet(game, request.petIndex)
                            : request.finishNow != 0    ? payToFinish(game, *row)
                                                        : isReached(game, *row, found->second.value);
        if (!earned) return false;
        found->second.state = TaskState::Finished;
        // A task finished by payment, by choosing a pet or through a dungeon score may have a
        // lower count, so the value is raised to the target.
        found->second.value = row->target;
        for (const TaskReward& reward : row->rewards) giveReward(game, reward);
        return true;
    };
    // The daily tasks are tried only if the story tasks did not complete the request.
    return row && (completeAmong(game.state<Tasks>().story) || completeAmong(game.state<Tasks>().daily));
}

void seedTasks(Game& game) {
    dealDailyTasks(game);
    if (!game.isVeteran()) return;
    // The state is set directly, without going through complete, so neither a pet nor the task's
    // rewards are handed out here.
    if (accept(game, kStartingPetTask))
        game.state<Tasks>().story[kStartingPetTask].state = TaskState::Finished;
    // The wins count towards tasks that are already held, so the daily tasks must have been dealt
    // by now.
    countDeed(game, {Deed::WinStoryBattle, kVeteranWinsToday});
}

}  // namespace

void addTaskFamily(Registry& registry) {
    registry.when<PlayerCreated>(seedTasks);
    registry.when<SendLoginData>(sendTasks);
    registry.when<NewDay>(startNewDay);
    registry.when<DeedDone>(countDeed);
    registry.when<DungeonCleared>(countVictory);
    registry.when<BattleBegan>(countBossFight);
    registry.on<MSG_REQUEST_REFRESH_DAILY_TASK>(refreshDailyTasks);
    registry.on<MSG_REQUEST_ACCEPT_TASK>([](Game& game, const auto& request) {
        // A refusal is answered with task id 0.
        game.send(MSG_RESP_ACCEPT_TASK{{}, accept(game, request.taskId) ? request.taskId : uint16_t{0}});
    });
    registry.on<MSG_REQUEST_COMPLETE_TASK>([](Game& game, const auto& request) {
        game.send(MSG_RESP_COMPLETE_TASK{{}, complete(game, request) ? request.taskId : uint16_t{0}});
    });
}

}  // namespace localserver
