/*
 * Turns record fields into text for people, reading each value through the pointer its Field
 * holds.
 */
#include "foundation/records/Field.h"

#include <fmt/format.h>

namespace solvary {

// Nullable suits only text members: for any other pointer type std::get throws
// std::bad_variant_access.
bool Field::isNull() const {
    return kind == Kind::Secret || (kind == Kind::Nullable && std::get<std::string*>(value)->empty());
}

std::string Field::text() const {
    if (isNull()) return {};
    return std::visit(
        []<class T>(const T* member) {
            // A list of 1, 2 and 3 becomes "1,2,3".
            if constexpr (std::same_as<T, std::vector<int>>) {
                return fmt::format("{}", fmt::join(*member, ","));
            } else {
                return fmt::to_string(*member);
            }
        },
        value);
}

std::string dumpFields(const Fields& fields) {
    std::string lines;
    for (const Field& field : fields) lines += fmt::format("{}: {}\n", field.name, field.text());
    return lines;
}

}  // namespace solvary
