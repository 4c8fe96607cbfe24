/*
 * Guards the names of collections and fields: a plain one comes back as the same reference, an
 * empty or otherwise unsuitable one throws.
 */
#include "platform/services/DocumentBackend.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace solvary {

const std::string& DocumentBackend::checkedName(const std::string& name) {
    // Taken as unsigned char because std::isalnum is undefined for negative values.
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    if (name.empty() || !std::ranges::all_of(name, isPlain)) {
        throw std::invalid_argument("Not a collection or field name: " + name);
    }
    return name;
}

}  // namespace solvary
