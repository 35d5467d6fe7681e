// Each test of a program starts as though the process were new. ctest runs a test to a process, but the
// program run by hand, or whole and shuffled by .ci/run, runs them all in one, in any order; what one test
// leaves behind in a singleton, a process-wide value, the settings, the clock or a cache must not reach
// the next.
#pragma once

// Called before each test of the program; a test may call it again to start over.
void startAsNewProcess();
