// Story and daily tasks.

#include "localserver/game/Rules.h"

namespace localserver {
namespace {

struct Tasks {
    std::map<uint16_t, T_Task_DB> story;  // those accepted, by id
};

void seedTasks(Game& game) {
    if (game.isVeteran())
        game.state<Tasks>().story[kStartingPetTask] = {kStartingPetTask, TaskState::Finished};
}

void sendTasks(Game& game) {
    game.sendList<MSG_RESP_PLAYER_DATA_TASK>(game.state<Tasks>().story,
                                             [](const auto& entry) { return entry.second; });
}

}  // namespace

void addTaskFamily(Registry& registry) {
    registry.when<PlayerCreated>(seedTasks);
    registry.when<SendLoginData>(sendTasks);
    // TODO: accepting and completing tasks, and the daily ones
}

}  // namespace localserver
