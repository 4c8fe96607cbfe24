#include "platform/services/RemoteConfig.h"

#include <nlohmann/json.hpp>

#include "platform/JsonText.h"

namespace solvary {

RemoteConfig::Result RemoteConfig::parse(const std::string& json) {
    const auto object = parseJsonOrNull(json);
    if (!object.is_object()) return {Status::BadAnswer, {}};

    Result result{Status::Success, {}};
    for (const auto& [key, value] : object.items()) {
        result.values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return result;
}

}  // namespace solvary
