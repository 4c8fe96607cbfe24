/*
 * Turns loosely typed JSON feature rows into `FeaturesConfig` records. Each row is first brought
 * to one form, with tags as text and dates as serials, and then read by the general record reader.
 * The list functions share one path, and input of the wrong shape ends in a JsonError.
 */
#include "foundation/records/DataTypeExtension.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "foundation/records/RecordJson.h"
#include "foundation/util/Utillites.h"
#include "platform/DateTime.h"
#include "platform/JsonText.h"

namespace solvary::DataTypeExtension {
namespace {

using Json = nlohmann::ordered_json;

// Gives "" for null, "True" or "False" for a boolean, and "90" for both 90 and 90.0.
std::string tagText(const Json& value) {
    if (value.is_null()) return {};
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    if (value.is_string() && !Utillites::IsJson(value.get_ref<const std::string&>())) return value.get<std::string>();

    std::string text = compactJson(value);
    // Most tags are read as whole numbers, which "90.0" is not.
    if (value.is_number_float() && text.ends_with(".0")) text.resize(text.size() - 2);
    return text;
}

std::string dateSerial(const Json& value) {
    // A null date becomes the serial of a default DateTime; a number or an unreadable text is
    // refused.
    if (value.is_null()) return DateTime().toSerial();
    const auto date = value.is_string() ? DateTime::parse(value.get_ref<const std::string&>()) : std::nullopt;
    if (!date) throw JsonError("Not a date: " + compactJson(value));
    return date->toSerial();
}

// Works on its own copy, because `row[key]` adds a missing key as null. An absent tag thus becomes
// "" and an absent date the default one.
FeaturesConfig convert(Json row) {
    if (!row.is_object()) throw JsonError("A feature row must be a JSON object");
    for (const char* key : {"tag1", "tag2", "tag3", "tag4", "tag5", "tag6"}) row[key] = tagText(row[key]);
    for (const char* key : {"dt", "actDt"}) row[key] = dateSerial(row[key]);
    return fromJson<FeaturesConfig>(compactJson(row));
}

}  // namespace

FeaturesConfig ToFeatureConfig(std::string_view rowJson) {
    return convert(parseJson(rowJson));
}

std::vector<FeaturesConfig> ToFeatureConfigs(std::string_view listJson) {
    std::vector<FeaturesConfig> rows;
    // If any row fails, the exception leaves from here and the rows gathered so far are dropped.
    eachFeatureConfig(listJson, [&rows](const FeaturesConfig& row) { rows.push_back(row); });
    return rows;
}

void eachFeatureConfig(std::string_view listJson, const std::function<void(const FeaturesConfig&)>& take) {
    const Json list = parseJson(listJson);
    if (!list.is_array()) throw JsonError("The feature rows must be a JSON list");
    // The count is checked before the first row is handed over, so a list that is too long
    // delivers nothing.
    if (list.size() > mostFeatureRows) throw JsonError(fmt::format("{} feature rows are too many", list.size()));
    // Rows are converted one at a time: if the third is bad, `take` has already had the first two.
    // Each record lives only for its call, so `take` must copy what it keeps.
    for (const Json& row : list) take(convert(row));
}

}  // namespace solvary::DataTypeExtension
