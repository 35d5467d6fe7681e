/*
 * Checks in which order registered clean-ups run when a lifetime ends. Each clean-up adds a letter
 * to a string, so the string shows both what ran and when.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Lifetime.h"

namespace engine {
namespace {

// Marks in `trace` what is forgotten and what is put back.
struct Traced {
    std::string trace;
    // Only the addresses matter: they tell the owners apart.
    int owners[4]{};

    void add(Lifetime lifetime, int owner, std::string mark) {
        lifetimes::add(lifetime, &owners[owner], [this, mark] { trace += mark; });
    }
};

TEST(LifetimeTest, TheEndOfALoginForgetsItsOwnNewestFirstAndWhatIsMadeMeanwhile) {
    Traced traced;
    traced.add(Lifetime::Login, 0, "a");
    traced.add(Lifetime::Process, 1, "p");
    lifetimes::add(Lifetime::Login, &traced.owners[2], [&traced] {
        traced.trace += "b";
        // As a destructor that uses another singleton again: it is made anew and goes too.
        traced.add(Lifetime::Login, 0, "A");
    });
    traced.add(Lifetime::Login, 3, "gone by itself");
    lifetimes::drop(&traced.owners[3]);

    // "b" is newest and runs first. It registers "A", which goes next, and "a" follows. "p"
    // belongs to the process and waits for endAll().
    lifetimes::end(Lifetime::Login);
    EXPECT_EQ(traced.trace, "bAa");
    lifetimes::end(Lifetime::Login);
    EXPECT_EQ(traced.trace, "bAa") << "each is forgotten once";

    lifetimes::endAll();
    EXPECT_EQ(traced.trace, "bAap");
}

TEST(LifetimeTest, AResetRunsAtEveryEndAfterWhatIsForgotten) {
    std::string trace;
    static std::string* marks = nullptr;
    marks = &trace;
    // The reset is static and outlasts this test, so it reaches the string through a pointer that
    // is cleared at the end.
    static const lifetimes::Reset reset{Lifetime::Login, [] {
                                            if (marks) *marks += "r";
                                        }};
    int owner = 0;
    lifetimes::add(Lifetime::Login, &owner, [&trace] { trace += "f"; });

    lifetimes::end(Lifetime::Login);
    lifetimes::end(Lifetime::Process);
    lifetimes::end(Lifetime::Login);
    // The first end gives "f" then "r", the end of Process gives nothing, and the second end of
    // Login gives "r" alone.
    EXPECT_EQ(trace, "frr");
    marks = nullptr;
}

}  // namespace
}  // namespace engine
