// One headless run of the game against its local server, brought into a state once per process, so that
// each input of a fuzz target costs only what it feeds in. After an input that moves the game away from
// its state, the game goes back into it, or is launched afresh.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "desktop/Driver.h"
#include "net/protocol/Message.h"

namespace fuzzing {

enum class GameState : uint8_t {
    LoginScreen,  ///< the login-mode screen, before the touch that logs in, with the handlers registered
    Home,         ///< the veteran on the home page, greetings closed
    Battle,       ///< a story stage, waiting for the first launch
};

/// What becomes of a link that an input lost, past the login.
enum class LostLink : uint8_t {
    Kept,         ///< the game stays on the dialog that offers to reconnect; answers handed on still meet it
    Reconnected,  ///< the player reconnects, as after any lost link: what the link brings meets a live game
};

class FuzzGame : public desktop::Driver {
public:
    /// The game, in that state. It stops the process when the state cannot be reached.
    static FuzzGame& in(GameState state, LostLink lostLink = LostLink::Kept);

    /// The most answers that one pump of the link hands on, as in a frame.
    static constexpr int kAnswersAPass = 10;

    /// Hands a whole message to the handler of its id, as the per-frame pump would.
    static void dispatch(MessageView message);
    /// Counts a handler that an input entered. The log has a line for each the first time, with the count
    /// so far: a replay's last is the target's reach, which scripts/fuzz holds against the target's floor.
    static void noteReached(MsgId id);

private:
    FuzzGame(GameState state, LostLink lostLink) : m_state(state), m_lostLink(lostLink) {}

    bool isInState() const;
    bool launchInState();
    /// After an input that led elsewhere: lets the game come to rest on the login screen or in the menu,
    /// and goes on from there, which costs less than a launch.
    bool goBack();
    /// By the dialog's button, as a player would; the login that follows ends on the home page.
    bool reconnect();
    /// From the login screen or the menu into the state.
    bool goOn();
    void reportFailure(const std::string& message) override;

    GameState m_state;
    LostLink m_lostLink;
    bool m_quiet = false;  // while going back, when a failed step only means that a launch must follow
};

/// From the home page into a story stage, until it waits for the first launch.
bool enterBattle(desktop::Driver& driver);

/// The ids that have a handler, in ascending order: the table that the answer targets choose from. The
/// handlers must be registered.
const std::vector<MsgId>& handledIds();

/// Takes the message at the front of an input into `message` and returns the bytes it took, or 0 when the
/// input is shorter than a header. A header whose length does not fit the bytes left takes all of them, up
/// to the longest message, and is mended to say so.
std::size_t takeMessage(std::span<const uint8_t> input, MessageBytes& message);

/// Cuts an input into messages; a tail shorter than a header is dropped.
template <class Visit>
void forEachMessage(std::span<const uint8_t> input, Visit visit) {
    MessageBytes message;
    while (const std::size_t taken = takeMessage(input, message)) {
        visit(MessageView(message));
        input = input.subspan(taken);
    }
}

/// Cuts an input into answers, each a byte that chooses an entry of `ids` (modulo their count) followed
/// by a message, whose own id gives way to the entry's. So every handler is a byte away from any input.
template <class Visit>
void forEachAnswer(std::span<const uint8_t> input, std::span<const MsgId> ids, Visit visit) {
    MessageBytes message;
    while (!ids.empty() && input.size() > 1) {
        const MsgId id = ids[input[0] % ids.size()];
        const std::size_t taken = takeMessage(input.subspan(1), message);
        if (taken == 0) return;
        writeHead(message, {headOf(message).length, id});
        visit(MessageView(message));
        input = input.subspan(1 + taken);
    }
}

}  // namespace fuzzing
