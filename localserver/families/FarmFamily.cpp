// The farm: the player's fields, and a ripe crop to steal on every neighbour's.

#include <set>

#include "localserver/game/Neighbours.h"
#include "localserver/game/Rules.h"
#include "net/protocol/FarmRecords.h"

namespace localserver {
namespace {

struct Crop {
    uint16_t seedId;
    uint16_t pictureId;
    uint32_t seconds;
    T_Reward yield;
};

constexpr std::array kCrops{Crop{60001, 1, 75, {RewardType::Gold, 2000}},
                            Crop{60002, 2, 600, {RewardType::SoulStones, 30}}};
constexpr uint16_t kFieldCount = 4;
constexpr int32_t kSpeedUpDiamonds = 5;
constexpr uint16_t kStealableField = 1;
constexpr T_Reward kLoot{RewardType::Gold, 200};

// The crop pointer leads into kCrops, which lives as long as the program, so it cannot dangle. The
// ripe time is absolute, so nothing has to count down while the crop grows.
struct Planting {
    const Crop* crop;
    int64_t ripeTime;
};

struct Farm {
    std::map<uint16_t, Planting> plantings;  // by field id
    std::set<int64_t> robbedToday;
};

const Crop* findCrop(uint16_t seedId) {
    const auto found = std::ranges::find(kCrops, seedId, &Crop::seedId);
    return found == kCrops.end() ? nullptr : &*found;
}

// Null when nothing grows there. The pointer leads into the map itself: writing through it changes
// the stored planting, and erasing the field makes it invalid.
Planting* plantingOn(Game& game, uint16_t fieldId) {
    auto& plantings = game.state<Farm>().plantings;
    const auto found = plantings.find(fieldId);
    return found == plantings.end() ? nullptr : &found->second;
}

// Sends all four fields, numbered from 1. One without a planting goes out with only its id and
// level set.
void sendFields(Game& game) {
    MSG_RESP_FARM_INFO answer;
    for (uint16_t id = 1; id <= kFieldCount; ++id) {
        MSG_FARM_DB field{.fieldId = id, .level = 1};
        if (const Planting* planting = plantingOn(game, id)) {
            field.cropId = planting->crop->seedId;
            // The clamp comes before the cast because a crop that ripened ten seconds ago gives
            // -10, which would become a huge number once unsigned. It is sent as 0 instead.
            field.secondsToRipe =
                static_cast<uint32_t>(std::max<int64_t>(planting->ripeTime - game.now(), 0));
        }
        answer.entries.append(answer.count, field);
    }
    game.send(answer);
}

void sendLevels(Game& game) {
    MSG_RESP_FARM_FIELD_LVL_INFO answer;
    answer.levels.append(answer.count, 1);
    game.send(answer);
}

void describeCrop(Game& game, const MSG_REQUEST_FARM_CROP_INFO& request) {
    const Crop* crop = findCrop(request.cropId);
    if (!crop) return game.send(MSG_RESP_FARM_CROP_INFO{});
    game.send(MSG_RESP_FARM_CROP_INFO{{}, crop->seedId, {}, crop->pictureId, {}, crop->seconds});
}

void sow(Game& game, const MSG_REQUEST_FARM_FIELD_SOW& request) {
    const uint16_t fieldId = request.fieldId;
    const Crop* crop = findCrop(request.cropId);
    const bool isFree = fieldId >= 1 && fieldId <= kFieldCount && !plantingOn(game, fieldId);
    // Taking the seed is the last condition because it is the only one that changes anything. An
    // unknown crop, a field outside 1 to 4 or an occupied field costs the player nothing.
    if (!crop || !isFree || !takeItem(game, crop->seedId, 1)) return game.send(MSG_RESP_FARM_FIELD_SOW{});

    // Seed 60001 sown at time 1000 is ripe at 1075.
    game.state<Farm>().plantings[fieldId] = {crop, game.now() + crop->seconds};
    game.send(MSG_RESP_FARM_FIELD_SOW{{}, fieldId, crop->seedId, {}, crop->pictureId, crop->seconds});
}

void speedUp(Game& game, const MSG_REQUEST_FARM_CROP_SPEEDUP& request) {
    Planting* planting = plantingOn(game, request.fieldId);
    // Paying is tried only when something grows on the field, so an empty one costs no diamonds.
    const bool paid = planting && pay(game, PlayerAttribute::Diamonds, kSpeedUpDiamonds);
    // A ripe time of now lets harvest accept the crop at once.
    if (paid) planting->ripeTime = game.now();
    game.send(MSG_RESP_FARM_CROP_SPEEDUP{{}, paid, request.fieldId});
}

void harvest(Game& game, const MSG_REQUEST_FARM_FIELD_HARVEST& request) {
    constexpr int64_t kClockSlack = 1;  // the client counts whole seconds of its own
    const uint16_t fieldId = request.fieldId;
    const Planting* planting = plantingOn(game, fieldId);
    // With the slack, a crop ripe at 1075 can be harvested from 1074 on.
    if (!planting || planting->ripeTime > game.now() + kClockSlack)
        return game.send(MSG_RESP_FARM_FIELD_HARVEST{});

    // Copied before the erase, which destroys the entry that planting points to.
    const T_Reward yield = planting->crop->yield;
    game.state<Farm>().plantings.erase(fieldId);
    grant(game, yield);
    game.send(MSG_RESP_FARM_FIELD_HARVEST{{}, fieldId, yield.type, yield.amount});
}

// A neighbour can be robbed once a day. Both visit and steal ask here, so a field shown as
// stealable is one that steal accepts.
bool canRob(Game& game, int64_t ownerId) {
    return cardOf(game, ownerId) && !game.state<Farm>().robbedToday.contains(ownerId);
}

void visit(Game& game, const MSG_REQUEST_FARM_VISIT_INFO& request) {
    const int64_t ownerId = request.ownerId;
    MSG_RESP_FARM_VISIT_INFO answer{{}, ownerId};
    // For an unknown owner the answer carries the id and no fields.
    if (cardOf(game, ownerId)) {
        // A neighbour's farm is not stored but made up on each visit: a first field with the first
        // crop and no time left, and a second whose crop has its full growing time ahead, whenever
        // the player looks.
        answer.entries.append(
            answer.count,
            {.fieldId = kStealableField, .cropId = kCrops[0].seedId, .stealable = canRob(game, ownerId)});
        answer.entries.append(answer.count,
                              {.fieldId = 2, .cropId = kCrops[1].seedId, .secondsToRipe = kCrops[1].seconds});
    }
    game.send(answer);
}

void steal(Game& game, const MSG_REQUEST_FARM_VISIT_STEAL& request) {
    const int64_t ownerId = request.ownerId;
    if (request.fieldId != kStealableField || !canRob(game, ownerId))
        return game.send(MSG_RESP_FARM_VISIT_STEAL{});

    // Noted per owner and not per field, so the next attempt on the same neighbour fails in canRob
    // until the day turns.
    game.state<Farm>().robbedToday.insert(ownerId);
    grant(game, kLoot);
    game.send(MSG_RESP_FARM_VISIT_STEAL{{}, ownerId, kStealableField, kLoot.type, kLoot.amount});
}

}  // namespace

void addFarmFamily(Registry& registry) {
    registry.on<MSG_REQUEST_FARM_INFO>(sendFields);
    registry.on<MSG_REQUEST_FARM_FIELD_LVL_INFO>(sendLevels);
    registry.on<MSG_REQUEST_FARM_CROP_INFO>(describeCrop);
    registry.on<MSG_REQUEST_FARM_FIELD_SOW>(sow);
    registry.on<MSG_REQUEST_FARM_CROP_SPEEDUP>(speedUp);
    registry.on<MSG_REQUEST_FARM_FIELD_HARVEST>(harvest);
    registry.on<MSG_REQUEST_FARM_VISIT_INFO>(visit);
    registry.on<MSG_REQUEST_FARM_VISIT_STEAL>(steal);
    // The sample farm neither grows nor improves, and the client reads nothing of these two answers.
    registry.on<MSG_REQUEST_FARM_FIELD_ADD>([](Game& game) { game.send(MSG_RESP_FARM_FIELD_ADD{}); });
    registry.on<MSG_REQUEST_FARM_FIELD_UPGRADE>([](Game& game) { game.send(MSG_RESP_FARM_FIELD_UPGRADE{}); });
    // Only the robberies are forgotten on a new day. What the player has sown keeps growing.
    registry.when<NewDay>([](Game& game) { game.state<Farm>().robbedToday.clear(); });
}

}  // namespace localserver
