#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Owner.h"
#include "platform/Singleton.h"

namespace solvary {

/// A coroutine that the frame resumes after timed waits:
///
///     Routine Clock::tick() { for (;;) { co_await waitSeconds(1); show(); } }
///     startRoutine(*this, tick());
///
/// Write it as a member function with parameters by value; a lambda's captures would not outlive the first wait.
class Routine {
public:
    struct promise_type {
        double wait = 0;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

private:
    friend class Routines;

    explicit Routine(std::coroutine_handle<promise_type> handle) : handle(handle) {}

    std::coroutine_handle<promise_type> handle;
};

struct Wait : std::suspend_always {
    double seconds;

    void await_suspend(std::coroutine_handle<Routine::promise_type> routine) const { routine.promise().wait = seconds; }
};

/// In scaled time; 0 waits for the next frame.
inline Wait waitSeconds(double seconds) {
    return {{}, seconds};
}

/// 0 names no routine.
using RoutineId = std::uint64_t;

class Routines : public Singleton<Routines> {
public:
    RoutineId start(const Owner& owner, Routine routine);
    void stop(RoutineId id);
    void stop(const Owner& owner);

    void beginFrame() { due = running.size(); }
    void step(float seconds);

private:
    struct Entry {
        Routine routine;
        Lifetime life;
        RoutineId id;
        bool over = false;
    };

    static void resume(Entry& entry);

    std::vector<std::unique_ptr<Entry>> running;
    std::size_t due = 0;
    RoutineId lastId = 0;
};

/// Runs the routine up to its first wait at once. It ends with its owner.
inline RoutineId startRoutine(const Owner& owner, Routine routine) {
    return Routines::instance().start(owner, std::move(routine));
}

/// A routine may stop itself; it then ends at its next wait.
inline void stopRoutine(RoutineId id) {
    Routines::instance().stop(id);
}

inline void stopRoutines(const Owner& owner) {
    Routines::instance().stop(owner);
}

}  // namespace solvary
