#pragma once

#include <functional>
#include <memory>

#include "platform/MainQueue.h"
#include "platform/Singleton.h"
#include "platform/services/DocumentBackend.h"

namespace solvary {

template <class Value>
struct DocumentAnswer {
    /// Why the request failed; empty when it succeeded.
    std::string error;
    Value value{};

    bool ok() const { return error.empty(); }
};

/// The cloud document database. Requests run on a thread of their own, in the order asked, and each is
/// answered once, on the main thread, in a later frame. All of them fail while the device is offline.
class DocumentStore : public Singleton<DocumentStore> {
public:
    using Written = DocumentAnswer<std::monostate>;
    using Read = DocumentAnswer<std::optional<Document>>;
    using Found = DocumentAnswer<std::vector<Document>>;
    using Counted = DocumentAnswer<std::int64_t>;
    template <class Answer>
    using Callback = std::function<void(const Answer&)>;

    explicit DocumentStore(std::unique_ptr<DocumentBackend> backend) : backend_(std::move(backend)) {}

    void set(std::string collection, std::string id, Document document, Callback<Written> onAnswer = {});
    void get(std::string collection, std::string id, Callback<Read> onAnswer);
    void remove(std::string collection, std::string id, Callback<Written> onAnswer = {});
    void query(DocumentQuery query, Callback<Found> onAnswer);
    void count(DocumentQuery query, Callback<Counted> onAnswer);

    /// For tools and tests: waits for the requests so far, then gives direct, blocking access.
    DocumentBackend& backend();
    /// For tools and tests: makes every request fail.
    bool failing = false;
    /// For tools and tests: requests wait, in order, until the stall ends.
    void setStalled(bool stalled);

private:
    template <class Answer, class Operation>
    void request(Operation operation, Callback<Answer> onAnswer);

    std::unique_ptr<DocumentBackend> backend_;
    bool isStalled = false;
    std::vector<Action> stalledJobs;
    Owner answers;
    Worker worker;  // last, so that writes still under way at quit are finished first
};

}  // namespace solvary
