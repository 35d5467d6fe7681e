/*
 * Plans the package and then remakes only what is out of date, judged by a digest for each output
 * in a state file beside the package. Planning mistakes stop pack before anything is written.
 * Otherwise Builder drops the files that no job asks for, runs the due jobs on several threads and
 * records the digests of those that succeeded. It writes the state both before and after the jobs
 * run. The worker threads write files and their own reports but never touch the state, which
 * belongs to the calling thread.
 */
#include "content/packer/Package.h"

#include <atomic>
#include <filesystem>
#include <thread>

#include "content/packer/Plan.h"
#include "content/packer/source/Text.h"

namespace packer {
namespace {

namespace fs = std::filesystem;

/// The files made so far, each with a digest of what it was made from.
using State = std::map<std::string, std::string>;

State readState(const std::string& path) {
    State state;
    // Without a state file nothing counts as made, so every job with outputs is due.
    if (!fs::exists(path)) return state;
    for (const std::string& line : split(readFile(path), '\n')) {
        // Lines that do not have exactly two cells are skipped, among them the empty piece after
        // the last newline.
        if (const auto cells = split(line, '\t'); cells.size() == 2) state[cells[0]] = cells[1];
    }
    return state;
}

void writeState(const std::string& path, const State& state) {
    std::string text;
    for (const auto& [file, digest] : state) text += file + '\t' + digest + '\n';
    writeFile(path, text);
}

/// Brings the files of one package up to date.
class Builder {
public:
    explicit Builder(const PackOptions& options)
        : m_options(options), m_statePath(options.output + ".state"), m_state(readState(m_statePath)) {}

    // The due list points into jobs, which must therefore stay unchanged until this returns;
    // reports[index] belongs to due[index].
    void build(const std::vector<Job>& jobs, PackResult& result) {
        const std::vector<const Job*> due = forgetOutdated(jobs);
        const std::vector<Report> reports = runInParallel(due);
        for (size_t index = 0; index < due.size(); ++index) {
            const auto& mistakes = reports[index].mistakes();
            result.mistakes.insert(result.mistakes.end(), mistakes.begin(), mistakes.end());
            // The outputs of a failed job keep the mark "unfinished", so the next run tries it
            // again.
            if (!mistakes.empty()) continue;
            for (const std::string& output : due[index]->outputs) {
                m_state[output] = digestOf(*due[index]);
                result.written.push_back(output);
            }
        }
        writeState(m_statePath, m_state);
    }

private:
    std::string pathOf(const std::string& output) const { return m_options.output + '/' + output; }

    // Covers only the version, the recipe and the output names. Whatever else affects a job's
    // result has to show in one of these, or its files will be taken as fresh.
    std::string digestOf(const Job& job) const {
        std::string all = m_options.version + '\n' + job.recipe;
        for (const std::string& output : job.outputs) all += '\n' + output;
        return std::to_string(std::hash<std::string>{}(all));
    }

    /// Removes the files that no job makes, and returns the jobs that have to run. Their outputs are
    /// recorded as unfinished first, so that an interrupted run is made good by the next.
    std::vector<const Job*> forgetOutdated(const std::vector<Job>& jobs) {
        State wanted;
        std::vector<const Job*> due;
        for (const Job& job : jobs) {
            const std::string digest = digestOf(job);
            // A job is fresh only as a whole: one missing or outdated output makes all of its
            // outputs again. Looking up an unknown output adds an empty digest to m_state, which
            // matches no real one.
            const bool fresh =
                std::all_of(job.outputs.begin(), job.outputs.end(), [&](const std::string& output) {
                    return m_state[output] == digest && fs::exists(pathOf(output));
                });
            for (const std::string& output : job.outputs) wanted[output] = fresh ? digest : "unfinished";
            if (!fresh) due.push_back(&job);
        }
        for (const auto& [output, digest] : m_state) {
            std::error_code ignored;
            if (!wanted.contains(output)) fs::remove(pathOf(output), ignored);
        }
        m_state = std::move(wanted);
        writeState(m_statePath, m_state);
        return due;
    }

    std::vector<Report> runInParallel(const std::vector<const Job*>& jobs) const {
        // Sized before the threads start, with one report for each job, so that no two threads
        // write to the same one and the vector never reallocates.
        std::vector<Report> reports(jobs.size());
        std::atomic<size_t> taken = 0;
        const auto work = [&] {
            // From the back, where the sheets are: the longest jobs should not be the last to start.
            for (size_t count; (count = ++taken) <= jobs.size();) {
                // The counter hands each number out once: with 3 jobs the counts 1, 2 and 3 give
                // the indices 2, 1 and 0, and a count of 4 ends the worker.
                const size_t index = jobs.size() - count;
                reports[index].attempt(jobs[index]->place, [&] { run(*jobs[index]); });
            }
        };
        // hardware_concurrency may return 0 when it does not know, hence the lower bound of one
        // worker.
        std::vector<std::jthread> workers(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
        for (std::jthread& worker : workers) worker = std::jthread(work);
        // Destroying a jthread joins it, so all jobs have finished before the reports are
        // returned.
        workers.clear();
        return reports;
    }

    // The files from make are matched to outputs by position, so a job must return them in the
    // order in which it lists them.
    void run(const Job& job) const {
        const std::vector<std::string> files = job.make();
        for (size_t index = 0; index < files.size(); ++index)
            writeFile(pathOf(job.outputs[index]), files[index]);
    }

    const PackOptions& m_options;
    // Must stay declared before m_state, whose initialiser reads from this path.
    std::string m_statePath;
    State m_state;
};

}  // namespace

PackResult pack(const PackOptions& options) {
    Report report;
    const Plan plan(options, report);
    PackResult result;
    if (report.mistakes().empty()) {
        report.attempt(options.output, [&] {
            writeFile(options.output + ".index", plan.index);
            Builder(options).build(plan.jobs, result);
        });
    }
    // Holds the planning mistakes, or one from the attempt above, such as a state file that could
    // not be written; mistakes of single jobs are in the result already.
    result.mistakes.insert(result.mistakes.end(), report.mistakes().begin(), report.mistakes().end());
    return result;
}

}  // namespace packer
