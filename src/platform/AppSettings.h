#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Singleton.h"

namespace solvary {

/// Addresses, ids and keys, by dotted path ("developer.accessCode"). assets/settings.json documents them.
class AppSettings : public Singleton<AppSettings> {
public:
    /// Lays a JSON object (comments allowed) over the values so far. Throws when it is none.
    void merge(std::string_view json);

    /// Empty when unset. Numbers and booleans come as their JSON text.
    std::string text(std::string_view path) const;
    std::vector<std::string> list(std::string_view path) const;

private:
    std::map<std::string, std::vector<std::string>, std::less<>> values;
};

inline std::string setting(std::string_view path) {
    return AppSettings::instance().text(path);
}

}  // namespace solvary
