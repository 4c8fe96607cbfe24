#include "platform/desktop/drawing/Workers.h"

namespace solvary {

Workers::Workers(unsigned most) : most(most) {}

Workers::~Workers() {
    for (std::jthread& thread : threads) thread.request_stop();
    ready.notify_all();
    threads.clear();
}

void Workers::push(std::function<void()> job, bool urgent) {
    {
        const std::scoped_lock lock(mutex);
        // Each thread keeps memory of its own for what it allocates, so no more are started than the work needs. A
        // thread that cannot start throws before the job is queued, so no job runs that its caller has given up.
        if (jobs.size() + 1 > idle && threads.size() < most) {
            threads.emplace_back([this](const std::stop_token& stop) { work(stop); });
        }
        if (urgent) {
            jobs.push_front(std::move(job));
        } else {
            jobs.push_back(std::move(job));
        }
    }
    ready.notify_one();
}

void Workers::work(const std::stop_token& stop) {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex);
            ++idle;
            const bool more = ready.wait(lock, stop, [this] { return !jobs.empty(); });
            --idle;
            if (!more) return;
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        job();
    }
}

}  // namespace solvary
