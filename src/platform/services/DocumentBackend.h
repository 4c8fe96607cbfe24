#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace solvary {

/// The JSON text of an object. A field that is null and one that is absent mean the same.
using Document = std::string;

/// Selects documents of one collection. Texts compare byte by byte; a filter never matches a field of another type.
struct DocumentQuery {
    enum class Test { Equal, Greater, AtLeast, AtMost };
    using Value = std::variant<std::int64_t, std::string>;

    struct Filter {
        std::string field;
        Test test;
        Value value;
    };

    std::string collection;
    std::vector<Filter> filters;
    /// The field to order by, highest first; documents without it are left out. Ties come in any order.
    std::string descendingBy;
    int limit = 100;
    /// The fields to answer with, or all of them.
    std::vector<std::string> keys;
};

/// Where the documents really are. Every operation blocks, and throws when it fails.
class DocumentBackend {
public:
    virtual ~DocumentBackend() = default;

    /// Replaces the whole document.
    virtual void set(const std::string& collection, const std::string& id, const Document& document) = 0;
    virtual std::optional<Document> get(const std::string& collection, const std::string& id) = 0;
    /// Removing a document that is not there succeeds.
    virtual void remove(const std::string& collection, const std::string& id) = 0;
    virtual std::vector<Document> query(const DocumentQuery& query) = 0;
    /// Counts what passes the filters, whatever the order and the limit.
    virtual std::int64_t count(const DocumentQuery& query) = 0;

protected:
    /// Returns a collection's or field's name once it is known to be letters, digits and underscores only.
    static const std::string& checkedName(const std::string& name);
};

}  // namespace solvary
