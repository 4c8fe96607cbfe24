#pragma once

#include <functional>
#include <optional>
#include <stdexcept>

#include "foundation/records/Field.h"
#include "platform/JsonText.h"

// Records to and from compact JSON. Readers ignore unknown keys; a missing or null key keeps the field's default.
namespace solvary {

/// What a reader does with a value that does not fit its field.
enum class OnMismatch { Throw, KeepDefault };

namespace record_json {
std::string write(const Fields& fields);
std::string writeList(const std::vector<Fields>& records, std::string_view key);
void read(std::string_view text, const Fields& fields, OnMismatch onMismatch);
void readList(std::string_view text, std::string_view key, const std::function<Fields()>& addRecord);
}  // namespace record_json

template <Record R>
std::string toJson(R record) {
    return record_json::write(record.fields());
}

/// Throws JsonError unless the text is an object whose values fit their fields.
template <Record R>
R fromJson(std::string_view text) {
    R record;
    record_json::read(text, record.fields(), OnMismatch::Throw);
    return record;
}

/// For JSON that somebody else wrote: values that do not fit keep those of `defaults`. Nothing if it is no object.
template <Record R>
std::optional<R> fromUntrustedJson(std::string_view text, R defaults = {}) {
    try {
        record_json::read(text, defaults.fields(), OnMismatch::KeepDefault);
        return defaults;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

/// `[...]`, or `{"key":[...]}` when a key is given.
template <Record R>
std::string listToJson(std::vector<R> records, std::string_view key = {}) {
    std::vector<Fields> fields;
    for (R& record : records) fields.push_back(record.fields());
    return record_json::writeList(fields, key);
}

/// Reads what listToJson writes; a missing or null key is an empty list. Throws JsonError.
template <Record R>
std::vector<R> listFromJson(std::string_view text, std::string_view key = {}) {
    std::vector<R> records;
    record_json::readList(text, key, [&] { return records.emplace_back().fields(); });
    return records;
}

}  // namespace solvary
