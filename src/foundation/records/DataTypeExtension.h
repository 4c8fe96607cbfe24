#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "foundation/records/FeaturesConfig.h"

/// Reads feature rows in their remote form, where tags are any JSON value and dates are ISO 8601 texts.
/// Both throw JsonError.
namespace solvary::DataTypeExtension {

/// Many times the number of features there are; a longer list is refused whole.
constexpr std::size_t mostFeatureRows = 1000;

FeaturesConfig ToFeatureConfig(std::string_view rowJson);
/// A JSON list of rows: all of them, or none if one cannot be read.
std::vector<FeaturesConfig> ToFeatureConfigs(std::string_view listJson);
/// Hands the rows of a JSON list on one by one, in order, until one cannot be read.
void eachFeatureConfig(std::string_view listJson, const std::function<void(const FeaturesConfig&)>& take);

}  // namespace solvary::DataTypeExtension
