/*
 * Runs the registered benchmarks that match the argument, one after the other, each in a forked
 * child. The child hands a fresh Report to the benchmark and turns its verdict into an exit code,
 * which the parent gathers into the program's own: 0 when every target was met, 1 when not, 2 for
 * wrong arguments. The registry is a sorted map, so the benchmarks run in the order of their
 * names.
 */
#include "bench/Bench.h"

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>

namespace bench {
namespace {

std::map<std::string, std::function<void(Report&)>>& benchmarks() {
    // Created on first use: registrations are built during static initialisation, whose order
    // across source files is not fixed.
    static std::map<std::string, std::function<void(Report&)>> all;
    return all;
}

// Keeps the fastest repetition: other work on the machine only ever adds time.
class BestRun : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Repetitions also produce summary runs such as the mean and the median, which are no
            // measurements of their own.
            if (run.run_type != Run::RT_Iteration) continue;
            // The accumulated time covers all iterations: 0.1 s over 50 of them is 2 ms for each.
            seconds = std::min(seconds, run.real_accumulated_time / static_cast<double>(run.iterations));
        }
    }

    double seconds = std::numeric_limits<double>::infinity();
};

// Figures in these units are times or rates, which other work on the machine slows down.
bool dependsOnLoad(std::string_view unit) {
    constexpr std::array<std::string_view, 5> kTimedUnits{"ms", "s", "x", "times", "MB/s"};
    return std::ranges::find(kTimedUnits, unit) != kTimedUnits.end();
}

// A missed timing on a busy machine says little about the code.
void noteTheLoad() {
    double lastMinute = 0;
    // The call returns the number of samples it got, so anything but 1 means there is no figure to
    // print.
    if (getloadavg(&lastMinute, 1) != 1) return;
    std::printf("  %-7s the load average is %.1f: the timings are meant for a quiet machine\n", "",
                lastMinute);
}

bool runInOwnProcess(const std::string& name, const std::function<void(Report&)>& measure) {
    std::printf("%s\n", name.c_str());
    // Text still in the buffer would be copied by the fork and printed twice.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        Report report;
        measure(report);
        // _exit does not flush the streams, and the report would be lost when stdout is a file or
        // a pipe.
        std::fflush(stdout);
        _exit(report.allMet() ? 0 : 1);
    }
    int status = 0;
    // A child killed by a signal has no exit code, so a crash is told apart from a missed target
    // here. It fails this benchmark, and the next one still runs.
    if (child < 0 || waitpid(child, &status, 0) < 0 || !WIFEXITED(status)) {
        Report().fail("it did not run to its end");
        return false;
    }
    return WEXITSTATUS(status) == 0;
}

}  // namespace

void Report::atMost(std::string_view what, double figure, double target, std::string_view unit) {
    print(what, figure, "at most", target, unit, figure <= target);
}

void Report::atLeast(std::string_view what, double figure, double target, std::string_view unit) {
    print(what, figure, "at least", target, unit, figure >= target);
}

void Report::note(std::string_view what, double figure, std::string_view unit) {
    std::printf("  %-7s %-58s %10.2f %s\n", "", std::string(what).c_str(), figure, std::string(unit).c_str());
}

void Report::fail(std::string_view why) {
    std::printf("  FAILED  %s\n", std::string(why).c_str());
    m_allMet = false;
}

void Report::print(std::string_view what, double figure, const char* bound, double target,
                   std::string_view unit, bool met) {
    std::printf("  %-7s %-58s %10.2f %-6s (%s %g)\n", met ? "ok" : "MISSED", std::string(what).c_str(),
                figure, std::string(unit).c_str(), bound, target);
    if (!met && dependsOnLoad(unit)) noteTheLoad();
    // One miss stays on record, whatever figures follow.
    m_allMet = m_allMet && met;
}

Registration::Registration(std::string name, std::function<void(Report&)> measure) {
    benchmarks().emplace(std::move(name), std::move(measure));
}

double secondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double secondsPerCall(const std::function<void()>& work) {
    const auto loop = [&work](benchmark::State& state) {
        while (state.KeepRunning()) work();
    };
    // Seven batches of at least 0.1 s each, by the wall clock. The work therefore runs many times
    // and must start from the same state each time.
    benchmark::RegisterBenchmark("work", loop)->UseRealTime()->MinTime(0.1)->Repetitions(7);
    BestRun best;
    benchmark::RunSpecifiedBenchmarks(&best);
    // Without this the next call would run this work again beside its own.
    benchmark::ClearRegisteredBenchmarks();
    return best.seconds;
}

double percentile(std::vector<double> frames, int percent) {
    if (frames.empty()) return 0;
    std::sort(frames.begin(), frames.end());
    // For 240 frames and 99 percent the index is 23760 / 100 = 237, which leaves the two slowest
    // out. The percentage must stay below 100, where the index would pass the end.
    return frames[frames.size() * static_cast<size_t>(percent) / 100];
}

double residentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    // The second number is the count of pages held in memory. If the file cannot be read, the
    // result is 0.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

std::string contentFolder() {
    return PANDEMORA_CONTENT_DIR;
}

}  // namespace bench

namespace {

std::string benchmarkNames() {
    std::string names;
    for (const auto& [name, measure] : bench::benchmarks())
        names += (names.empty() ? "\"" : ", \"") + name + '"';
    return names;
}

}  // namespace

// Runs every benchmark, or those whose name contains the one argument.
int main(int argc, char** argv) {
    const std::string_view filter = argc > 1 ? argv[1] : "";
    if (argc > 2 || filter == "-h" || filter == "--help") {
        const bool wrong = argc > 2;
        std::fprintf(wrong ? stderr : stdout, "usage: pandemora_bench [NAME]\nThe benchmarks: %s\n",
                     benchmarkNames().c_str());
        return wrong ? 2 : 0;
    }
    const auto picked = [filter](const auto& benchmark) {
        // An empty filter is found in every name, so no argument picks them all.
        return benchmark.first.find(filter) != std::string::npos;
    };
    if (std::ranges::none_of(bench::benchmarks(), picked)) {
        std::fprintf(stderr, "pandemora_bench: no benchmark's name contains \"%s\"; the benchmarks: %s\n",
                     argv[1], benchmarkNames().c_str());
        return 2;
    }
    // The library is told of the program name alone, so it does not take the filter for one of its
    // options.
    int ownArguments = 1;
    benchmark::Initialize(&ownArguments, argv);

    bool allMet = true;
    for (const auto& benchmark : bench::benchmarks()) {
        if (picked(benchmark)) allMet &= bench::runInOwnProcess(benchmark.first, benchmark.second);
    }
    return allMet ? 0 : 1;
}
