// Answers from the game server, as whole records, each handed straight to a handler that a byte before it
// chooses from the table of handlers; a few frames follow, so that what the handlers started goes on.
// FUZZ_GAME_STATE names the state they arrive in.

#include "fuzz/support/FuzzGame.h"

using fuzzing::FuzzGame;

namespace {
constexpr int kFramesAfterAnswers = 2;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzGame& game = FuzzGame::in(fuzzing::GameState::FUZZ_GAME_STATE);
    fuzzing::forEachAnswer(std::span(data, size), fuzzing::handledIds(), FuzzGame::dispatch);
    game.runFrames(kFramesAfterAnswers);
    return 0;
}
