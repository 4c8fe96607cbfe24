#pragma once

#include <string_view>
#include <vector>

#include "platform/Text.h"

namespace solvary {

/// The numbers of a list such as "1,12,2", without zeros and without what is no number.
inline std::vector<int> parseNumberList(std::string_view list) {
    std::vector<int> numbers;
    for (const auto& part : text::split(list, ',')) {
        if (const int number = text::toInt(part).value_or(0); number != 0) numbers.push_back(number);
    }
    return numbers;
}

}  // namespace solvary
