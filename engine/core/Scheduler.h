#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Counted;

/// What a timer calls: any callable that takes nothing, or the seconds since its last call.
class TimerCallback {
public:
    template <class F>
    requires std::is_invocable_v<F&, float> TimerCallback(F callback) : m_callback(std::move(callback)) {}
    template <class F>
    requires std::is_invocable_v<F&> TimerCallback(F callback)
        : m_callback([callback = std::move(callback)](float) mutable { callback(); }) {}

    void operator()(float seconds) const { m_callback(seconds); }

private:
    std::function<void(float)> m_callback;
};

/// Something that the scheduler advances every frame until it is cancelled: an action, an update, a timer.
class Job {
public:
    /// The order within a frame.
    enum class Phase { Actions, Updates, Timers };

    /// Frame times that add up to a duration on paper may fall this far short of it as floats.
    static constexpr double kTimeSlack = 1e-5;

    virtual ~Job() = default;
    virtual void advance(float seconds) = 0;

    void cancel() { m_cancelled = true; }
    bool isCancelled() const { return m_cancelled; }

private:
    friend class Scheduler;
    friend class Timers;

    bool isPendingIn(Phase phase) const { return m_phase == phase && !m_cancelled; }

    std::string m_key;
    Phase m_phase = Phase::Timers;
    const Counted* m_owner = nullptr;
    bool m_paused = false;
    bool m_cancelled = false;
};

/// The timers of one owner, keyed by name. They stop when this object goes, so their callbacks may
/// capture the owner. Every node has a set; anything else that needs timers keeps one as a member.
class Timers {
public:
    Timers() = default;
    /// A counted owner is kept alive while one of its callbacks runs.
    Timers(const Counted* owner, bool paused) : m_owner(owner), m_paused(paused) {}
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;
    ~Timers();

    /// Calls back every `interval` seconds, at most once a frame. A key that is already repeating gets
    /// the new interval and callback, and keeps its rhythm.
    void schedule(std::string_view key, float interval, TimerCallback callback);
    /// Calls back once, `delay` seconds from now, in place of whatever the key stood for.
    void scheduleOnce(std::string_view key, float delay, TimerCallback callback);
    void unschedule(std::string_view key) { cancel(Job::Phase::Timers, key); }
    bool isScheduled(std::string_view key) const { return find(Job::Phase::Timers, key) != nullptr; }
    void setPaused(bool paused);

private:
    friend class Node;

    void start(Job::Phase phase, std::string_view key, std::shared_ptr<Job> job);
    Job* find(Job::Phase phase, std::string_view key) const;
    int count(Job::Phase phase) const;
    void cancel(Job::Phase phase, std::string_view key);
    void cancel(Job::Phase phase);

    std::vector<std::weak_ptr<Job>> m_jobs;
    const Counted* m_owner = nullptr;
    bool m_paused = false;
};

/// Game time. Each frame it advances the actions, then the updates, then the timers, each in the order
/// they were started. What is started during its own phase first runs in the next frame.
class Scheduler {
public:
    /// Speeds up or slows down every action, update and timer.
    static void setTimeScale(float scale);
    static float getTimeScale();

    static void advance(float realSeconds);
    /// Cancels everything, and restores the time scale.
    static void reset();
};

}  // namespace engine
