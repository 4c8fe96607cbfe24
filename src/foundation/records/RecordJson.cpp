/*
 * Moves record members to and from JSON through the pointers in a Fields list, so a record type
 * needs no JSON code of its own. Reading parses the text, looks up each field's key and lets the
 * take overload for the member's type decide whether the value fits. Writing builds an ordered
 * object, so keys come out in field order.
 */
#include "foundation/records/RecordJson.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <utility>

#include "platform/JsonText.h"
#include "platform/Text.h"

namespace solvary::record_json {
namespace {

using Json = nlohmann::ordered_json;

// Each `take` stores the value when it fits the member, and says whether it did.

template <std::signed_integral T>
bool take(const Json& json, T& member) {
    // Every form of number goes through 64 bits first, so the single range check at the end serves
    // int and std::int64_t members alike.
    std::optional<std::int64_t> whole;
    if (json.is_number_unsigned()) {
        // An unsigned value above the signed 64-bit range would turn negative, so it is left unset
        // and refused.
        if (std::in_range<std::int64_t>(json.get<std::uint64_t>())) whole = json.get<std::int64_t>();
    } else if (json.is_number_integer()) {
        whole = json.get<std::int64_t>();
    } else if (json.is_number_float()) {
        const double number = json.get<double>();
        // 3.0 is taken as 3, while 3.5 is refused. The bound also rules out infinity and keeps the
        // cast defined; it is that of int even for a 64-bit member.
        if (number == std::trunc(number) && std::abs(number) <= std::numeric_limits<int>::max()) {
            whole = static_cast<std::int64_t>(number);
        }
    } else if (json.is_string()) {
        whole = text::toInt64(json.get_ref<const std::string&>());
    }
    if (!whole || !std::in_range<T>(*whole)) return false;
    member = static_cast<T>(*whole);
    return true;
}

bool take(const Json& json, double& member) {
    if (json.is_number()) member = json.get<double>();
    return json.is_number();
}

bool take(const Json& json, bool& member) {
    if (json.is_boolean()) member = json.get<bool>();
    return json.is_boolean();
}

bool take(const Json& json, std::string& member) {
    if (json.is_structured()) return false;
    // Other scalars keep their JSON spelling, so true becomes "true".
    member = json.is_string() ? json.get<std::string>() : json.dump();
    return true;
}

bool take(const Json& json, std::vector<int>& member) {
    if (!json.is_array()) return false;
    // Filled aside and moved in last, so [1, 2.5] is refused without touching the member.
    std::vector<int> numbers;
    for (const Json& element : json) {
        if (!take(element, numbers.emplace_back())) return false;
    }
    member = std::move(numbers);
    return true;
}

void readObject(const Json& object, const Fields& fields, OnMismatch onMismatch) {
    if (!object.is_object()) throw JsonError("A JSON object was expected");
    for (const Field& field : fields) {
        const auto found = object.find(std::string(field.name));
        if (found == object.end() || found->is_null() || field.kind == Field::Kind::Secret) continue;
        const bool fits = std::visit([&](auto* member) { return take(*found, *member); }, field.value);
        // With KeepDefault only the misfit field is skipped and the rest are still read. With
        // Throw, earlier fields have already been stored, so the record is half filled when the
        // exception leaves.
        if (!fits && onMismatch == OnMismatch::Throw) {
            throw JsonError("Unexpected value for \"" + std::string(field.name) + '"');
        }
    }
}

Json toObject(const Fields& fields) {
    Json object = Json::object();
    for (const Field& field : fields) {
        // A null field still gets its key, so the object has the same keys whatever the values
        // are.
        object[std::string(field.name)] =
            field.isNull() ? Json() : std::visit([](const auto* member) { return Json(*member); }, field.value);
    }
    return object;
}

}  // namespace

std::string write(const Fields& fields) {
    return compactJson(toObject(fields));
}

std::string writeList(const std::vector<Fields>& records, std::string_view key) {
    Json list = Json::array();
    for (const Fields& fields : records) list.push_back(toObject(fields));
    return compactJson(key.empty() ? list : Json::object({{std::string(key), list}}));
}

void read(std::string_view text, const Fields& fields, OnMismatch onMismatch) {
    readObject(parseJson(text), fields, onMismatch);
}

void readList(std::string_view text, std::string_view key, const std::function<Fields()>& addRecord) {
    Json json = parseJson(text);
    if (!key.empty() && !json.is_object()) throw JsonError("A JSON object was expected");
    // Indexing a missing key inserts null, which is why json is not const; the next line then
    // treats missing and null alike.
    const Json& list = key.empty() ? json : json[std::string(key)];
    if (!key.empty() && list.is_null()) return;
    if (!list.is_array()) throw JsonError("A JSON list was expected");
    // addRecord returns pointers into the record it has just appended. They are used up before the
    // next call, which may move the records as the vector grows.
    for (const Json& object : list) readObject(object, addRecord(), OnMismatch::Throw);
}

}  // namespace solvary::record_json
