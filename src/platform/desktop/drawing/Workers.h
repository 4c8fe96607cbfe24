#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace solvary {

/// Up to a few threads, started as they are needed, that take jobs in turn, the urgent ones first. Jobs still waiting
/// when the workers go are done first.
class Workers {
public:
    explicit Workers(unsigned most);
    Workers(const Workers&) = delete;
    ~Workers();

    template <class Job>
    auto run(Job job, bool urgent) {
        using Result = decltype(job());
        auto task = std::make_shared<std::packaged_task<Result()>>(std::move(job));
        std::future<Result> result = task->get_future();
        push([task] { (*task)(); }, urgent);
        return result;
    }

private:
    void push(std::function<void()> job, bool urgent);
    void work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any ready;
    std::deque<std::function<void()>> jobs;
    unsigned most;
    std::size_t idle = 0;
    /// Last, so that they stop before the rest is gone.
    std::vector<std::jthread> threads;
};

}  // namespace solvary
