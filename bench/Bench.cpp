#include "bench/Bench.h"

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <limits>
#include <map>

namespace bench {
namespace {

std::map<std::string, std::function<void(Report&)>>& benchmarks() {
    static std::map<std::string, std::function<void(Report&)>> all;
    return all;
}

// Keeps the fastest repetition: other work on the machine only ever adds time.
class BestRun : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            seconds = std::min(seconds, run.real_accumulated_time / static_cast<double>(run.iterations));
        }
    }

    double seconds = std::numeric_limits<double>::infinity();
};

bool runInOwnProcess(const std::string& name, const std::function<void(Report&)>& measure) {
    std::printf("%s\n", name.c_str());
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        Report report;
        measure(report);
        std::fflush(stdout);
        _exit(report.allMet() ? 0 : 1);
    }
    int status = 0;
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
    benchmark::RegisterBenchmark("work", loop)->UseRealTime()->MinTime(0.1)->Repetitions(7);
    BestRun best;
    benchmark::RunSpecifiedBenchmarks(&best);
    benchmark::ClearRegisteredBenchmarks();
    return best.seconds;
}

double percentile(std::vector<double> frames, int percent) {
    if (frames.empty()) return 0;
    std::sort(frames.begin(), frames.end());
    return frames[frames.size() * static_cast<size_t>(percent) / 100];
}

double residentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

std::string contentFolder() {
    return PANDEMORA_CONTENT_DIR;
}

}  // namespace bench

// Runs every benchmark, or those whose name contains the one argument.
int main(int argc, char** argv) {
    const std::string_view filter = argc > 1 ? argv[1] : "";
    int ownArguments = 1;
    benchmark::Initialize(&ownArguments, argv);

    bool allMet = true;
    for (const auto& [name, measure] : bench::benchmarks()) {
        if (name.find(filter) != std::string::npos) allMet &= bench::runInOwnProcess(name, measure);
    }
    return allMet ? 0 : 1;
}
