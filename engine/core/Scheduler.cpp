/*
 * Runs timed jobs for their owners. The process-wide agenda owns the jobs, one list per phase,
 * while each `Timers` keeps weak pointers to its own and reaches them by key. Cancelling only sets
 * a flag: `Scheduler::advance` skips flagged jobs and removes them once the phase has run. A job
 * therefore stays in its list while its own callback runs, even if that callback cancels it.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <array>

#include "engine/core/Counted.h"
#include "engine/core/Lasting.h"
#include "engine/core/Lifetime.h"

namespace engine {
namespace {

using Jobs = std::vector<std::shared_ptr<Job>>;

// `jobsByPhase` is indexed by `Job::Phase`, so its size and the order of its lists follow that
// enum.
struct Agenda {
    std::array<Jobs, 3> jobsByPhase;
    float timeScale = 1;
};

class Timer : public Job {
public:
    Timer(float interval, bool repeats, TimerCallback callback)
        : m_interval(interval), m_repeats(repeats), m_callback(std::move(callback)) {}

    // Only a repeating timer hands on its progress. If 0.3 of 0.5 seconds had passed and the new
    // interval is 0.4, the next call is 0.1 seconds away. The time waited by a one-shot timer
    // means nothing to its successor.
    void keepRhythmOf(const Timer& previous) {
        if (!previous.m_repeats) return;
        m_waited = previous.m_waited;
        m_sinceCall = previous.m_sinceCall;
    }

    void advance(float seconds) override {
        // Two clocks: `m_waited` decides when to call and keeps the remainder, `m_sinceCall` is
        // what the callback is told. With an interval of 0.1 and frames of 0.04, the third frame
        // calls with 0.12 and leaves 0.02 waited.
        m_waited += seconds;
        m_sinceCall += seconds;
        if (m_waited + kTimeSlack < m_interval) return;

        // The remainder counts towards the next call, so that a clock does not drift; a long stall does not.
        m_waited -= m_interval;
        // After a stall of 3.5 seconds with an interval of 1, the 2.5 left over would cause calls
        // in the following frames to catch up, so it is dropped.
        if (m_waited >= m_interval) m_waited = 0;
        // Comes before the call, so that inside its callback a one-shot timer no longer counts as
        // scheduled.
        if (!m_repeats) cancel();
        m_callback(std::exchange(m_sinceCall, 0.0f));
    }

private:
    float m_interval;
    bool m_repeats;
    TimerCallback m_callback;
    double m_waited = 0;
    float m_sinceCall = 0;
};

// What a job's callback holds may start other jobs as it goes, so it goes once the list is in order.
void dropCancelled(Jobs& jobs) {
    Jobs dropped;
    for (auto& job : jobs) {
        if (job->isCancelled()) dropped.push_back(std::move(job));
    }
    // Moving a job out left a null in its place; erasing the nulls keeps the other jobs in the
    // order they were started.
    if (!dropped.empty()) std::erase(jobs, nullptr);
}

// What a process scheduled, and a sped-up battle's time scale, do not reach the next.
const lifetimes::Reset g_emptyAgendaAnew{Lifetime::Process, [] { Scheduler::reset(); }};

}  // namespace

Timers::~Timers() {
    for (const auto& entry : m_jobs) {
        if (const auto job = entry.lock()) job->cancel();
    }
}

void Timers::schedule(std::string_view key, float interval, TimerCallback callback) {
    auto timer = std::make_shared<Timer>(interval, true, std::move(callback));
    // The lookup must come before the cancel and before `start`: `find` skips cancelled jobs, and
    // the new timer will have the same key.
    if (Job* previous = find(Job::Phase::Timers, key)) {
        timer->keepRhythmOf(static_cast<Timer&>(*previous));
        previous->cancel();
    }
    start(Job::Phase::Timers, key, std::move(timer));
}

void Timers::scheduleOnce(std::string_view key, float delay, TimerCallback callback) {
    auto timer = std::make_shared<Timer>(delay, false, std::move(callback));
    unschedule(key);
    start(Job::Phase::Timers, key, std::move(timer));
}

void Timers::setPaused(bool paused) {
    // Remembered as well as passed on, because `start` gives the state to jobs that begin later.
    m_paused = paused;
    for (const auto& entry : m_jobs) {
        if (const auto job = entry.lock()) job->m_paused = paused;
    }
}

void Timers::start(Job::Phase phase, std::string_view key, std::shared_ptr<Job> job) {
    job->m_key = key;
    job->m_phase = phase;
    job->m_owner = m_owner;
    job->m_paused = m_paused;
    // The agenda drops finished jobs without telling this object, so their dead entries are
    // cleared out here, whenever a job is added.
    std::erase_if(m_jobs, [](const auto& entry) { return entry.expired(); });
    m_jobs.push_back(job);
    lasting<Agenda>().jobsByPhase[static_cast<size_t>(phase)].push_back(std::move(job));
}

Job* Timers::find(Job::Phase phase, std::string_view key) const {
    for (const auto& entry : m_jobs) {
        const auto job = entry.lock();
        if (job && job->isPendingIn(phase) && job->m_key == key) return job.get();
    }
    return nullptr;
}

int Timers::count(Job::Phase phase) const {
    return static_cast<int>(std::count_if(m_jobs.begin(), m_jobs.end(), [phase](const auto& entry) {
        const auto job = entry.lock();
        return job && job->isPendingIn(phase);
    }));
}

// Ends because a cancelled job is no longer found; it also catches several jobs that share a key.
void Timers::cancel(Job::Phase phase, std::string_view key) {
    while (Job* job = find(phase, key)) job->cancel();
}

void Timers::cancel(Job::Phase phase) {
    for (const auto& entry : m_jobs) {
        const auto job = entry.lock();
        if (job && job->isPendingIn(phase)) job->cancel();
    }
}

void Scheduler::setTimeScale(float scale) {
    lasting<Agenda>().timeScale = scale;
}

float Scheduler::getTimeScale() {
    return lasting<Agenda>().timeScale;
}

void Scheduler::advance(float realSeconds) {
    // Read once, so a job that changes the time scale affects the next frame, not the rest of this
    // one.
    const float seconds = realSeconds * getTimeScale();
    for (Jobs& jobs : lasting<Agenda>().jobsByPhase) {
        // By index, since a job may start others.
        for (size_t index = 0, count = jobs.size(); index < count; ++index) {
            // Refers to the job itself, not to its slot in the list, which may move when a job
            // starts another.
            Job& job = *jobs[index];
            if (job.m_cancelled || job.m_paused) continue;
            // Holds a reference during the call. Otherwise a callback that releases its owner
            // could destroy the object it is running in.
            const Handle<const Counted> owner = job.m_owner;
            job.advance(seconds);
        }
        dropCancelled(jobs);
    }
}

void Scheduler::reset() {
    // The empty agenda is in place before the old jobs are destroyed at the end of the scope, so
    // destructors they set off find a usable one.
    const Agenda dropped = std::exchange(lasting<Agenda>(), {});
}

}  // namespace engine
