/*
 * Runs jobs one after another on a worker thread and carries posted actions to the thread that
 * calls `drain`. A count of unfinished jobs, raised in `Worker::run` and lowered after each job
 * has run and been destroyed, tells `waitForWork` when to return. The queue must exist before a
 * Worker is made and must outlive it.
 */
#include "platform/MainQueue.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Log.h"

namespace solvary {

struct MainQueue::State {
    std::mutex mutex;
    std::condition_variable idle;
    std::vector<Action> posted;
    int working = 0;
};

MainQueue::MainQueue() : state(std::make_unique<State>()) {}
MainQueue::~MainQueue() = default;

void MainQueue::post(Action action) {
    const std::scoped_lock lock(state->mutex);
    state->posted.push_back(std::move(action));
}

void MainQueue::drain() {
    std::vector<Action> due;
    {
        const std::scoped_lock lock(state->mutex);
        due.swap(state->posted);
    }
    // Run with the mutex free, because an action may itself call `post`, which locks it.
    for (const Action& action : due) attempt(action);
}

void MainQueue::beginWork() {
    const std::scoped_lock lock(state->mutex);
    ++state->working;
}

void MainQueue::endWork() {
    const std::scoped_lock lock(state->mutex);
    if (--state->working == 0) state->idle.notify_all();
}

void MainQueue::waitForWork() {
    std::unique_lock lock(state->mutex);
    state->idle.wait(lock, [this] { return state->working == 0; });
}

struct Worker::State {
    MainQueue& queue = MainQueue::instance();
    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<Action> jobs;
    // Declared last, so it is destroyed first: it stops and joins while the members that `serve`
    // uses still exist.
    std::jthread thread;

    /// Empty once the worker is to stop and no job is left.
    Action nextJob(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // After a stop request this still returns true while jobs remain: with two queued, both
        // run and the third call returns empty.
        if (!wake.wait(lock, stop, [this] { return !jobs.empty(); })) return {};
        Action job = std::move(jobs.front());
        jobs.pop_front();
        return job;
    }

    void serve(const std::stop_token& stop) {
        while (Action job = nextJob(stop)) {
            job();
            job = nullptr;
            queue.endWork();
        }
    }
};

Worker::Worker() : state(std::make_unique<State>()) {}
Worker::~Worker() = default;

void Worker::run(Action job) {
    // Counted before the job is queued, or the worker could call `endWork` first.
    state->queue.beginWork();
    const std::scoped_lock lock(state->mutex);
    state->jobs.push_back(std::move(job));
    state->wake.notify_one();
    if (!state->thread.joinable()) {
        state->thread = std::jthread([&shared = *state](const std::stop_token& stop) { shared.serve(stop); });
    }
}

}  // namespace solvary
