#pragma once

#include "foundation/records/FeaturesConfig.h"

/// Reads feature rows in their remote form, where tags are any JSON value and dates are ISO 8601 texts.
/// Both throw JsonError.
namespace solvary::DataTypeExtension {

FeaturesConfig ToFeatureConfig(std::string_view rowJson);
/// A JSON list of rows: all of them, or none if one cannot be read.
std::vector<FeaturesConfig> ToFeatureConfigs(std::string_view listJson);

}  // namespace solvary::DataTypeExtension
