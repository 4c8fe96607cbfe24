/*
 * Turns each call into a job that runs the blocking backend on the worker and posts its answer to
 * the main queue. All five operations go through request(), which also handles failures, lack of a
 * connection and stalls. While stalled, jobs gather in `stalledJobs` and reach the worker in their
 * old order when the stall ends.
 */
#include "platform/services/DocumentStore.h"

#include <utility>

#include "platform/Device.h"
#include "platform/Log.h"

namespace solvary {

// `Operation` fills the answer's value in place, or throws to make the request fail. Writes have
// nothing to return and get a std::monostate.
template <class Answer, class Operation>
void DocumentStore::request(Operation operation, Callback<Answer> onAnswer) {
    const Device* device = Device::find();
    // Decided when the request is made, not when its job runs, so a stalled request keeps the
    // state it was asked in. Without a device object the database counts as reachable.
    const bool reachable = !failing && (!device || device->reachability() != Reachability::None);

    auto deliver = answers.guarded([onAnswer = std::move(onAnswer)](const Answer& answer) {
        if (!answer.ok()) log::warn("A cloud request failed: {}", answer.error);
        if (onAnswer) onAnswer(answer);
    });
    // Mutable, because the job moves its callback out when it posts the answer; it can therefore
    // run only once.
    Action job = [reachable, operation = std::move(operation), deliver = std::move(deliver)]() mutable {
        Answer answer;
        try {
            // Thrown inside the job rather than answered at once, so that an unreachable database
            // keeps the order of answers and takes the same path as a backend error.
            if (!reachable) throw std::runtime_error("the document database cannot be reached");
            operation(answer.value);
        } catch (const std::exception& exception) {
            answer.error = exception.what();
        }
        // Moved on, so that whatever the callback holds is released on the main thread.
        MainQueue::instance().post([deliver = std::move(deliver), answer = std::move(answer)] { deliver(answer); });
    };
    isStalled ? stalledJobs.push_back(std::move(job)) : worker.run(std::move(job));
}

void DocumentStore::setStalled(bool stalled) {
    isStalled = stalled;
    if (stalled) return;
    // The list is emptied before its jobs are handed over, so a later stall starts with none of
    // them.
    for (Action& job : std::exchange(stalledJobs, {})) worker.run(std::move(job));
}

void DocumentStore::set(std::string collection, std::string id, Document document, Callback<Written> onAnswer) {
    // The arguments are captured by value, since the job outlives this call; `backend_` is reached
    // through `this` on the worker's thread.
    request([=, this](std::monostate&) { backend_->set(collection, id, document); }, std::move(onAnswer));
}

void DocumentStore::get(std::string collection, std::string id, Callback<Read> onAnswer) {
    request([=, this](auto& document) { document = backend_->get(collection, id); }, std::move(onAnswer));
}

void DocumentStore::remove(std::string collection, std::string id, Callback<Written> onAnswer) {
    request([=, this](std::monostate&) { backend_->remove(collection, id); }, std::move(onAnswer));
}

void DocumentStore::query(DocumentQuery query, Callback<Found> onAnswer) {
    request([=, this](auto& documents) { documents = backend_->query(query); }, std::move(onAnswer));
}

void DocumentStore::count(DocumentQuery query, Callback<Counted> onAnswer) {
    request([=, this](auto& count) { count = backend_->count(query); }, std::move(onAnswer));
}

DocumentBackend& DocumentStore::backend() {
    // The worker uses the same backend, so its work must be done before the caller gets direct
    // access.
    MainQueue::instance().waitForWork();
    return *backend_;
}

}  // namespace solvary
