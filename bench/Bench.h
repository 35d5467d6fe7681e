// The frame of the benchmarks: each measures figures and states their targets.
//
//   const bench::Registration cipher("cipher", [](bench::Report& report) {
//       report.atMost("hero table, 2000 rows", bench::secondsPerCall(load) * 1000, 25, "ms");
//   });
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

// Prints each figure beside its target and remembers whether one was missed.
class Report {
public:
    void atMost(std::string_view what, double figure, double target, std::string_view unit);
    void atLeast(std::string_view what, double figure, double target, std::string_view unit);
    // A figure to read, with no target.
    void note(std::string_view what, double figure, std::string_view unit);
    // The figure could not be measured.
    void fail(std::string_view why);

    bool allMet() const { return m_allMet; }

private:
    void print(std::string_view what, double figure, const char* bound, double target, std::string_view unit,
               bool met);

    bool m_allMet = true;
};

// Adds a benchmark to the program. Each runs in a process of its own, so it may start the game.
struct Registration {
    Registration(std::string name, std::function<void(Report&)> measure);
};

// The wall time of one call.
double secondsOf(const std::function<void()>& work);

// The wall time of a call that can be repeated: the best of several batches.
double secondsPerCall(const std::function<void()>& work);

// The time that that share of the frames stays within; 0 for no frames. A stall caused by other work on
// the machine lands in the slowest frames, which a percentile leaves out.
double percentile(std::vector<double> frames, int percent);

double residentMegabytes();

// The folder of the packaged files.
std::string contentFolder();

}  // namespace bench
