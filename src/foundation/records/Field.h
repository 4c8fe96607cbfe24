#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace solvary {

/// One member of a record, under the name that is both its column and its JSON key.
struct Field {
    enum class Kind {
        Plain,
        Nullable,  ///< A text that is written as null while it is empty.
        Secret,    ///< A text that keeps its column and its key, but whose value is never written or read.
    };
    using Value = std::variant<int*, std::int64_t*, double*, bool*, std::string*, std::vector<int>*>;

    std::string_view name;
    Value value;
    Kind kind = Kind::Plain;

    bool isNull() const;

    /// The value as a person reads it; empty for null.
    std::string text() const;
};

using Fields = std::vector<Field>;

/// A record lists its members once, in `fields()`. Its table, its JSON and its dump all follow from that list.
template <class R>
concept Record = std::default_initializable<R> && requires(R record) {
    { record.fields() } -> std::same_as<Fields>;
};

#define FIELD(member, ...)                                                 \
    ::solvary::Field {                                                     \
#member, &member __VA_OPT__(, ::solvary::Field::Kind::__VA_ARGS__) \
    }

/// One "name: value" line per field.
std::string dumpFields(const Fields& fields);

template <Record R>
std::string dumpRecord(R record) {
    return dumpFields(record.fields());
}

}  // namespace solvary
