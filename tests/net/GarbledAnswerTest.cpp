// Whatever bytes a server sends, and whenever: the game may show nonsense, but the sanitizers stay silent.
#include <random>

#include "data/player/CPlayer.h"
#include "home/CMainMenu.h"
#include "net/NetWorker.h"
#include "net/Requests.h"
#include "net/protocol/DungeonRequests.h"
#include "net/protocol/LoginRecords.h"
#include "tests/battle/view/BattleViewTest.h"

namespace {

constexpr uint16_t kClearedStage = 101;

// Asks the worker about each id, so a newly registered handler is covered without a list to
// maintain. The bound is exclusive because a `uint16_t` can never exceed `UINT16_MAX`, and `<=`
// would loop forever.
std::vector<MsgId> answerIds() {
    std::vector<MsgId> ids;
    for (uint16_t id = 0; id < UINT16_MAX; ++id) {
        if (NetWorker::Instance()->hasHandler(MsgId{id})) ids.push_back(MsgId{id});
    }
    return ids;
}

// How to fill a message of `length` bytes, head included. `byteAt` gets the offset from the start
// of the message, so the first byte of content is at `sizeof(MSG_HEAD)`. It may be null only where
// the length is that of the head, since then it is not called.
struct Garbling {
    const char* name;
    size_t length;
    uint8_t (*byteAt)(size_t offset, std::mt19937& dice);
};

// Most answers begin with a result whose 0 is success, and only a success gets far.
const Garbling kGarblings[]{
    {"truncated", sizeof(MSG_HEAD), nullptr},
    {"largest counts", kMaxMessageSize, [](size_t, std::mt19937&) -> uint8_t { return 0xFF; }},
    {"success with largest counts", kMaxMessageSize,
     [](size_t offset, std::mt19937&) -> uint8_t { return offset == sizeof(MSG_HEAD) ? 0 : 0x7F; }},
    {"unterminated texts", 40, [](size_t, std::mt19937&) -> uint8_t { return '%'; }},
    {"random", kMaxMessageSize, [](size_t, std::mt19937& dice) { return static_cast<uint8_t>(dice()); }},
    {"small numbers", kMaxMessageSize,
     [](size_t, std::mt19937& dice) { return static_cast<uint8_t>(dice() % 2 * (dice() % 5)); }},
};

// Two answers name servers to go on to, and a test must not call on strangers.
MessageBytes keptOnThisMachine(MsgId id, MessageBytes bytes) {
    // A bare head names no server, and must stay bare to test the truncated case.
    if (bytes.size() == sizeof(MSG_HEAD)) return bytes;
    if (id == MsgId::RespDeviceLogin) {
        auto answer = decode<MSG_RESP_DEVICE_LOGIN>(bytes);
        // The loopback address with port 0 gives the client nothing to connect to.
        answer.address = std::string_view("127.0.0.1");
        answer.port = 0;
        return encode(answer);
    }
    if (id == MsgId::RespMidLoginQz) {
        auto answer = decode<MSG_RESP_MID_LOGIN_QZ>(bytes);
        // With both lists empty there is no address to fetch from.
        answer.gameInfoUrlList = answer.thirdUrlList = {};
        return encode(answer);
    }
    return bytes;
}

MessageBytes garbled(MsgId id, const Garbling& garbling, std::mt19937& dice) {
    MessageBytes bytes = framed(id);
    while (bytes.size() < garbling.length) bytes.push_back(garbling.byteAt(bytes.size(), dice));
    // The head made for an empty message is rewritten with the full length. The length thus always
    // matches the bytes, and only the content is garbled; this has to happen before the message is
    // decoded below.
    writeHead(bytes, {static_cast<uint16_t>(bytes.size()), id});
    return keptOnThisMachine(id, std::move(bytes));
}

class GarbledAnswerTest : public GameTest, public testing::WithParamInterface<E_Scene_State> {
protected:
    // Runs again for every garbling, so each one meets a newly launched game and not the remains
    // of the last.
    bool reachScene() {
        if (!launch()) return false;
        if (GetParam() == E_Scene_State::LoginMode)
            return waitScene(GetParam()) && NetWorker::Instance()->Init();
        if (!logIn()) return false;
        if (GetParam() == E_Scene_State::MainMenu) return makeEveryScreen();
        // Set before the request, as the battle is entered here without going through the screens.
        player().battle().dungeonId = kClearedStage;
        sendAndWait(MSG_REQUEST_ENTER_DUNGEON{{}, kClearedStage});
        return waitUntil(isAiming, "the player's turn");
    }

private:
    // Many handlers stop early when their screen does not exist.
    bool makeEveryScreen() {
        // Counts downwards so that the walk ends on the home screen.
        for (uint8_t state = codeOf(MenuState::Tower); state >= codeOf(MenuState::Home); --state) {
            mainMenu()->setLayerState(MenuState{state});
            wait(0.5f);
        }
        return true;
    }
};

TEST_P(GarbledAnswerTest, NoAnswerHarmsTheGame) {
    allowMissingContent();
    // The fixed seed makes a failure repeatable. All garblings draw from the same dice, so
    // changing their order or the set of ids changes the random bytes.
    std::mt19937 dice(1);
    for (const Garbling& garbling : kGarblings) {
        ASSERT_TRUE(reachScene()) << garbling.name;
        std::vector<MsgId> ids = answerIds();
        // Guards against testing too little: with handlers missing, the loop would pass without
        // trying them. The number must be adjusted whenever a handler is added or removed.
        ASSERT_EQ(ids.size(), 131U);
        // The login's answers come last, since they end the scene.
        std::ranges::reverse(ids);
        for (MsgId id : ids) {
            // Handed straight to the handler, so the answer needs no request before it and no
            // link.
            NetWorker::Instance()->_call_Msg_Function(id, garbled(id, garbling, dice));
            runFrames(2);
        }
        // Leaves time for effects that an answer sets off later than the two frames.
        wait(5);
    }
}

INSTANTIATE_TEST_SUITE_P(InEveryScene, GarbledAnswerTest,
                         testing::Values(E_Scene_State::LoginMode, E_Scene_State::MainMenu,
                                         E_Scene_State::Battle));

}  // namespace
